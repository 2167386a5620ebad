// The setup module and its pages on the program's trees: the console's setup screen page picks
// the tab (also while closed, and the pages hear nothing of it), Shift with the arrows steps
// through the tabs, the MIDI page lists the devices by name, keeps a stored device that is
// absent and tries a device that failed again when it is chosen, the preamp page shows its
// block's head amplifiers, the card page shows only its card's settings, a card format from it
// or the SD recorder page ends when cancelled or at its timeout, and each tab as drawn
// (ZENTA_SNAPSHOT_DIR keeps the pictures).
#include "controls/buttons/rButton.h"
#include "controls/buttons/xButton.h"
#include "link/midi/MidiSurface.h"
#include "model/console/Cheadamp.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/local/LocalPageNodes.h"
#include "model/local/LocalSetupNodes.h"
#include "model/settings/Cprefs.h"
#include "model/settings/Cstate.h"
#include "model/console/Curechelper.h"
#include "controls/pages/CardFormat.h"
#include "meters/KvliveControl.h"
#include "platform/Clock.h"
#include "setup/CardSetup.h"
#include "setup/GuiScaleSelect.h"
#include "setup/MidiSetup.h"
#include "setup/MixerSetup.h"
#include "setup/PreampSetup.h"
#include "setup/SetupModule.h"
#include "setup/SetupTables.h"

#include <algorithm>
#include "tests/link/midi/RecordingMidiPorts.h"
#include "tests/support/AnsweringDialogs.h"
#include "tests/support/DispatchUntil.h"
#include "tests/support/InstalledTreesFixture.h"

#include <atomic>

namespace
{
/** The program's actions with a control surface on recorded MIDI ports. */
struct SurfaceActions : PageActions
{
    SurfaceActions()
    {
        auto recording = std::make_unique<RecordingMidiPorts>();
        ports = recording.get();
        surface = std::make_unique<MidiSurface> (std::move (recording), [] (std::function<void()> call) { call(); });
    }
    MidiSurface* getMidiSurface() override { return surface.get(); }
    void followRemoteSetting() override
    {
        if (gConsoleRoot != nullptr)
            surface->applyRemoteSetting (*gConsoleRoot);
    }
    void sendNodeNow (Cparam& param) override { sent.push_back (param.getName()); }

    RecordingMidiPorts* ports = nullptr;
    std::unique_ptr<MidiSurface> surface;
    std::vector<std::string> sent;
};

/** A clock a minute further on at each reading: a window that waits for minutes ends in ticks. */
struct HurriedClock
{
    static inline std::atomic<uint32_t> now { 0 };
    static uint32_t read() { return now += 60 * 1000; }
    HurriedClock()
    {
        now = platform::millisecondCounter();
        platform::clockSeam.install (read);
    }
    ~HurriedClock() { platform::clockSeam.release (read); }
};

class SetupPages : public InstalledTreesFixture
{
protected:
    SetupPages() : InstalledTreesFixture (false) {}

    SurfaceActions actions;
    PageContext context { console, *local, actions };
    AnsweringDialogs dialogs;
    InstalledSeam<FileDialogSteps>::Installer installed { fileDialogStepsSeam, dialogs };

