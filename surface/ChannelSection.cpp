/*
 * The channel section is a tabbed component whose pages are made from a tab table; each tab
 * carries an icon button that selects it and is lit while its tab is current. Every tab change
 * ends the Mixer page's move mode, binds a one-strip page to the selected strip, resets key solo
 * outside gate and dynamics, resubscribes meter banks, starts or stops the effect tick, and raises
 * or lowers the section over the desk. update gives local records to the pages and then to
 * ownChange, which acts on whichever watched node changed. Meter and tick records go straight to
 * the pages that read them.
 */
#include "surface/ChannelSection.h"

#include "controls/images/BuiltinImages.h"
#include "controls/images/ImageNames.h"
#include "controls/look/Palette.h"
#include "link/ConsoleCommands.h"
#include "model/console/Caction.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchconfig.h"
#include "model/console/Cdca.h"
#include "model/console/Croot.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/local/LocalSetupNodes.h"
#include "model/settings/Cstate.h"
#include "surface/MainWindowTitle.h"

// The section's height equals the tab bar's depth plus one page's height.
static_assert (ChannelSection::sectionHeight - ChannelSection::tabBarDepth == ChannelPage::pageHeight,
               "a tab's page is the section's height under the tab bar");

namespace
{
constexpr juce::uint32 tabColour = Palette::tab;
constexpr juce::uint32 pageBackground = 0xff000000;
constexpr uint8_t meterCategory = 1;
constexpr uint8_t tickCategory = 3;
// The network status value that means connected.
constexpr int networkConnected = 2;

// Null when the local model has no setup, so callers test before using it.
Csetnetwork* networkOf (Clocal& local) { return local.setup != nullptr ? local.setup->network : nullptr; }
} // namespace

ChannelSection::ChannelSection (const PageContext& context, const TabTable& tabTable)
    : Page (context), console (context.console), local (context.local), actions (context.actions)
{
    // -1 means no strip is bound to that tab yet.
    boundStrips.fill (-1);
    setName ("ChannelSection");
    tabs.setTabBarDepth (tabBarDepth);
    tabs.setColour (juce::TabbedComponent::backgroundColourId, juce::Colour (pageBackground));
    tabs.setOutline (0);
    addAndMakeVisible (tabs);
    addTabs (tabTable);
    watchOwnNodes();
    // Added only after every tab exists, so the callback always finds pages and icons.
    tabs.getTabbedButtonBar().addChangeListener (this);
    setSize (sectionWidth, sectionHeight);
    selectTab (ChannelTab::mixer);
    // A tab bar already on its first tab sends no change message: the handling runs once anyway.
    if (tabs.getCurrentTabIndex() == ChannelTab::mixer)
        tabs.getTabbedButtonBar().sendChangeMessage();
}

ChannelSection::~ChannelSection()
{
    // Removed first, so no tab change reaches the callback while the pages are released.
    tabs.getTabbedButtonBar().removeChangeListener (this);
    for (auto& page : pages)
        page = nullptr;
}

void ChannelSection::addTabs (const TabTable& tabTable)
{
    for (int tab = 0; tab < ChannelTab::count; ++tab)
    {
        const auto& entry = tabTable[(size_t) tab];
        showsOneStrip[(size_t) tab] = entry.showsOneStrip;
        // Each page gets the shared console, local and actions, and the tab's effect bank.
        pages[(size_t) tab] = entry.makePage ({ { console, local, actions }, entry.effectBank });
        holdPart (*pages[(size_t) tab], tab);
        tabs.addTab (entry.name, juce::Colour (tabColour), pages[(size_t) tab].get(), false);

        // setExtraComponent hands ownership to the tab button; icons keeps only a pointer for
        // lighting.
        auto* icon = new iButton();
        icon->setImages (getBuiltinImage (ImageNames::channelTabIconName (tab, false).c_str()),
                         getBuiltinImage (ImageNames::channelTabIconName (tab, true).c_str()));
        icon->setSize (iconSize, iconSize);
        // Clicking the icon selects its tab like the tab button does.
        icon->onClick = [this, tab] { selectTab (tab); };
        icons[(size_t) tab] = icon;
        tabs.getTabbedButtonBar().getTabButton (tab)->setExtraComponent (icon, juce::TabBarButton::beforeText);
    }
}

void ChannelSection::resized() { tabs.setBounds (0, 0, tabbedWidth, sectionHeight); }

// Out-of-range tabs are ignored. Selecting sends a change message to the callback.
void ChannelSection::selectTab (int tab)
{
    if (tab >= 0 && tab < ChannelTab::count)
        tabs.setCurrentTabIndex (tab, true);
}

ChannelTab::Tab ChannelSection::getCurrentTab() const { return (ChannelTab::Tab) tabs.getCurrentTabIndex(); }

