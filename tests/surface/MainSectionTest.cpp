// The main section on the program's trees: its texts (AES50 devices, cue numbers, the USB
// title), the compact form, the bus selector, the bus names, Copy and Paste, Clear Solo online
// and offline, the mute-group lamps on the control surface, the recorder's keys in card mode,
// the show display and its Go key, the step keys, and that no refresh writes anything.
#include "controls/buttons/xButton.h"
#include "model/console/Caction.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchconfig.h"
#include "model/console/Cchdynamics.h"
#include "model/console/Cchmix.h"
#include "model/console/Cchpeq.h"
#include "model/console/Croot.h"
#include "model/console/Curechelper.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/local/LocalSceneNodes.h"
#include "model/settings/Cconfig.h"
#include "model/settings/Cprefs.h"
#include "model/settings/Cstate.h"
#include "model/show/Cshow.h"
#include "model/show/Cshowfile.h"
#include "model/show/ShowEntries.h"
#include "surface/MainSection.h"
#include "tests/support/DispatchUntil.h"
#include "tests/support/InstalledTreesFixture.h"
#include "tests/support/TreeActions.h"
#include "tests/support/RecordingSurface.h"
#include "tests/support/SnapshotProbe.h"

namespace
{
namespace L = MainSectionLayout;

// Stands in for the section's actions: each override only records its argument, so a test reads
// back which window, tab, popup or send a click asked for, and currentChannelTab answers with the
// tab field.
struct MainSectionActions : TreeActions
{
    using TreeActions::TreeActions;
    void toggleWindow (ToolWindowId id) override { toggled.push_back (id); }
    void showChannelTab (ChannelTab::Tab shown) override { tabs.push_back (shown); }
    ChannelTab::Tab currentChannelTab() override { return tab; }
    // Only sendNodeNow fills sent, so an empty list means the section asked for no immediate send,
    // which the offline Clear Solo and refresh tests rely on.
    void sendNodeNow (Cparam& p) override { sent.push_back (&p); }
    void openChannelPresetSelect (juce::Component&, int mode, int t) override { presetPopups.push_back ({ mode, t }); }
    void openPasteSelect (juce::Component&, int channel) override { pastePopups.push_back (channel); }

    // Mixer by default; the paste and save checks set gate or fx1to4 here before clicking, which
    // steers the library scope and the popup's tab.
    ChannelTab::Tab tab = ChannelTab::mixer;
    std::vector<ToolWindowId> toggled;
    std::vector<int> tabs, pastePopups;
    // Each preset popup is kept as its mode and tab, so Save on the fx1to4 tab is recorded as the
    // pair 0 and 8.
    std::vector<std::pair<int, int>> presetPopups;
    std::vector<Cparam*> sent;
};

// Builds one section on the installed trees and hands records back to it; the connected flag goes
// to the base, and MainSectionOnline sets it to true.
class MainSectionFixture : public InstalledTreesFixture
{
protected:
    explicit MainSectionFixture (bool connected = false) : InstalledTreesFixture (connected) {}

    MainSection& section()
    {
        // Made on the first call and kept, so every later call in a test returns the same section.
        if (made == nullptr)
        {
            made = std::make_unique<MainSection> (PageContext { console, *local, actions });
            // Drops the records queued before the section existed, so later takeRecords and settle
            // calls count only what happens afterwards.
            takeRecords(); // building shows, it writes nothing
        }
        return *made;
    }

    /** Hands the posted records back, as the fan-out does, until none are left; then the
        delivery ends. Returns how many records went round. */
    int settle()
    {
        int total = 0;
        // deliver hands each queued record to the section and returns how many went; reactions may
        // post new records, so the loop repeats until a round delivers none.
        for (int n; (n = deliver ([this] (const ChangeRecord& r) { section().update (asShown (r)); })) > 0;)
        {
            total += n;
            // The section's pending reactions run before its strip controls', once per round, so
            // records they post are picked up by the next deliver.
            section().runPendingReactions();
            section().getStripControls().runPendingReactions();
        }
        // Tests compare this count; after only the busselect change, a total of 1 shows that
        // relabelling posted nothing of its own.
        return total;
    }

    /** A click as the framework delivers it. */
    static void click (juce::Button& button)
    {
        // triggerClick only posts the click to the message loop, so dispatching is needed for it
        // to run before the next check; the dispatch result is ignored here.
        button.triggerClick();
        dispatchPostedMessages();
    }

