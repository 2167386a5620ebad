/*
 * Starts the application by installing SIGINT and SIGTERM handlers that only raise a flag. A 100
 * ms timer turns that flag into a quit on the message thread. The native-titled, resizable main
 * window's close button asks for the same quit. Shutdown stops the timer before deleting the
 * window.
 */
#include "app/ZentaApplication.h"

#include <csignal>

namespace
{
volatile std::sig_atomic_t quitSignalled = 0;

extern "C" void onQuitSignal (int) { quitSignalled = 1; }

class MainWindow : public juce::DocumentWindow
{
public:
    MainWindow()
        : DocumentWindow ("ZENTA VODA ", juce::Colour (0xff111111), DocumentWindow::allButtons)
    {
        setUsingNativeTitleBar (true);
        setResizable (true, false);
        centreWithSize (1280, 800);
        setVisible (true);
    }

    void closeButtonPressed() override { juce::JUCEApplication::getInstance()->systemRequestedQuit(); }
};
} // namespace

void ZentaApplication::initialise (const juce::String&)
{
    std::signal (SIGINT, onQuitSignal);
    std::signal (SIGTERM, onQuitSignal);
    startTimer (100);

    mainWindow = std::make_unique<MainWindow>();
}

void ZentaApplication::shutdown()
{
    stopTimer();
    mainWindow = nullptr;
}

void ZentaApplication::systemRequestedQuit() { quit(); }

void ZentaApplication::timerCallback()
{
    // A signal handler may only set a flag; the quit itself runs here, on the message thread.
    if (quitSignalled != 0)
    {
        // Cleared first, so a signal arriving during the quit asks again.
        quitSignalled = 0;
        systemRequestedQuit();
    }
}
