// The main section: building, layout, clicks and records (its painting and displays are in
// MainSectionDisplays.cpp).
#include "surface/MainSection.h"

#include "controls/curves/EqCurveFeed.h"
#include "controls/look/Palette.h"
#include "controls/meters/MeterBankWords.h"
#include "controls/popups/AssignSelect.h"
#include "controls/popups/PopupPanel.h"
#include "controls/popups/UtilitySelect.h"
#include "model/console/Caction.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchconfig.h"
#include "model/console/Cchdynamics.h"
#include "model/console/Cchmix.h"
#include "model/console/Cchpeq.h"
#include "model/console/Croot.h"
#include "model/console/Curechelper.h"
#include "model/core/NodeKind.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/local/LocalPageNodes.h"
#include "model/local/LocalSceneNodes.h"
#include "model/local/LocalSetupNodes.h"
#include "model/seams/ConsoleConnection.h"
#include "model/seams/SurfaceFeedback.h"
#include "model/settings/Cconfig.h"
#include "model/settings/Cprefs.h"
#include "model/settings/Cstate.h"
#include "model/show/Cshow.h"
#include "store/ChannelPresetScope.h"
#include "store/ConsoleShowCommands.h"

namespace L = MainSectionLayout;

namespace
{
// The 16 buses are strips 48 to 63, so bus n is strip firstBus + n.
constexpr int firstBus = 48;
constexpr int busCount = 16;
// Strip indices of the main stereo and main mono masters, whose meters feedMeters reads.
constexpr int mainStereo = 70;
constexpr int mainMono = 71;
// The channel-screen page that sendsOnFaderChanged opens when a channel below the buses is
// selected.
constexpr int channelPageMix = 5;
constexpr int graphPoints = 32;
// Meter banks read by feedMeters: levelBank carries main mono at value 24, busBank the buses at
// values 0 to 15 and main stereo at 24 and 25.
constexpr int levelBank = 2;
constexpr int busBank = 5;


// One-based label: bus 0 reads "Bus 1".
juce::String defaultBusText (int bus) { return "Bus " + juce::String (bus + 1); }
} // namespace

// ---- the shown strip's controls ----------------------------------------------------------

ShownStripControls::ShownStripControls (const PageContext& context)
    : TablePage (context, L::shownStripRows), eqCurve (context.console, context.local), dynGraph (context.console, 1, graphPoints)
{
    setName ("ShownStripControls");
    eqCurve.setThumbnailLook();
    // Displays under the switches: the switches take every click there (the reduction meter
    // lies under the Dyn switch's right edge).
    eqCurve.setInterceptsMouseClicks (false, false);
    dynGraph.setInterceptsMouseClicks (false, false);
    grMeter.setInterceptsMouseClicks (false, false);
    placeComponent ("eqCurve", eqCurve);
    placeComponent ("dynGraph", dynGraph);
    placeComponent ("gr", grMeter);
    // The switches lie over the pictures and take their clicks; they only show the state.
    for (auto* overlay : { &eqOverlay, &dynOverlay })
    {
        // The overlays draw no text and a transparent body in both states, so the pictures below
        // stay visible.
        overlay->setButtonText ("");
        overlay->setColour (juce::TextButton::buttonColourId, juce::Colours::transparentBlack);
        overlay->setColour (juce::TextButton::buttonOnColourId, juce::Colours::transparentBlack);
        overlay->setColour (juce::TextButton::textColourOnId, juce::Colour (Palette::accent));
    }
    placeComponent ("eqOverlay", eqOverlay);
    placeComponent ("dynOverlay", dynOverlay);
    // A click on a picture opens that picture's tab and selects the strip it shows (openTab).
    eqOverlay.onClick = [this] { openTab (ChannelTab::eq); };
    dynOverlay.onClick = [this] { openTab (ChannelTab::dyn); };
    panFader.setName ("");
    placeComponent ("pan", panFader);
    setSize (width, height);

    // The pictures follow the shown strip's own records; showStrip redraws both at once.
    watch ({ "eq" }, [this] { refreshEqCurve(); });
    watch ({ "dyn" }, [this] { refreshDynGraph(); });
}

ShownStripControls::~ShownStripControls() = default;

