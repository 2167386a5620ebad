/*
 * Builds and tears down the program's main content: the look and feel, the connection page, the
 * link objects, the model, the sections and page modules, and the tool windows. The constructor
 * runs in an order where each step needs the ones before it, and the destructor runs in the
 * reverse order. Records reach handleMessage on the message thread. handleRecord gives each one to
 * the MIDI surface, then the fan-out, then this component's handlers for the setup request, the
 * editor preferences and the console screen. The left column's header and bank buttons set the
 * activebank, lastbank and activedca preferences, and the handlers for those preferences update
 * the buttons in turn.
 */
#include "app/MainContentComponent.h"

#include "app/DcaBankTables.h"
#include "app/commands/MainCommands.h"
#include "app/windows/ToolWindows.h"
#include "controls/images/BuiltinImages.h"
#include "controls/images/ImageNames.h"
#include "controls/look/DefaultColours.h"
#include "controls/look/DefaultLookAndFeel.h"
#include "controls/look/Palette.h"
#include "controls/pages/RowPlacement.h"
#include "controls/popups/PopupPanel.h"
#include "controls/popups/UserDcaSelect.h"
#include "link/CmessageQueue.h"
#include "link/ConsoleCommands.h"
#include "link/OscCom.h"
#include "meters/CardAlerts.h"
#include "model/console/Cchconfig.h"
#include "model/console/Cdca.h"
#include "model/console/Cinshelper.h"
#include "model/console/Croot.h"
#include "model/core/NodeKind.h"
#include "model/fx/Cfxunit.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/local/LocalSetupNodes.h"
#include "model/settings/Cprefs.h"
#include "model/settings/Cstate.h"
#include "model/show/Cshow.h"
#include "model/show/Cshowfile.h"
#include "model/show/ShowEntries.h"
#include "model/startup/ModelStartup.h"
#include "store/Cfilestore.h"
#include "store/ModelFiles.h"
#include "store/Preset.h"
#include "surface/FaderBankLayout.h"
#include "surface/UserChannelSelect.h"
#include "platform/ThreadStop.h"

#include <algorithm>
#include <cstring>

namespace
{
// Every bank button shares this radio group id, so turning one on turns the others off.
constexpr int bankRadioGroup = 1;
constexpr int dcaBank = 8; // the ninth bank shows a DCA group's strips
// Only units 0 to 3 have their two source parameters reposted at start.
constexpr int effectUnitsWithSources = 4;

constexpr juce::uint32 backgroundColour = 0xff000000;
constexpr juce::uint32 leftColumnColour = 0xff2f2f2f;
constexpr juce::uint32 leftColumnLineColour = Palette::buttonOff;
constexpr juce::uint32 editTextColour = Palette::caption;
// The painted left column. Its divider fills x 43 and 44, and the viewport starts right after it.
constexpr int leftColumnWidth = 45;
// The viewport's top edge. The header button sits above it in the left column.
constexpr int headerHeight = 36;

using K = ControlKind;
// clang-format off
const ControlRow rowTable[] = {
    // kind          id        text    bounds
    { K::component, "header", nullptr, { 3, 344, 36, 36 } },
    { K::caption,   "edit",   "Edit",  { 3, 378, 36, 16 } },
    // Banks 1-9, top to bottom.
    { K::component, "bank",   nullptr, { 2, 408, 38, 30 } },
    { K::component, "bank",   nullptr, { 2, 442, 38, 30 } },
    { K::component, "bank",   nullptr, { 2, 476, 38, 30 } },
    { K::component, "bank",   nullptr, { 2, 510, 38, 30 } },
    { K::component, "bank",   nullptr, { 2, 544, 38, 30 } },
    { K::component, "bank",   nullptr, { 2, 578, 38, 30 } },
    { K::component, "bank",   nullptr, { 2, 612, 38, 30 } },
    { K::component, "bank",   nullptr, { 2, 646, 38, 30 } },
    { K::component, "bank",   nullptr, { 2, 680, 38, 30 } },
};
// clang-format on

Clocalprefs* prefs() { return gConsoleRoot != nullptr ? gConsoleRoot->guiprefs : nullptr; }

// Skips null parameters, so callers can pass nodes the model did not build.
void repost (Cparam* param)
{
    if (param != nullptr)
        param->repostValue();
}

/** Both channels of the sources of effect units 1 to 4, the insert-slot book and the
    console show's safe masks, so that the pages show them once. */
void repostPageStartValues (Croot& root)
{
    for (int unit = 0; unit < effectUnitsWithSources; ++unit)
        if (auto* fx = root.fxUnits[unit])
        {
            repost (fx->sourceL);
            repost (fx->sourceR);
        }
    if (root.insert != nullptr)
        for (auto* slot : root.insert->slots)
            repost (slot);
    // Each link of the show chain is checked, since any of them may be missing.
    if (root.mixerShow != nullptr && root.mixerShow->showfile != nullptr && root.mixerShow->showfile->show != nullptr)
        for (auto* mask : root.mixerShow->showfile->show->masks)
            repost (mask);
}
} // namespace

