// What the DCA and effect-unit nodes (and the text a copy from the console brings) need from
// outside their own tree: the link's connected flag, the console's node requests and the
// control surface. Strips and outputs are not among them: a node follows those in its own
// tree. The model's start-up installs the context of the trees it makes; until then (and
// with no trees) only the link's flag and its request book answer; tests install a recorder.
#pragma once

#include "model/core/NodeRequests.h"
#include "platform/InstalledSeam.h"

#include <string>

class Clocal;
class Croot;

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

    // The control surface; it decides itself whether remote control is on and what it shows.
    /** fader: the index 0-1023. */
    virtual void dcaChanged (int dca, int on, int fader) { (void) dca; (void) on; (void) fader; }
    virtual void fxParamChanged (int unit, int param, int offsetFromMin, int stepCount)
    {
        (void) unit; (void) param; (void) offsetFromMin; (void) stepCount;
    }
    virtual void fxTypeChanged (int unit) { (void) unit; }
};

/** The program's context for a console tree and its Local tree: the link's own connected
    flag and request book, the Local tree's request text, and the installed control surface
    while remote control is on in `console` (an effect parameter while the Local tree's
    surface shows that unit). Either tree may be null; both must outlive the context. */
class ConsoleTreeContext : public ConsoleContext
{
public:
    ConsoleTreeContext (Croot* consoleTree, Clocal* localTree) : console (consoleTree), local (localTree) {}

    bool isConsoleConnected() const override;
    void requestNodeText (const char* address) override;
    void nodeTextBrought (const std::string& address) override;
    void dcaChanged (int dca, int on, int fader) override;
    void fxParamChanged (int unit, int param, int offsetFromMin, int steps) override;
    void fxTypeChanged (int unit) override;

private:
    bool remoteOn() const;

    Croot* const console;
    Clocal* const local;
};

/** Where the context is installed; by default the one of no trees. */
extern InstalledSeam<ConsoleContext> consoleContextSeam;

/** The installed context, or the one of no trees. */
inline ConsoleContext& consoleContext() { return consoleContextSeam.get(); }

/** Installs the context of `console` and `local` (the model's start-up, with the trees it
    made) until uninstallConsoleTrees; both must outlive the installation. */
void installConsoleTrees (Croot& console, Clocal& local);
void uninstallConsoleTrees();
