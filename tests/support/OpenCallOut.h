// The call-out box a click opened (a pop-up on the desktop), for tests of the whole program.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The call-out box on the desktop, null while none is open. */
inline juce::CallOutBox* openCallOut()
{
    auto& desktop = juce::Desktop::getInstance();
    for (int i = 0; i < desktop.getNumComponents(); ++i)
        if (auto* box = dynamic_cast<juce::CallOutBox*> (desktop.getComponent (i)))
            return box;
    return nullptr;
}

/** What a call-out box on the desktop shows, when it is a Content; else null. */
template <typename Content>
Content* shownInCallOut()
{
    auto& desktop = juce::Desktop::getInstance();
    for (int i = 0; i < desktop.getNumComponents(); ++i)
        if (auto* box = dynamic_cast<juce::CallOutBox*> (desktop.getComponent (i)); box != nullptr && box->getNumChildComponents() > 0)
            if (auto* content = dynamic_cast<Content*> (box->getChildComponent (0)))
                return content;
    return nullptr;
}
