// The one channel preset in memory and its files: copying a strip into it, saving a strip's
// chosen sections as a file, reading a file into it, and recalling it onto a strip through
// the channel scope mask, adapted to the target (equaliser band count, compressor key source).
#pragma once

#include <juce_core/juce_core.h>

#include <string>

constexpr int ChannelPresetBufferSize = 2048;

/** The channel preset in memory: a 128-byte placeholder header line, then the strip's text. */
extern char gChannelPresetBuffer[ChannelPresetBufferSize];
/** Its valid bytes; 0 = empty. */
extern int gChannelPresetLength;

/** The buffer form of strip `strip` (0..71); empty when there is no such strip. */
std::string channelPresetBufferText (int strip);

/** Fills the buffer from strip `strip` (or the selected strip); false, leaving it as it was,
    when there is no such strip or its text does not fit the buffer whole. */
bool copyChannelToBuffer (int strip);
bool copyChannelToBuffer();

/** The file form of the strip's sections that `scope` selects (no header line). */
std::string channelPresetFileText (int strip, int scope);

/** Reads a preset file into the buffer; false, leaving the buffer as it was, when the file
    is missing, empty or larger than the buffer. Then asks the main section to offer the
    paste (/-action/pastepreset). */
bool readChannelPresetFile (const juce::File& file);
void importChannelPreset();

/** True when `line` (after its optional '/') belongs to a section "chanscope" selects. A
    head-amplifier line is never kept: with ScopeHeadamp its values go at once to the head
    amplifier that feeds strip `strip` (0..39) now. */
bool channelPresetLineFilter (const char* line, int strip);

/** Recalls `body` onto strip `strip` as one text job. Every line is resolved from the strip
    and must stay inside it; the sections outside the scope mask are left out. */
void recallChannelPreset (int strip, const char* body, int length);
/** The same with the buffer. */
void recallChannelPreset (int strip);
