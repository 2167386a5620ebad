// Node texts the model wants from the console (an effect unit that changed type asks for
// its new parameters). Requests wait here in order until the subscription thread sends
// them, one per pass, so two asked for within one pass both reach the console.
#pragma once

#include <string>

/** Queues a request for the node at `path` (without the leading "/"); an empty path or one
    already waiting is ignored. Safe from any thread. */
void queueNodeRequest (const char* path);

/** Forgets the waiting request for `path`, if there is one (its text has come); true when
    one was waiting. */
bool dropNodeRequest (const std::string& path);

/** Takes the oldest waiting request; false when none waits. */
bool takeNodeRequest (std::string& path);

/** Puts a request taken but not sent back in front of the others. */
void putBackNodeRequest (const std::string& path);

/** True while a request waits. */
bool hasNodeRequestWaiting();

/** Forgets every waiting request. */
void clearNodeRequests();