void ShownStripControls::showStrip (int strip)
{
    auto* channel = console().strips[strip];
    bindControl (eqOverlay, channel->eq != nullptr ? channel->eq->on : nullptr, true);
    bindControl (dynOverlay, channel->dyn != nullptr ? channel->dyn->on : nullptr, true);
    bindControl (panFader, channel->mix != nullptr ? channel->mix->pan : nullptr);
    // Double-click returns pan to the floor of its range's midpoint, e.g. a range of -100 to 100
    // gives 0.
    panFader.setDoubleClickReturnValue (true, std::floor ((panFader.getMaximum() + panFader.getMinimum()) / 2.0));
    // The target is set after the bindings; the picture refreshes read it through getTarget.
    setTarget ({ channel, strip });
}

void ShownStripControls::refreshEqCurve()
{
    // With no target strip the curve is not fed, but it still repaints.
    if (auto* channel = getTarget().strip())
        feedEqCurve (eqCurve, *channel);
    eqCurve.repaint();
}

void ShownStripControls::refreshDynGraph()
{
    auto* channel = getTarget().strip();
    if (channel == nullptr || channel->dyn == nullptr)
        return;
    // The dynamics thumbnail is drawn lit while the dynamics on switch is non-zero.
    dynGraph.setThumbnailLook (valueOr (channel->dyn->on) != 0);
    dynGraph.setCompCurve (getTarget().index);
    dynGraph.repaint();
}

void ShownStripControls::openTab (ChannelTab::Tab tab)
{
    actions().showChannelTab (tab);
    // Also makes the shown strip the console's selection, so the one-strip tab that opens follows
    // it.
    console().selidx->setValue (getTarget().index);
}

// ---- the section ------------------------------------------------------------------------

MainSection::MainSection (const PageContext& context)
    : TablePage (context, MainSectionLayout::rows),
      mainStrip (context.console, &context.local, 31, &context.actions),
      stripControls (context)
{
    setName ("MainSection");
    setOpaque (true);
    addAndMakeVisible (mainStrip);
    placeComponent ("stripControls", stripControls);
    // Part 0 is the channel strip and part 1 the pictures, the order in which updateParts hands
    // records on (see update).
    holdPart (mainStrip, 0);
    holdPart (stripControls, 1);
    bindTools();
    buildShowAndRecorder();
    buildSwitches();
    watchConsole();
    showPaintedRows();
    // Only the level and bus meter banks reach feedMeters.
    onMeters ({ levelBank, busBank }, [this] { feedMeters(); });

    // Read before showStrip and resized, because the recorder rows are shown only while connected.
    connected = isConsoleLinkConnected();
    // Shows the strip chosen by busmaster; with no value the sends-on-fader-off target is used,
    // and showStrip clamps it to the selector range.
    showStrip (valueOr (local().busmaster, ChannelStrip::sendsOnFaderOff));
    applyCompactMode();
    refreshShowControlButton();
    refreshRecorderMode();
    refreshClearSolo();
    refreshResize();
    refreshUndo();
    for (int bus = 0; bus < busCount; ++bus)
        relabelBusButton (bus);
    // Sized last, after applyCompactMode has set compact, which wantedWidth reads.
    setSize (wantedWidth(), L::height);
}

MainSection::~MainSection() = default;

int MainSection::wantedWidth() const noexcept { return compact ? L::compactWidth : L::fullWidth; }

// ---- building ---------------------------------------------------------------------------

void MainSection::bindTools()
{
    // Tooltips come from the first toolCount rows' text; a row without text gets "Show Control".
    for (int i = 0; i < L::toolCount; ++i)
        if (auto* button = getAt<iButton> (i))
            button->setTooltip (getRows()[(size_t) i].text != nullptr ? getRows()[(size_t) i].text : "Show Control");

    onAction ("setup", [this] { toggleToolWindow (ToolWindowId::setup); });
    onAction ("routing", [this] { toggleToolWindow (ToolWindowId::routing); });
    onAction ("meter", [this] { toggleToolWindow (ToolWindowId::meters); });
    onAction ("library", [this] { toggleToolWindow (ToolWindowId::library); });
    onAction ("monitor", [this] { toggleToolWindow (ToolWindowId::monitor); });
    onAction ("showControl", [this] { toggleToolWindow (ToolWindowId::showControl); });
    // Offline the recorder click does nothing.
    onAction ("recorder", [this] {
        if (isConsoleLinkConnected())
            toggleToolWindow (ToolWindowId::recorder);
    });
    onAction ("resize", [this] { actions().openScaleSelect (*find ("resize")); });
    onAction ("assign", [this] { launchPopup (std::make_unique<AssignSelect> (actions(), console()), *find ("assign")); });
    onAction ("utility", [this] { launchPopup (std::make_unique<UtilitySelect> (actions(), console()), *find ("utility")); });
    // Mode 0 opens the preset selector to save, mode 1 to load.
    onAction ("save", [this] { openPresetSelect ("save", 0); });
    onAction ("load", [this] { openPresetSelect ("load", 1); });
    onAction ("copy", [this] { copyClicked(); });
    onAction ("paste", [this] { pasteClicked(); });
}

