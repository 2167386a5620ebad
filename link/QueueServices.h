// What the change queue needs from the rest of the program: the console link (connected
// flag and the UDP send), the mixer rules and the node-text reader. Every method does
// nothing by default, so the queue runs offline and alone; tests pass a recorder.
#pragma once

#include "model/ChangeRecord.h"

class QueueServices
{
public:
    virtual ~QueueServices() = default;

    /** The link's connected flag; nothing is sent while it is clear. Called on the queue thread. */
    virtual bool isConnected() { return false; }

    /** Sends one built OSC message to the console (under the link's send lock). */
    virtual void send (const void* data, int size) {}

    /** The mixer rules, run on the queue thread after each delivered record. */
    virtual void changeHook (const ChangeRecord& record) {}

    /** Applies the next line of a text job; true while text remains (the queue then queues the
        job's next step), false once the job is finished and freed. */
    virtual bool applyTextJobLine (void* job) { return false; }

    /** Frees a text job whose remaining lines will never be applied (the queue is going away). */
    virtual void discardTextJob (void* job) {}
};
