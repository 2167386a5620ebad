/*
 * Opens, places, sizes and closes the tool windows that the window table describes, holding each
 * one's ToolWindow in `windows` at its ToolWindowId. showWindow is the main path: it makes the
 * window when it is not open, gives it its content (an effect page handed in by showHosted, else
 * the module's page, else a kept empty page of the row's page size), sets its resizing and its
 * place, puts it on the desktop and then runs the row's extras. destroy is the only way a window
 * goes: it empties the holder first, lets an empty page leave the record fan-out, detaches the
 * content and then tells the modules. The saved place text and the open flag (`actpage`) of each
 * window live in its slot in the local prefs: opening sets the flag to 1, restoreOpenWindows reads
 * it at start-up in the table's reopening order, and closeAllWindows can clear it.
 */
#include "app/windows/ToolWindows.h"

#include "app/TransferProgressWindow.h"
#include "app/commands/CommandManager.h"
#include "controls/windowsystem/WindowSystemRepairs.h"
#include "link/OscSub.h"
#include "model/console/Croot.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/settings/Cstate.h"

namespace
{
using Id = ToolWindowId;

// Null while there is no console root; every caller checks for it.
Clocalprefs* prefs() { return gConsoleRoot != nullptr ? gConsoleRoot->guiprefs : nullptr; }

// Reads the preference through a pointer to member, and is false without prefs, so the compact
// modes count as off then.
bool prefOn (Cparam* Clocalprefs::*member)
{
    auto* p = prefs();
    return p != nullptr && (p->*member)->getValue() != 0;
}

// An empty string when the slot does not exist; callers take any text no longer than
// unsavedStateLength to mean nothing was saved.
juce::String slotText (int slot)
{
    auto* s = windowSlot (slot);
    return s != nullptr ? juce::String (s->state->textCopy()) : juce::String();
}

} // namespace

// The strip tested is the title bar clipped to the displays' user areas, and its bounding box must
// be at least 48 px wide and not empty; otherwise the window is shrunk to fit the primary
// display's user area and centred on it.
void keepTitleBarOnScreen (juce::DocumentWindow& window)
{
    // A title bar that cannot be reached cannot be dragged back: at least this much of it
    // must lie on some screen.
    constexpr int reachableWidth = 48;
    const auto& displays = juce::Desktop::getInstance().getDisplays();
    // jmax keeps a window with no title bar height testable with a one-pixel strip.
    auto titleBar = window.getBounds().withHeight (juce::jmax (1, window.getTitleBarHeight()));
    auto onScreen = displays.getRectangleList (true);
    onScreen.clipTo (titleBar);
    if (onScreen.getBounds().getWidth() >= reachableWidth && onScreen.getBounds().getHeight() > 0)
        return;

    const auto* main = displays.getPrimaryDisplay();
    if (main == nullptr)
        return;
    const auto area = main->userArea;
    window.setSize (juce::jmin (window.getWidth(), area.getWidth()), juce::jmin (window.getHeight(), area.getHeight()));
    window.setCentrePosition (area.getCentre());
}

ToolWindows::ToolWindows (PageModules* pageModules, PageActions& pageActions, TransferProgressWindow& transferWindow,
                          RecordFanOut& records)
    : modules (pageModules), actions (pageActions), transfer (transferWindow), fanOut (records)
{
}

ToolWindows::~ToolWindows()
{
    // Goes in id order, not closing order, so the modules still hear `closed` for each open
    // window.
    for (int i = 0; i < toolWindowCount; ++i)
        destroy ((Id) i);
}

// Rows without a title, the two user sections, take their bank's name; with no prefs or a bank
// outside userBankCount the title is empty.
juce::String ToolWindows::titleFor (const ToolWindowSpec& entry) const
{
    if (entry.title != nullptr)
        return entry.title;
    if (auto* p = prefs(); p != nullptr && entry.userBank >= 0 && entry.userBank < userBankCount)
        return p->banks[entry.userBank]->name->textCopy();
    return {};
}

// Section rows have no width or height and give 0 by 0, which create skips, so those windows keep
// the size their content gives them.
juce::Point<int> ToolWindows::creationSize (const ToolWindowSpec& entry) const
{
    if (entry.defaultSize == DefaultSize::recorder && prefOn (&Clocalprefs::reccompact))
        return { recorderCompactWidth, recorderCompactHeight };
    return { entry.width, entry.height };
}

