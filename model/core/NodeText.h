// Shared facts of node text, the one text form of the parameter trees: one line per
// container, its address followed by the values of its parameters.
#pragma once

namespace juce
{
class CriticalSection;
}

/** Who wrote a text. Text from the console must never write the editor's own subtrees
    ("-guiprefs", "-insert" and the Local tree): lines that would are refused. */
enum class TextSource
{
    Editor,  // files, built-in texts, snapshots, recalls
    Console, // node replies and anything else the console sent
    ConsoleCopy, // node replies of a copy from the console: each also answers a node request
                 // for the same node made while the copy ran (an effect unit the copy re-typed)
};

inline bool isFromConsole (TextSource source) noexcept { return source != TextSource::Editor; }

/** The block and job readers take lines of at most this many bytes; a longer line goes on
    as the next line. The file reader has no limit. */
constexpr int maxTextLineLength = 512;

/** A fixed-buffer dump keeps this much room for one more line. */
constexpr int dumpLineReserve = 512;

/** What the fixed-buffer dump returns when the subtree does not fit whole. */
constexpr int dumpTextFailed = -1;

/** Held by the block reader for a whole block, so that two blocks never interleave. */
extern juce::CriticalSection gTextParseLock;