// The table converts to a span of all eleven rows: header, caption and the nine banks.
std::span<const ControlRow> MainContentComponent::rows() { return rowTable; }

MainContentComponent::MainContentComponent()
    : screenFollower (&isConsoleConnected)
{
    gFollowedScreenPage = 0;
    setOpaque (true);
    // Set first, so every component created below draws with this look and feel.
    createLookAndFeel();

    headerButton = std::make_unique<iButton>();
    addAndMakeVisible (*headerButton);
    headerButton->setImages (getBuiltinImage (ImageNames::headerButton), getBuiltinImage (ImageNames::headerButtonDown));
    headerButton->onClick = [this] { headerClicked(); };

    // The connection page comes before the link objects because linkDialogs forwards to
    // gConnectPage.
    createConnectPage();
    createLink();
    // The model is read only after the link objects exist. Every step below that needs the trees
    // checks that both roots were built.
    initModel (theFileStore());
    if (gConsoleRoot != nullptr && gLocalRoot != nullptr)
        connectPage->attachModel (*gConsoleRoot, *gLocalRoot);
    // The remote-control setting was read with the model, before any record could say so.
    if (gConsoleRoot != nullptr)
    {
        midiSurface->openDevicesFromPreferences (*gConsoleRoot);
        midiSurface->applyRemoteSetting (*gConsoleRoot);
    }
    else
        midiSurface->setEnabled (false);
    // Runs before the sections are created, so actions.userControls is already set when they
    // receive actions.
    createUserControls();
    createBankButtons();
    createChannelSection();
    createMixerView();
    createMainSection();
    createPageModules();
    // Tool windows come after the page modules, because they take modules.get(), which is null
    // when the model failed.
    createToolWindows();

    mainSectionToggle = std::make_unique<iButton>();
    addAndMakeVisible (*mainSectionToggle);
    mainSectionToggle->setImages (getBuiltinImage (ImageNames::mainToggle), getBuiltinImage (ImageNames::mainToggleDown));
    // The toggle is bound to maincompact only when preferences exist.
    if (auto* preferences = prefs())
        mainSectionToggle->attachParam (preferences->maincompact);

    // Threads start only once everything they post to or call is built.
    startThreads();
    // setSize lays out the viewport, sections and buttons through resized.
    setSize (contentWidth, contentHeight);
    // Runs after every page has joined the fan-out.
    repostStartValues();
    showActiveBank();
}

MainContentComponent::~MainContentComponent()
{
    // The boxes show the model and the desk, and a box may still be open at the quit.
    closeAllPopups();
    // No thread is left running before any object it posts to or calls is deleted.
    stopThreads();

    // Windows still open store their places into the model before it goes; then the pages
    // they showed.
    actions.windows = nullptr;
    // Commands hold a reference to the tool windows, so they go before them.
    commands = nullptr;
    windows = nullptr;
    modules = nullptr;
    cardAlerts = nullptr;
    // userControlPages is a member that outlives this block, so it drops its engine pointer before
    // the engine is deleted.
    userControlPages.setEngine (nullptr);
    actions.userControls = nullptr;
    userControls = nullptr;

    // Nothing posts or sends any more: the link objects go, then the view, then the model.
    messageQueue = nullptr;
    // Each global pointer is cleared before its object is deleted.
    gOscSub = nullptr;
    oscSub = nullptr;
    gOscCom = nullptr;
    oscCom = nullptr;
    actions.showManager = nullptr;
    gPreset = nullptr;
    preset = nullptr;
    actions.midiSurface = nullptr;
    midiSurface = nullptr; // the queue's rules called its feedback until the queue stopped

    // The viewport shows faderSection without owning it, so it goes first. faderSection is then
    // deleted through its unique_ptr.
    mainSection = nullptr;
    viewport = nullptr;
    actions.faderSection = nullptr;
    faderSection = nullptr;
    actions.channelSection = nullptr;
    actions.effectEditors = nullptr;
    channelSection = nullptr;
    for (auto& button : bankButtons)
        button = nullptr;
    headerButton = nullptr;
    mainSectionToggle = nullptr;
    gConnectPage = nullptr;
    connectPage = nullptr; // its controls are bound to the model

    // Only after every control bound to the model is gone.
    releaseModel();

    // Cleared before the lookAndFeel member is destroyed. That member is declared first, so it is
    // destroyed last.
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
}

