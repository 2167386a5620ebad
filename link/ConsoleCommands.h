// Every command and request the editor sends to the console, and the send functions the
// rest of the program calls. Each message is built in a buffer of its own sender, so
// threads that send at the same time never write into one another's datagram; sendUdp
// then writes each datagram whole under the send lock.
#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

class Cparam;
class Croot;

namespace osc
{
class OscCom;
}

/** The largest message built; one datagram. */
inline constexpr int consoleMessageBufferSize = 1500;

/** The outstanding request's bytes ("/node"); guarded by gRequestLock, the request stream
    of the link object writes into it. */
extern char gRequestBuffer[consoleMessageBufferSize];

/** True while a console is connected (the link object's connected flag). */
bool isConsoleConnected();

/** Paces a burst of direct sends so the console keeps up: `ms` milliseconds on a link
    thread; the message thread never waits (a page's sends are a user's pace anyway). */
void pauseAfterDirectSend (int ms);

// Parameters. Each pauses 1 ms after a message it sent (pauseAfterDirectSend).
/** Sends one parameter at once, "/-" paths included; nothing (and no pause) while not connected. */
void sendNodeNow (Cparam* param);
/** Sends the 80 solo switches of `console` (the model marks its next solo report as ours to
    ignore first: sendSoloSwitchesToConsole, which reaches this through its seam). */
void sendSoloSwitches (const Croot& console);
/** Writes this computer's date and time into `console`'s -action/setclock and sends it. */
void sendConsoleClock (Croot& console);
void sendTapeState (int state);

// Connection and discovery; these need only the connection, not a connected console.
/** The message with only an address ("/status"). */
bool sendAddressOnly (const char* address);
/** The bare "/xinfo" probe (no type tags) to `address`:10023, at once. */
void sendXinfoProbe (const char* address);
/** The probe to each address in turn, 20 ms apart, sent by the connection's receive thread:
    the caller never waits. Nothing without a connection. */
void sendXinfoProbes (const juce::StringArray& addresses);
/** "/unsubscribe" without arguments: the console ends every subscription of this client. */
void unsubscribeAll();
/** "/xremote" while connected, else "/xinfo" to the current target. */
void sendKeepAlive();
/** "/showdump" at the end of a full synchronisation. */
void sendShowdump();

// Subscriptions (the slot bookkeeping is the subscription thread's).
bool sendFormatSubscribe (const char* alias, const char* const paths[], int n, int first, int last, int factor);
bool sendBatchSubscribe (const char* alias, const char* path, int a, int b, int rate);
bool sendRenew (const char* alias);
bool sendUnsubscribe (const char* alias);

// Shows: type is "scene", "snippet" or "cue".
void sendRenameCommand (const char* type, int index, const char* name, const char* note);
void sendDeleteCommand (const char* type, int index);
void sendCopyCommand (const char* type, int from, int to);
void sendSaveCommand (const char* type, int index, const char* name, const char* note);
void sendLoadCommand (const char* type, int index);
void sendAddCueCommand (int index);

/** Sends the outstanding request made by osc::OscCom::prepareNodeRequest; false when there
    is none, no console is connected or it could not be sent. */
bool sendPendingRequest();

/** Builds `address` with one text argument (none when null) in gRequestBuffer and makes it
    `com`'s outstanding request, not yet sent. Call under gRequestLock once the last request
    was cleared; false (and no request) when the message does not fit. */
bool installPendingRequest (osc::OscCom& com, const char* address, const char* argument);
