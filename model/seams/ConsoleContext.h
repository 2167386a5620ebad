// What the DCA and effect-unit nodes (and the text a copy from the console brings) need from
// outside their own tree: the link's connected flag, the console's node requests and the
// control surface. A node hands the context its own tree (the console root it belongs to,
// null outside one), and the context answers for that tree: its remote switch, the Local
// tree built for it (Croot::localTree). The context holds no tree. Strips and outputs are
// not among what it is asked: a node follows those in its own tree. Until a test installs a
// recorder, the program's context answers.
#pragma once

#include "model/core/NodeRequests.h"
#include "platform/InstalledSeam.h"

#include <string>

class Cnode;
class Croot;

class ConsoleContext
{
public:
    virtual ~ConsoleContext() = default;

    // The link.
    virtual bool isConsoleConnected() const { return false; }
    /** Asks the console for a subtree's values of `console` (an address without the leading
        "/"). */
    virtual void requestNodeText (Croot* console, const char* address) { (void) console; (void) address; }
    /** A copy from the console brought the node at `address` (no leading "/") into the tree
        of `base` (the node the text was applied from): a request for it made meanwhile is
        answered. */
    virtual void nodeTextBrought (const Cnode& base, const std::string& address) { (void) base; dropNodeRequest (address); }

    // The control surface; it decides itself whether it shows the change.
    /** fader: the index 0-1023. */
    virtual void dcaChanged (const Croot* console, int dca, int on, int fader)
    {
        (void) console; (void) dca; (void) on; (void) fader;
    }
    virtual void fxParamChanged (const Croot* console, int unit, int param, int offsetFromMin, int stepCount)
    {
        (void) console; (void) unit; (void) param; (void) offsetFromMin; (void) stepCount;
    }
    virtual void fxTypeChanged (int unit) { (void) unit; }
};

/** The program's context: the link's own connected flag and request book, the request text
    of the Local tree built for the tree handed in, and the installed control surface while
    remote control is on in that tree (an effect parameter while that Local tree's surface
    mode shows the unit). */
class ProgramConsoleContext : public ConsoleContext
{
public:
    bool isConsoleConnected() const override;
    void requestNodeText (Croot* console, const char* address) override;
    void nodeTextBrought (const Cnode& base, const std::string& address) override;
    void dcaChanged (const Croot* console, int dca, int on, int fader) override;
    void fxParamChanged (const Croot* console, int unit, int param, int offsetFromMin, int steps) override;
    void fxTypeChanged (int unit) override;
};

/** Where a test installs its own context; by default the program's. */
extern InstalledSeam<ConsoleContext> consoleContextSeam;

/** The installed context, or the program's. */
inline ConsoleContext& consoleContext() { return consoleContextSeam.get(); }
