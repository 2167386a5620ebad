// What the change queue needs from the rest of the program: the console link (connected
// flag and the UDP send) and the mixer rules. Every method does nothing by default, so
// the queue runs offline and alone; tests pass a recorder.
#pragma once

#include "model/core/ChangeRecord.h"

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
};
