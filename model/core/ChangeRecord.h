// The record every change travels in, from the model through the change queue to the
// console, the interface and the mixer rules. The model only describes changes; the
// queue that carries them registers itself as the model's ChangeRecordSink.
#pragma once

#include <cstdint>

enum ChangeKind : char
{
    ChangeLocal = 'N',     // changed in the editor: send to the console and show
    ChangeIncoming = 'I',  // changed by the console or a file: show only
    ChangeOscText = 'O',   // a received OSC message to apply to the console tree
    ChangeTextJob = 'X',   // apply the next line of a TextParseJob
    ChangeTick = 'T',      // the periodic tick
    ChangeMeters = 'M',    // a meter bank, posted straight to the interface
    ChangeFence = 'F',     // every record queued before it has been handled: its mark is told
};

struct ChangeRecord
{
    char kind = 0;
    uint8_t category = 0;
    uint16_t index = 0;
    void* pointer = nullptr;

    // Field by field: on 64-bit the record has padding that must never take part.
    bool operator== (const ChangeRecord& other) const noexcept
    {
        return kind == other.kind && category == other.category && index == other.index
               && pointer == other.pointer;
    }
};

/** What a fence record ('F') points at: told, with the record's index, once the queue has
    handled every record queued before the fence. */
class ChangeFenceMark
{
public:
    virtual ~ChangeFenceMark() = default;
    virtual void fencePassed (uint16_t number) = 0;
};

/** Where the model's change records go: the change queue, or a recorder in tests. */
class ChangeRecordSink
{
public:
    virtual ~ChangeRecordSink() = default;

    /** coalesce: drop the record when it equals one of the last four still waiting. */
    virtual void push (const ChangeRecord& record, bool coalesce) = 0;
};

/** Installs the sink (null: records are dropped, as before the queue exists at start-up), as
    every seam is installed (platform/InstalledSeam.h), and then returns once no post is still
    pushing into the sink it replaced: a sink must never be replaced from inside its own push. */
void setChangeRecordSink (ChangeRecordSink* sink);
ChangeRecordSink* getChangeRecordSink();

/** While one lives on a thread, a change being applied there came from the console: what the
    rules derive from it inside `changed()` is reported as incoming too, so that a value the
    console did not send is never written back over the desk's own. */
class IncomingChangeScope
{
public:
    IncomingChangeScope() noexcept;
    ~IncomingChangeScope();
    IncomingChangeScope (const IncomingChangeScope&) = delete;
    IncomingChangeScope& operator= (const IncomingChangeScope&) = delete;

    static bool isActive() noexcept;

private:
    const bool wasActive;
};

class Cnode;

/** The record a change of `node` is reported as, or false when it is reported nowhere. */
bool findChangeRecord (const Cnode* node, char kindCharacter, void* payload, ChangeRecord& record);
