/*
 * Carries out the main window's keyboard commands on the console model reached through the globals
 * gConsoleRoot and gLocalRoot. The command list and descriptions come from the command table.
 * perform first checks that the id has a row there, then offers it to the window, channel,
 * show-and-recorder and main handlers in turn, and the first to claim it ends the chain. A handler
 * claims each of its own ids even when the model, the selection or the target parameter is
 * missing, so such a key does nothing and goes no further. Channel commands act on the strip held
 * in selidx.
 */
#include "app/commands/MainCommands.h"

#include "app/commands/CommandCategories.h"
#include "app/commands/CommandIds.h"
#include "app/commands/CommandTable.h"
#include "app/windows/ToolWindows.h"
#include "link/CardRecorder.h"
#include "link/ConsoleCommands.h"
#include "link/RecorderTransport.h"
#include "model/console/Caction.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchdynamics.h"
#include "model/console/Cchmix.h"
#include "model/console/Cchpeq.h"
#include "model/console/Croot.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/seams/ConsoleConnection.h"
#include "model/settings/Cconfig.h"
#include "model/settings/Cstate.h"
#include "store/ChannelPreset.h"
#include "store/ChannelPresetScope.h"
#include "store/ConsoleShowCommands.h"
#include "store/Preset.h"
#include "surface/ChannelTabs.h"

namespace
{
using namespace CommandIds;
using Id = ToolWindowId;

// A busmaster value. Below it, it names the bus whose send the fader key moves; above it, the key
// moves the strip's mono/centre level; this value itself leaves the key on the fader.
constexpr int sendsOnFaderOff = 16;
// Strips up to this index have sends; strips up to lastBusStrip also have the mono/centre level as
// a target.
constexpr int lastStripWithSends = StripIndex::firstBus - 1;
constexpr int lastBusStrip = StripIndex::firstMatrix - 1;
constexpr int channelPresetTabs = 7; // tabs 1..7 are the channel pages

// Null while no console model is connected; every caller checks it.
Clocalprefs* prefs() { return gConsoleRoot != nullptr ? gConsoleRoot->guiprefs : nullptr; }

int selectedStrip()
{
    // -1 without a model or a selection, so callers must range-check before indexing strips.
    return gConsoleRoot != nullptr && gConsoleRoot->selidx != nullptr ? gConsoleRoot->selidx->getValue() : -1;
}

Cchannel* selectedChannel()
{
    // Null for -1 and for any index past the last strip.
    const int strip = selectedStrip();
    return strip >= 0 && strip < StripIndex::count ? stripOf (gConsoleRoot, strip) : nullptr;
}

void toggle (Cparam* param)
{
    // Lets callers pass a missing parameter without a check of their own.
    if (param != nullptr)
        param->toggle();
}

/** The selected active bank's entry at `position`, when it names a console strip. */
void selectBankEntry (bool last)
{
    auto* p = prefs();
    if (p == nullptr || gConsoleRoot->selidx == nullptr)
        return;
    // The active bank is range-checked before it indexes banks, whatever value the preference
    // holds.
    const int bank = p->activebank->getValue();
    if (bank < 0 || bank >= userBankCount)
        return;
    auto& entries = *p->banks[bank];
    const int count = entries.count->getValue();
    // For a bank of 5 entries, last gives position 4 and first gives 0. An empty bank gives -1 for
    // last, which the next check rejects, so nothing is selected.
    const int position = last ? count - 1 : 0;
    if (position < 0 || position >= userBankEntryCount)
        return;
    // Entries 72.. are DCA groups and gaps, which no strip selection can show.
    const int strip = entries.channel[position]->getValue();
    // Entries outside the strip range leave the selection as it was.
    if (strip >= 0 && strip < StripIndex::count)
        gConsoleRoot->selidx->setValue (strip);
}
} // namespace

MainCommands::MainCommands (ToolWindows& w, PageActions& a)
    : windows (w), actions (a)
{
}

void MainCommands::getAllCommands (juce::Array<juce::CommandID>& commands)
{
    // Every row of the command table, in table order.
    for (const auto& entry : commandTable())
        commands.add (entry.id);
}

void MainCommands::getCommandInfo (juce::CommandID id, juce::ApplicationCommandInfo& info)
{
    // An id with no row leaves info untouched.
    const auto* entry = findCommand (id);
    if (entry == nullptr)
        return;
    // The row's category indexes the category names; read-only rows cannot be changed in the key
    // editor.
    info.setInfo (entry->name, {}, CommandCategory::names[entry->category],
                  entry->readOnlyInKeyEditor ? juce::ApplicationCommandInfo::readOnlyInKeyEditor : 0);
    // Each row gives exactly one default key.
    info.addDefaultKeypress (entry->keyCode(), juce::ModifierKeys (entry->modifiers));
}

