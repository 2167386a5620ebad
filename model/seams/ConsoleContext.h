// What the DCA, effect-unit and routing nodes need from outside their own subtrees: the
// strips around them, the link's connected flag, the console's node request and the control
// surface. The default reaches them through the process-wide trees and the installed control
// surface (and does nothing where they do not exist); tests install a recorder.
#pragma once

#include "model/core/NodeRequests.h"
#include "platform/InstalledSeam.h"

#include <string>

class ConsoleContext
{
public:
    virtual ~ConsoleContext() = default;

    // The link.
    virtual bool isConsoleConnected() const { return false; }
    /** Asks the console for a subtree's values (an address without the leading "/"). */
    virtual void requestNodeText (const char* address) { (void) address; }
    /** A copy from the console brought the node at `address` (no leading "/"): a request for
        it made meanwhile is answered. */
    virtual void nodeTextBrought (const std::string& address) { dropNodeRequest (address); }

    // The strips 0-71.
    /** The strip's grp "dca" mask. */
    virtual int stripDcaMask (int strip) const { (void) strip; return 0; }
    virtual void rerunStripMix (int strip) { (void) strip; }
    /** The config "source" of an input strip 0-39 (0: none). */
    virtual int stripSource (int strip) const { (void) strip; return 0; }
    virtual void rerunStripPreamp (int strip) { (void) strip; }
    enum OutputGroup { MainOutputs, MonitorOutputs, AuxOutputs };
    /** The "src" of output `number` (0-based) of a group, or -1 when there is no such output. */
    virtual int outputSource (OutputGroup group, int number) const { (void) group; (void) number; return -1; }

    // The control surface; it decides itself whether remote control is on and what it shows.
    /** fader: the index 0-1023. */
    virtual void dcaChanged (int dca, int on, int fader) { (void) dca; (void) on; (void) fader; }
    virtual void fxParamChanged (int unit, int param, int offsetFromMin, int stepCount)
    {
        (void) unit; (void) param; (void) offsetFromMin; (void) stepCount;
    }
    virtual void fxTypeChanged (int unit) { (void) unit; }
};

/** Where tests install a context; by default the one that reaches gConsoleRoot, gLocalRoot
    and the surface. */
extern InstalledSeam<ConsoleContext> consoleContextSeam;

/** The installed context, or the one that reaches the process-wide trees. */
inline ConsoleContext& consoleContext() { return consoleContextSeam.get(); }