ToolWindow& ToolWindows::create (const ToolWindowSpec& entry)
{
    auto& holder = windows[(size_t) entry.id];
    // Replaces whatever the holder had; showWindow calls this only for a window that is not open.
    holder = std::make_unique<ToolWindow> (entry, titleFor (entry), *this);
    const auto size = creationSize (entry);
    if (size.x > 0 && size.y > 0)
        holder->setSize (size.x, size.y);
    return *holder;
}

// Content is chosen in this order: a hosted effect page, the module's page, then an empty page
// that is made once and kept for later openings.
juce::Component& ToolWindows::contentFor (const ToolWindowSpec& entry)
{
    if (auto* content = hosted[(size_t) entry.id])
        return *content;
    if (auto* page = modules != nullptr ? modules->get (entry.id) : nullptr)
        return *page;

    auto& page = emptyPages[(size_t) entry.id];
    if (page == nullptr)
        page = std::make_unique<EmptyPage> (entry.pageWidth, entry.pageHeight, entry.width == 0);
    return *page;
}

void ToolWindows::setContent (ToolWindow& window, const ToolWindowSpec& entry)
{
    auto& content = contentFor (entry);
    // Content is swapped only when it differs, so showing an open window again keeps its page
    // attached; with `false` the window does not follow the content's size changes.
    if (window.getContentComponent() != &content)
    {
        window.clearContentComponent();
        window.setContentNonOwned (&content, false);
    }
    window.resized();
    content.resized();

    // Only start-up-open rows' empty pages join the fan-out, so records for that window reach the
    // placeholder until the real page exists.
    if (auto* empty = dynamic_cast<EmptyPage*> (&content); empty != nullptr && entry.life == PageLife::startUpOpen)
        fanOut.join (entry.id, *empty);
}

// Only the RTA row can be resized by the user, with minimum sizes taken from the compact
// preference; every other window keeps a fixed size.
void ToolWindows::setResizing (ToolWindow& window, const ToolWindowSpec& entry)
{
    window.setUsingNativeTitleBar (false);
    if (entry.extra != WindowExtra::analyser)
    {
        window.setResizable (false, true);
        return;
    }
    window.setResizable (true, true);
    if (prefOn (&Clocalprefs::rtacompact))
        window.setResizeLimits (rtaCompactMinWidth, rtaCompactMinHeight, largestWindow, largestWindow);
    else
        window.setResizeLimits (rtaMinWidth, rtaMinHeight, largestWindow, largestWindow);
}

// With no saved text the window centres at its current size; otherwise it takes the saved state
// and then, for creation-size rows, its creation size back, e.g. a recorder not in compact mode
// ends at 880 by 510 wherever it was left.
void ToolWindows::restoreWindowPlacement (ToolWindow& window)
{
    const auto& entry = window.getSpec();
    const auto text = slotText (entry.slot);
    if (text.length() <= unsavedStateLength)
        window.centreWithSize (window.getWidth(), window.getHeight());
    else
    {
        window.restoreWindowStateFromString (text);
        // The compact recorder keeps the size it was left at.
        const bool compactRecorder = entry.defaultSize == DefaultSize::recorder && prefOn (&Clocalprefs::reccompact);
        if (entry.creationSizeAfterRestore && ! compactRecorder)
        {
            const auto size = creationSize (entry);
            window.setSize (size.x, size.y);
        }
        keepTitleBarOnScreen (window);
    }
    // Marks the window open for the next start.
    if (auto* s = windowSlot (entry.slot))
        s->actpage->setValue (1);
}

// Runs after restoreWindowPlacement for Setup: saved text is applied again and the row's 600 by
// 406 forced, or, with none, the window is centred again with its title bar added to its height.
void ToolWindows::placeSetupAgain (ToolWindow& window)
{
    const auto& entry = window.getSpec();
    const auto text = slotText (entry.slot);
    if (text.length() > unsavedStateLength)
    {
        window.restoreWindowStateFromString (text);
        window.setSize (entry.width, entry.height);
        keepTitleBarOnScreen (window);
    }
    else
        window.centreWithSize (window.getWidth(), window.getHeight() + window.getTitleBarHeight());
}