void MainContentComponent::initLookAndFeel (juce::LookAndFeel& look)
{
    // Copies each entry of the default colour table onto the look by its colour id.
    for (int i = 0; i < defaultColourCount; ++i)
        look.setColour (defaultColours[i].id, juce::Colour (defaultColours[i].argb));
}

void MainContentComponent::createLookAndFeel()
{
    lookAndFeel = std::make_unique<DefaultLookAndFeel>();
    initLookAndFeel (*lookAndFeel);
    juce::LookAndFeel::setDefaultLookAndFeel (lookAndFeel.get());
}

void MainContentComponent::createConnectPage()
{
    connectPage = std::make_unique<ConnectPage> (actions);
    gConnectPage = connectPage.get();
    // Until the setup module shows it as its first tab, the page takes the module's records.
    fanOut.join (ToolWindowId::setup, *connectPage);
}

void MainContentComponent::createLink()
{
    // replyHandlers and transferWindow are members declared before oscCom, so they outlive it.
    oscCom = std::make_unique<osc::OscCom>();
    oscCom->setReplyHandlers (&replyHandlers);
    oscCom->setTransferUi (&transferWindow);
    gOscCom = oscCom.get();

    // OscSub receives this component and the dialogs object.
    oscSub = std::make_unique<OscSub> (this, &linkDialogs);
    gOscSub = oscSub.get();

    // The show manager works on the program's file store, the one the model reads its files from.
    preset = std::make_unique<Preset> (theFileStore());
    gPreset = preset.get();
    actions.showManager = preset.get();

    midiSurface = std::make_unique<MidiSurface> (nullptr, CMidiCom::MessageThreadPoster {}, &userControlPages);
    // The pages reach the surface owned by midiSurface, which is deleted in the destructor before
    // the pages are.
    userControlPages.setSurface (&midiSurface->surface());
    actions.midiSurface = midiSurface.get();
}

void MainContentComponent::createUserControls()
{
    // Without both trees no engine exists, and actions.userControls stays unset.
    if (gConsoleRoot == nullptr || gLocalRoot == nullptr)
        return;
    userControls = std::make_unique<UserControlEngine> (*gConsoleRoot, *gLocalRoot, userControlPages);
    // Decodes each set from 0 to setCount - 1 before the pages get the engine.
    for (int set = 0; set < UserControlEngine::setCount; ++set)
        userControls->decodeUserControlSet (set);
    userControlPages.setEngine (userControls.get());
    actions.userControls = userControls.get();
}

void MainContentComponent::createBankButtons()
{
    auto* preferences = prefs();
    for (int i = 0; i < bankCount; ++i)
    {
        auto button = std::make_unique<xButton>();
        addAndMakeVisible (*button);
        // Preferences are checked at click time, because bankButtonClicked dereferences them
        // without a check.
        button->onClick = [this, i] {
            if (prefs() != nullptr)
                bankButtonClicked (i);
        };
        // Only joins the group; no click notification is sent.
        button->setRadioGroupId (bankRadioGroup, juce::dontSendNotification);
        if (preferences != nullptr)
            button->setButtonText (preferences->banks[i]->name->textValue());
        bankButtons[(size_t) i] = std::move (button);
    }
}

