// Starting a transfer from elsewhere in the program: the text upload of the show recalls,
// and the figures the transfer keeps while it runs.
#pragma once

#include <atomic>
#include <cstdint>

/** Items done in the current synchronisation; 0 at the start of each transfer. */
extern std::atomic<int32_t> gSyncProgressCount;

/** The text a running upload sends and its length. They belong to the transfer thread
    while it runs and are set only by startTextUpload, never while a transfer runs. */
extern char* gUploadBuffer;
extern int32_t gUploadLength;

/** Uploads node text to the console: every line that starts with "/" is sent as "/" with
    the line (without its "/") as its argument; other lines (comments, headers, empty
    lines) are skipped. Takes the text, which must come from new char[], in every case.
    When connected and both text and length are non-zero, runs the transfer, which finds
    the text waiting (and shows local/setup/nodedata while it uploads); returns whether it
    ran. A text given while a transfer already runs or while no console is connected is
    freed unsent. */
bool startTextUpload (char* text, int length);