    // The compact form, bus naming, show control, window pages and scale all come from this
    // guiprefs node of the console tree.
    Clocalprefs& prefs() { return *console.guiprefs; }

    // Built on the same console and local trees the section gets, so the writes it records land
    // where the tests read them.
    MainSectionActions actions { console, *local };
    std::unique_ptr<MainSection> made;
};

class MainSectionTest : public MainSectionFixture
{
};

class MainSectionOnline : public MainSectionFixture
{
protected:
    // Passes true as the base's connected flag; the tests on this fixture cover Clear Solo
    // sending, card mode, the USB title and the status area.
    MainSectionOnline() : MainSectionFixture (true) {}
};

// Calls the layout's text helpers directly, with no section built.
TEST (MainSectionTexts, DevicesCuesAndTapeTitles)
{
    // Every code this table does not pair with a device name gives n/n, including the empty code
    // and the one-byte control and high codes.
    const std::pair<const char*, const char*> devices[] = {
        { "N1", "RX16" }, { "NA", "RX16+" }, { "N", "RX16" }, { "A7", "QB16" }, { "Ab", "QB16+" }, { "d", "RX8" },
        { "dX", "RX8+" }, { "[", "Arvix" }, { "\\", "-" }, { "", "n/n" }, { "z", "n/n" }, { "\x01", "n/n" }, { "\xff", "n/n" },
    };
    for (auto& [device, name] : devices)
        EXPECT_EQ (L::aes50DeviceName (device), name) << device;

    // Read as digits from the hundreds: 123 gives 1.2.3, 120 drops its trailing zero to 1.2, 100
    // gives 1, 5 keeps two leading zeros as 0.0.5, and 50000 gives 500.
    const std::pair<int, const char*> cues[] = { { 120, "1.2" }, { 123, "1.2.3" }, { 100, "1" }, { 5, "0.0.5" }, { 50000, "500" } };
    for (auto& [numb, text] : cues)
        EXPECT_EQ (L::cueNumberText (numb), text) << numb;

    // The title is the last path part without a .wav or .mp3 ending: a bare ending or a trailing
    // slash leaves nothing, while a.b is kept whole.
    const std::pair<const char*, const char*> paths[] = {
        { "/music/Song One.wav", "Song One" }, { "take.wav", "take" }, { "noext", "noext" }, { ".wav", "" },
        { "a.b", "a.b" }, { "", "" }, { "dir/", "" }, { "x/y/z.mp3", "z" },
    };
    for (auto& [path, title] : paths)
        EXPECT_EQ (L::tapeTitle (path), title) << path;

    // Indexes outside the tables give a dash for the card and an empty letter for the clock
    // source.
    EXPECT_STREQ (L::cardName (10), "LIVE");
    EXPECT_STREQ (L::cardName (14), "-");
    EXPECT_STREQ (L::cardName (-1), "-");
    EXPECT_STREQ (L::clockSourceLetter (2), "B");
    EXPECT_STREQ (L::clockSourceLetter (9), "");
}

TEST_F (MainSectionTest, TheCompactFormKeepsTheToolsAndTheStrip)
{
    auto& s = section();
    EXPECT_EQ (s.getWidth(), L::fullWidth);
    // The preference only posts a record; the section changes form once settle has delivered it.
    prefs().maincompact->setValue (1);
    settle();
    EXPECT_TRUE (s.isCompact());
    // The check reads the width the section asks for, not its current width.
    EXPECT_EQ (s.wantedWidth(), L::compactWidth);

    for (auto* tool : { "setup", "utility", "showControl", "meter" })
        EXPECT_TRUE (s.find (tool)->isVisible()) << tool;
    for (auto* tool : { "routing", "resize", "library", "assign", "monitor" })
        EXPECT_FALSE (s.find (tool)->isVisible()) << tool;
    EXPECT_FALSE (s.find ("recorder")->isVisible()) << "only while connected";
    // In compact form the meter tool sits at 10, 162 with a size of 36 by 36.
    EXPECT_EQ (s.find ("meter")->getBounds(), juce::Rectangle<int> (10, 162, 36, 36));
    EXPECT_TRUE (s.getMainStrip().isVisible());
    EXPECT_TRUE (s.getStripControls().isVisible());
    EXPECT_FALSE (s.getClearSolo().isVisible());
    EXPECT_FALSE (s.getSelectButton (0).isVisible());
    EXPECT_FALSE (s.getMuteGroupButton (0).isVisible());
    EXPECT_FALSE (s.getShowDisplay().isVisible());

    prefs().maincompact->setValue (0);
    settle();
    EXPECT_TRUE (s.getSelectButton (0).isVisible());
    EXPECT_TRUE (s.find ("routing")->isVisible());
    EXPECT_FALSE (s.getTalkKey (0).isVisible()) << "talkback is off";
    // The talk keys follow the console's talk enable, which the section reads only after settle.
    console.config->talk->enable->setValue (1);
    settle();
    EXPECT_TRUE (s.getTalkKey (0).isVisible());
}

// Main LR shows strip 70 at the start; buses map from strip 48, so button 2 shows strip 50, button
// 5 shows 53, and Mono shows 71.
TEST_F (MainSectionTest, TheBusSelectorChoosesTheSendsOnFaderBusAndFollowsTheSelection)
{
    auto& s = section();
    EXPECT_EQ (s.getShownStrip(), 70);
    EXPECT_TRUE (s.getSelectButton (L::selectMainLR).getToggleState());

    click (s.getSelectButton (2));
    settle();
    // busmaster holds the chosen button index, and returning to Main LR sets it to 16.
    EXPECT_EQ (local->busmaster->getValue(), 2);
    EXPECT_EQ (s.getShownStrip(), 50);
    EXPECT_TRUE (s.getSelectButton (2).getToggleState());
    EXPECT_FALSE (s.getSelectButton (L::selectMainLR).getToggleState());
    EXPECT_EQ (s.getMainStrip().getStrip(), 50);
    EXPECT_EQ (s.getStripControls().getPanFader().getParam(), console.strips[50]->mix->pan);

    // The bus already chosen returns to Main LR.
    click (s.getSelectButton (2));
    settle();
    EXPECT_EQ (local->busmaster->getValue(), 16);
    EXPECT_EQ (s.getShownStrip(), 70);

    // While the shown strip is the console's selection, the selection moves with the choice.
    console.selidx->setValue (70);
    settle();
    click (s.getSelectButton (L::selectMono));
    settle();
    EXPECT_EQ (console.selidx->getValue(), 71);
    EXPECT_EQ (s.getShownStrip(), 71);
    click (s.getSelectButton (5));
    settle();
    EXPECT_EQ (console.selidx->getValue(), 53);
}

TEST_F (MainSectionTest, TheShownBussPicturesFollowItsEqualiserAndDynamics)
{
    auto& s = section();
    auto& controls = s.getStripControls();
    auto& bus = *console.strips[50];
    // Both start off and are settled before bus 3 is shown, so the later reports are real changes
    // from off to on.
    bus.eq->on->setValueIncoming (0);
    bus.dyn->on->setValueIncoming (0);
    settle();
    click (s.getSelectButton (2));
    settle();
    ASSERT_EQ (s.getShownStrip(), 50);
    EXPECT_EQ (controls.getEqCurve().getCurveMode(), 0) << "showing the bus draws its pictures";
    EXPECT_EQ (controls.getDynGraph().getCurveColour(), juce::Colour (0xff808080));

    // The console turns the bus's equaliser and dynamics on and moves a band and the threshold.
    const float before = controls.getEqCurve().magnitudeDb (1000.0f);
    // The 1 kHz magnitude and the point at 30 are taken first, so the boost and the threshold are
    // judged as differences from these values.
    const float kneeBefore = controls.getDynGraph().pointAt (30);
    // Band 3 becomes a peaking band at 1 kHz with 9 dB of gain, so the curve at 1 kHz must rise by
    // more than 6 dB.
    bus.eq->on->setValueIncoming (1);
    bus.eq->bands[2]->type->setValueIncoming (2); // PEQ
    bus.eq->bands[2]->f->setFromFloatIncoming (1000.0f);
    bus.eq->bands[2]->g->setFromFloatIncoming (9.0f);
    bus.dyn->on->setValueIncoming (1);
    bus.dyn->thr->setFromFloatIncoming (-40.0f);
    settle();
    EXPECT_EQ (controls.getEqCurve().getCurveMode(), 1);
    EXPECT_GT (controls.getEqCurve().magnitudeDb (1000.0f), before + 6.0f) << "the band's boost shows";
    EXPECT_EQ (controls.getDynGraph().getCurveColour(), juce::Colour (0xff63a9ff));
    EXPECT_FLOAT_EQ (controls.getDynGraph().getLineThickness(), 2.2f);
    EXPECT_NE (controls.getDynGraph().pointAt (30), kneeBefore) << "the new threshold bends the curve";
    EXPECT_TRUE (controls.getEqOverlay().getToggleState());

    // Another bus's changes leave the pictures alone; nothing is written back.
    console.strips[51]->eq->on->setValueIncoming (0);
    // Strip 51 is bus 4, not the shown strip 50, so turning its equaliser and dynamics off must
    // leave both pictures as they were.
    console.strips[51]->dyn->on->setValueIncoming (0);
    settle();
    EXPECT_EQ (controls.getEqCurve().getCurveMode(), 1);
    EXPECT_EQ (controls.getDynGraph().getCurveColour(), juce::Colour (0xff63a9ff));
    EXPECT_TRUE (takeRecords().empty());
    EXPECT_TRUE (actions.sent.empty());
}

TEST_F (MainSectionTest, BusNamesRelabelTheSelectorWhileTheOptionIsOn)
{
    auto& s = section();
    // With busselect off, the buttons keep their default labels even though strip 48 has a name.
    prefs().busselect->setValue (0);
    console.strips[48]->config->name->parseText ("Drums", 5);
    settle();
    EXPECT_EQ (s.getSelectButton (0).getButtonText(), "Bus 1") << "the option is off";
    // Turning the option on relabels button 0 from strip 48's name; strip 49 has no name, so
    // button 1 keeps Bus 2.
    prefs().busselect->setValue (1);
    EXPECT_EQ (settle(), 1) << "relabelling posts nothing: no bus name goes to the console again";
    EXPECT_EQ (s.getSelectButton (0).getButtonText(), "Drums");
    EXPECT_EQ (s.getSelectButton (1).getButtonText(), "Bus 2") << "an empty name keeps the default text";
}

TEST_F (MainSectionTest, PasteLightsAfterACopyAndSaveReleasesIt)
{
    auto& s = section();
    auto& paste = *s.get<iButton> ("paste");
    click (paste);
    EXPECT_TRUE (actions.pastePopups.empty()) << "Paste does nothing until Copy lit it";

    // Copy takes the console's selected channel, 4, lights Paste and keeps 4 as the copied
    // channel.
    console.selidx->setValue (4);
    click (*s.get<iButton> ("copy"));
    EXPECT_TRUE (paste.getToggleState());
    EXPECT_EQ (s.getCopiedChannel(), 4);
    actions.tab = ChannelTab::gate;
    click (paste);
    ASSERT_EQ (actions.pastePopups.size(), 1u);
    EXPECT_EQ (actions.pastePopups[0], 4);
    EXPECT_EQ (local->lib->chanscope->getValue(), 4) << "the scope of the Gate tab";

    actions.tab = ChannelTab::fx1to4;
    // Save on the fx1to4 tab opens the preset popup with mode 0 and tab 8 and ends the copy, so
    // Paste goes dark and the copied channel returns to -1.
    click (*s.get<iButton> ("save"));
    ASSERT_EQ (actions.presetPopups.size(), 1u);
    EXPECT_EQ (actions.presetPopups[0], (std::pair<int, int> { 0, 8 }));
    EXPECT_FALSE (paste.getToggleState());
    EXPECT_EQ (s.getCopiedChannel(), -1);
    EXPECT_EQ (local->lib->chanscope->getValue(), 127) << "every section on tab 8";
}

TEST_F (MainSectionTest, AChannelPresetReadFromAFileOpensItsPasteOnce)
{
    auto& s = section();
    // A pastepreset of 1 opens the paste popup with channel -1, and the section resets the node to
    // 0.
    console.action->pastepreset->setValue (1);
    settle();
    ASSERT_EQ (actions.pastePopups.size(), 1u);
    EXPECT_EQ (actions.pastePopups[0], -1) << "the paste of a file";
    EXPECT_EQ (console.action->pastepreset->getValue(), 0) << "the request is answered";
    // The reset is itself a record; a second settle shows that handling it opens no second popup.
    settle();
    EXPECT_EQ (actions.pastePopups.size(), 1u) << "answering it opens nothing more";
    (void) s;
}

TEST_F (MainSectionTest, ClearSoloOfflineClearsTheLocalSolos)
{
    auto& s = section();
    console.stat->solosw[5]->setValue (1);
    settle();
    EXPECT_TRUE (s.getClearSolo().getToggleState());
    // Offline, the click sets every solo switch on the tree to 0 directly and sends nothing; the
    // lamp goes out only after settle.
    click (s.getClearSolo());
    for (auto* sw : console.stat->solosw)
        EXPECT_EQ (sw->getValue(), 0);
    EXPECT_TRUE (actions.sent.empty());
    settle();
    EXPECT_FALSE (s.getClearSolo().getToggleState());

    console.stat->keysolo->setValue (1);
    settle();
    EXPECT_TRUE (s.getClearSolo().getToggleState()) << "a key solo lights it too";
}

TEST_F (MainSectionOnline, ClearSoloOnlineAsksTheConsoleOnce)
{
    auto& s = section();
    console.stat->solosw[5]->setValue (1);
    settle();
    click (s.getClearSolo());
    // Online, the click sends the clearsolo action node exactly once instead of clearing the
    // switches itself.
    ASSERT_EQ (actions.sent.size(), 1u);
    EXPECT_EQ (actions.sent[0], console.action->clearsolo);
    EXPECT_EQ (console.stat->solosw[5]->getValue(), 1) << "the console clears its solos and reports them";
}

TEST_F (MainSectionTest, MuteGroupsWriteTheirGroupAndLightTheSurfaceOnlyWhileItIsOn)
{
    // Collects the surface calls as text such as showMuteGroup 4 1, so the checks count exact
    // strings.
    RecordingSurface surface;
    auto& s = section();
    // Button index 2 writes mute group index 2 at once, before any settle; the lamp follows after
    // settle.
    click (s.getMuteGroupButton (2));
    EXPECT_EQ (console.config->mute[2]->getValue(), 1);
    settle();
    EXPECT_TRUE (s.getMuteGroupButton (2).getToggleState());
    EXPECT_EQ (std::count (surface.calls.begin(), surface.calls.end(), "showMuteGroup 2 1"), 0) << "the remote is off";

    // With remoteEnable on, the console's report of group 4 reaches the surface exactly once and
    // lights its button.
    console.remoteEnable->setValue (1);
    console.config->mute[4]->setValueIncoming (1);
    settle();
    EXPECT_EQ (std::count (surface.calls.begin(), surface.calls.end(), "showMuteGroup 4 1"), 1);
    EXPECT_TRUE (s.getMuteGroupButton (4).getToggleState());
}

TEST_F (MainSectionOnline, TheCardsRecordingLightsRecordFromAModeChangeAndFromItsState)
{
    auto& s = section();
    // State 3 and card type 10, which cardName gives as LIVE, are set while show_control[1] is
    // still 0, so the USB stick stays the target and key 4 stays dark.
    console.stat->urec->state->setValueIncoming (3);
    console.stat->xcardtype->setValueIncoming (10);
    settle();
    EXPECT_FALSE (s.isCardMode()) << "the recorder target is the USB stick";
    EXPECT_FALSE (s.getTransportButton (4).getToggleState());

    // Setting show_control[1] to 1 switches the recorder to the card: key 4 lights from the card's
    // state and key 2 shows previous instead of rewind.
    prefs().show_control[1]->setValue (1);
    settle();
    EXPECT_TRUE (s.isCardMode());
    EXPECT_TRUE (s.getTransportButton (4).getToggleState());
    EXPECT_EQ (s.getTransportPicture (4), ImageNames::transportRecord) << "the card's 3 is shown as recording";
    EXPECT_EQ (s.getTransportPicture (2), ImageNames::transportPrevious) << "the card steps between markers";
    EXPECT_EQ (s.getRecorderTitle().getText(), "Recording session");

    // Key 4 follows the card's state both ways, dark at 0 and lit again at 3.
    console.stat->urec->state->setValueIncoming (0);
    settle();
    EXPECT_FALSE (s.getTransportButton (4).getToggleState());
    console.stat->urec->state->setValueIncoming (3);
    settle();
    EXPECT_TRUE (s.getTransportButton (4).getToggleState());

    // Back on the USB stick: its record pause shows the record-pause key.
    prefs().show_control[1]->setValue (0);
    // The same state 3 on the tape gives record pause rather than record, and key 2 goes back to
    // rewind.
    console.stat->tape->state->setValueIncoming (3);
    settle();
    EXPECT_EQ (s.getTransportPicture (4), ImageNames::transportRecordPause);
    EXPECT_EQ (s.getTransportPicture (2), ImageNames::transportRewind);
}

TEST_F (MainSectionOnline, TheUsbTitleIsTheFileNameWhileAStickIsMounted)
{
    auto& s = section();
    // The title shows while connected, but it stays empty until usbmounted is 1, even with a path
    // already set.
    EXPECT_TRUE (s.getRecorderTitle().isVisible());
    auto& path = *console.stat->tape->path;
    path.setStringIncoming ("/REC/Concert 2024.wav");
    settle();
    EXPECT_EQ (s.getRecorderTitle().getText(), "") << "no stick";
    console.stat->usbmounted->setValueIncoming (1);
    settle();
    EXPECT_EQ (s.getRecorderTitle().getText(), "Concert 2024");
    path.setStringIncoming ("ab");
    settle();
    EXPECT_EQ (s.getRecorderTitle().getText(), "ab") << "a short path is read within its length";
    const juce::String longName = juce::String::repeatedString ("n", 300);
    path.setStringIncoming (("/" + longName).toRawUTF8());
    settle();
    EXPECT_TRUE (longName.startsWith (s.getRecorderTitle().getText())) << "a long name is shown as far as the path holds it";
}

TEST_F (MainSectionTest, TheShowDisplayShowsTheSelectedEntryAndLightsGo)
{
    auto& s = section();
    prefs().show_control[0]->setValue (0); // the editor's own cues
    auto& show = *console.editShow;
    auto& cue = *show.showfile->cues[3];
    // Cue 3 has number 123 and name Intro, and cuecontrol[0] selects it, so the display reads
    // 1.2.3: Intro, with the number written as cueNumberText writes it.
    cue.numb->setValue (123);
    cue.name->parseText ("Intro", 5);
    local->scenes->cuecontrol[0]->pos->setValue (3);
    settle();
    EXPECT_EQ (s.getShowDisplay().getText(), "1.2.3: Intro");
    EXPECT_TRUE (s.getStepButton (3).getToggleState()) << "an entry with data that is not current";

    // Once entry 3 is current, key 3 goes dark: it lights only for a selected entry that has data
    // and is not current.
    show.current->setValue (3);
    settle();
    EXPECT_FALSE (s.getStepButton (3).getToggleState()) << "the current entry";

    // Scenes: the number and the name.
    prefs().show_control[0]->setValue (1);
    // show_control[0] set to 1 switches to scenes, selected through scenecontrol[0], and scene 7
    // shows its plain index before the name.
    show.showfile->scenes[7]->name->parseText ("Verse", 5);
    local->scenes->scenecontrol[0]->pos->setValue (7);
    settle();
    EXPECT_EQ (s.getShowDisplay().getText(), "7: Verse");
    EXPECT_FALSE (s.getStepButton (3).getToggleState()) << "a scene without data";

    // Following the console's own list while offline: nothing.
    prefs().show_control[0]->setValue (3);
    settle();
    EXPECT_EQ (s.getShowDisplay().getText(), "");
}

TEST_F (MainSectionTest, TheStepKeysStepTheShow)
{
    auto& s = section();
    prefs().show_control[0]->setValue (0);
    auto& cues = console.editShow->showfile->cues;
    // Cue 1 is marked skip, so next from cue 0 lands on cue 2, and previous from there returns to
    // cue 0.
    cues[0]->numb->setValue (100);
    cues[1]->numb->setValue (110);
    cues[1]->skip->setValue (1);
    cues[2]->numb->setValue (200);
    local->scenes->cuecontrol[0]->pos->setValue (0);
    settle();
    click (s.getStepButton (1)); // next
    EXPECT_EQ (local->scenes->cuecontrol[0]->pos->getValue(), 2) << "over the skipped cue";
    click (s.getStepButton (0)); // previous
    EXPECT_EQ (local->scenes->cuecontrol[0]->pos->getValue(), 0);
    settle();
    // Cue 0's number 100 shows as 1, and its empty name leaves nothing after the colon.
    EXPECT_EQ (s.getShowDisplay().getText(), "1: ");
}

TEST_F (MainSectionOnline, ARefreshWritesNothing)
{
    auto& s = section();
    // Both shows with a current entry, a show list followed, the console's reports of
    // everything the section shows: all shown, none written back or sent.
    console.mixerShow->current->setValueIncoming (5);
    // Both shows have different current entries, so a refresh that rewrote either one would show
    // in the checks below.
    console.editShow->current->setValueIncoming (2);
    prefs().show_control[0]->setValueIncoming (3);
    console.prefs->show_control->setValueIncoming (1);
    console.config->mute[0]->setValueIncoming (1);
    console.config->amixX->setValueIncoming (1);
    console.stat->talkA->setValueIncoming (1);
    console.stat->aes50State->setValueIncoming (1);
    console.strips[49]->config->name->setStringIncoming ("Keys");
    console.strips[70]->eq->on->setValueIncoming (1);
    // The records are fed by hand in one round instead of through settle, so any record the
    // section posts stays queued for the check below.
    for (const auto& record : takeRecords())
        s.update (asShown (record));
    s.runPendingReactions();
    s.getStripControls().runPendingReactions();
    EXPECT_TRUE (takeRecords().empty()) << "nothing was written back";
    EXPECT_TRUE (actions.sent.empty()) << "nothing was sent";
    // Both current entries keep their reported values, so showing them wrote nothing back.
    EXPECT_EQ (console.editShow->current->getValue(), 2);
    EXPECT_EQ (console.mixerShow->current->getValue(), 5);
    EXPECT_TRUE (s.getMuteGroupButton (0).getToggleState());
    EXPECT_TRUE (s.getTalkKey (0).getToggleState());
}

TEST_F (MainSectionOnline, TheStatusAreaFollowsTheConsole)
{
    auto& s = section();
    // Sized to the full width and height, so the probed points lie inside the drawn status area.
    s.setSize (L::fullWidth, L::height);
    const auto green = juce::Colour (0xff00ff00).getARGB(), red = juce::Colour (0xffff0000).getARGB();
    console.stat->aes50State->setValueIncoming (1 << 4); // clock locked, both ports fine
    settle();
    EXPECT_EQ (SnapshotProbe (s).at (13, 283), green);
    EXPECT_EQ (SnapshotProbe (s).at (79, 283), green);

    console.stat->aes50State->setValueIncoming (1 << 0); // port A error, clock not locked
    settle();
    EXPECT_EQ (SnapshotProbe (s).at (13, 283), red);
    EXPECT_EQ (SnapshotProbe (s).at (79, 283), red);
    // After the change, the two points on row 283 turn red while the point at 13, 303 stays green.
    EXPECT_EQ (SnapshotProbe (s).at (13, 303), green);
}

TEST_F (MainSectionTest, TheToolButtonsOpenTheirWindowsAndLightWhileOpen)
{
    auto& s = section();
    // The tool button opens nothing itself; it asks the actions to toggle the monitor window.
    click (*s.get<iButton> ("monitor"));
    ASSERT_EQ (actions.toggled.size(), 1u);
    EXPECT_EQ (actions.toggled[0], ToolWindowId::monitor);
    // The button lights from windows[5]'s actpage preference after settle, not from the click.
    prefs().windows[5]->actpage->setValue (1);
    settle();
    EXPECT_TRUE (s.get<iButton> ("monitor")->getToggleState());

    click (*s.get<iButton> ("recorder"));
    EXPECT_EQ (actions.toggled.size(), 1u) << "the recorder needs a console";

    // The EQ picture's switch opens the EQ tab and selects the shown strip.
    click (s.getStripControls().getEqOverlay());
    // The EQ picture's switch asks for channel tab 5, and selidx becomes 70, the Main LR strip
    // shown at the start.
    ASSERT_EQ (actions.tabs.size(), 1u);
    EXPECT_EQ (actions.tabs[0], 5);
    EXPECT_EQ (console.selidx->getValue(), 70);

    // The resize button lights at a scale of 1.35 and goes dark again at 1.0.
    prefs().guiscale->setFromFloat (1.35f);
    settle();
    EXPECT_TRUE (s.get<iButton> ("resize")->getToggleState());
    prefs().guiscale->setFromFloat (1.0f);
    settle();
    EXPECT_FALSE (s.get<iButton> ("resize")->getToggleState());
}

} // namespace
