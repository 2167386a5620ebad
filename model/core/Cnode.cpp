/*
 * Implements the tree itself. Each node keeps its children in a singly linked ring whose last
 * member's next leads back to the parent. Trees are built with addChild, then buildPaths must run
 * once from the top so that every node holds a heap copy of its full address, which findPath then
 * walks segment by segment. Destroying a node deletes its ring recursively, together with each
 * path buffer it owns. setNotifyHeader packs the fields that ChangeRecordWalk unpacks, and
 * copyValuesFrom walks two rings in step.
 */
#include "model/core/Cnode.h"

#include "model/core/Cparam.h"
#include "model/core/FatalError.h"
#include "model/core/FormatText.h"

#include <cstring>

std::atomic<int32_t> gNodeCount { 0 };
char Cnode::emptyPath[1] = { 0 };

// next and child both point at the node itself: an unlinked node is a ring of one, and an empty
// child ring is child == this.
Cnode::Cnode (const char* nodeName, int nodeKind, int nodeIndex)
    : next (this), child (this), kind (nodeKind), index (nodeIndex), name (nodeName), path (emptyPath)
{
    gNodeCount.fetch_add (1, std::memory_order_relaxed);
}

// ownedName holds 8 bytes, so formatTextN cuts the name at 7 characters; name then points into the
// node itself.
Cnode::Cnode (const char* format, int number, int nodeKind, int nodeIndex)
    : Cnode (nullptr, nodeKind, nodeIndex)
{
    formatTextN (ownedName, sizeof (ownedName), format, number);
    name = ownedName;
}

Cnode::~Cnode()
{
    for (auto* c = child; c != this;)
    {
        auto* following = c->next;
        delete c;
        c = following;
    }

    // A root's path aliases its name and an unbuilt path is the shared emptyPath; only a buffer
    // made by buildPaths is deleted.
    if (path != emptyPath && path != name)
        delete[] path;
}

Cnode* Cnode::addChild (Cnode* c)
{
    if (child == this)
    {
        child = c;
    }
    else
    {
        auto* last = child;
        // Walks the whole ring to find its tail, so each append is linear in the number of
        // children already there.
        while (last->next != this)
            last = last->next;
        last->next = c;
    }

    c->parent = this;
    // The last child's next leads back to the parent, which is what ends every ring walk.
    c->next = this;
    return c;
}

int Cnode::childCount() const noexcept
{
    int count = 0;
    for (auto* c = child; c != this; c = c->next)
        ++count;
    return count;
}

void Cnode::buildPaths()
{
    if (pathLength == 0 && path[0] == 0)
    {
        // A root's path is its own name: "/" for the console, "local" for the editor's tree.
        path = const_cast<char*> (name != nullptr ? name : "");
        pathLength = (int32_t) std::strlen (path);
    }

    for (auto* c = child; c != this; c = c->next)
    {
        const auto childNameLength = std::strlen (c->name);
        // A path that already ends in "/" gets no second one: under root "/" child "ch" becomes
        // "/ch", and under "/ch" child "01" becomes "/ch/01".
        const bool needsSlash = ! (pathLength > 0 && path[pathLength - 1] == '/');
        const auto length = (size_t) pathLength + (needsSlash ? 1 : 0) + childNameLength;

        if (length > (size_t) maxPathLength)
            fatalProgrammingError ("node path of 64 characters or more");

        // Running buildPaths again frees the previous buffer before making the new one.
        if (c->path != emptyPath && c->path != c->name)
            delete[] c->path;

        auto* buffer = new char[length + 1];
        std::memcpy (buffer, path, (size_t) pathLength);
        size_t pos = (size_t) pathLength;
        if (needsSlash)
            buffer[pos++] = '/';
        std::memcpy (buffer + pos, c->name, childNameLength);
        buffer[length] = 0;

        c->path = buffer;
        c->pathLength = (int32_t) length;
        c->buildPaths();
    }
}

Cnode* Cnode::findPath (const char* text, int length)
{
    Cnode* node = this;

    for (;;)
    {
        // A leading "." climbs one level; a "/" right after it is dropped too.
        while (length > 0 && text[0] == '.' && node->parent != nullptr)
        {
            node = node->parent;
            ++text;
            --length;
            if (length > 0 && text[0] == '/')
            {
                ++text;
                --length;
            }
        }

        if (length < 1)
            return node;

        int segment = 0;
        while (segment < length && text[segment] != 0 && text[segment] != '/' && text[segment] != ' ')
            ++segment;

        if (segment == 0)
            return node; // an empty segment ("/..." or a blank) names the current node

        Cnode* found = nullptr;
        for (auto* c = node->child; c != node; c = c->next)
        {
            // The first byte settles most mismatches; long rings of strips make this the hot path.
            if (c->name[0] == text[0] && std::strncmp (c->name, text, (size_t) segment) == 0 && c->name[segment] == 0)
            {
                found = c;
                break;
            }
        }

        if (found == nullptr)
            return nullptr;

        // Only a "/" after the segment descends; a NUL, a blank or the length limit ends the
        // lookup at the node found, so "ch/01 0.5" stops at ch/01.
        if (segment < length && text[segment] == '/')
        {
            node = found;
            text += segment + 1;
            length -= segment + 1;
            continue;
        }

        return found;
    }
}

Cnode* Cnode::findPath (const char* text)
{
    return findPath (text, (int) std::strlen (text));
}

Cnode* Cnode::treeTop() const noexcept
{
    auto* top = const_cast<Cnode*> (this);
    while (top->parent != nullptr)
        top = top->parent;
    return top;
}

void Cnode::setNotifyHeader (int category, int headerIndex, void* payload) noexcept
{
    // Packs 'N' in the low byte, the category in the next byte and the index in the top 16 bits:
    // category 3, index 5 gives 0x0005034E, which ChangeRecordWalk unpacks field by field.
    notifyHeader = (int32_t) ('N' + ((uint32_t) category << 8) + ((uint32_t) headerIndex << 16));
    notifyPayload = payload;
}

bool Cnode::parseText (const char* text)
{
    if (! isParam())
        fatalProgrammingError ("value operation on a container");
    return static_cast<Cparam*> (this)->parseText (text, (int) std::strlen (text));
}

void Cnode::copyValuesFrom (const Cnode* source)
{
    if (isParam())
    {
        if (! source->isParam())
            fatalProgrammingError ("copying a container onto a parameter");

        auto* target = static_cast<Cparam*> (this);
        auto* from = static_cast<const Cparam*> (source);
        if (target->getKind() == KindString)
        {
            const auto text = from->textCopy();
            target->parseText (text.c_str(), (int) text.size());
        }
        else
        {
            target->setValue (from->getValue());
        }
        return;
    }

    if (source->isParam())
        fatalProgrammingError ("copying a parameter onto a container");

    // Both rings are walked in step and the walk stops at the shorter one, so extra children on
    // either side are left untouched.
    for (auto *t = child, *s = source->child; t != this && s != source; t = t->next, s = s->next)
        t->copyValuesFrom (s);
}
