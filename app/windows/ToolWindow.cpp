/*
 * Builds the tool window, which keeps its state in the console model's GUI preferences. windowSlot
 * and pinFlag look up a row's saved-state slot and pin flag, and give null without a model or for
 * an index outside its range. Closing clears the slot's open page, ends a followed console screen,
 * ends the meter subscription and re-posts the selection for the analyser. It then has the holder
 * delete the window, unless the console's screen change is left to close it. The destructor writes
 * the window's place into its slot whenever the window is deleted.
 */
#include "app/windows/ToolWindow.h"

#include "app/ConsoleScreenFollower.h"
#include "app/windows/ToolWindows.h"
#include "controls/text/TextFocusRelease.h"
#include "link/ConsoleCommands.h"
#include "link/OscSub.h"
#include "model/console/Croot.h"
#include "model/local/Clocalprefs.h"
#include "model/settings/Cstate.h"

Cwindowstate* windowSlot (int slot)
{
    if (gConsoleRoot == nullptr || gConsoleRoot->guiprefs == nullptr || slot < 0 || slot >= windowSlotCount)
        return nullptr;
    return gConsoleRoot->guiprefs->windows[slot];
}

Cparam* pinFlag (const ToolWindowSpec& entry)
{
    // A row with onTopFlag -1 has no pin and gets null.
    if (gConsoleRoot == nullptr || gConsoleRoot->guiprefs == nullptr || entry.onTopFlag < 0 || entry.onTopFlag >= windowPinCount)
        return nullptr;
    return gConsoleRoot->guiprefs->winontop[entry.onTopFlag];
}

ToolWindow::ToolWindow (const ToolWindowSpec& s, const juce::String& title, ToolWindows& h)
    : DocumentWindow (title, juce::Colour (background),
                      s.allButtons ? DocumentWindow::allButtons : DocumentWindow::closeButton | DocumentWindow::minimiseButton,
                      false), // on the screen once it has its size and place (ToolWindows::showWindow)
      entry (s), holders (h)
{
    setColour (DocumentWindow::textColourId, juce::Colour (titleColour));
    setUsingNativeTitleBar (false);
}

ToolWindow::~ToolWindow()
{
    storePlace();
}

void ToolWindow::storePlace()
{
    if (auto* slot = windowSlot (entry.slot))
    {
        const auto text = getWindowStateAsString();
        // The place is stored as the framework's state text, parsed into the slot's parameter by
        // its UTF-8 byte length.
        slot->state->parseText (text.toRawUTF8(), (int) text.getNumBytesAsUTF8());
    }
}

bool ToolWindow::keyPressed (const juce::KeyPress& key)
{
    const auto mods = key.getModifiers();
    // Only an Escape without Shift, Ctrl or Alt closes the window; any other key goes on to other
    // handlers.
    if (key.getKeyCode() != juce::KeyPress::escapeKey || mods.isShiftDown() || mods.isCtrlDown() || mods.isAltDown())
        return false;
    closeButtonPressed(); // the window may be gone now
    return true;
}

bool ToolWindow::endFollowedScreen()
{
    // Only a row that follows a console screen, while that screen is the one followed now, is
    // closed by sending the console back.
    if (entry.consoleScreen == 0 || gFollowedScreenPage != entry.consoleScreen || gConsoleRoot == nullptr
        || gConsoleRoot->stat == nullptr)
        return false;
    // The change queue never sends the console's "/-" nodes: the screen goes at once, as the
    // control surface's screen buttons send it.
    auto* screen = gConsoleRoot->stat->screen;
    screen->setValue (ScreenChan);
    sendNodeNow (screen);
    // True tells closeButtonPressed to keep the window, since the screen change closes it.
    return true;
}

void ToolWindow::closeButtonPressed()
{
    // Cleared before anything else, so the open flag is down even when the window is deleted
    // straight after.
    if (auto* slot = windowSlot (entry.slot))
        slot->actpage->setValue (0);

    const bool followed = endFollowedScreen();
    if (entry.meterSlotOnClose >= 0)
        unsubscribeSlot (entry.meterSlotOnClose);
    if (entry.extra == WindowExtra::analyser && gConsoleRoot != nullptr && gConsoleRoot->selidx != nullptr)
        gConsoleRoot->selidx->repostValue();

    if (! followed)
        holders.destroy (entry.id); // deletes this window: nothing may follow
}

void ToolWindow::giveKeysToPage()
{
    auto* page = getContentComponent();
    // Only a page that takes keys and is on screen gets them, and never while one of its own
    // children already has the focus.
    if (page != nullptr && page->getWantsKeyboardFocus() && page->isShowing() && ! page->hasKeyboardFocus (true))
        page->grabKeyboardFocus();
}

void ToolWindow::focusGained (FocusChangeType)
{
    giveKeysToPage();
}

void ToolWindow::focusOfChildComponentChanged (FocusChangeType cause)
{
    keys.focusMoved (*this, cause);
    // The framework's own reaction: it tells the window it is active, which enables the
    // buttons of its title bar.
    DocumentWindow::focusOfChildComponentChanged (cause);
}

std::unique_ptr<juce::ComponentTraverser> ToolWindow::createKeyboardFocusTraverser()
{
    return clickedOnlyFocus();
}

void ToolWindow::maximiseButtonPressed()
{
    auto* flag = pinFlag (entry);
    // Without a pin flag the maximise button does nothing.
    if (flag == nullptr)
        return;
    flag->toggle();
    showPin();
}

void ToolWindow::showPin()
{
    auto* flag = pinFlag (entry);
    const bool pinned = flag != nullptr && flag->getValue() != 0;
    // Leaves an unpinned window alone unless it is on top now. The button's state is set without
    // notification, so no click callback runs.
    if (pinned || isAlwaysOnTop())
        setAlwaysOnTop (pinned);
    if (auto* pin = getMaximiseButton())
        pin->setToggleState (pinned, juce::dontSendNotification);
}