void ToolWindows::place (ToolWindow& window, const ToolWindowSpec& entry)
{
    if (entry.placement == Placement::savedSlot)
    {
        restoreWindowPlacement (window);
        if (entry.id == Id::setup)
            placeSetupAgain (window);
        return;
    }

    // The savedOrCurrent and savedOrContent rows get here; they differ only when nothing is saved
    // and in the sizes they take after a restore.
    const auto text = slotText (entry.slot);
    if (text.length() <= unsavedStateLength)
    {
        if (entry.placement == Placement::savedOrCurrent)
            window.centreWithSize (window.getWidth(), window.getHeight());
        else if (auto* content = window.getContentComponent())
            window.centreWithSize (content->getWidth() + 2, content->getHeight() + window.getTitleBarHeight() + 2);
    }
    else
    {
        window.restoreWindowStateFromString (text);
        // Fixed and effect sizes win over the size saved in the state text.
        if (entry.placement == Placement::savedOrCurrent
            && (entry.defaultSize == DefaultSize::fixed || entry.defaultSize == DefaultSize::effect))
            window.setSize (entry.width, entry.height);
        keepTitleBarOnScreen (window);
    }
    if (auto* s = windowSlot (entry.slot))
        s->actpage->setValue (1);
}

// Runs at every show, not only at opening; for the user sections the page width is kept as the
// offset setDefaultSize passes to fitUserWindow later.
void ToolWindows::extrasOnOpen (ToolWindow& window, const ToolWindowSpec& entry)
{
    if (entry.meterBankOnOpen >= 0)
        subscribeMeterBank (entry.meterBankOnOpen);

    if (entry.extra == WindowExtra::repostSelectedStrip && gConsoleRoot != nullptr && gConsoleRoot->selidx != nullptr)
        gConsoleRoot->selidx->repostValue();

    if (entry.extra == WindowExtra::userBank)
    {
        if (entry.id == Id::user1 || entry.id == Id::user2)
            if (auto* content = window.getContentComponent())
                userWindowOffsets[entry.id == Id::user1 ? 0 : 1] = (float) content->getWidth();
        if (auto* p = prefs())
            p->banks[entry.userBank]->showmix->repostValue();
    }
}

// Out-of-range ids, including Id::count returned by failed lookups, are ignored; an effect window
// opens through its host first and falls back to its own window only when the host declines.
void ToolWindows::show (ToolWindowId id, bool toggle)
{
    if ((int) id < 0 || id >= Id::count)
        return;
    // An effect window shows what its host makes for it: the host opens it.
    if (isEffectWindow (id) && actions.openEffectEditor (effectSlotOf (id), ! toggle))
        return;
    showWindow (toolWindowSpec (id), toggle);
}

// Only effect windows can be hosted; the page pointer is kept until destroy and beats the module's
// page in contentFor, and the title is set after the window is sure to exist.
void ToolWindows::showHosted (ToolWindowId id, juce::Component& content, const juce::String& title)
{
    if (! isEffectWindow (id))
        return;
    hosted[(size_t) id] = &content;
    const auto& entry = toolWindowSpec (id);
    if (auto* open = get (id))
    {
        setContent (*open, entry);
        open->toFront (false);
    }
    else
        showWindow (entry, false);
    if (auto* window = get (id))
        window->setName (title);
}

void ToolWindows::showWindow (const ToolWindowSpec& entry, bool toggle)
{
    const auto id = entry.id;
    // A toggle on an open window goes through the close button's path, not straight to destroy.
    if (toggle && isOpen (id))
    {
        get (id)->closeButtonPressed();
        return;
    }

    // `opening` is taken before create, and the modules hear `opened` before setContent so the
    // module's page can be found for the new window.
    const bool opening = ! isOpen (id);
    auto& window = opening ? create (entry) : *get (id);
    if (opening && modules != nullptr)
        modules->opened (id);
    setContent (window, entry);
    setResizing (window, entry);
    place (window, entry);
    // The window system's window is made where the window is to stand. One made before, at the
    // screen's corner, reaches its place through requests the window manager passes on one at a
    // time; the framework reads back each place it passes, and a window shown before the last
    // one has come opens at the corner. Its first paint, which sends the place again, is over
    // before the window manager frames it (controls/windowsystem/WindowSystemRepairs.h).
    if (! window.isOnDesktop())
    {
        window.addToDesktop();
        paintBeforeShown (window);
    }
    window.setVisible (true);
    window.toFront (true);
    // Keys, the command keys and the pin are set after the window is visible and in front.
    window.giveKeysToPage();
    window.addKeyListener (getCommandKeys());
    window.showPin();
    extrasOnOpen (window, entry);
}