// Slots 0..3 open in the fx1to4 page and 4..7 in fx5to8; slot 5 goes to fx5to8. Other slots return
// false.
bool ChannelSection::openEffectEditor (int slot, bool rebuild)
{
    if (slot < 0 || slot >= Croot::fxUnitCount)
        return false;
    return pages[slot < 4 ? ChannelTab::fx1to4 : ChannelTab::fx5to8]->openEffectEditor (slot, rebuild);
}

// -1 when there is no selection index or it lies outside the strips.
int ChannelSection::selectedStrip() const
{
    const int strip = console.selidx != nullptr ? console.selidx->getValue() : -1;
    return strip >= 0 && strip < Croot::stripCount ? strip : -1;
}

// Only tabs showing one strip are bound, and only while a strip is selected; the strip is
// remembered per tab.
void ChannelSection::bindPage (int tab)
{
    const int strip = selectedStrip();
    if (tab < 0 || tab >= ChannelTab::count || ! showsOneStrip[(size_t) tab] || strip < 0)
        return;
    boundStrips[(size_t) tab] = strip;
    pages[(size_t) tab]->bind (strip);
}

// Plain Escape goes back to the Mixer tab. Returning false always lets the key reach other
// listeners.
bool ChannelSection::keyPressed (const juce::KeyPress& key)
{
    const auto mods = key.getModifiers();
    if (key.getKeyCode() == juce::KeyPress::escapeKey && ! mods.isShiftDown() && ! mods.isCtrlDown() && ! mods.isAltDown())
        selectTab (ChannelTab::mixer);
    return false;
}

// Also run directly, with no broadcaster, when the network connects, so the whole tab handling is
// redone.
void ChannelSection::changeListenerCallback (juce::ChangeBroadcaster*)
{
    const int tab = getCurrentTab();
    // Ended on every change, even when the Mixer tab stays current.
    pages[ChannelTab::mixer]->endMoveMode();
    for (int i = 0; i < ChannelTab::count; ++i)
        icons[(size_t) i]->setToggleState (i == tab, juce::dontSendNotification);
    bindPage (tab);
    if (tab != ChannelTab::gate && tab != ChannelTab::dyn)
        resetKeySolo();
    for (int bank : tabChangeBanks)
        actions.subscribeMeterBank (bank);
    // The effect pages act on the 50 ms tick (tap-tempo lamps) while they are shown.
    if (tab == ChannelTab::fx1to4 || tab == ChannelTab::fx5to8)
    {
        // Created only when absent, so moving between the two effect tabs keeps one tick.
        if (! effectTicks)
            effectTicks.emplace();
    }
    else
        effectTicks.reset();
    // The pages cover the upper strips of the desk; the Mixer tab lets the desk show through.
    if (tab > ChannelTab::mixer)
        toFront (false);
    else
        toBack();
    // Runs last, after the section has been raised or lowered.
    actions.focusMainSectionToggle();
}

void ChannelSection::resetKeySolo()
{
    auto* keysolo = console.stat != nullptr ? console.stat->keysolo : nullptr;
    if (keysolo == nullptr)
        return;
    // Sent even when it already was 0: the console may have it on from its own screen.
    keysolo->setValue (0);
    actions.sendNodeNow (*keysolo);
}

// A node that does not exist is simply not watched.
void ChannelSection::watchOwnNodes()
{
    // The selection, the console's channel screen and name edit request, the editor's bank
    // (the Mixer page's strip mover ends), the network status and synchronisation, and every
    // strip's and DCA's config: a DCA's colour, the selected strip's name or colour.
    std::vector<ParamLocator> places { ParamLocator (console.selidx) };
    if (console.stat != nullptr)
        places.emplace_back (console.stat->pages[ScreenChan]);
    if (console.action != nullptr)
        places.emplace_back (console.action->editname);
    if (console.guiprefs != nullptr)
        places.emplace_back (console.guiprefs->activebank);
    if (auto* network = networkOf (local))
        places.insert (places.end(), { ParamLocator (network->status), ParamLocator (network->sync) });
    for (auto* strip : console.strips)
        if (strip != nullptr)
            places.emplace_back (strip->config);
    for (auto* dca : console.dcas)
        if (dca != nullptr)
            places.emplace_back (dca->config);
    // Every record of these nodes then arrives in update as a local record.
    takeRecordsOf (std::move (places));
}

void ChannelSection::update (const ChangeRecord& record)
{
    if (record.kind == ChangeLocal)
    {
        // The pages that watch the parameter first, then what the section does itself.
        updateParts (record);
        // Runs after updateParts, so the pages are current before the section rebinds or reposts.
        ownChange (record);
    }
    else if (record.kind == ChangeMeters && record.category == meterCategory)
        routeMeters (record);
    else if (record.kind == ChangeTick && record.category == tickCategory)
    {
        deliverTo (ChannelTab::fx1to4, record);
        deliverTo (ChannelTab::fx5to8, record);
    }
}

