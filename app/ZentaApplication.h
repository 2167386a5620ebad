// The application object: owns the main window and turns SIGINT and SIGTERM into the
// ordinary quit path, so a quit from outside writes the same files as the close button.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class ZentaApplication : public juce::JUCEApplication,
                         private juce::Timer
{
public:
    const juce::String getApplicationName() override { return "Zenta-Edit"; }
    const juce::String getApplicationVersion() override { return "4.4.0"; }
    bool moreThanOneInstanceAllowed() override { return true; }

    void initialise (const juce::String& commandLine) override;
    void shutdown() override;
    void systemRequestedQuit() override;

private:
    void timerCallback() override;

    std::unique_ptr<juce::DocumentWindow> mainWindow;
};