void ToolWindows::close (ToolWindowId id)
{
    if (auto* window = get (id))
        window->closeButtonPressed();
}

void ToolWindows::destroy (ToolWindowId id)
{
    auto& holder = windows[(size_t) id];
    if (holder == nullptr)
        return;
    // Moved out first: the holder is empty while the window goes; the page it showed is let
    // go before it hears the window closed (an each-opening page is deleted then).
    auto window = std::move (holder);
    // Clearing the hosted page here makes the next opening fall back to the module's page or the
    // empty page.
    hosted[(size_t) id] = nullptr;
    if (auto* empty = dynamic_cast<EmptyPage*> (window->getContentComponent()))
        fanOut.leave (*empty);
    window->clearContentComponent();
    window = nullptr;
    if (modules != nullptr)
        modules->closed (id);
}

// Only the eight effect slots 0 to 7; when the host declines, a rebuild shows the window without
// toggling it, and a user request toggles it.
void ToolWindows::openEffectEditor (int slot, bool rebuild)
{
    if (slot < 0 || slot > 7)
        return;
    if (! actions.openEffectEditor (slot, rebuild))
        showWindow (toolWindowSpec (effectWindowId (slot)), ! rebuild);
}

void ToolWindows::restoreOpenWindows()
{
    auto* p = prefs();
    if (p == nullptr)
        return;

    // With restoring turned off, every tool window's open flag is cleared and nothing reopens.
    if (p->winrestore->getValue() == 0)
    {
        for (int slot = mainWindowSlot + 1; slot < windowSlotCount; ++slot)
            p->windows[slot]->actpage->setValue (0);
        return;
    }

    for (int slot = mainWindowSlot + 1; slot < windowSlotCount; ++slot)
        p->windows[slot]->actpage->repostValue();

    // Setup stays closed when the network connection setting is on.
    const bool connecting = gLocalRoot != nullptr && gLocalRoot->setup->network->connect->getValue() != 0;
    // Rows with reopening rank 0 (the recorder and the RTA) are not in this order and never reopen
    // here.
    for (auto id : toolWindowReopeningOrder())
    {
        const auto& entry = toolWindowSpec (id);
        if (p->windows[entry.slot]->actpage->getValue() == 0 || (id == Id::setup && connecting))
            continue;
        if (isEffectWindow (id))
            openEffectEditor (effectSlotOf (id), true);
        else
            show (id);
    }

    // A window that never comes back is not marked open for the next start either.
    for (const auto& entry : toolWindowTable())
        if (entry.reopeningRank == 0)
            p->windows[entry.slot]->actpage->setValue (0);
}

// Sizes are reset while the windows still exist, then each is destroyed in closing order; clearing
// state also empties slot 0, the main window's.
void ToolWindows::closeAllWindows (bool clearState)
{
    resetWindowSizes();
    for (auto id : toolWindowClosingOrder())
        destroy (id);

    if (! clearState)
        return;
    for (int slot = 0; slot < windowSlotCount; ++slot)
        if (auto* s = windowSlot (slot))
        {
            s->actpage->setValue (0);
            s->state->parseText ("", 0);
        }
}

// Recorder and fixed rows take their creation size, content rows their page size with (padded) or
// without (tight) a 2 px border, user sections refit to their kept offset, and effect windows a
// shared reset size.
void ToolWindows::setDefaultSize (ToolWindow& window)
{
    const auto& entry = window.getSpec();
    auto* content = window.getContentComponent();
    const int title = window.getTitleBarHeight();
    switch (entry.defaultSize)
    {
        case DefaultSize::fixed:
        case DefaultSize::recorder:
        {
            const auto size = creationSize (entry);
            window.setSize (size.x, size.y);
            break;
        }
        case DefaultSize::contentPadded:
            if (content != nullptr)
                window.setSize (content->getWidth() + 2, content->getHeight() + title + 2);
            break;
        case DefaultSize::contentTight:
            if (content != nullptr)
                window.setSize (content->getWidth(), content->getHeight() + title);
            break;
        case DefaultSize::userSection:
        {
            // Only the two user sections use this size, so any id other than user1 maps to user2's
            // offset.
            const int k = entry.id == Id::user1 ? 0 : 1;
            fitUserWindow (userWindowOffsets[k], entry.userBank);
            break;
        }
        case DefaultSize::effect:
            window.setSize (effectResetWidth, effectResetHeight);
            break;
    }
}