// The shown page gets meters only for tabs mixer..main; both effect pages get every meter record
// whether shown or not.
void ChannelSection::routeMeters (const ChangeRecord& record)
{
    // The shown page reads the banks it needs (the Mixer page only bank 6).
    const int tab = getCurrentTab();
    if (tab >= ChannelTab::mixer && tab <= ChannelTab::main)
        deliverTo (tab, record);
    deliverTo (ChannelTab::fx1to4, record);
    deliverTo (ChannelTab::fx5to8, record);
}

// Records without a node pointer are ignored. The specific nodes are tested first; a config record
// is handled only when none of them matched.
void ChannelSection::ownChange (const ChangeRecord& record)
{
    const void* node = record.pointer;
    auto* network = networkOf (local);
    if (node == nullptr)
        return;
    if (node == console.selidx)
        selectionChanged();
    else if (network != nullptr && node == network->status)
        networkStatusChanged();
    else if (network != nullptr && node == network->sync)
    {
        // A nonzero sync brings the section's parent window forward.
        if (network->sync->getValue() != 0)
            if (auto* content = getParentComponent())
                content->toFront (true);
    }
    else if (console.action != nullptr && node == console.action->editname)
        nameEditRequested();
    else if (console.stat != nullptr && node == console.stat->pages[ScreenChan])
        screenPageChanged();
    else if (console.guiprefs != nullptr && node == console.guiprefs->activebank)
        pages[ChannelTab::mixer]->endMoveMode();
    else if (record.category == KindChConfig)
        stripConfigChanged (record);
}

// Indices stripCount..stripCount+dcaCount-1 are DCAs, so index stripCount+2 is dcas[2]. A change
// to its colour reposts newdcacolor.
void ChannelSection::stripConfigChanged (const ChangeRecord& record)
{
    constexpr int configCount = Croot::stripCount + Croot::dcaCount;
    const int index = record.index;
    if (index >= Croot::stripCount && index < configCount)
    {
        auto* dca = console.dcas[index - Croot::stripCount];
        if (dca != nullptr && dca->config != nullptr && record.pointer == dca->config->color && console.guiprefs != nullptr
            && console.guiprefs->newdcacolor != nullptr)
            console.guiprefs->newdcacolor->repostValue();
    }
    // The selected strip's name or colour: its own record rebinds the shown page.
    if (index == selectedStrip())
        console.selidx->repostValue();
}

// channelTabForConsolePage gives -1 for a console page no tab shows.
void ChannelSection::screenPageChanged()
{
    // A page no tab shows opens nothing.
    const int tab = channelTabForConsolePage (console.stat->pages[ScreenChan]->getValue());
    if (tab >= 0)
        selectTab (tab);
}

void ChannelSection::nameEditRequested()
{
    auto* editname = console.action->editname;
    if (editname->getValue() == 0)
        return;
    // Cleared before the selector opens, so the next request is seen as a new change.
    editname->setValue (0);
    if (const int strip = selectedStrip(); strip >= 0)
        actions.openNameSelector (pages[ChannelTab::mixer]->nameAnchor(), strip);
}

void ChannelSection::selectionChanged()
{
    const int tab = getCurrentTab();
    bindPage (tab);
    // The graphic equaliser's editor follows the selection once the effect windows exist.
    const int strip = selectedStrip();
    if (strip < 0)
        return;
    // The Mixer page follows only a valid selection; bindPage has already ignored an invalid one.
    pages[ChannelTab::mixer]->selectedStripChanged (strip);
    pages[ChannelTab::mixer]->repaint();
}

void ChannelSection::networkStatusChanged()
{
    auto* network = networkOf (local);
    // On connecting, the tab handling reruns so the bound page and meter subscriptions are
    // renewed.
    if (network->status->getValue() == networkConnected)
        changeListenerCallback (nullptr);

    title = MainWindowTitle::build (isConsoleConnected(), network->console->textCopy().c_str(),
                                    network->ipaddr->textCopy().c_str());
    // The window is renamed only when the title differs, and never when the section is itself the
    // top level.
    if (auto* window = getTopLevelComponent(); window != nullptr && window != this && window->getName() != title)
        window->setName (title);

    // While offline the status is posted again every keep-alive period unchanged; only a new
    // status repaints the window.
    const int status = network->status->getValue();
    if (status == shownNetworkStatus)
        return;
    shownNetworkStatus = status;
    if (auto* content = getParentComponent())
        content->repaint();
}
