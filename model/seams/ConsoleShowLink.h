// What the show operations need of the console link: whether a console is connected, the
// upload of a recalled text, the direct send of one parameter and the console's show
// commands. The link installs itself here for its lifetime; until then (and in tests that
// install a recorder) nothing is sent and every text is freed unsent.
#pragma once

#include "platform/InstalledSeam.h"

class Cparam;

class ConsoleShowLink
{
public:
    virtual ~ConsoleShowLink() = default;

    /** The link's connected flag (the model's view of it by default). */
    virtual bool isConnected();

    /** Uploads node text line by line; takes `text` (from new char[]) in every case. True
        when the upload ran. */
    virtual bool uploadText (char* text, int length)
    {
        delete[] text;
        (void) length;
        return false;
    }

    /** Sends one parameter at once, "/-" paths included. */
    virtual void sendParamNow (Cparam*) {}

    // The console's show commands; type is "scene", "snippet" or "cue".
    virtual void sendSave (const char*, int, const char*, const char*) {}
    virtual void sendLoad (const char*, int) {}
    virtual void sendCopy (const char*, int, int) {}
    virtual void sendRename (const char*, int, const char*, const char*) {}
    virtual void sendDelete (const char*, int) {}
    virtual void sendAddCue (int) {}
};

/** Where the link installs itself; the link that sends nothing until then. */
extern InstalledSeam<ConsoleShowLink> consoleShowLinkSeam;

/** The installed link, or the one that sends nothing. Never null. */
inline ConsoleShowLink& consoleShowLink() { return consoleShowLinkSeam.get(); }
