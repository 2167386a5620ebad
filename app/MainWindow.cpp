#include "app/MainWindow.h"

#include "app/CommandLineSecondPass.h"
#include "app/MainContentComponent.h"
#include "app/commands/CommandManager.h"
#include "app/WindowSettings.h"
#include "app/windows/ToolWindows.h"
#include "controls/popups/PopupPanel.h"
#include "controls/text/TextFocusRelease.h"
#include "controls/windowsystem/WindowSystemRepairs.h"
#include "setup/ConnectPage.h"
#include "model/console/Croot.h"
#include "model/local/Clocalprefs.h"
#include "model/startup/ModelStartup.h"
#include "store/ModelFiles.h"

namespace
{
Clocalprefs* prefs() { return gConsoleRoot != nullptr ? gConsoleRoot->guiprefs : nullptr; }

Cparam* mainWindowState()
{
    auto* preferences = prefs();
    return preferences != nullptr ? preferences->windows[mainWindowSlot]->state : nullptr;
}

// The second pass acting on this window; its alerts wait for OK, as the walk must.
class WindowSecondPassActions : public SecondPassActions
{
public:
    explicit WindowSecondPassActions (juce::DocumentWindow& w) : window (w) {}

    void alert (const juce::String& title, const juce::String& message) override
    {
        juce::AlertWindow::showMessageBox (juce::MessageBoxIconType::WarningIcon, TRANS (title), TRANS (message),
                                           TRANS ("OK"));
    }
    void minimise() override { window.setMinimised (true); }
    void centreWithDefaultSize() override
    {
        window.centreWithSize (MainContentComponent::contentWidth, MainContentComponent::contentHeight);
    }
    void makeFullScreen() override { window.setFullScreen (true); }
    void applyInterfaceScale() override { KorvoEditApplication::MainWindow::applyInterfaceScale(); }

private:
    juce::DocumentWindow& window;
};
} // namespace

KorvoEditApplication::MainWindow::MainWindow (const juce::StringArray& args)
    : DocumentWindow (mainWindowSettings::title, juce::Colour (mainWindowSettings::background), DocumentWindow::allButtons,
                      false) // on the screen once it has its size and place, below
{
    setResizable (true, false);
    setResizeLimits (mainWindowSettings::minimumSize, mainWindowSettings::minimumSize, mainWindowSettings::maximumSize,
                     mainWindowSettings::maximumSize);
    setColour (DocumentWindow::textColourId, juce::Colour (mainWindowSettings::titleTextColour));
    setInitialBounds();
    setOpaque (true);
    setUsingNativeTitleBar (true);

    // From here on the window takes the content's size; the initial bounds keep their place.
    content = new MainContentComponent();
    setContentOwned (content, true);
    content->onInterfaceScaleChanged = [this] { interfaceScaleChanged(); };
    content->onDesignSize = [this] (bool centred) { returnToDesignSize (centred); };

    applyInterfaceScale();
    restorePlace();
    content->getToolWindows().resetWindowSizes();
    // The window system's window is made where the window is to stand, as a tool window's is
    // (ToolWindows::showWindow). A full screen is the window system's state: it follows.
    const bool fullScreen = isFullScreen();
    addToDesktop();
    // The one place the window system's repairs are installed: the framework has its display
    // now, and every other window of the program comes after this one.
    repairWindowSystemEvents();
    paintBeforeShown (*this);
    if (fullScreen)
        setFullScreen (true);
    setVisible (true);
    toFront (true);
    setWantsKeyboardFocus (true);

    WindowSecondPassActions actions (*this);
    runSecondPass (args, actions);

    repostStartPreferences();
    ConnectPage::discoverConsoles();
    addKeyListener (getCommandKeys());
    triggerAsyncUpdate();
}

KorvoEditApplication::MainWindow::~MainWindow()
{
    clearContentComponent(); // the content stops the threads and deletes the model's users
    content = nullptr;
    releaseCommands(); // when the close button did not
}

void KorvoEditApplication::MainWindow::setInitialBounds()
{
    const auto* display = juce::Desktop::getInstance().getDisplays().getDisplayForRect (getScreenBounds());
    if (display == nullptr)
        return;
    const auto area = display->userArea;
    const int w = area.getWidth();
    const int h = area.getHeight();
    setBounds ((int) (0.1f * (float) w), (int) (0.1f * (float) h),
               juce::jmax (mainWindowSettings::initialMinimumWidth, (int) (0.5f * (float) w)),
               juce::jmax (mainWindowSettings::initialMinimumHeight, (int) (0.6f * (float) h)));
}

void KorvoEditApplication::MainWindow::applyInterfaceScale()
{
    auto* preferences = prefs();
    if (preferences == nullptr)
        return;
    // Setting the factor again rescales every window again: only a new scale is set.
    auto& desktop = juce::Desktop::getInstance();
    const float scale = preferences->guiscale->toFloat();
    if (! juce::approximatelyEqual (desktop.getGlobalScaleFactor(), scale))
        desktop.setGlobalScaleFactor (scale);
}

