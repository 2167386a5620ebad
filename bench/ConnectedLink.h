// What the link benchmarks run against: the console and Local trees installed as the
// program's, the link object with the subscription replies, the "OSC subs" thread running
// on the real clock, connected to a fake console on 127.0.0.N; and the message loop run
// for a while, as the program runs it.
#pragma once

#include "link/OscCom.h"
#include "link/OscSub.h"
#include "link/UdpConnection.h"
#include "model/console/Croot.h"
#include "model/local/Clocal.h"
#include "tests/fakeconsole/FakeConsole.h"
#include "tests/support/InstalledTrees.h"

#include <memory>
#include <thread>

class ConnectedLink
{
public:
    /** Needs the message manager, on this thread. Check isBound() before use. */
    ConnectedLink (int host, juce::MessageListener& meters, LinkUserInterface* ui = nullptr)
        : console (host)
    {
        if (! console.isBound())
            return;
        local = installTrees (*root);
        com = std::make_unique<osc::OscCom>();
        com->setReplyHandlers (&replies);
        gOscCom = com.get();
        setConsoleAddress (console.getAddress().toRawUTF8());
        sub = std::make_unique<OscSub> (&meters, ui);
        gOscSub = sub.get();
        sub->startThread();
        onConsoleConnected();
    }

    ~ConnectedLink()
    {
        if (sub != nullptr)
        {
            disconnectConsole();
            gOscSub = nullptr;
            sub->stopThread (500);
            sub = nullptr;
            gOscCom = nullptr;
            com = nullptr;
        }
        gLocalRoot = nullptr;
        gConsoleRoot = nullptr;
    }

    bool isBound() const { return console.isBound(); }

    /** Runs the program's own message loop, which blocks until a message arrives (the timed
        variant would poll every millisecond and measure itself), for `seconds`. */
    static void runMessageLoopFor (int seconds)
    {
        std::thread stopper ([seconds] {
            juce::Thread::sleep (seconds * 1000);
            juce::MessageManager::getInstance()->stopDispatchLoop();
        });
        juce::MessageManager::getInstance()->runDispatchLoop();
        stopper.join();
    }

    FakeConsole console;
    std::unique_ptr<Croot> root = std::make_unique<Croot>();
    std::unique_ptr<Clocal> local;
    SubscriptionReplyHandlers replies;
    std::unique_ptr<osc::OscCom> com;
    std::unique_ptr<OscSub> sub;
};