void MainContentComponent::createChannelSection()
{
    // The first section: behind the mixer view, which its pages cover except on "Mixer".
    actions.mainSectionToggle = [this] { return mainSectionToggle.get(); };
    if (gConsoleRoot == nullptr || gLocalRoot == nullptr)
        return;
    actions.console = gConsoleRoot;
    actions.mainContent = this;
    // Not centred: the window keeps its place when it returns to the design size.
    actions.returnToDesignSize = [this] {
        if (onDesignSize)
            onDesignSize (false);
    };
    actions.local = gLocalRoot;
    channelSection = std::make_unique<ChannelSection> (PageContext { *gConsoleRoot, *gLocalRoot, actions });
    actions.channelSection = channelSection.get();
    // The effect windows are the effect pages' (the channel section's two FX tabs).
    actions.effectEditors = [this] (int slot, bool rebuild)
    { return channelSection != nullptr && channelSection->openEffectEditor (slot, rebuild); };
    addAndMakeVisible (*channelSection);
    // The channel section sits at the origin, beneath the viewport and the main section placed in
    // resized.
    channelSection->setTopLeftPosition (0, 0);
    fanOut.join (FanOutSection::channelSection, *channelSection);
}

void MainContentComponent::createPageModules()
{
    if (gConsoleRoot == nullptr || gLocalRoot == nullptr)
        return;
    const PageContext context { *gConsoleRoot, *gLocalRoot, actions };
    // The modules join the fan-out themselves, through the reference passed here.
    modules = std::make_unique<PageModules> (context, fanOut);
    cardAlerts = std::make_unique<CardAlerts> (context);
    fanOut.join (FanOutSection::cardAlerts, *cardAlerts);
}

void MainContentComponent::createToolWindows()
{
    // Built even without a model, with null modules, so getToolWindows always has an object.
    windows = std::make_unique<ToolWindows> (modules.get(), actions, transferWindow, fanOut);
    actions.windows = windows.get();
    commands = std::make_unique<MainCommands> (*windows, actions);
}

void MainContentComponent::createMixerView()
{
    viewport = std::make_unique<MainContentViewport> (*this);
    addAndMakeVisible (*viewport);
    viewport->setWantsKeyboardFocus (false);
    viewport->setViewPosition (0, 0);
    // Only a horizontal scroll bar is shown, and only when needed. There is never a vertical one.
    viewport->setScrollBarsShown (false, true, false, false);
    viewport->setScrollBarThickness (16);
    auto& bar = viewport->getHorizontalScrollBar();
    bar.setColour (juce::ScrollBar::thumbColourId, juce::Colour (Palette::accent).withAlpha (0.2f));
    // A transparent background, so only the thumb and track colours show.
    bar.setColour (juce::ScrollBar::backgroundColourId, juce::Colour (0x00000000));
    bar.setColour (juce::ScrollBar::trackColourId, juce::Colour (0xfffffaf8));
    viewport->setScrollOnDragEnabled (true);

    if (gConsoleRoot == nullptr || gLocalRoot == nullptr)
        return;
    faderSection = std::make_unique<FaderSection> (PageContext { *gConsoleRoot, *gLocalRoot, actions });
    actions.faderSection = faderSection.get();
    // false: the viewport does not own the desk; faderSection does.
    viewport->setViewedComponent (faderSection.get(), false);
    fanOut.join (FanOutSection::faderSection, *faderSection);
    faderSection->showActiveBank();
}

void MainContentComponent::createMainSection()
{
    if (gConsoleRoot == nullptr || gLocalRoot == nullptr)
        return;
    mainSection = std::make_unique<MainSection> (PageContext { *gConsoleRoot, *gLocalRoot, actions });
    // Always on top, so it stays above the viewport and the channel section where they overlap.
    mainSection->setAlwaysOnTop (true);
    addAndMakeVisible (*mainSection);
    fanOut.join (FanOutSection::mainSection, *mainSection);
}

void MainContentComponent::startThreads()
{
    // The queue posts records to this component through recordPoster.
    messageQueue = std::make_unique<CmessageQueue> (&recordPoster, &queueServices);
    gMessageQueue = messageQueue.get();
    // The subscriptions start before the queue.
    oscSub->startThread();
    messageQueue->startThread();
}