void MainSection::buildShowAndRecorder()
{
    // Each step button captures its own index for stepShow.
    for (int i = 0; i < L::stepCount; ++i)
        onAction (L::stepIds[(size_t) i], [this, i] { actions().stepShow (i); });
    for (int k = 0; k < L::transportCount; ++k)
        onAction (L::transportIds[(size_t) k], [this, k] { transportClicked (k); });
    for (auto* display : { &getShowDisplay(), &getRecorderTitle() })
    {
        display->setFont (juce::Font ("Arial", 14.0f, juce::Font::plain));
        display->setJustification (juce::Justification::centredLeft);
        display->setColour (juce::TextEditor::backgroundColourId, juce::Colour (Palette::panel));
        display->setColour (juce::TextEditor::outlineColourId, juce::Colour (Palette::outline));
    }
    // The position slider is display only: disabled, with range 0 to 1 in steps of 1.
    getRecorderPosition().setEnabled (false);
    getRecorderPosition().setRange (0.0, 1.0, 1.0);
}

void MainSection::buildSwitches()
{
    onAction ("clearSolo", [this] { clearSoloClicked(); });
    for (int j = 0; j < L::selectCount; ++j)
        onAction (L::selectIds[(size_t) j], [this, j] { selectClicked (j); });
    // A key held for talking and let go elsewhere still ends the talk.
    for (int i = 0; i < 2; ++i)
        onPress (L::talkKeyIds[(size_t) i], [this, i] (bool pressed) { actions().talk (i, pressed); });
}

void MainSection::watchConsole()
{
    auto& c = console();
    auto* stat = c.stat;
    auto* prefs = c.guiprefs;
    auto& l = local();

    watch ({ "/-stat/solosw", ParamLocator (stat->keysolo) }, [this] { refreshClearSolo(); });
    // A channel preset file was read (the load pop-up, Ctrl+L, or the console): offer its paste.
    onRequest (ParamLocator (c.action->pastepreset), [this] { actions().openPasteSelect (*find ("paste"), -1); });
    onRequest (ParamLocator (c.action->homescreen), [this] { actions().showChannelTab (ChannelTab::mixer); });
    // Both talk enable and compact mode change which rows resized shows, so either one reruns
    // applyCompactMode and repaints.
    watch ({ "/config/talk/enable", ParamLocator (prefs->maincompact) }, [this] {
        applyCompactMode();
        repaint();
    });
    watch ({ ParamLocator (prefs->guiscale) }, [this] { refreshResize(); });
    watch ({ ParamLocator (l.undopoint) }, [this] { refreshUndo(); });
    // Changing busmaster changes the shown strip; selectClicked reaches showStrip through this
    // watch.
    watch ({ ParamLocator (l.busmaster) }, [this] { showStrip (local().busmaster->getValue()); });
    watch ({ ParamLocator (prefs->busselect) }, [this] {
        for (int bus = 0; bus < busCount; ++bus)
            relabelBusButton (bus);
    });
    writeOnChange ({ ParamLocator (c.sendsonfader) }, [this] { sendsOnFaderChanged(); });
    watch ({ "local/setup/network/status", "local/setup/network/sync" }, [this] { refreshConnection(); });
    watch ({ "/config/amixenable" }, [this] { repaint(); });

    // The show display: the selection of either show's lists, either show's current entry.
    std::vector<ParamLocator> showPlaces { ParamLocator (c.mixerShow->current), ParamLocator (c.editShow->current) };
    // The positions of the three lists of each of the two sets are watched.
    for (int set = 0; set < 2; ++set)
        for (Cparam* pos : { l.scenes->cuecontrol[set]->pos, l.scenes->scenecontrol[set]->pos, l.scenes->bitcontrol[set]->pos })
            showPlaces.emplace_back (pos);
    // The show display refreshes on any of these nodes, including either show's current entry.
    watch (showPlaces, [this] { refreshShowDisplay(); });
    watch ({ ParamLocator (prefs->show_control[0]), ParamLocator (c.prefs->show_control) }, [this] { refreshShowControlButton(); });

    // The recorder display.
    watch ({ ParamLocator (prefs->show_control[1]), ParamLocator (stat->xcardtype) }, [this] { refreshRecorderMode(); });
    watch ({ ParamLocator (stat->tape->path), ParamLocator (stat->usbmounted) }, [this] { refreshTapeTitle(); });
    watch ({ ParamLocator (stat->tape->state), ParamLocator (stat->urec->state) }, [this] {
        refreshTransport();
        refreshCardSessionTitle();
    });
    watch ({ ParamLocator (stat->tape->etime), ParamLocator (stat->tape->rtime), ParamLocator (stat->urec->etime),
             ParamLocator (c.urec->sessionlen) },
           [this] { refreshRecorderPosition(); });
    watch ({ ParamLocator (c.urec->sessionpos) }, [this] { refreshCardSessionTitle(); });

    // What changeRecord reads: the status area, the bus buttons' names, colours and links,
    // the mute groups for the surface, the fader wheel.
    std::vector<ParamLocator> places { ParamLocator (c.selidx), ParamLocator (stat->aes50), ParamLocator (c.prefs->clockrate),
                                       ParamLocator (c.prefs->clocksource), ParamLocator (stat->xcardsync),
                                       ParamLocator (stat->xcardtype), ParamLocator (prefs->mousewheeloff) };
    // For each bus, the name, colour and link switch go to changeRecord for the bus buttons.
    for (int bus = 0; bus < busCount; ++bus)
    {
        auto* config = c.strips[firstBus + bus]->config;
        places.insert (places.end(), { ParamLocator (config->name), ParamLocator (config->color),
                                       ParamLocator (c.config->linkSwitchOfStrip (firstBus + bus)) });
    }
    for (auto* mute : c.config->mute)
        places.emplace_back (mute);
    takeRecordsOf (std::move (places));
}

