// Writing a juce::String into a parameter: its UTF-8 bytes go through the parameter's own
// text reader, as typed text and node text do.
#pragma once

#include "model/core/Cparam.h"

#include <juce_core/juce_core.h>

/** Reads `text` into `param`; does nothing without a parameter. */
inline void setParamText (Cparam* param, const juce::String& text)
{
    if (param != nullptr)
        param->parseText (text.toRawUTF8(), (int) text.getNumBytesAsUTF8());
}
