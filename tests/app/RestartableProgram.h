// The whole program built in this process with a settings folder of the test's own, which
// can quit the way the close button and the application's shut-down do (tool windows closed,
// key mappings and settings written) and start again on the files it wrote.
#pragma once

#include "app/MainContentComponent.h"
#include "app/MainWindow.h"
#include "app/commands/CommandManager.h"
#include "model/startup/ModelStartup.h"
#include "tests/support/TempAppData.h"
#include "tests/support/TestDisplay.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <functional>

class RestartableProgram : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (std::getenv ("DISPLAY") == nullptr)
            GTEST_SKIP() << "no display (the test command runs this under Xvfb)";
        setenv ("HOME", home.folder.getFullPathName().toRawUTF8(), 1);
        display = std::make_unique<TestDisplay>();
        gui = std::make_unique<juce::ScopedJuceInitialiser_GUI>();
    }

    void TearDown() override
    {
        window = nullptr;
        gui = nullptr;
    }

    /** Builds the window and runs the first message-loop turn (commands, key mappings,
        windows that were open). */
    void start()
    {
        window = std::make_unique<KorvoEditApplication::MainWindow> (juce::StringArray {});
        ASSERT_TRUE (dispatchUntil ([] { return getCommandManager()->getNumCommands() > 0; }));
        dispatchFor (50);
    }

    /** The close button, then the application's shut-down steps. */
    void quit()
    {
        window->closeButtonPressed();
        content().stopThreads();
        window->storeWindowState();
        savePrefsFile();
        window = nullptr;
    }

    void restart()
    {
        quit();
        start();
    }

    MainContentComponent& content() { return window->getContent(); }

    /** A key as the window system hands it to a window. */
    static bool pressKey (juce::Component& window, const juce::KeyPress& key)
    {
        auto* peer = window.getPeer();
        return peer != nullptr && peer->handleKeyPress (key);
    }

    static bool dispatchUntil (const std::function<bool()>& done, int timeoutMs = 20000)
    {
        const auto start = juce::Time::getMillisecondCounter();
        while (! done())
        {
            if (juce::Time::getMillisecondCounter() - start > (juce::uint32) timeoutMs)
                return false;
            juce::MessageManager::getInstance()->runDispatchLoopUntil (5);
        }
        return true;
    }

    /** Runs the message loop until everything posted before this call has been handled. */
    static bool drain()
    {
        auto done = std::make_shared<std::atomic<bool>> (false);
        juce::MessageManager::callAsync ([done] { *done = true; });
        return dispatchUntil ([done] { return done->load(); });
    }

    static void dispatchFor (int ms) { juce::MessageManager::getInstance()->runDispatchLoopUntil (ms); }

    TempAppData home;
    std::unique_ptr<TestDisplay> display;
    std::unique_ptr<juce::ScopedJuceInitialiser_GUI> gui;
    std::unique_ptr<KorvoEditApplication::MainWindow> window;
};