void MainContentComponent::stopThreads()
{
    // The transfer and the subscriptions post into the queue and here; the queue posts
    // here and sends through the link. Each stops before what it feeds.
    if (oscCom != nullptr && oscCom->isThreadRunning())
    {
        // The transfer is cancelled before the wait, so stopThread is not left waiting on a
        // running transfer.
        oscCom->cancelTransfer();
        oscCom->stopThread (platform::threadStopWaitMs);
    }
    if (midiSurface != nullptr)
        midiSurface->stop();
    if (oscSub != nullptr)
        oscSub->stopThread (platform::threadStopWaitMs);
    if (messageQueue != nullptr)
        messageQueue->stopThread (platform::threadStopWaitMs);
}

void MainContentComponent::repostStartValues()
{
    if (gConsoleRoot != nullptr)
        repostPageStartValues (*gConsoleRoot);
}

void MainContentComponent::showActiveBank()
{
    if (auto* preferences = prefs())
    {
        const int bank = preferences->activebank->getValue();
        // An out-of-range stored bank leaves every button off instead of indexing past the array.
        if (bank >= 0 && bank < bankCount)
            bankButtons[(size_t) bank]->setToggleState (true, juce::dontSendNotification);
        repost (preferences->activedca);
    }
    // Raises the toggle without taking keyboard focus.
    mainSectionToggle->toFront (false);
}

int MainContentComponent::mainSectionWidthFor (bool compact)
{
    return compact ? mainSectionCompactWidth : mainSectionFullWidth;
}

void MainContentComponent::paint (juce::Graphics& g)
{
    const int h = getHeight();
    g.fillAll (juce::Colour (backgroundColour));
    g.setColour (juce::Colour (leftColumnColour));
    g.fillRect (0, 0, leftColumnWidth, h);
    g.setColour (juce::Colour (leftColumnLineColour));
    // The two-pixel divider is the last two columns of the 45-pixel left column.
    g.fillRect (43, 0, 2, h);
    g.setColour (juce::Colour (editTextColour));
    g.setFont (juce::Font ("Arial", 12.0f, juce::Font::plain));
    // The caption's text and bounds come from the "edit" row of the table.
    const auto& edit = findRow (rowTable, "edit");
    g.drawText (edit.text, edit.bounds, juce::Justification::centred);
}

void MainContentComponent::resized()
{
    // Nothing is placed until the viewport exists.
    if (viewport == nullptr)
        return;

    // Compact only when preferences exist and the switch is on; otherwise the full 188-pixel width
    // is used.
    const bool compact = prefs() != nullptr && isSwitchOn (prefs()->maincompact);
    const int w = getWidth();
    const int h = getHeight();
    const int mainWidth = mainSectionWidthFor (compact);

    // The viewport fills the space between the left column and the main section. At the design
    // size of 1172 by 712 with the full width, it is 939 pixels wide and 676 high.
    viewport->setBounds (leftColumnWidth, headerHeight, w - mainWidth - leftColumnWidth, h - headerHeight);
    // At the design size, w - mainWidth is 984. The main section moves further left only when
    // channelSectionWidth - 121 is smaller.
    const int mainX = juce::jmin (w - mainWidth, channelSectionWidth - 121);
    if (mainSection != nullptr)
        mainSection->setBounds (mainX, 0, mainWidth, mainSectionHeight);
    // The toggle spans from mainX - 12 to mainX + 2, overlapping the main section's left edge by 2
    // pixels.
    mainSectionToggle->setBounds (mainX - 12, 5, 14, 26);
    placeParts (rowTable, { { "header", headerButton.get() } });
    for (int i = 0; i < bankCount; ++i)
        placeParts (rowTable, { { "bank", bankButtons[(size_t) i].get(), i } });
}

bool MainContentComponent::keyPressed (const juce::KeyPress& key)
{
    // Other keys return false, so they go on to other handlers.
    if (key.getKeyCode() != juce::KeyPress::escapeKey)
        return false;

    const auto mods = key.getModifiers();
    // An unmodified Escape while the DCA bank is shown returns to the bank remembered in lastbank.
    if (! mods.isShiftDown() && ! mods.isCtrlDown() && ! mods.isAltDown())
        if (auto* preferences = prefs(); preferences != nullptr && preferences->activebank->getValue() == dcaBank)
            preferences->activebank->setValue (preferences->lastbank->getValue());
    // Escape is always consumed, even when it changes nothing.
    return true;
}

