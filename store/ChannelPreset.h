// The one channel preset in memory and its files: copying a strip into it, saving a strip's
// chosen sections as a file, reading a file into it, and recalling it onto a strip through
// the channel scope mask, adapted to the target (equaliser band count, compressor key source).
#pragma once

#include <juce_core/juce_core.h>

#include <string>

class Cfilestore;
class Clocal;
class Croot;

constexpr int ChannelPresetBufferSize = 2048;

/** A channel preset in memory: a 128-byte placeholder header line, then the strip's text. */
struct ChannelPresetBuffer
{
    char bytes[ChannelPresetBufferSize] {};
    /** The valid bytes; 0 = empty. */
    int length = 0;

    std::string text() const { return std::string (bytes, (size_t) juce::jlimit (0, ChannelPresetBufferSize, length)); }
};

/** The program's one channel preset in memory, which app/ hands to the pages. */
extern ChannelPresetBuffer gChannelPresetBuffer;

/** The buffer form of strip `strip` (0..71) of `console`; empty when there is no such strip. */
std::string channelPresetBufferText (const Croot& console, int strip);

/** Fills `buffer` from strip `strip` of `console`; false, leaving it as it was, when there is
    no such strip or its text does not fit the buffer whole. */
bool copyChannelToBuffer (const Croot& console, int strip, ChannelPresetBuffer& buffer);

/** The file form of the strip's sections that `scope` selects (no header line). */
std::string channelPresetFileText (const Croot& console, int strip, int scope);

/** Reads a preset file into `buffer`; false, leaving the buffer as it was, when the file is
    missing, empty or larger than the buffer. Then asks `console`'s main section to offer the
    paste (/-action/pastepreset). */
bool readChannelPresetFile (Croot& console, ChannelPresetBuffer& buffer, const juce::File& file);
/** The same with a file of the user's choice (the dialog starts below `store`). */
void importChannelPreset (const Cfilestore& store, Croot& console, ChannelPresetBuffer& buffer);

/** Recalls `body` onto strip `strip` of `console` as one text job. Every line is resolved from
    the strip and must stay inside it; the sections outside `local`'s channel scope mask
    ("chanscope") are left out, and with its head-amplifier section the values of a
    head-amplifier line go at once to the head amplifier that feeds an input strip now. */
void recallChannelPreset (Croot& console, const Clocal& local, int strip, const char* body, int length);
