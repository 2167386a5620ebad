// The main window: holds the main content component, takes the saved interface scale and
// place, acts on the command line a second time, and once the message loop runs finishes
// the start-up. Its close button is the program's ordinary way out.
//
// The interface scale ("-guiprefs/guiscale") is the desktop's scale factor: the window applies it
// when its record arrives (a factor equal to the current one is not set again, so nothing is
// rescaled twice) and keeps itself on its screen.
#pragma once

#include "app/KorvoEditApplication.h"
#include "app/commands/KeyMappingFile.h"
#include "controls/text/TextFocusRelease.h"

class MainContentComponent;

class KorvoEditApplication::MainWindow : public juce::DocumentWindow,
                                         public WindowWithKeys,
                                         private juce::AsyncUpdater
{
public:
    /** Builds the window and the whole system in it; `args` are the command-line arguments
        for the second pass (program name not included). */
    explicit MainWindow (const juce::StringArray& args);
    ~MainWindow() override;

    /** The program's quit, the same as a signal's (KorvoEditApplication::systemRequestedQuit). */
    void closeButtonPressed() override;
    /** A click on the desk hands the keyboard to no control in it: the keys stay the window's. */
    std::unique_ptr<juce::ComponentTraverser> createKeyboardFocusTraverser() override;
    /** Activated again, the window gives the keys back where it lost them. */
    void focusOfChildComponentChanged (FocusChangeType cause) override;
    WindowKeys& getWindowKeys() noexcept override { return keys; }

    MainContentComponent& getContent() const { return *content; }
    const KeyMappingFile& getKeyMappingFile() const noexcept { return keyMappingFile; }

    /** The end of a session, whether the close button or a signal asked for it: the tool
        windows close (each keeps its place in the preferences) with the pop-ups, the key
        mappings are written and the command manager goes, the threads stop (nothing changes
        the model while it is written), the window's place is stored, and the initial-state,
        preference and show files are written; a key-mapping, settings or show file that
        could not be written is told through the file notices. */
    void writeFilesAtQuit();

    /** The interface scale preference, applied to the whole desktop (once: the same scale
        again changes nothing). */
    static void applyInterfaceScale();
    /** The scale changed: applied, and the window kept within its screen. */
    void interfaceScaleChanged();
    /** Out of full screen, the content at its design size, centred. */
    void returnToDesignSize (bool centred);

private:
    void handleAsyncUpdate() override;
    /** The window's place into the main window-state slot of the preferences. */
    void storeWindowState();
    void setInitialBounds();
    void restorePlace();
    void repostStartPreferences();

    void registerCommands();
    void releaseCommands();

    KeyMappingFile keyMappingFile;
    MainContentComponent* content = nullptr; // owned by the window as its content
    WindowKeys keys;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainWindow)
};