void MainContentComponent::headerClicked()
{
    auto* preferences = prefs();
    if (preferences == nullptr)
        return;
    repost (preferences->activebank);
    if (gLocalRoot != nullptr)
    {
        // The bank handed to the pop-up is kept within 0 to UserChannelSelect::spillBank.
        const int bank = std::clamp (preferences->activebank->getValue(), 0, UserChannelSelect::spillBank);
        // gConsoleRoot is non-null here, because preferences come from it.
        launchPopup (std::make_unique<UserChannelSelect> (*gConsoleRoot, *gLocalRoot, bank), *headerButton);
        gLocalRoot->activechannelsort->setValue (1);
    }
}

void MainContentComponent::bankButtonClicked (int bank)
{
    auto* preferences = prefs();
    const auto mods = juce::ModifierKeys::getCurrentModifiers();
    // Only reached through the onClick lambda, which has already checked that preferences exist.
    const bool isActive = bankButtons[(size_t) bank]->getToggleState();
    const bool ctrlOnDcaBank = bank == dcaBank && mods.isCtrlDown();

    // A plain left click on an inactive bank only selects it. The button's toggle is set in
    // activeBankChanged, not here.
    if (! isActive && ! ctrlOnDcaBank && ! mods.isRightButtonDown())
    {
        const int current = preferences->activebank->getValue();
        // Moving from bank 3 to the DCA bank stores 3 in lastbank. Moving between banks at or
        // above the DCA bank leaves lastbank alone.
        if (bank == dcaBank && current < dcaBank)
            preferences->lastbank->setValue (current);
        preferences->activebank->setValue (bank);
        return;
    }
    // A click on the active bank brings its first strip back into view; on the DCA bank it
    // also offers the choice of the group whose strips the bank shows.
    viewport->setViewPosition (0, 0);
    if (bank == dcaBank)
        launchPopup (std::make_unique<UserDcaSelect> (*gConsoleRoot, true), *bankButtons[(size_t) bank]);
}

void MainContentComponent::handleMessage (const juce::Message& message)
{
    ChangeRecord record;
    // Messages that do not carry a record are ignored.
    if (ChangeRecordPoster::readRecord (message, record))
        handleRecord (record);
}

void MainContentComponent::handleRecord (const ChangeRecord& record)
{
    // The fan-out hands a parameter's record only to what watches it. The exceptions take every
    // record, each picking its few nodes by address: the MIDI surface (its ports and remote
    // switch; it lives in the link, below the pages' index) and this component's own handlers
    // (the setup's close-windows request, the editor's preferences, the console's screen),
    // which run around the fan-out rather than in one of its slots.
    if (gConsoleRoot != nullptr)
        midiSurface->recordArrived (*gConsoleRoot, record);
    fanOut.deliver (record);

    // A handled setup request ends the record here.
    if (handleSetupRequest (record))
        return;
    // Preference records go only to the editor handler, never to the screen follower.
    if (record.category == KindGuiPrefs)
    {
        handleEditorPreference (record);
        return;
    }
    if (gConsoleRoot != nullptr && gConsoleRoot->stat != nullptr)
        screenFollower.follow (record, *gConsoleRoot->stat, actions);
}

bool MainContentComponent::handleSetupRequest (const ChangeRecord& record)
{
    auto* closewindows = gLocalRoot != nullptr && gLocalRoot->setup != nullptr ? gLocalRoot->setup->closewindows : nullptr;
    // Only a Local change of the closewindows node counts as this request.
    if (closewindows == nullptr || record.pointer != closewindows || record.kind != ChangeLocal)
        return false;
    // A record with value 0, such as the one for the reset below, is consumed without acting
    // again.
    if (closewindows->getValue() == 0)
        return true;
    closewindows->setValue (0);
    // Every tool window closes and their places are cleared.
    if (windows != nullptr)
        windows->closeAllWindows (true);
    if (auto* preferences = prefs())
        preferences->guiscale->setFromFloat (1.0f);
    // true: the window is centred at the design size.
    if (onDesignSize)
        onDesignSize (true);
    return true;
}

