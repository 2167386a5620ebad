/*
 * Keeps a bounded, duplicate-free queue of node paths waiting to be requested, shared between
 * threads under one mutex. queueNodeRequest appends at the back and takeNodeRequest removes from
 * the front. putBackNodeRequest returns a taken path to the front so that it goes next, and
 * dropNodeRequest withdraws one that is no longer wanted.
 */
#include "model/core/NodeRequests.h"

#include <algorithm>
#include <deque>
#include <mutex>

namespace
{
// Eight effect units are the most that can ask at once; the bound only guards against a
// caller gone wrong.
constexpr size_t maxWaitingRequests = 64;

std::mutex requestMutex;
std::deque<std::string> waitingRequests;
} // namespace

void queueNodeRequest (const char* path)
{
    if (path == nullptr || path[0] == 0)
        return;

    const std::lock_guard<std::mutex> lock (requestMutex);
    // A path already waiting is not added twice; it keeps its place in the queue.
    if (std::find (waitingRequests.begin(), waitingRequests.end(), path) != waitingRequests.end())
        return;
    // When full, the oldest waiting path is dropped to make room for the new one.
    if (waitingRequests.size() >= maxWaitingRequests)
        waitingRequests.pop_front();
    waitingRequests.emplace_back (path);
}

bool dropNodeRequest (const std::string& path)
{
    const std::lock_guard<std::mutex> lock (requestMutex);
    const auto found = std::find (waitingRequests.begin(), waitingRequests.end(), path);
    if (found == waitingRequests.end())
        return false;
    waitingRequests.erase (found);
    return true;
}

bool takeNodeRequest (std::string& path)
{
    const std::lock_guard<std::mutex> lock (requestMutex);
    if (waitingRequests.empty())
        return false;
    path = std::move (waitingRequests.front());
    waitingRequests.pop_front();
    return true;
}

void putBackNodeRequest (const std::string& path)
{
    if (path.empty())
        return;

    const std::lock_guard<std::mutex> lock (requestMutex);
    if (std::find (waitingRequests.begin(), waitingRequests.end(), path) != waitingRequests.end())
        return;
    // Putting back when full drops the newest path at the back, so the one put back still goes
    // next.
    if (waitingRequests.size() >= maxWaitingRequests)
        waitingRequests.pop_back();
    waitingRequests.push_front (path);
}

bool hasNodeRequestWaiting()
{
    const std::lock_guard<std::mutex> lock (requestMutex);
    return ! waitingRequests.empty();
}

void clearNodeRequests()
{
    const std::lock_guard<std::mutex> lock (requestMutex);
    waitingRequests.clear();
}
