// The floor of the whole-program benchmark: a plain JUCE window of the main window's size and
// title, filled with the colour the window capture waits for, doing nothing else. Its start to
// first paint and its idle CPU, measured in the same run, are what the program is held against.
// F10 opens a second window of the routing window's size, its title bar drawn by JUCE as that
// one's is: the floor of opening a tool window.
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
    Filled (int width, int height) { setSize (width, height); }
    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xff2f2f2f)); }
};

class BareWindowApplication : public juce::JUCEApplication, private juce::KeyListener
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
        window->setContentOwned (new Filled (1172, 712), true);
        window->centreWithSize (window->getWidth(), window->getHeight());
        window->addKeyListener (this);
        window->setVisible (true);
    }

    bool keyPressed (const juce::KeyPress& key, juce::Component*) override
    {
        if (key.getKeyCode() != juce::KeyPress::F10Key || second != nullptr)
            return false;
        second = std::make_unique<juce::DocumentWindow> ("Bare second window", juce::Colour (0xff111111),
                                                         juce::DocumentWindow::closeButton);
        second->setUsingNativeTitleBar (false);
        second->setContentOwned (new Filled (1002, 570), true);
        second->centreWithSize (second->getWidth(), second->getHeight());
        second->setVisible (true);
        return true;
    }

    void shutdown() override
    {
        second = nullptr;
        window = nullptr;
    }
    void systemRequestedQuit() override { quit(); }

private:
    std::unique_ptr<juce::DocumentWindow> window, second;
};
} // namespace

START_JUCE_APPLICATION (BareWindowApplication)