// ---- the shown strip --------------------------------------------------------------------

void MainSection::showStrip (int selector)
{
    // Clamped so that any busmaster value picks an existing selector button, and exactly one
    // button is lit.
    selector = juce::jlimit (0, L::selectCount - 1, selector);
    for (int j = 0; j < L::selectCount; ++j)
        getSelectButton (j).setToggleState (j == selector, juce::dontSendNotification);

    shownStrip = L::stripOfSelector (selector);
    stripControls.showStrip (shownStrip);
    // The sends target is set before setChannel, which shows it.
    mainStrip.setSendsOnFaderBus (valueOr (local().busmaster, ChannelStrip::sendsOnFaderOff));
    mainStrip.setChannel (shownStrip);
    // Levels are cleared so the previous strip's reading does not stay until the next meter bank.
    mainStrip.getFader().resetLevels();
    resized();
    repaint();
}

void MainSection::relabelBusButton (int bus)
{
    auto* config = console().strips[firstBus + bus]->config;
    const auto name = config != nullptr ? juce::String (config->name->textCopy()) : juce::String();
    // Console names are used only when busselect is on and the name is not empty; otherwise "Bus
    // n" is shown.
    const bool useNames = valueOr (console().guiprefs->busselect) != 0;
    getSelectButton (bus).setButtonText (useNames && name.isNotEmpty() ? name : defaultBusText (bus));
}

// ---- reactions --------------------------------------------------------------------------

void MainSection::applyCompactMode()
{
    const bool nowCompact = valueOr (console().guiprefs->maincompact) != 0;
    const bool resizeNeeded = nowCompact != compact;
    compact = nowCompact;
    // Always laid out again, since setCompactLayout and the talk rows in resized depend on these
    // preferences.
    resized();
    // The parent is asked to lay out again only when compact actually flips, the case in which
    // wantedWidth changes.
    if (resizeNeeded && getParentComponent() != nullptr)
        getParentComponent()->resized();
}

void MainSection::refreshClearSolo()
{
    auto* stat = console().stat;
    bool any = false;
    // Lit when any solo switch or keysolo is non-zero.
    for (auto* sw : stat->solosw)
        any = any || valueOr (sw) != 0;
    getClearSolo().setToggleState (any || valueOr (stat->keysolo) != 0, juce::dontSendNotification);
}

