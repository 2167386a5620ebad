// A tool window: a page module or section in a window of its own. Escape closes it like its
// close button, whichever page or tab is shown; the maximise button is its always-on-top pin;
// it stores its place in its saved-state slot when it goes; a page that takes keys (a module's
// tab steps) has the keyboard whenever the window has it. A text box takes the keys only when
// the user clicks into it or a page opens it for typing: showing a tab, or a click on something
// that takes no keys, never hands them to one; the window's activation gives them back to the
// box that had them when the window was left. Its holder (ToolWindows) owns it and deletes it on
// close.
#pragma once

#include "app/windows/ToolWindowSpec.h"
#include "controls/look/Palette.h"
#include "controls/text/TextFocusRelease.h"

#include <juce_gui_basics/juce_gui_basics.h>

class ToolWindows;
class Cwindowstate;

class ToolWindow : public juce::DocumentWindow, public WindowWithKeys
{
public:
    static constexpr juce::uint32 background = 0xff2f2f2f;
    static constexpr juce::uint32 titleColour = Palette::accent;

    ToolWindow (const ToolWindowSpec& entry, const juce::String& title, ToolWindows& holders);
    /** Stores the window's place into its slot. */
    ~ToolWindow() override;

    /** Writes the window's place into its slot now (as its end does). */
    void storePlace();

    bool keyPressed (const juce::KeyPress& key) override;
    /** Clears the open flag and has the holder delete the window; a window opened by
        following the console's screen sends the console back to its channel screen instead,
        which closes it. */
    void closeButtonPressed() override;
    /** The pin: toggles the window's always-on-top flag. The window is never maximised. */
    void maximiseButtonPressed() override;

    const ToolWindowSpec& getSpec() const noexcept { return entry; }
    /** Applies the pin flag: always on top when set, and the pin button shows it. */
    void showPin();
    /** The page takes the keyboard, when it takes keys and nothing in it has them yet. */
    void giveKeysToPage();

    /** The window itself got the keyboard (the window system's report that it is focused,
        which may come after the window came up, or a click on its frame): the page takes it. */
    void focusGained (FocusChangeType cause) override;
    /** Activated again, the window gives the keys back where it lost them. */
    void focusOfChildComponentChanged (FocusChangeType cause) override;
    WindowKeys& getWindowKeys() noexcept override { return keys; }

    /** The window's way through its controls: Tab steps as ever, but nothing in it is the one
        that takes the keyboard for a part that asks for it (a tab's page shown, a click on a
        fader): the keys go up to the page, or stay with the window, instead of into the first
        text box met, which would keep Escape for itself. */
    std::unique_ptr<juce::ComponentTraverser> createKeyboardFocusTraverser() override;

private:
    bool endFollowedScreen();

    const ToolWindowSpec& entry;
    ToolWindows& holders;
    WindowKeys keys;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ToolWindow)
};

/** The saved-state slot of a window (null while there is no model). */
Cwindowstate* windowSlot (int slot);
/** The pin flag of a window (null for a window without one, or without a model). */
class Cparam;
Cparam* pinFlag (const ToolWindowSpec& entry);
