// The whole program built in the test's process, as the application builds it: the window,
// the link and its threads, the model read from (and written to) a folder of the test's own;
// a connect it makes waits for the console's answer as patiently as the test does.
// Skipped without a display (the test command runs these under Xvfb).
#pragma once

#include "app/MainContentComponent.h"
#include "app/MainWindow.h"
#include "link/OscCom.h"
#include "link/UdpConnection.h"
#include "model/console/Croot.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/local/LocalSetupNodes.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchmix.h"
#include "setup/ConnectPage.h"
#include "store/Cfilestore.h"
#include "tests/fakeconsole/FakeConsole.h"
#include "tests/support/DispatchUntil.h"
#include "tests/support/TempAppData.h"
#include "tests/support/TestDisplay.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

class WholeProgram : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (std::getenv ("DISPLAY") == nullptr)
            GTEST_SKIP() << "no display (the test command runs this under Xvfb)";
        setenv ("HOME", home.folder.getFullPathName().toRawUTF8(), 1);
        // The program's store takes its folder from HOME once per process; a run before this
        // one in the same process left it on that run's (deleted) folder and its buffer.
        theFileStore() = Cfilestore();
        // A connect waits for the console's answer as long as a test waits for anything: on a
        // loaded machine the answer can come after the page's own few seconds.
        setenv (ConnectPage::connectWaitVariable, juce::String (patientWaitMs).toRawUTF8(), 1);
        display = std::make_unique<TestDisplay>();
        gui = std::make_unique<juce::ScopedJuceInitialiser_GUI>();
    }

    void TearDown() override
    {
        if (gui != nullptr)
            juce::ModalComponentManager::getInstance()->cancelAllModalComponents();
        window = nullptr;
        gui = nullptr;
    }

    void open (const juce::StringArray& args = {}) { window = std::make_unique<KorvoEditApplication::MainWindow> (args); }
    MainContentComponent& content() { return window->getContent(); }
    /** Opens the program as after a connect to the console at `address`. */
    void openConnectedTo (const juce::String& address)
    {
        open();
        actAsConnectedTo (address);
    }
    /** The open program as after a connect to the console at `address`, made without the
        connection page, which is told that the search found a console: still searching, it
        would take a search's status that reaches it later (posted before this, and slow
        through the change queue on a loaded machine) for a new search and end the connection. */
    void actAsConnectedTo (const juce::String& address)
    {
        setConsoleAddress (address.toRawUTF8());
        gLocalRoot->setup->network->status->setValue (1);
        gOscCom->connected = 1;
    }
    Clocalprefs& prefs() { return *gConsoleRoot->guiprefs; }

    /** Runs the message loop until `done` holds; false after a generous bound. */
    static bool dispatchUntil (const std::function<bool()>& done, int timeoutMs = patientWaitMs)
    {
        return dispatchMessagesUntil (done, timeoutMs);
    }

    /** Runs the message loop until every change made before this call has reached the pages
        (and the console, when connected) and what they posted meanwhile has run: a record
        pushed now goes through the change queue and the mailbox behind all earlier ones, so
        once it is delivered, so are they. The marker is an editor-only value shown nowhere,
        posted again unchanged into an empty slot of the fan-out. */
    bool settleRecords()
    {
        struct Marker : RecordConsumer
        {
            void update (const ChangeRecord& r) override { seen = seen || r.pointer == watched; }
            bool watchedNodes (std::vector<const void*>& nodes) const override
            {
                nodes.push_back (watched);
                return true;
            }
            const void* watched = nullptr;
            bool seen = false;
        } marker;
        // The last effect window's slot is always empty (an effect editor takes its records
        // through the channel section) and comes after every other.
        auto& fanOut = content().getFanOut();
        if (fanOut.consumerAt (ToolWindowId::fx8) != nullptr)
            return false;
        marker.watched = gLocalRoot->sendsolo;
        fanOut.join (ToolWindowId::fx8, marker);
        gLocalRoot->sendsolo->repostValue();
        return dispatchUntil ([&] { return marker.seen; }) && dispatchPostedMessages();
    }

    /** Everything the program had to send before this call has reached `console` (which it
        is connected to): a fader moved now goes out through the change queue behind every
        earlier change, so once the console has it, an echo or a second send would have come
        first. The marker is the last strip's fader, which the tests leave alone. */
    bool flushToConsole (FakeConsole& console)
    {
        if (! settleRecords())
            return false;
        auto& mark = *gConsoleRoot->strips[71]->mix->fader;
        const int before = console.countLogged (mark.getPath());
        mark.setValue (mark.getValue() == 100 ? 101 : 100);
        return console.waitForAddress (mark.getPath(), patientWaitMs, before + 1);
    }

    TempAppData home;
    std::unique_ptr<TestDisplay> display;
    std::unique_ptr<juce::ScopedJuceInitialiser_GUI> gui;
    std::unique_ptr<KorvoEditApplication::MainWindow> window;
};
