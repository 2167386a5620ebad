// The editor linked to a fake console on 127.0.0.N: the console and Local trees installed
// as the process-wide ones and the link object aimed at the console. The transfer and
// subscription fixtures build on it.
#pragma once

#include "link/OscCom.h"
#include "link/OscSub.h"
#include "link/UdpConnection.h"
#include "tests/fakeconsole/FakeConsole.h"
#include "tests/link/LinkTestSupport.h"
#include "tests/support/InstalledTrees.h"

#include <memory>

/** Waits until the fake console has logged every datagram the editor sent (counted where
    it was sent): the last messages of a transfer are not answered, so they may still be on
    their way when the transfer returns. */
inline void settleLog (const FakeConsole& console)
{
    ASSERT_NE (nullptr, gUdpConnection);
    EXPECT_TRUE (console.waitForMessages (gUdpConnection->getSentCount(), patientWaitMs))
        << console.getLogSize() << " of " << gUdpConnection->getSentCount();
}

class ConsoleLinkTest : public MessageThreadTest
{
protected:
    explicit ConsoleLinkTest (int n) : console (n) {}

    /** Installs the trees and the link object (with `handlers` for its replies) and aims
        it at the console. */
    void linkToConsole (osc::ReplyHandlers* handlers = nullptr)
    {
        local = installTrees (*root);
        com = std::make_unique<osc::OscCom>();
        com->setReplyHandlers (handlers);
        gOscCom = com.get();
        setConsoleAddress (console.getAddress().toRawUTF8());
        // What an earlier test subscribed is no subscription with this console.
        forgetSubscriptions();
    }

    /** Ends the link object; fixtures with threads that feed it stop them around this. */
    void closeLink()
    {
        gOscCom = nullptr;
        com.reset();
    }

    void TearDown() override
    {
        closeLink();
        gLocalRoot = nullptr;
        local.reset();
        gConsoleRoot = nullptr;
        root.reset();
        MessageThreadTest::TearDown();
    }

    FakeConsole console;
    std::unique_ptr<Croot> root = std::make_unique<Croot>();
    std::unique_ptr<Clocal> local;
    std::unique_ptr<osc::OscCom> com;
};
