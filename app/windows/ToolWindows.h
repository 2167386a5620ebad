// The holders of every tool window and the operations on them: the openers, placement,
// reopening at start, closing all, default sizes, fitting the user windows to their sections
// and the analyser's compact size. A window exists from its opener until its close button
// (or closeAllWindows) deletes it; deleting the holders deletes every window still open.
//
// Each window is one ToolWindow reading one row of ToolWindowTable.cpp (title, saved-state slot,
// pin flag, sizes, placement, followed screen, meter banks, page maker and page life); its page
// takes its records in the fan-out's slot of the window. Windows are deleted before the model,
// so nothing a window shows outlives it. A row without a maker shows an EmptyPage of the page's
// size.
#pragma once

#include "app/PageModules.h"
#include "app/windows/EmptyPage.h"
#include "app/windows/ToolWindow.h"

#include <array>
#include <memory>

class TransferProgressWindow;

class ToolWindows
{
public:
    /** Sizes a window returns to that are not in the table. */
    static constexpr int recorderCompactWidth = 380, recorderCompactHeight = 410;
    static constexpr int effectResetWidth = 854, effectResetHeight = 240;
    static constexpr int rtaCompactMinWidth = 300, rtaCompactMinHeight = 100;
    static constexpr int rtaMinWidth = 680, rtaMinHeight = 240;
    static constexpr int rtaToggledMinWidth = 620, rtaToggledMinHeight = 230;
    static constexpr int largestWindow = 10000;
    /** A saved place this short was never stored. */
    static constexpr int unsavedStateLength = 10;

    /** `modules` are the pages the windows show (null without a model: every window shows
        its empty page); `actions` opens the effect editors; `transfer` is the progress window
        whose size a reset of the window sizes puts back too. */
    ToolWindows (PageModules* modules, PageActions& actions, TransferProgressWindow& transfer, RecordFanOut& fanOut);
    ~ToolWindows();

    ToolWindow* get (ToolWindowId id) const noexcept { return windows[(size_t) id].get(); }
    bool isOpen (ToolWindowId id) const noexcept { return get (id) != nullptr; }

    /** An opener. With toggle set, an open window is closed (its close button) and a closed
        one opened; otherwise the window is opened, or raised and put back to its stored place. */
    void show (ToolWindowId id, bool toggle = false);
    /** The window's close button, when it is open. */
    void close (ToolWindowId id);
    /** Deletes a window (it stores its place); its page hears that it closed. */
    void destroy (ToolWindowId id);

    /** A savedSlot window at its stored place, or centred at its size until one is stored. */
    void restoreWindowPlacement (ToolWindow& window);
    void restoreOpenWindows();
    void closeAllWindows (bool clearState);
    void resetWindowSizes();
    void fitUserWindow (float offset, int bankIndex);
    void fitDcaSpillWindow (float offset);
    /** An open window sized to its page again, keeping its right edge (the user and spill
        windows as fitUserWindow and fitDcaSpillWindow with the page's width). */
    void fitToPage (ToolWindowId id);
    void toggleRtaCompact();
    /** A user bank was renamed: its open user window takes the name as title. */
    void bankRenamed (int bankIndex);
    /** Closes the windows whose modules a new console model replaces (their rows say so) and
        ends their meter slots. */
    void closeModelDependentWindows();

    /** The empty page a window shows while its page is not built (null before it opened). */
    EmptyPage* getEmptyPage (ToolWindowId id) const noexcept { return emptyPages[(size_t) id].get(); }

    float userWindowOffsets[2] {};

    /** The effect window of slot 0..7 through the effect host; while there is none, the
        window itself (toggled by the keys, opened when rebuilding). */
    void openEffectEditor (int slot, bool rebuild);
    /** The effect host's content for an effect window (kept alive by the host while shown): a
        closed window opens with it at its stored place; an open one keeps its place, shows the
        new content and takes the new title. */
    void showHosted (ToolWindowId id, juce::Component& content, const juce::String& title);

private:
    void showWindow (const ToolWindowSpec& entry, bool toggle);
    ToolWindow& create (const ToolWindowSpec& entry);
    juce::Component& contentFor (const ToolWindowSpec& entry);
    void setContent (ToolWindow& window, const ToolWindowSpec& entry);
    void setResizing (ToolWindow& window, const ToolWindowSpec& entry);
    void place (ToolWindow& window, const ToolWindowSpec& entry);
    void placeSetupAgain (ToolWindow& window);
    void extrasOnOpen (ToolWindow& window, const ToolWindowSpec& entry);
    juce::Point<int> creationSize (const ToolWindowSpec& entry) const;
    void setDefaultSize (ToolWindow& window);
    void fitToSection (ToolWindowId id, float offset);
    juce::String titleFor (const ToolWindowSpec& entry) const;

    PageModules* modules;
    PageActions& actions;
    TransferProgressWindow& transfer;
    RecordFanOut& fanOut; // an empty page standing for a section takes records while open
    juce::Point<int> rtaRememberedSize { 780, 430 };
    // Declared before the windows, so the windows (which show them) go first.
    std::array<std::unique_ptr<EmptyPage>, toolWindowCount> emptyPages;
    std::array<std::unique_ptr<ToolWindow>, toolWindowCount> windows;
    std::array<juce::Component*, toolWindowCount> hosted {}; // the effect host's contents, while shown

    JUCE_DECLARE_NON_COPYABLE (ToolWindows)
};

/** Brings a window whose title bar lies off every screen back onto the main display. */
void keepTitleBarOnScreen (juce::DocumentWindow& window);
