// The whole program built in the test's process, as the application builds it: the window,
// the link and its threads, the model read from (and written to) a folder of the test's own.
// Skipped without a display (the test command runs these under Xvfb).
#pragma once

#include "app/MainContentComponent.h"
#include "app/MainWindow.h"
#include "link/OscCom.h"
#include "link/UdpConnection.h"
#include "model/console/Croot.h"
#include "model/local/Clocalprefs.h"
#include "show/store/Cfilestore.h"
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
        setConsoleAddress (address.toRawUTF8());
        gOscCom->connected = 1;
    }
    Clocalprefs& prefs() { return *gConsoleRoot->guiprefs; }

    /** Runs the message loop until `done` holds; false after a generous bound. */
    static bool dispatchUntil (const std::function<bool()>& done, int timeoutMs = 30000)
    {
        return dispatchMessagesUntil (done, timeoutMs);
    }

    TempAppData home;
    std::unique_ptr<TestDisplay> display;
    std::unique_ptr<juce::ScopedJuceInitialiser_GUI> gui;
    std::unique_ptr<KorvoEditApplication::MainWindow> window;
};