    void saveSnapshot (juce::Component& component, const juce::String& name)
    {
        const auto folder = juce::SystemStats::getEnvironmentVariable ("ZENTA_SNAPSHOT_DIR", {});
        if (folder.isEmpty())
            return;
        const auto image = component.createComponentSnapshot (component.getLocalBounds());
        const auto file = juce::File (folder).getChildFile (name + ".png");
        file.deleteFile();
        juce::FileOutputStream out (file);
        juce::PNGImageFormat().writeImageToStream (image, out);
    }
};

TEST_F (SetupPages, TheConsolesSetupScreenPicksTheTab)
{
    SetupModule module (context, nullptr);
    EXPECT_EQ (module.getTabCount(), 6);
    EXPECT_EQ (module.getCurrentTab(), SetupModule::connectionTab);

    auto* page = console.stat->pages[ScreenSetup];
    // GLOB, CONF, REMOTE, NETW, NAMES, PREAMPS, CARD
    const int expected[] = { 1, 1, 3, 0, 2, 4, 5 };
    for (int value = 0; value < 7; ++value)
    {
        page->setValue (value);
        deliver ([&] (const ChangeRecord& r) { module.update (r); });
        EXPECT_EQ (module.getCurrentTab(), expected[value]) << value;
    }
    EXPECT_EQ (SetupModule::tabOfScreenPage (7), -1);

    // Shift with the arrows steps, and is taken at either end without moving.
    module.selectTab (0);
    const juce::KeyPress left (juce::KeyPress::leftKey, juce::ModifierKeys::shiftModifier, 0);
    const juce::KeyPress right (juce::KeyPress::rightKey, juce::ModifierKeys::shiftModifier, 0);
    EXPECT_TRUE (module.keyPressed (left));
    EXPECT_EQ (module.getCurrentTab(), 0);
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE (module.keyPressed (right));
    EXPECT_EQ (module.getCurrentTab(), 5);
    EXPECT_FALSE (module.keyPressed (juce::KeyPress (juce::KeyPress::leftKey))) << "the plain arrows are not taken";
}

// Devices are listed by name; a device without a name gets no item, so the item chosen is read
// back by its own name, never by its place in the system's list.
TEST_F (SetupPages, TheMidiPageListsTheDevicesAndKeepsAnAbsentOne)
{
    actions.ports->devices = { "", "Surface A", "Surface B" };
    auto& prefs = *console.guiprefs;
    prefs.midiin->parseText ("Gone", 4);
    prefs.midiout->parseText ("Surface B", 9);
    MidiSetup page (context);

    auto& input = page.getInputCombo();
    ASSERT_EQ (input.getNumItems(), 2);
    EXPECT_EQ (input.getItemText (0), "Surface A");
    EXPECT_EQ (input.getItemText (1), "Surface B");
    EXPECT_EQ (input.getSelectedId(), 0) << "the stored input is absent";
    EXPECT_EQ (input.getTextWhenNothingSelected(), "select...");
    EXPECT_EQ (juce::String (prefs.midiin->textCopy()), "Gone") << "kept for when it comes back";
    EXPECT_EQ (page.getOutputCombo().getText(), "Surface B");

    console.remoteEnable->setValue (1);
    input.setSelectedId (2, juce::sendNotificationSync);
    EXPECT_EQ (juce::String (prefs.midiin->textCopy()), "Surface B");
    EXPECT_EQ (console.remoteEnable->getValue(), 0) << "a new device switches the surface off";

    // A user bank of 20 strips leaves the surface 12 steps; "All" 72.
    prefs.banks[6]->count->setValue (20);
    prefs.midibank->setValue (1);
    deliver ([&] (const ChangeRecord& r) { page.update (r); });
    page.runPendingReactions();
    EXPECT_EQ (local->midi->channel->getMaxValue(), 12);
    prefs.midibank->setValue (0);
    deliver ([&] (const ChangeRecord& r) { page.update (r); });
    page.runPendingReactions();
    EXPECT_EQ (local->midi->channel->getMaxValue(), 72);
}

// A device that would not open (another program holds it) is not shown chosen, so choosing it
// again, once free, is a choice the page acts on: it opens it, stored name unchanged or not.
TEST_F (SetupPages, ChoosingAMidiDeviceThatFailedToOpenTriesItAgain)
{
    auto& ports = *actions.ports;
    ports.devices = { "Surface A", "Surface B" };
    ports.busy = { "Surface B" };
    auto& prefs = *console.guiprefs;
    prefs.midiin->parseText ("Surface B", 9);
    MidiSetup page (context);
    auto& input = page.getInputCombo();
    EXPECT_EQ (input.getSelectedId(), 0) << "the stored device did not open";
    EXPECT_EQ (juce::String (prefs.midiin->textCopy()), "Surface B");

    const struct
    {
        int item;
        bool busy;
        const char* open;
    } choices[] = { { 2, false, "Surface B" }, { 1, true, "" }, { 1, false, "Surface A" } };
    for (const auto& c : choices)
    {
        ports.busy = c.busy ? juce::StringArray { "Surface A", "Surface B" } : juce::StringArray();
        input.setSelectedId (c.item, juce::sendNotificationSync);
        EXPECT_EQ (ports.input, c.open) << c.item;
        EXPECT_EQ (input.getSelectedId(), c.busy ? 0 : c.item) << c.item;
        EXPECT_EQ (juce::String (prefs.midiin->textCopy()), input.getItemText (c.item - 1)) << c.item;
    }
}

TEST_F (SetupPages, ThePreampPageShowsItsBlock)
{
    PreampSetup page (context);
    EXPECT_EQ (page.getFirstHeadamp(), 0);
    local->setup->preampblock->setValue (10); // "AES50 B1-8"
    deliver ([&] (const ChangeRecord& r) { page.update (r); });
    page.runPendingReactions();
    EXPECT_EQ (page.getFirstHeadamp(), 80);
    EXPECT_EQ (PreampSetup::shownNumber (80, 0), 1);
    EXPECT_EQ (PreampSetup::shownNumber (80, 7), 8);
    EXPECT_EQ (PreampSetup::shownNumber (40, 0), 9);
    EXPECT_EQ (page.getGainFader (3).getBinding().getParam(), console.headamps[83]->gain);
    EXPECT_EQ (page.getPhantomButton (0).getBinding().getParam(), console.headamps[80]->phantom);

    EXPECT_EQ (PreampSetup::blockLabels (7)[2], "[Local 17-24]");
    EXPECT_EQ (PreampSetup::blockLabels (7)[1], "Local 9-16");
    EXPECT_EQ (PreampSetup::blockLabels (3)[0], "[Local 1-8]");
    EXPECT_EQ (PreampSetup::blockLabels (0)[3], "Local 25-32");
}

TEST_F (SetupPages, TheCardPageShowsOnlyItsCardsSettings)
{
    CardSetup page (context);
    struct Case
    {
        int type;
        std::vector<const char*> shown;
    };
    const Case cases[] = {
        { 0, {} },
        { 1, { "ufifc", "ufmode" } },
        { 2, { "usbmode" } },
        { 4, { "adatwc", "adatsync" } },
        { 9, { "madimode", "madifibre", "madicoax", "madiin", "madiout" } },
        { 12, { "usbmode", "playback", "routing", "sdsel" } },
        { 13, {} },
    };
    const char* const all[] = { "ufifc", "ufmode", "usbmode", "adatwc", "adatsync", "madimode", "madifibre",
                                "madicoax", "madiin", "madiout", "playback", "routing", "sdsel" };
    for (const auto& c : cases)
    {
        console.stat->xcardtype->setValue (c.type);
        deliver ([&] (const ChangeRecord& r) { page.update (r); });
        page.runPendingReactions();
        for (const char* id : all)
            EXPECT_EQ (page.isRowShown (id), std::find (c.shown.begin(), c.shown.end(), std::string_view (id)) != c.shown.end())
                << c.type << " " << id;
        EXPECT_EQ (page.getFormatButton().isVisible(), c.type == 12) << c.type;
    }
    // The recording card shows its USB box under "USB-Interface".
    console.stat->xcardtype->setValue (12);
    deliver ([&] (const ChangeRecord& r) { page.update (r); });
    page.runPendingReactions();
    EXPECT_EQ (page.find ("usbmode")->getBounds(), juce::Rectangle<int> (240, 264, 136, 24));
    console.stat->xcardtype->setValue (2);
    deliver ([&] (const ChangeRecord& r) { page.update (r); });
    page.runPendingReactions();
    EXPECT_EQ (page.find ("usbmode")->getBounds(), juce::Rectangle<int> (146, 152, 136, 24));

    // A track count is refused while recording; otherwise set and sent.
    console.stat->xcardtype->setValue (10);
    deliver ([&] (const ChangeRecord& r) { page.update (r); });
    page.runPendingReactions();
    console.stat->urec->state->setValue (3);
    page.getTrackCountButtons().getButton (2)->triggerClick();
    ASSERT_TRUE (dispatchPostedMessages());
    EXPECT_EQ (console.prefs->card->URECtracks->getValue(), 0);
    EXPECT_TRUE (dialogs.asked.contains ("warning|SD-Card in use!|Please stop recorder first..."));
    console.stat->urec->state->setValue (0);
    page.getTrackCountButtons().getButton (2)->triggerClick();
    ASSERT_TRUE (dispatchPostedMessages());
    EXPECT_EQ (console.prefs->card->URECtracks->getValue(), 2);
    EXPECT_EQ (actions.sent.back(), "URECtracks");
}

// Each tab as the user sees it in the window's content size.
TEST_F (SetupPages, EachTabAsDrawn)
{
    SetupModule module (context, nullptr);
    module.setSize (SetupTables::moduleWidth, SetupTables::moduleHeight);
    console.stat->xcardtype->setValue (10);
    console.urec->sd1state->setValue (1);
    console.urec->sd1info->parseText ("32GB free", 9);
    deliver ([&] (const ChangeRecord& r) { module.update (r); });
    for (int tab = 0; tab < module.getTabCount(); ++tab)
        module.getPage (tab).runPendingReactions();
    const char* const names[] = { "setup_connection", "setup_mixer", "setup_gui", "setup_midi", "setup_preamps", "setup_card" };
    for (int tab = 1; tab < module.getTabCount(); ++tab)
    {
        module.selectTab (tab);
        auto& page = module.getPage (tab);
        EXPECT_EQ (page.getWidth(), SetupTables::pageWidth) << tab;
        EXPECT_EQ (page.getHeight(), SetupTables::pageHeight) << tab;
        const auto image = module.createComponentSnapshot (module.getLocalBounds());
        // The dark panel every page has behind its console-side controls.
        const auto inModule = module.getLocalPoint (&page, juce::Point<int> (240, SetupTables::pageHeight - 8));
        EXPECT_EQ (image.getPixelAt (inModule.x, inModule.y).getARGB(), SetupTables::panelColour) << tab;
        saveSnapshot (module, names[tab]);
    }
}

// An empty choice box says what to do in its own light text, dimmed, on its dark ground:
// "Initialize..." on the mixer page, "select..." for a MIDI device not chosen.
TEST_F (SetupPages, EmptyChoiceBoxesSayWhatToDoLegibly)
{
    actions.ports->devices = { "", "Surface A" };
    console.guiprefs->midiin->parseText ("", 0);
    console.guiprefs->midiout->parseText ("", 0);
    MixerSetup mixer (context);
    MidiSetup midi (context);
    mixer.setSize (SetupTables::pageWidth, SetupTables::pageHeight);
    midi.setSize (SetupTables::pageWidth, SetupTables::pageHeight);
    struct Case
    {
        const char* name;
        juce::ComboBox& box;
        const char* prompt;
    };
    const Case cases[] = {
        { "mixer's Initialize", mixer.getInitialiseCombo(), "Initialize..." },
        { "MIDI input", midi.getInputCombo(), "select..." },
        { "MIDI output", midi.getOutputCombo(), "select..." },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        ASSERT_EQ (c.box.getSelectedId(), 0);
        ASSERT_EQ (c.box.getTextWhenNothingSelected(), c.prompt);
        ASSERT_TRUE (c.box.isVisible());
        const auto image = c.box.createComponentSnapshot (c.box.getLocalBounds());
        // The prompt's part of the box, left of the arrow and inside the outline.
        const auto ground = c.box.findColour (juce::ComboBox::backgroundColourId);
        float brightest = 0.0f;
        for (int y = 3; y < image.getHeight() - 3; ++y)
            for (int x = 3; x < image.getWidth() / 2; ++x)
                brightest = std::max (brightest, image.getPixelAt (x, y).getBrightness());
        EXPECT_GT (brightest, ground.getBrightness() + 0.35f) << "the prompt stands out from the box's ground";
    }
}

// The scale pop-up: a fixed scale is set (the same one again is posted again, so the window
// applies it anew) and the window returns to the design size; the fit buttons set the scale
// that fits the main content's width or height, never below half.
TEST_F (SetupPages, TheScalePopupSetsTheScale)
{
    auto& scale = *console.guiprefs->guiscale;
    juce::Component owner;
    owner.setSize (1758, 500);
    int designSizes = 0;
    GuiScaleSelect popup (*console.guiprefs, owner, [&] { ++designSizes; });
    popup.setSize (GuiScaleSelect::width, GuiScaleSelect::height);
    EXPECT_EQ (popup.getFitHeightButton().getBounds(), juce::Rectangle<int> (2, 170, 68, 32));

    scale.setFromFloat (1.0f);
    takeRecords();
    popup.getScaleButton (0).triggerClick();
    ASSERT_TRUE (dispatchPostedMessages());
    auto records = takeRecords();
    EXPECT_TRUE (std::any_of (records.begin(), records.end(), [&] (const ChangeRecord& r) { return r.pointer == &scale; }))
        << "the same scale is posted again";
    EXPECT_EQ (designSizes, 1);
    popup.getScaleButton (3).triggerClick();
    ASSERT_TRUE (dispatchPostedMessages());
    EXPECT_NEAR (scale.toFloat(), 2.0f, 1e-3f);
    EXPECT_EQ (designSizes, 2);

    popup.getFitWidthButton().triggerClick();
    ASSERT_TRUE (dispatchPostedMessages());
    EXPECT_NEAR (scale.toFloat(), 1.5f, 1e-3f) << "1758 wide on a desktop scale of 1";
    EXPECT_EQ (designSizes, 2) << "fitting leaves the window as it is";
    popup.getFitHeightButton().triggerClick();
    ASSERT_TRUE (dispatchPostedMessages());
    EXPECT_NEAR (scale.toFloat(), 500.0f / 712.0f, 1e-3f);

    struct Case
    {
        float pixels;
        bool byWidth;
        float scale;
    };
    for (const auto& c : { Case { 500, true, 0.5f }, Case { 577, true, 0.5f }, Case { 578, true, 578.0f / 1172.0f },
                           Case { 356, false, 0.5f }, Case { 357, false, 357.0f / 712.0f }, Case { 2344, true, 2.0f } })
        EXPECT_NEAR (GuiScaleSelect::fitScale (c.pixels, c.byWidth), c.scale, 1e-5f) << c.pixels;
}

// Formatting a recording card from either page that offers it: the question about the selected
// card, the command, and the progress window, which ends when the user cancels it or, with the
// card erasing on and on, at its timeout.
TEST_F (SetupPages, TheCardFormatOfEitherPageEndsWhenCancelledOrAtItsTimeout)
{
    console.urec->sd1info->parseText ("064GB SDXC", 10);
    KvliveControl recorder (context);
    CardSetup setup (context);
    const struct
    {
        const char* page;
        CardFormat& format;
    } pages[] = { { "recorder", recorder.getFormat() }, { "setup", setup.getFormat() } };

    for (const auto& p : pages)
        for (const bool cancel : { true, false })
        {
            SCOPED_TRACE (juce::String (p.page) + (cancel ? " cancelled" : " timed out"));
            console.urec->sd1state->setValue (1);
            dialogs.asked.clear();
            actions.sent.clear();
            EXPECT_EQ (p.format.buttonText(), "Erase");
            p.format.start();
            EXPECT_EQ (dialogs.asked.joinIntoString (", "), "question|Erase SD-1?|All data will be deleted!|Erase/Cancel");
            EXPECT_EQ (actions.sent, (std::vector<std::string> { "formatcard" }));
            ASSERT_TRUE (p.format.isRunning());
            console.urec->sd1state->setValue (3); // erasing, and never done

            if (cancel)
            {
                saveSnapshot (*p.format.getProgressWindow(), "card_format_progress");
                p.format.getProgressWindow()->triggerButtonClick ("Cancel");
                EXPECT_TRUE (dispatchMessagesUntil ([&] { return ! p.format.isRunning(); }, 30000));
            }
            else
            {
                HurriedClock clock;
                EXPECT_TRUE (dispatchMessagesUntil ([&] { return ! p.format.isRunning(); }, 30000));
            }
            EXPECT_EQ (p.format.getProgressWindow(), nullptr);
        }
}

} // namespace
