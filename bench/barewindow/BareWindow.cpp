// The floor of the whole-program benchmark: a plain JUCE window of the main window's size and
// title, filled with the colour the window capture waits for, doing nothing else. Its start to
// first paint and its idle CPU, measured in the same run, are what the program is held against.
//
// zenta_bare_window
#include <juce_gui_basics/juce_gui_basics.h>

#include <csignal>
#include <unistd.h>

namespace
{
// The window capture ends its program with SIGTERM; this one has nothing to write.
extern "C" void quitAtOnce (int) { _exit (0); }

class Filled : public juce::Component
{
public:
    Filled() { setSize (1172, 712); }
    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xff2f2f2f)); }
};

class BareWindowApplication : public juce::JUCEApplication
{
public:
    const juce::String getApplicationName() override { return "zenta_bare_window"; }
    const juce::String getApplicationVersion() override { return "1"; }

    void initialise (const juce::String&) override
    {
        std::signal (SIGTERM, quitAtOnce);
        window = std::make_unique<juce::DocumentWindow> ("Bare window", juce::Colour (0xff111111),
                                                         juce::DocumentWindow::allButtons);
        window->setUsingNativeTitleBar (true);
        window->setContentOwned (new Filled(), true);
        window->centreWithSize (window->getWidth(), window->getHeight());
        window->setVisible (true);
    }

    void shutdown() override { window = nullptr; }
    void systemRequestedQuit() override { quit(); }

private:
    std::unique_ptr<juce::DocumentWindow> window;
};
} // namespace

START_JUCE_APPLICATION (BareWindowApplication)