bool MainCommands::perform (juce::CommandID id)
{
    if (findCommand (id) == nullptr)
        return false;
    // A row that none of the four handlers claims makes perform return false.
    return performWindowCommand (id) || performChannelCommand (id) || performShowAndRecorderCommand (id)
           || performMainCommand (id);
}

bool MainCommands::performWindowCommand (juce::CommandID id)
{
    // A window's key is its row's (app/windows/ToolWindowTable.cpp).
    const auto window = toolWindowOfCommand (id);
    // Id::count means no window row has this command as its key.
    if (window == Id::count)
        return false;
    // Effect windows open through their effect slot; every other window is shown by its id.
    if (isEffectWindow (window))
        windows.openEffectEditor (effectSlotOf (window), false);
    else
        windows.show (window, true);
    return true;
}

bool MainCommands::performChannelCommand (juce::CommandID id)
{
    // Looked up once for all cases; it is null without a valid selection, and each case that needs
    // it checks.
    auto* strip = selectedChannel();
    switch (id)
    {
        case nextChannel: actions.stepSelectedChannel (1); return true;
        case previousChannel: actions.stepSelectedChannel (-1); return true;
        case firstChannel: selectBankEntry (false); return true;
        case lastChannel: selectBankEntry (true); return true;
        case toggleMute:
            if (strip != nullptr && strip->mix != nullptr)
                toggle (strip->mix->on);
            return true;
        case toggleSolo:
            if (strip != nullptr && gConsoleRoot->stat != nullptr)
            {
                // A non-null strip means selectedStrip is in range, so it can index solosw. The
                // switches are sent to the console straight after the toggle.
                toggle (gConsoleRoot->stat->solosw[selectedStrip()]);
                sendSoloSwitchesToConsole (*gConsoleRoot, gLocalRoot);
            }
            return true;
        case editName:
            // Needs a model but no selected strip.
            if (gConsoleRoot != nullptr && gConsoleRoot->action != nullptr)
                gConsoleRoot->action->editname->setValue (1);
            return true;
        case toggleEq:
            if (strip != nullptr && strip->eq != nullptr)
                toggle (strip->eq->on);
            return true;
        case toggleGate:
            if (strip != nullptr && strip->gate != nullptr)
                toggle (strip->gate->on);
            return true;
        case toggleDyn:
            if (strip != nullptr && strip->dyn != nullptr)
                toggle (strip->dyn->on);
            return true;
        // moveChannelFader does its own range check, so -1 from an empty selection is harmless.
        case faderUp: moveChannelFader (selectedStrip(), 1); return true;
        case faderDown: moveChannelFader (selectedStrip(), -1); return true;
        default: return false;
    }
}

// The recorder is chosen only by whether the card recorder is shown; without a model the tape
// recorder gets the command.
void MainCommands::transport (int command)
{
    // The card's commands share the USB recorder's numbers: stop, play/pause, back, on, record.
    if (gConsoleRoot != nullptr && cardRecorderShown (*gConsoleRoot))
        actions.cardRecorderTransport (command);
    else
        actions.tapeRecorderTransport (command);
}

bool MainCommands::performShowAndRecorderCommand (juce::CommandID id)
{
    switch (id)
    {
        case saveForTab: saveForActiveTab(); return true;
        case loadForTab: requestLoadForActiveTab(); return true;
        case showNext: actions.stepShow (ShowStepNext); return true;
        case showPrevious: actions.stepShow (ShowStepPrevious); return true;
        case showGo: actions.stepShow (ShowStepGo); return true;
        case showUndo: actions.stepShow (ShowStepRestore); return true;
        // Each of the five keys passes one tape transport number, whichever recorder then receives
        // it.
        case tapeStop: transport (TapeStop); return true;
        case tapePlay: transport (TapePlayPause); return true;
        case tapeRewind: transport (TapeRewind); return true;
        case tapeForward: transport (TapeForward); return true;
        case tapeRecord: transport (TapeRecord); return true;
        default: return false;
    }
}

