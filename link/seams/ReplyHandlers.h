// What the link hands on, and what it asks, when a console message arrives that is not a
// parameter change: subscription replies, node text, discovery answers and the editor
// preferences that decide which hidden messages are kept. Every method has a harmless
// default, so whatever the program does not provide yet simply does nothing; tests pass
// a recorder.
#pragma once

#include "link/OscMessageView.h"

namespace osc
{
class ReplyHandlers
{
public:
    virtual ~ReplyHandlers() = default;

    // Subscription replies, while connected. The message has been read and checked as OSC,
    // not against what the subscription promises.
    /** "meters/N"; bank is N (one or two digits), or -1 when no digit follows. */
    virtual void handleMeterBank (int bank, const OscMessageView& message) {}
    virtual void handleStatusReply (const OscMessageView& message) {}      // "hidden/states"
    virtual void handlePreferenceReply (const OscMessageView& message) {}  // "hidden/prefs"
    virtual void handleSoloReply (const OscMessageView& message) {}        // "hidden/solo"
    virtual void handleUsbDirectoryReply (const OscMessageView& message) {} // "usb/dirnames..."

    /** One line of node text from a "node" reply, to be applied on the console tree on the
        queue thread. The handler owns `text` (allocated with new[], NUL-terminated). By
        default it becomes a text job on gConsoleRoot, read as text from the console, and as
        a node the copy brought when `broughtByCopy` (the answer to a node of a copy from the
        console). */
    virtual void queueNodeText (char* text, int length, bool broughtByCopy);

    // Discovery answers, while not connected. Neither handler runs a modal loop: a question an
    // answer leads to is asked once the handler has returned, or the answers that come while it
    // is open (a console lost and found again) would wait behind it.
    /** "/xinfo": lists the console (the link has set the Local network status to 1). */
    virtual void handleXinfoReply (const char* ip, const char* name, const char* model, const char* version) {}
    /** True while a connect request is outstanding: by default the Local network
        `connect` and `status` are both 1 (false without the Local tree). */
    virtual bool isAwaitingConnectReply();
    /** "/status": the console's answer to a connect request. */
    virtual void handleConnectReply (const char* ip, const char* name) {}

    // Editor preferences "mixersync" of the console tree's "-guiprefs" (false without it).
    virtual bool followsConsoleScreen();  // syncscreen
    virtual bool followsConsoleChannel(); // synchannel
};
} // namespace osc