void ToolWindows::resetWindowSizes()
{
    for (auto& window : windows)
        if (window != nullptr)
            setDefaultSize (*window);

    // The open transfer window, if any, goes back to 350 by 160.
    if (auto* open = transfer.getOpenWindow())
        open->setSize (350, 160);
}

// The window takes its section's size plus border and title bar, and its left edge moves so the
// right edge stays put when the offset equals the section's width, e.g. x 100, width 130, offset
// 128 gives x 100 + 130 - 128 - 2 = 100.
void ToolWindows::fitToSection (ToolWindowId id, float offset)
{
    auto* window = get (id);
    auto* section = window != nullptr ? window->getContentComponent() : nullptr;
    if (section == nullptr)
        return;
    const auto old = window->getBounds();
    window->setSize (section->getWidth() + 2, section->getHeight() + window->getTitleBarHeight() + 2);
    window->setTopLeftPosition (old.getX() + old.getWidth() - (int) offset - 2, old.getY());
}

void ToolWindows::fitUserWindow (float offset, int bankIndex)
{
    // Banks 6 and 7 are the two user sections' banks in the table; any other bank is ignored.
    if (bankIndex != 6 && bankIndex != 7)
        return;
    userWindowOffsets[bankIndex - 6] = offset;
    fitToSection (bankIndex == 6 ? Id::user1 : Id::user2, offset);
}

void ToolWindows::fitDcaSpillWindow (float offset)
{
    fitToSection (Id::dcaSpill, offset);
}

// Passing the page's width as the offset keeps the window's right edge where it was.
void ToolWindows::fitToPage (ToolWindowId id)
{
    auto* window = get (id);
    auto* content = window != nullptr ? window->getContentComponent() : nullptr;
    if (content == nullptr)
        return;
    const auto& entry = window->getSpec();
    if (id == Id::user1 || id == Id::user2)
        fitUserWindow ((float) content->getWidth(), entry.userBank);
    else
        fitToSection (id, (float) content->getWidth());
}

// With compact on, the size kept at the last switch away comes back; switching it off first keeps
// the current size, then sets the row's 780 by 430 with the toggled minimums.
void ToolWindows::toggleRtaCompact()
{
    auto* window = get (Id::rta);
    if (window == nullptr)
        return;
    if (prefOn (&Clocalprefs::rtacompact))
    {
        window->setResizeLimits (rtaCompactMinWidth, rtaCompactMinHeight, largestWindow, largestWindow);
        window->setSize (rtaRememberedSize.x, rtaRememberedSize.y);
    }
    else
    {
        rtaRememberedSize = { window->getWidth(), window->getHeight() };
        const auto& entry = toolWindowSpec (Id::rta);
        window->setResizeLimits (rtaToggledMinWidth, rtaToggledMinHeight, largestWindow, largestWindow);
        window->setSize (entry.width, entry.height);
    }
}

// Only the two user sections take their title from a bank name.
void ToolWindows::bankRenamed (int bankIndex)
{
    for (auto id : { Id::user1, Id::user2 })
        if (auto* window = get (id); window != nullptr && window->getSpec().userBank == bankIndex)
            window->setName (titleFor (window->getSpec()));
}

// The routing, show control, edit assigns and recorder rows close in closing order; the recorder's
// meter slot 12 is ended even when its window was already closed.
void ToolWindows::closeModelDependentWindows()
{
    for (auto id : toolWindowClosingOrder())
        if (toolWindowSpec (id).closesOnNewModel)
            close (id);
    // Ended whether or not the window was open.
    for (const auto& entry : toolWindowTable())
        if (entry.closesOnNewModel && entry.meterSlotOnClose >= 0)
            unsubscribeSlot (entry.meterSlotOnClose);
}
