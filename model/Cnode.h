// A node of a parameter tree: a container of other nodes or (as Cparam) one value. A node
// is found by its address, the names from the root joined with "/", which for the console
// tree is the console's own OSC address.
#pragma once

#include "model/NodeKind.h"

#include <atomic>
#include <cstdint>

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

    /** Sets a parameter from text; see Cparam::parseText. */
    bool parseText (const char* text);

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