void MainSection::refreshConnection()
{
    const bool now = isConsoleLinkConnected();
    // The recorder rows depend on connected, so layout is redone only when the link state flips;
    // the show-control button is refreshed every time.
    if (now != connected)
    {
        connected = now;
        resized();
        repaint();
    }
    refreshShowControlButton();
}

void MainSection::refreshResize()
{
    const auto scale = console().guiprefs->guiscale->toFloat();
    // Lit when the scale differs from 1 by more than 0.0005, e.g. 1.25 lights it and 1.0002 does
    // not.
    get<iButton> ("resize")->setToggleState (std::abs (scale - 1.0f) > 0.0005f, juce::dontSendNotification);
}

void MainSection::refreshUndo()
{
    // Restore is lit while an undo point above 0 exists.
    getStepButton (ShowStepRestore).setToggleState (valueOr (local().undopoint) > 0, juce::dontSendNotification);
}

void MainSection::sendsOnFaderChanged()
{
    auto& c = console();
    // Without remote enabled the switch changes nothing here.
    if (! isSwitchOn (c.remoteEnable))
        return;
    auto* busmaster = local().busmaster;
    if (valueOr (c.sendsonfader) != 0)
    {
        // The busmaster value is saved so it can be restored when sends on fader turns off.
        savedBusmaster = busmaster->getValue();
        const int selected = valueOr (c.selidx);
        // A selected channel below the buses opens the channel screen's mix page. A selected bus
        // becomes the sends target, e.g. strip 50 gives bus 2. Any other selection leaves
        // busmaster as it is.
        if (selected < firstBus)
        {
            c.stat->screen->setValue (ScreenChan);
            c.stat->pages[ScreenChan]->setValue (channelPageMix);
        }
        else if (selected < firstBus + busCount)
        {
            busmaster->setValue (selected - firstBus);
        }
    }
    else
    {
        busmaster->setValue (savedBusmaster);
    }
}

void MainSection::update (const ChangeRecord& record)
{
    // TablePage sees every record first; only local records with a node go on to the parts and
    // changeRecord.
    TablePage::update (record);
    if (record.kind != ChangeLocal || record.pointer == nullptr)
        return;
    updateParts (record); // the channel strip, then the equaliser and dynamics pictures
    changeRecord (record);
}

void MainSection::changeRecord (const ChangeRecord& record)
{
    auto& c = console();
    const void* node = record.pointer;
    const int index = record.index;
    // True for strips 48 to 63, the ones the bus buttons show.
    const bool bus = index >= firstBus && index < firstBus + busCount;

    // These values are drawn in paint, so a repaint is all they need.
    if (node == c.selidx || record.category == KindAes50State || node == c.prefs->clockrate || node == c.prefs->clocksource
        || node == c.stat->xcardsync || node == c.stat->xcardtype)
    {
        repaint(); // the strip's header box, the status area
        return;
    }
    switch (record.category)
    {
        case KindChConfig:
            // A bus name relabels its select button, e.g. strip 50 relabels button 2; a bus colour
            // is drawn, so it only repaints.
            if (bus && node == c.strips[index]->config->name)
                relabelBusButton (index - firstBus);
            else if (bus && node == c.strips[index]->config->color)
                repaint();
            break;
        case KindLink:
            if (bus)
                repaint();
            break;
        case KindMuteGroups:
            // Mute group k is sent to the surface only while remote is enabled, and shown lit only
            // when its value is exactly 1.
            for (int k = 0; k < L::muteGroupCount; ++k)
                if (node == c.config->mute[k] && isSwitchOn (c.remoteEnable))
                    getSurfaceFeedback().showMuteGroup (k, valueOr (c.config->mute[k]) == 1);
            break;
        case KindGuiPrefs:
            // The fader is laid out again when the mouse-wheel preference changes.
            if (node == c.guiprefs->mousewheeloff)
                mainStrip.getFader().resized();
            break;
        default:
            break;
    }
}