bool MainCommands::performMainCommand (juce::CommandID id)
{
    // Null without a model; the cases that need the preferences skip their action then.
    auto* p = prefs();
    switch (id)
    {
        case openHome: actions.showChannelTab (ChannelTab::mixer); return true;
        case nextTab: stepTab (1); return true;
        case previousTab: stepTab (-1); return true;
        case toggleMainWidth:
            if (p != nullptr)
                toggle (p->maincompact);
            return true;
        case nextLayer:
        case previousLayer:
            if (p != nullptr)
                p->activebank->stepBy (id == nextLayer ? 1 : -1);
            return true;
        case resetScale:
            if (p != nullptr)
                p->guiscale->setFromFloat (1.0f);
            return true;
        case talkbackA:
        case talkbackB:
        {
            // A is talkback 0 and B is 1; its latch setting, read as a flag, goes along with the
            // talk action.
            const int which = id == talkbackA ? 0 : 1;
            if (gConsoleRoot != nullptr && gConsoleRoot->config != nullptr && gConsoleRoot->config->talk != nullptr)
                actions.talk (which, gConsoleRoot->config->talk->latch[which]->getValue() != 0);
            return true;
        }
        default: return false;
    }
}

void MainCommands::stepTab (int delta)
{
    // No wrap-around: on tab 0, delta -1 gives -1, which is rejected, and the tab stays.
    const int tab = actions.currentChannelTab() + delta;
    if (tab >= 0 && tab < ChannelTab::count)
        actions.showChannelTab ((ChannelTab::Tab) tab);
}

void MainCommands::saveForActiveTab()
{
    const int tab = actions.currentChannelTab();
    // Tab 0 saves the whole console as a scene. Tabs 1..7 save a channel preset of the selected
    // strip. Any other tab saves nothing.
    if (tab == 0)
        actions.saveConsoleAsScene();
    else if (auto* shows = actions.getShowManager();
             tab >= 1 && tab <= channelPresetTabs && gLocalRoot != nullptr && shows != nullptr && selectedChannel() != nullptr)
    {
        // One bit per channel tab: tab 3 sets 1 << 2 = 4, so the preset holds that tab's section
        // only.
        gLocalRoot->lib->chanscope->setValue (1 << (tab - 1));
        shows->saveChannelPreset (*gConsoleRoot, *gLocalRoot, selectedStrip());
    }
}

void MainCommands::requestLoadForActiveTab()
{
    if (gConsoleRoot == nullptr || gLocalRoot == nullptr)
        return;
    // The tab's one section, or every section: the mask the paste pop-up then shows.
    const int tab = actions.currentChannelTab();
    // Tab 2 gives the mask 2; tab 0 or any tab past 7 gives ScopeAll. The scope is set even when
    // no show file store is available.
    gLocalRoot->lib->chanscope->setValue (tab >= 1 && tab <= channelPresetTabs ? 1 << (tab - 1) : ScopeAll);
    if (auto* store = actions.showFileStore())
        importChannelPreset (*store, *gConsoleRoot, gChannelPresetBuffer);
}

void MainCommands::moveChannelFader (int strip, int steps)
{
    auto* p = prefs();
    // Checks the range itself, because callers pass selectedStrip, which may be -1.
    auto* channel = strip >= 0 && strip < StripIndex::count ? stripOf (gConsoleRoot, strip) : nullptr;
    if (p == nullptr || gLocalRoot == nullptr || channel == nullptr || channel->mix == nullptr)
        return;

    // The fine preference halves every step. A send or mono/centre level moves 1 or 2 steps per
    // key, and the fader moves 6 or 12; one coarse press down moves the fader -12.
    const bool fine = p->fdrfine->getValue() > 0;
    const int bus = gLocalRoot->busmaster->getValue();
    auto& mix = *channel->mix;

    // On a strip with sends, any bus value below 16 picks a send, including a negative one. A send
    // that is missing or out of range moves nothing, and the key does not fall back to the fader.
    // A bus strip with such a value reaches the fader branch.
    if (strip <= lastStripWithSends && bus < sendsOnFaderOff)
    {
        if (bus >= 0 && bus < mix.sendCount && mix.sends[bus] != nullptr)
            mix.sends[bus]->level->stepBy (fine ? steps : 2 * steps);
    }
    else if (strip <= lastBusStrip && bus > sendsOnFaderOff)
    {
        // Bus values above 16 move the mono/centre level of strips up to the last bus.
        if (mix.mlevel != nullptr)
            mix.mlevel->stepBy (fine ? steps : 2 * steps);
    }
    else if (mix.fader != nullptr)
        mix.fader->stepBy (fine ? 6 * steps : 12 * steps);
}
