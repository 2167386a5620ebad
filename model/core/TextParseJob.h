// A block of node text applied to a tree one line per queue turn ('X' records), so that a
// long text (a console reply, a scene, the snapshot) never stalls the change queue.
//
// Ownership: a job is owned by exactly one holder at a time. Cnode::queueTextJob creates
// it and hands it to the change queue inside a {'X', 0, 0, job} record. The queue thread
// that takes the record then owns it (as its pending job) and must give it to exactly one
// of runTextJob or discardTextJob; after either call it must not touch the job again.
#pragma once

#include "model/core/NodeText.h"

#include <cstdint>

class Cnode;

struct TextParseJob
{
    /** Takes the text; `ownedText` texts must come from new char[] and are freed with the job. */
    TextParseJob (const char* text, int textLength, bool ownedText, Cnode* baseNode, TextSource textSource);
    ~TextParseJob();

    TextParseJob (const TextParseJob&) = delete;
    TextParseJob& operator= (const TextParseJob&) = delete;

    /** Applies the next line (at most maxTextLineLength bytes, ended by a control byte) and
        returns whether text remains. */
    bool applyNextLine();

    bool hasTextLeft() const noexcept { return position < length; }

    const char* data;
    bool owned;
    int32_t length;
    int32_t position = 0;
    Cnode* base;
    Cnode* context;
    TextSource source;
};

/** The queue thread's handling of an 'X' record's job: applies the job's next line, then
    either pushes a new {'X', 0, 0, job} record (coalesce false) through the change-record
    sink when text remains, or deletes the job (and its owned text). A job with no text
    left is deleted without applying anything. Takes ownership of `job` in every case. */
void runTextJob (TextParseJob* job);

/** Deletes a job whose record is dropped unapplied (queue stopping, full ring, leftovers
    in the ring when the queue is deleted). Null is allowed. */
void discardTextJob (TextParseJob* job);