void KorvoEditApplication::MainWindow::interfaceScaleChanged()
{
    applyInterfaceScale();
    if (isFullScreen() || isMinimised())
        return;
    // A larger scale makes the screen smaller in the window's units: the window stays on it.
    if (const auto* display = juce::Desktop::getInstance().getDisplays().getDisplayForRect (getScreenBounds()))
    {
        const auto area = display->userArea;
        const auto bounds = getBounds();
        const auto fitted = bounds.withSize (juce::jmin (bounds.getWidth(), area.getWidth()), juce::jmin (bounds.getHeight(), area.getHeight()));
        if (fitted != bounds || ! area.contains (fitted))
            setBounds (fitted.constrainedWithin (area));
    }
}

void KorvoEditApplication::MainWindow::returnToDesignSize (bool centred)
{
    // The scale first: the design size is in the new scale's units (its record follows and
    // changes nothing more).
    applyInterfaceScale();
    setFullScreen (false);
    content->setSize (MainContentComponent::contentWidth, MainContentComponent::contentHeight);
    if (centred)
        centreWithSize (getWidth(), getHeight());
    interfaceScaleChanged();
}

void KorvoEditApplication::MainWindow::restorePlace()
{
    auto* state = mainWindowState();
    const juce::String saved (state != nullptr ? state->textValue() : "");
    if (saved.length() > mainWindowSettings::unsavedStateLength)
    {
        restoreWindowStateFromString (saved);
        return;
    }

    const auto desktop = juce::Desktop::getInstance().getDisplays().getRectangleList (false).getBounds();
    if (desktop.getWidth() >= MainContentComponent::contentWidth && desktop.getHeight() >= MainContentComponent::contentHeight)
        centreWithSize (getWidth(), getHeight());
    else
        setFullScreen (true);
}

void KorvoEditApplication::MainWindow::repostStartPreferences()
{
    auto* preferences = prefs();
    if (preferences == nullptr)
        return;
    // Every page shows these once, whatever their value.
    for (auto* param : { preferences->maincompact, preferences->show_control[0], preferences->busselect,
                         preferences->mousewheeloff, gConsoleRoot->remoteEnable, preferences->syncdir })
        if (param != nullptr)
            param->repostValue();
}

void KorvoEditApplication::MainWindow::handleAsyncUpdate()
{
    registerCommands();
    keyMappingFile.load (*getCommandManager()->getKeyMappings());
    content->getToolWindows().restoreOpenWindows();
}

void KorvoEditApplication::MainWindow::registerCommands()
{
    auto& manager = *getCommandManager();
    manager.registerAllCommandsForTarget (content);
    if (auto* app = juce::JUCEApplication::getInstance())
        manager.registerAllCommandsForTarget (app);
    manager.getKeyMappings()->resetToDefaultMappings();
    manager.setFirstCommandTarget (content);
}

void KorvoEditApplication::MainWindow::releaseCommands()
{
    // The key-map editor, when a page opened it, shows the mappings that go with the manager.
    closeAllPopups();
    if (existingCommandManager() != nullptr)
        removeKeyListener (getCommandKeys());
    deleteCommandManager();
}

void KorvoEditApplication::MainWindow::focusOfChildComponentChanged (FocusChangeType cause)
{
    keys.focusMoved (*this, cause);
    // The framework's own reaction: it tells the window it is active, which enables the
    // buttons of its title bar.
    DocumentWindow::focusOfChildComponentChanged (cause);
}

std::unique_ptr<juce::ComponentTraverser> KorvoEditApplication::MainWindow::createKeyboardFocusTraverser()
{
    return clickedOnlyFocus();
}

void KorvoEditApplication::MainWindow::closeButtonPressed()
{
    // The same quit as a signal's: the application writes the files, once, on its one path.
    if (auto* app = juce::JUCEApplication::getInstance())
        app->systemRequestedQuit();
}

void KorvoEditApplication::MainWindow::writeFilesAtQuit()
{
    // The windows first, while the model and the threads are there: each stores its place as
    // it closes, and the pop-ups (the key-map editor among them) go before their mappings.
    content->getToolWindows().closeAllWindows (false);
    if (auto* manager = existingCommandManager())
        keyMappingFile.save (*manager->getKeyMappings());
    releaseCommands();

    content->stopThreads();
    storeWindowState();
    saveInitFile();
    savePrefsFile();
    saveShowFile();
}

void KorvoEditApplication::MainWindow::storeWindowState()
{
    if (auto* state = mainWindowState())
    {
        const auto text = getWindowStateAsString();
        state->parseText (text.toRawUTF8(), (int) text.getNumBytesAsUTF8());
    }
}
