// A node of a parameter tree: a container of other nodes or (as Cparam) one value. A node
// is found by its address, the names from the root joined with "/", which for the console
// tree is the console's own OSC address.
#pragma once

#include "model/core/NodeKind.h"
#include "model/core/NodeText.h"

#include <atomic>
#include <cstdint>
#include <string>

namespace juce
{
class File;
}

class Cnode
{
public:
    /** A node named by `name` (not copied: names are static texts). */
    Cnode (const char* name, int kind, int index);

    /** A node whose name is formatText(format, number), at most 7 characters ("%02d" of 7 is "07"). */
    Cnode (const char* format, int number, int kind, int index);

    /** The child ring is owned: destroying a node destroys its subtree. */
    virtual ~Cnode();

    Cnode (const Cnode&) = delete;
    Cnode& operator= (const Cnode&) = delete;

    /** Appends c to the end of the child ring and returns it. */
    Cnode* addChild (Cnode* c);

    template <typename NodeType>
    NodeType* add (NodeType* c)
    {
        addChild (c);
        return c;
    }

    /** Builds the full paths of this node's whole subtree; run once after a tree is built. */
    void buildPaths();

    /** Looks up a node by a relative address; "." climbs to the parent. The address ends
        at a NUL, a blank or `length` characters, so a whole node-text line can be passed. */
    Cnode* findPath (const char* text, int length);
    Cnode* findPath (const char* text);

    void setNotifyTransparent() noexcept { notifyHeader = -1; }
    void setNotifyHeader (int category, int index, void* payload) noexcept;

    const char* getName() const noexcept { return name; }
    Cnode* getParent() const noexcept { return parent; }
    /** The node at the top of this one's tree: a console root, a Local tree, or this node
        itself when it hangs in no tree. */
    Cnode* treeTop() const noexcept;
    int getIndex() const noexcept { return index; }
    const char* getPath() const noexcept { return path; }
    int getPathLength() const noexcept { return pathLength; }
    int getKind() const noexcept { return kind.load (std::memory_order_relaxed); }
    bool isParam() const noexcept { return isParamKind (getKind()); }

    /** Children in ring order: for (auto* c = n->firstChild(); c != n; c = c->nextSibling()). */
    Cnode* firstChild() const noexcept { return child; }
    Cnode* nextSibling() const noexcept { return next; }
    bool hasChildren() const noexcept { return child != this; }
    int childCount() const noexcept;

    /** Called on a container after one of its parameter children changed. */
    virtual void childChanged (int childIndex) {}
    virtual void changed() {}

    /** Queues a record of a change made in the editor ('N'), or of one that came from the
        console or a file ('I'); nothing happens before the change queue exists. */
    void postChange (void* payload);
    void postIncomingChange (void* payload);

    /** Copies the values of a subtree of the same shape, each as a change made in the editor. */
    void copyValuesFrom (const Cnode* source);

    /** The same, for the strip copies of a stereo link: locked parameters and the sections
        the console's link options leave out of the link are not copied. */
    void recallScoped (const Cnode* source);

    /** Sets a parameter from text; see Cparam::parseText. */
    bool parseText (const char* text);

    // Node text, with this node as the base of absolute addresses ("/..." is looked up
    // from here) and the first context of relative ones. Readers return false when a line
    // names no node or a value is refused; they go on with the next line.

    /** One line (NUL-terminated, or `length` bytes); a line with no values makes the
        node it names the context of the following relative lines. */
    bool applyTextLine (const char* line, Cnode** context, TextSource source = TextSource::Editor);
    bool applyTextLine (const char* line, int length, Cnode** context, TextSource source = TextSource::Editor);

    /** Values from text[*position] on to this parameter, or to a container's parameters in
        ring order (depth-first); advances *position past what was used. */
    bool applyTextValues (const char* text, int* position);
    bool applyTextValuesFromStart (const char* text);

    /** Lines separated by control bytes, each cut at maxTextLineLength, under gTextParseLock. */
    bool applyTextBlock (const char* text, int length, TextSource source = TextSource::Editor);

    /** A file's bytes split into lines as blocks are, without the line limit. False also
        when the file cannot be read. */
    bool applyTextFile (const juce::File& file, TextSource source = TextSource::Editor);

    /** A settings file read as applyTextFile reads it, but for a last line without a line end
        (a file cut short), which is left unapplied; says what it found. */
    TextFileReading readTextFile (const juce::File& file, TextSource source = TextSource::Editor);

    /** Queues the text as a TextParseJob on this node, one line per queue turn. An owned
        text must come from new char[]; it is freed with the job (also when no queue exists). */
    void queueTextJob (const char* data, int length, bool owned, TextSource source = TextSource::Editor);

    /** Writes the subtree as text into buffer[position, limit) and returns the new
        position, or dumpTextFailed when it does not fit whole (a line's worth of room,
        dumpLineReserve, must stay free before each container). Writes no NUL. */
    int dumpText (char* buffer, int position, int cut, int limit) const;

    /** Appends the subtree as text; the string grows, so nothing is ever left out. */
    void dumpText (std::string& out, int cut) const;

    /** Writes the subtree as a text file through a temporary file renamed over the old one;
        on failure the old file is left as it was. */
    bool writeTextFile (const juce::File& file, int cut) const;

    /** Applies the arguments of a received OSC message (address, type tags, arguments) to
        this parameter, or to a container's leading parameters in child order. True when
        every argument was taken; a malformed message changes nothing. */
    bool applyOscArguments (const char* message, int length);

    static constexpr int maxPathLength = 63;

protected:
    Cnode* next;
    Cnode* child;
    Cnode* parent = nullptr;
    // Atomic because an effect parameter changes its law while other threads read it.
    std::atomic<int32_t> kind;
    int32_t index;
    int32_t notifyHeader = 0;
    void* notifyPayload = nullptr;
    const char* name;
    char* path;
    int32_t pathLength = 0;

private:
    friend struct ChangeRecordWalk;
    char ownedName[8] {};
    static char emptyPath[1];
};

/** Every node ever constructed. */
extern std::atomic<int32_t> gNodeCount;
