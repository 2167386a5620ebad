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

/** What reading a file of node text found. A file counts as damaged when it could not be
    read, holds no line at all, holds a byte no node text has (a NUL or a control byte other
    than tab, line feed and carriage return: every writer turns those into blanks), ends in the
    middle of a line, or when most of its lines name no node or carry a refused value. A few
    refused lines alone (a file of another version, with nodes this one does not have) are no
    damage. */
struct TextFileReading
{
    bool opened = false;      // its bytes could be read (a regular file, never a pipe or a device)
    int lines = 0;            // lines with an address (comments and blank lines not counted)
    int refused = 0;          // of those, lines naming no node or with a value refused
    bool strayBytes = false;  // a byte no node text holds
    bool cutShort = false;    // no line end after the last line, which was left unapplied

    bool isDamaged() const noexcept
    {
        return ! opened || lines == 0 || strayBytes || cutShort || refused * 2 > lines;
    }
};

/** Held by the block reader for a whole block, so that two blocks never interleave. */
extern juce::CriticalSection gTextParseLock;