bool MainContentComponent::handleEditorPreference (const ChangeRecord& record)
{
    auto* preferences = prefs();
    if (preferences == nullptr || record.kind != ChangeLocal || record.pointer == nullptr)
        return false;

    // Nodes are matched by address against the preference nodes.
    const void* node = record.pointer;
    if (node == preferences->maincompact)
        mainCompactChanged();
    else if (node == preferences->guiscale)
    {
        if (onInterfaceScaleChanged)
            onInterfaceScaleChanged();
    }
    else if (node == preferences->activebank)
        activeBankChanged();
    else if (node == preferences->activedca)
        activeDcaChanged();
    else
    {
        for (int bank = 0; bank < bankCount; ++bank)
            if (node == preferences->banks[bank]->name)
            {
                bankNameChanged (bank);
                return true;
            }
        // Any other preference node is left unhandled.
        return false;
    }
    return true;
}

void MainContentComponent::mainCompactChanged()
{
    mainSectionToggle->update();
    // Relayout for the new main section width, then raise the toggle again.
    resized();
    mainSectionToggle->toFront (false);
}

void MainContentComponent::activeBankChanged()
{
    auto* preferences = prefs();
    const int bank = preferences->activebank->getValue();
    if (bank >= 0 && bank < bankCount)
        bankButtons[(size_t) bank]->setToggleState (true, juce::dontSendNotification);

    // With the selection following the bank, the selected strip becomes the active bank's
    // entry at the active channel, or the active channel moves back into the bank first.
    auto* consolePrefs = gConsoleRoot->prefs;
    // Bails out unless selection follows the bank and the bank index is valid.
    if (consolePrefs == nullptr || consolePrefs->selfollowsbank == nullptr || consolePrefs->selfollowsbank->getValue() <= 0
        || bank < 0 || bank >= bankCount)
        return;

    auto* userBank = preferences->banks[bank];
    const int entries = userBank->count->getValue();
    const int position = preferences->activechannel->getValue();
    // A bank with 5 entries and activechannel 7 sets activechannel to 4 and leaves the selection
    // unchanged on this pass.
    if (position > entries - 1)
        preferences->activechannel->setValue (entries - 1);
    else if (const int strip = faderBankEntry (*userBank, position);
             gConsoleRoot->selidx != nullptr && DeskStrips::isConsoleStrip (strip))
        gConsoleRoot->selidx->setValue (strip); // a DCA group or a gap stands for no strip
}

void MainContentComponent::activeDcaChanged()
{
    auto* preferences = prefs();
    const int dca = preferences->activedca->getValue();
    // Only DCA groups 0 to 7 have names and colours.
    if (dca < 0 || dca >= 8)
        return;

    const char* name = DcaBankNames[dca];
    // The DCA bank takes that group's name.
    preferences->banks[dcaBank]->name->parseText (name, (int) std::strlen (name));

    // Colour index 0 is used when the group or its configured colour is missing.
    int colour = 0;
    if (auto* group = gConsoleRoot->dcas[dca]; group != nullptr && group->config != nullptr && group->config->color != nullptr)
        colour = group->config->color->getValue();
    // Folds any value into 0 to 7: -1 becomes 7 and 10 becomes 2.
    const auto shown = juce::Colour (DcaColours[((colour % 8) + 8) % 8]);
    auto& button = *bankButtons[(size_t) dcaBank];
    button.setColour (juce::TextButton::buttonOnColourId, shown);
    // The on colour and the off text colour both show the group's colour.
    button.setColour (juce::TextButton::textColourOffId, shown);
}

void MainContentComponent::bankNameChanged (int bank)
{
    const juce::String name (prefs()->banks[bank]->name->textValue());
    auto& button = *bankButtons[(size_t) bank];
    // Only an actual change of name sets the text and repaints.
    if (button.getButtonText() != name)
    {
        button.setButtonText (name);
        button.repaint();
    }
    // The tool windows are told of every rename, whether or not the button text changed.
    windows->bankRenamed (bank);
}

juce::ApplicationCommandTarget* MainContentComponent::getNextCommandTarget()
{
    // Commands not handled here go to the nearest parent command target.
    return findFirstTargetParentComponent();
}

void MainContentComponent::getAllCommands (juce::Array<juce::CommandID>& ids)
{
    MainCommands::getAllCommands (ids);
}

void MainContentComponent::getCommandInfo (juce::CommandID id, juce::ApplicationCommandInfo& info)
{
    MainCommands::getCommandInfo (id, info);
}

bool MainContentComponent::perform (const InvocationInfo& info)
{
    // False while the commands are not built, or after the destructor has cleared them.
    return commands != nullptr && commands->perform (info.commandID);
}