void MainSection::feedMeters()
{
    auto& fader = mainStrip.getFader();
    // Main stereo takes busBank values 24 and 25 as its two meters. A bus takes its own index,
    // e.g. strip 50 reads value 2. Main mono reads levelBank value 24, and any other strip is not
    // fed here.
    if (shownStrip == mainStereo)
    {
        fader.setLevel (meterWords().level (busBank, 24), 0);
        fader.setLevel (meterWords().level (busBank, 25), 1);
    }
    else if (shownStrip >= firstBus && shownStrip < firstBus + busCount)
    {
        fader.setLevel (meterWords().level (busBank, shownStrip - firstBus), 0);
    }
    else if (shownStrip == mainMono)
    {
        fader.setLevel (meterWords().level (levelBank, 24), 0);
    }
}

// ---- layout -----------------------------------------------------------------------------

void MainSection::resized()
{
    const int w = getWidth();
    // The compact layout and the shown rows are chosen before TablePage::resized places the rows.
    setCompactLayout (compact);
    for (const char* id : L::recorderIds)
        setRowShown (id, connected);
    for (const char* id : L::talkKeyIds)
        setRowShown (id, isSwitchOn (console().config->talk->enable));
    TablePage::resized();
    // Not a row: it reaches past the section's bottom, where a row of the table may not.
    mainStrip.setBounds (w - L::stripRight, L::stripTop, ChannelStripLayout::width, ChannelStripLayout::height);
}

// ---- clicks -----------------------------------------------------------------------------

void MainSection::toggleToolWindow (ToolWindowId window)
{
    actions().toggleWindow (window);
    // Modal components are brought back to the front so that the window just toggled does not
    // cover them.
    if (auto* modal = juce::ModalComponentManager::getInstanceWithoutCreating())
        modal->bringModalComponentsToFront();
}

void MainSection::setPresetScope()
{
    // The tabs from Channel to Main show one section of the strip each; the others take every section.
    const auto tab = actions().currentChannelTab();
    // One bit per one-strip tab counted from Channel, e.g. EQ, four tabs after Channel, gives 1 <<
    // 4 = 16; the Mixer and FX tabs give ScopeAll.
    local().lib->chanscope->setValue (tab >= ChannelTab::channel && tab <= ChannelTab::main ? 1 << (tab - ChannelTab::channel) : ScopeAll);
}

void MainSection::setPasteLit (bool lit) { get<iButton> ("paste")->setToggleState (lit, juce::dontSendNotification); }

void MainSection::openPresetSelect (const char* id, int mode)
{
    // Opening save or load drops any copy: paste goes dark and copiedChannel returns to -1.
    setPresetScope();
    setPasteLit (false);
    copiedChannel = -1;
    actions().openChannelPresetSelect (*find (id), mode, actions().currentChannelTab());
}

void MainSection::copyClicked()
{
    // Paste lights only when the strip was copied whole.
    if (const int strip = console().selectedStrip(); actions().copyChannelPreset (strip))
    {
        // Kept for pasteClicked, which hands it to the paste selector.
        copiedChannel = strip;
        setPasteLit (true);
    }
}

void MainSection::pasteClicked()
{
    auto& paste = *get<iButton> ("paste");
    // A paste click does nothing until a copy or a preset file has lit the button.
    if (! paste.getToggleState())
        return;
    setPresetScope();
    actions().openPasteSelect (paste, copiedChannel);
}

void MainSection::selectClicked (int j)
{
    auto& c = console();
    // The console selection moves to the selector's strip only when it was on the strip shown
    // here.
    if (shownStrip == valueOr (c.selidx))
        c.selidx->setValue (L::stripOfSelector (j));
    auto* busmaster = local().busmaster;
    // Clicking the selector already active returns to selectMainLR; the busmaster watch then calls
    // showStrip.
    busmaster->setValue (busmaster->getValue() == j ? L::selectMainLR : j);
}

void MainSection::clearSoloClicked()
{
    auto& c = console();
    // Online, clearing is a console action sent at once, and the console reports the new solo
    // state.
    if (isConsoleLinkConnected())
    {
        c.action->clearsolo->setValue (1);
        actions().sendNodeNow (*c.action->clearsolo);
        return;
    }
    // Offline the editor's own solo state is all there is to clear.
    for (auto* sw : c.stat->solosw)
        sw->setValue (0);
    c.stat->keysolo->setValue (0);
}

void MainSection::transportClicked (int k)
{
    // The card recorder takes the transport in card mode; otherwise the tape recorder does.
    if (isCardMode())
        actions().cardRecorderTransport (k);
    else
        actions().tapeRecorderTransport (k);
}
