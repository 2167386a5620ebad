// The routing window's module and pages on the program's trees: the output labels, the
// connection stars and the footnote by the console model and the XLR routing, the bank switch
// colouring the aux remaps, the AES50 devices and the card picture, the AES50 label click
// scrolling to the row's block, the user-routing pages' names and taps, the output delay in
// three units (a typed distance writes the delay, the console's delay writes nothing back),
// the loudspeaker page's rows and choices, and the module following the console's screen.
#include "controls/buttons/iButton.h"
#include "controls/images/BuiltinImages.h"
#include "controls/text/xTextbox.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchconfig.h"
#include "model/console/Cchdelay.h"
#include "model/console/Coutputs.h"
#include "model/local/Clocal.h"
#include "model/settings/Cconfig.h"
#include "model/settings/Cstate.h"
#include "model/startup/ConsoleModels.h"
#include "setup/routing/RoutDelay.h"
#include "setup/routing/RoutRouting.h"
#include "setup/routing/RoutSonexSetup.h"
#include "setup/routing/RoutUser.h"
#include "setup/routing/RoutingModule.h"
#include "tests/support/DesktopMouse.h"
#include "tests/support/DispatchUntil.h"
#include "tests/support/InstalledTreesFixture.h"

namespace
{
// Each test reads or writes the fixture's console and local trees directly and builds the routing
// module on first use. Values set with the Incoming setters stand for the console's own changes,
// and the count that settle returns tells whether anything was written back as a local edit.
class RoutingPages : public InstalledTreesFixture
{
protected:
    RoutingPages() : InstalledTreesFixture (false) {}

    /** Hands the posted records back to the module, as the fan-out does, until none are left;
        returns the local edits among them. */
    int settle (Page& page)
    {
        int edits = 0;
        // deliver hands over the records posted so far and returns how many it handed. The loop
        // repeats until a round returns zero, so records posted while earlier ones were being
        // shown are delivered as well.
        for (int n; (n = deliver ([&] (const ChangeRecord& r) {
                         // Only ChangeLocal records count, so a test can assert that a change from
                         // the console produced no write of its own.
                         edits += r.kind == ChangeLocal ? 1 : 0;
                         page.update (asShown (r));
                     })) > 0;)
            ;
        // Reactions run after delivery, first for the page and then, when the page is a tabbed
        // module, for every tab's page whether or not that tab is selected. Records these
        // reactions post are neither delivered nor counted here.
        page.runPendingReactions();
        if (auto* module = dynamic_cast<TabbedModule*> (&page))
            for (int t = 0; t < module->getTabCount(); ++t)
                module->getPage (t).runPendingReactions();
        return edits;
    }

    RoutingModule& module()
    {
        // The module is built once and settled so its pages show the trees' state. Setting routing
        // to nullptr makes the next call build a fresh one from the same trees.
        if (routing == nullptr)
        {
            routing = std::make_unique<RoutingModule> (context);
            settle (*routing);
        }
        return *routing;
    }

    template <typename P>
    P& tab (int index)
    {
        // A reference dynamic_cast throws std::bad_cast when the tab's page is not a P, so the
        // test fails instead of reading the wrong page.
        return dynamic_cast<P&> (module().getPage (index));
    }

    // Sets the strip's name as if the console had sent it.
    void rename (int strip, const char* name) { console.strips[strip]->config->name->setStringIncoming (name); }

    PageActions actions;
    // context binds actions, so actions must be declared before it. routing comes last and so is
    // destroyed first, before the context it was built with.
    PageContext context { console, *local, actions };
    std::unique_ptr<RoutingModule> routing;
};

TEST_F (RoutingPages, OutputLabelsNameTheStripsAndFollowRenames)
{
    auto& out = *console.outputs[4];
    out.src->setValueIncoming (26 + 4); // DirOut Ch 05
    rename (4, "Vocal");
    console.outputs[16]->src->setValueIncoming (0);
    console.outputs[23]->src->setValueIncoming (75);
    auto& outputs = tab<RoutRouting> (4);
    auto& aux = tab<RoutRouting> (6);
    auto& veloxa = tab<RoutRouting> (7);
    // Row labels count from 1: row 4 is output 5, named after strip 4 because its source is that
    // strip's direct out.
    EXPECT_TRUE (outputs.rowLabel (4).endsWith ("5: Vocal")) << outputs.rowLabel (4);
    EXPECT_EQ (aux.rowLabel (0), "1: Insert");
    EXPECT_EQ (aux.rowLabel (6), "AES/EBU L");
    EXPECT_EQ (veloxa.rowLabel (1), "2: Monitor R");

    // Output 22 is row 0 of tab 7, as the check below shows. Pointing it at the same direct out
    // makes that label follow strip 4's next rename too.
    console.outputs[22]->src->setValueIncoming (26 + 4);
    rename (4, "Lead");
    EXPECT_EQ (settle (module()), 0) << "a rename from the console writes nothing";
    EXPECT_EQ (veloxa.rowLabel (0), "1: Lead");
}

TEST_F (RoutingPages, UnconnectedOutputsAreStarredByTheConsoleModelAndTheXlrRouting)
{
    actions.setConsoleModel (1);
    auto& config = *console.config;
    for (int k = 0; k < 4; ++k)
        config.blocks[BlockOut1 + k]->setValueIncoming (0); // local inputs: no output reaches a connector
    auto& outputs = tab<RoutRouting> (4);
    auto& xlr = tab<RoutRouting> (3);
    EXPECT_EQ (xlr.getGrid().getRowCount(), 4);
    for (int o = 0; o < 16; ++o)
        EXPECT_TRUE (outputs.isUnconnected (o)) << o;

    // Value 20 on the first block connects outputs 1-4 only: indices 0 and 3 lose the star and
    // index 4 keeps it. A starred label puts the star before the 1-based number.
    config.blocks[BlockOut1]->setValueIncoming (20); // OUT1-4
    EXPECT_FALSE (outputs.isUnconnected (0));
    EXPECT_FALSE (outputs.isUnconnected (3));
    EXPECT_TRUE (outputs.isUnconnected (4));
    EXPECT_TRUE (outputs.rowLabel (4).startsWith ("*5: "));

    // Outputs 9-16 through user output slots 5-8 (the second half of UOUT1-8) on block 5-8.
    config.blocks[BlockOut1 + 1]->setValueIncoming (26);
    // With 169 as output 1's tap, as the user-routing test uses it, slots 4-7 get 177-180. These
    // are the taps of outputs 9-12, which are the indices 8-11 checked after.
    for (int s = 4; s < 8; ++s)
        config.outSlots[s]->setValueIncoming (169 + 8 + s - 4);
    for (int o = 8; o < 12; ++o)
        EXPECT_FALSE (outputs.isUnconnected (o)) << o;

    // A model without local outputs: no XLR rows, every output starred; a click writes nothing.
    actions.setConsoleModel (7);
    // The console name is set as well as the model, and settle lets the pages react before the row
    // count is read.
    local->setup->network->console->setStringIncoming ("KorvoCORE");
    settle (module());
    EXPECT_EQ (xlr.getGrid().getRowCount(), 0);
    for (int o = 0; o < 16; ++o)
        EXPECT_TRUE (outputs.isUnconnected (o)) << o;
    DesktopMouse mouse (xlr.getGrid());
    // Clicks at the top and at the last pixel row of the empty grid find no row to write, so
    // settle counts no local edit.
    mouse.click ({ 50, 30 });
    mouse.click ({ 50, xlr.getGrid().getHeight() - 1 });
    EXPECT_EQ (settle (module()), 0);
}

TEST_F (RoutingPages, TheBankSwitchColoursTheActiveAuxRemap)
{
    console.config->routswitch->setValueIncoming (0);
    auto& inputs = tab<RoutRouting> (0);
    settle (module());
    auto colour = [&] (const char* id) { return inputs.get<juce::ComboBox> (id)->findColour (juce::ComboBox::textColourId).getARGB(); };
    // The active remap's text is blue and the other light grey. Switching the bank to 1 swaps the
    // two colours without any write.
    EXPECT_EQ (colour ("auxRemap1"), 0xff63a9ffu);
    EXPECT_EQ (colour ("auxRemap2"), 0xffededed);
    console.config->routswitch->setValueIncoming (1);
    EXPECT_EQ (settle (module()), 0);
    EXPECT_EQ (colour ("auxRemap1"), 0xffededed);
    EXPECT_EQ (colour ("auxRemap2"), 0xff63a9ffu);
}

TEST_F (RoutingPages, ConnectedDevicesAndTheCardPictureComeFromTheConsolesState)
{
    auto& inputs = tab<RoutRouting> (0);
    auto& card = tab<RoutRouting> (2);
    // A small and a large device fill port A's three slots; a fourth small device is not drawn.
    console.stat->aes50A->setStringIncoming ("AB");
    EXPECT_EQ (inputs.devicePictures (0), juce::StringArray ({ "aes50_small_1", "aes50_large_1" }));
    console.stat->aes50A->setStringIncoming ("AAAA");
    const auto drawn = inputs.devicePictures (0);
    EXPECT_EQ (drawn.size(), 3);
    // This string of other characters draws no device on port B.
    console.stat->aes50B->setStringIncoming ("?z\x7f");
    EXPECT_TRUE (inputs.devicePictures (1).isEmpty());
    // Every picture name drawn must resolve to a built-in image, so a wrong name fails here
    // instead of drawing nothing.
    for (const auto& name : drawn)
        EXPECT_TRUE (getBuiltinImage (name.toRawUTF8()).isValid()) << name;

    console.stat->xcardtype->setValueIncoming (0);
    EXPECT_TRUE (card.cardPicture().isEmpty());
    // Card type 0 has no picture, and each type from 1 to 13 must name a built-in image. The name
    // need not carry the type's number, as type 10's xcard_12 shows.
    for (int type = 1; type <= 13; ++type)
    {
        console.stat->xcardtype->setValueIncoming (type);
        EXPECT_TRUE (getBuiltinImage (card.cardPicture().toRawUTF8()).isValid()) << type;
    }
    console.stat->xcardtype->setValueIncoming (10);
    EXPECT_EQ (card.cardPicture(), "xcard_12");
}

TEST_F (RoutingPages, AnAes50LabelClickBringsTheRowsBlockIntoView)
{
    auto& aes = tab<RoutRouting> (1);
    // The page gets its real size so the viewport's visible width is narrower than the grid and
    // the view can scroll.
    aes.setBounds (0, 0, routingPageWidth, routingPageHeight);
    console.config->blocks[BlockAes50B1]->setValueIncoming (35);
    console.config->blocks[BlockAes50A1]->setValueIncoming (0);
    DesktopMouse mouse (aes);
    // With rows 21 pixels tall from y 52, y = 52 + 126 + 20 = 198 is the last pixel of row 6. The
    // click scrolls the view as far right as it goes, the grid's width less the visible width.
    mouse.click ({ 50, 52 + 21 * 6 + 20 }); // the bottom of row 6's label: still row 6
    EXPECT_GT (aes.getViewport().getViewPositionX(), 0);
    EXPECT_EQ (aes.getViewport().getViewPositionX(), aes.getGrid().getWidth() - aes.getViewport().getMaximumVisibleWidth());
    // y = 57 lies in row 0, and that click brings the view back to the left edge.
    mouse.click ({ 50, 52 + 5 });
    EXPECT_EQ (aes.getViewport().getViewPositionX(), 0);
}

TEST_F (RoutingPages, UserRoutingNamesTheSourcesAndTapsOfTheBlockShown)
{
    auto& userOut = tab<RoutUser> (10);
    auto& config = *console.config;
    // Offset 1 on the user-output page starts the shown block at slot index 8, the ninth slot.
    local->routing->userxoffs[3]->setValue (1); // slots 9-16
    config.outSlots[8]->setValueIncoming (0);
    // 169 is output 1's tap, so slot index 9 takes its source and tap names from output 1's src 4
    // and pos 7.
    config.outSlots[9]->setValueIncoming (169); // output 1's tap
    console.outputs[0]->src->setValueIncoming (4);
    console.outputs[0]->pos->setValueIncoming (7);
    settle (module());
    EXPECT_EQ (userOut.firstShownSlot(), 8);
    EXPECT_EQ (userOut.shownSourceName (0), "");
    EXPECT_EQ (userOut.shownSourceName (1), "MixBus 01");
    EXPECT_EQ (userOut.shownTapName (1), "PreFdr +M");

    // A click in the detail grid writes the slot of the block shown.
    local->routing->userxoffs[2]->setValue (20); // sources 161-168
    {
        // Scoped so the mouse, made for the detail grid, ends before the module holding that grid
        // is destroyed below.
        DesktopMouse mouse (userOut.getDetail());
        mouse.click (userOut.getDetail().cellCentre (8, 3));
        EXPECT_EQ (config.outSlots[8 + 3]->getValue(), 168);
    }

    // A rebuilt module shows the block last chosen.
    routing = nullptr;
    // The offset lives in the local tree, so the rebuilt module shows slot index 8 first again.
    EXPECT_EQ (tab<RoutUser> (10).firstShownSlot(), 8);
}

TEST_F (RoutingPages, TheOutputDelayShowsOneIndexInThreeUnitsAndOnlyTypedValuesWrite)
{
    auto& page = tab<RoutDelay> (5);
    auto& time = *console.outputs[2]->delay->time;
    auto& on = *console.outputs[2]->delay->on;
    auto* metres = page.get<xTextbox> (RoutDelay::idOf ("metres", 2).toStdString());
    auto* feet = page.get<xTextbox> (RoutDelay::idOf ("feet", 2).toStdString());
    auto* ms = page.get<xTextbox> (RoutDelay::idOf ("time", 2).toStdString());
    ASSERT_TRUE (metres != nullptr && feet != nullptr && ms != nullptr);
    // The metre and feet values in the local tree are summed now and compared at the end, to show
    // the console's delay leaves them as they were.
    const int mirrorsBefore = local->outputdelay_mt[2]->getValue() + local->outputdelay_ft[2]->getValue();

    metres->setText ("34.3", true);
    metres->commitText();
    // The figures fit a step of 0.1 ms from 0.3 ms: index 997 is 0.3 + 99.7 = 100.0 ms. That is
    // the time sound takes over 34.3 m at 343 m/s, and the same distance is about 112.5 ft.
    EXPECT_EQ (time.getValue(), 997) << "34.3 m: 100.0 ms";
    settle (module());
    EXPECT_TRUE (ms->getText().startsWith ("100.0")) << ms->getText();
    EXPECT_TRUE (feet->getText().startsWith ("112.")) << feet->getText();
    metres->setText ("500", true);
    metres->commitText();
    // 500 m is past the range, so the index stops at 4997, or 500 ms. At 343 m/s that is the 171.5
    // m named in the message.
    EXPECT_EQ (time.getValue(), 4997) << "beyond 171.5 m: the longest delay";
    settle (module());

    time.setValueIncoming (0);
    on.setValueIncoming (1);
    EXPECT_EQ (settle (module()), 0) << "the console's delay and switch are shown, never written back";
    // Index 0 shows as about 0.10 m, the shortest delay's distance.
    EXPECT_TRUE (metres->getText().startsWith ("0.10")) << metres->getText();
    EXPECT_TRUE (page.get<iButton> (RoutDelay::idOf ("on", 2).toStdString())->getToggleState());
    EXPECT_EQ (local->outputdelay_mt[2]->getValue() + local->outputdelay_ft[2]->getValue(), mirrorsBefore);
}

TEST_F (RoutingPages, TheLoudspeakerPageListsTheOutputsAndOffersTheTypesModels)
{
    auto& page = tab<RoutSonexSetup> (8);
    // Row 3 of this page is output 22 + 3 = 25.
    auto& speaker = *console.outputs[22 + 3]->speaker;
    speaker.speaker->setValueIncoming (0);
    speaker.group->setValueIncoming (1);
    console.outputs[22 + 3]->src->setValueIncoming (4);
    console.outputs[22 + 3]->pos->setValueIncoming (7);
    settle (module());
    // With speaker 0 the group column holds a single space even though group is 1.
    EXPECT_EQ (page.cellText (3, 2), " ") << "no loudspeaker: no group";
    EXPECT_EQ (page.cellText (3, 4), "MixBus 01");
    EXPECT_EQ (page.cellText (3, 5), "Pre Fdr + Mute");

    page.selectRow (3);
    EXPECT_EQ (page.getTypeCombo().getBinding().getParam(), speaker.speaker);
    // A juce::ComboBox item ID of 0 means no selection, so IDs here are one above the values and
    // ID 3 writes 2.
    page.getTypeCombo().setSelectedId (3); // Sonex10: a user's choice
    ASSERT_TRUE (dispatchMessagesUntil ([&] { return speaker.speaker->getValue() == 2; }, patientWaitMs));
    settle (module());
    auto& models = page.getModelCombo();
    // Once the type is chosen, the model list holds that type's five models and the group column
    // shows A for group 1.
    ASSERT_EQ (models.getNumItems(), 5);
    EXPECT_EQ (models.getItemText (1), "F10+");
    EXPECT_EQ (models.getItemText (4), "Ondrel10-DP");
    EXPECT_EQ (page.cellText (3, 2), "A");

    // A model beyond the type's list, from the console, selects nothing and writes nothing.
    speaker.model->setValueIncoming (7);
    EXPECT_EQ (settle (module()), 0);
    EXPECT_EQ (models.getSelectedId(), 0);
    EXPECT_EQ (speaker.model->getValue(), 7);
}

TEST_F (RoutingPages, TheModuleFollowsTheConsolesRoutingScreenAndResetsTheDefaultTap)
{
    auto& m = module();
    auto& page = *console.stat->pages[ScreenRoute];
    // Each pair is a console screen page and the tab it opens. The mapping is no fixed offset:
    // page 2 opens tab 1 and page 8 opens tab 9.
    const std::pair<int, int> screens[] = { { 2, 1 }, { 0, 0 }, { 3, 2 }, { 8, 9 }, { 4, 3 }, { 7, 7 } };
    for (const auto& [screenPage, tab] : screens)
    {
        page.setValueIncoming (screenPage);
        settle (m);
        // The current tab is read only after posted messages are dispatched.
        ASSERT_TRUE (dispatchPostedMessages());
        EXPECT_EQ (m.getCurrentTab(), tab) << "console page " << screenPage;
    }
    // Selecting the outputs tab, tab 4, resets the default tap to 0 from the 5 it held.
    local->routing->routtapsel->setValue (5);
    m.selectTab (4);
    ASSERT_TRUE (dispatchPostedMessages());
    EXPECT_EQ (local->routing->routtapsel->getValue(), 0);
    // A console page with no tab, 9 here, and a negative page both give -1.
    EXPECT_EQ (RoutingModule::tabOfConsolePage (9), -1);
    EXPECT_EQ (RoutingModule::tabOfConsolePage (-1), -1);
}

// Each tab as the window shows it, with a console's worth of routing: the page paints its
// panel where its grid or table sits, and with ZENTA_SNAPSHOT_DIR set the module's picture on
// each tab is kept for a look by eye.
TEST_F (RoutingPages, EachTabPaintsItsPageInTheModule)
{
    actions.setConsoleModel (1);
    auto& config = *console.config;
    config.blocks[BlockOut1]->setValueIncoming (20);
    config.blocks[BlockOut1 + 1]->setValueIncoming (20);
    console.stat->aes50A->setStringIncoming ("AB");
    console.stat->aes50B->setStringIncoming ("C");
    console.stat->xcardtype->setValueIncoming (4);
    for (int o = 0; o < 16; ++o)
    {
        // The first two outputs take sources 1 and 2 and the rest direct outs 26 + o. The other
        // columns cycle with o, so each tab has varied rows to paint.
        console.outputs[o]->src->setValueIncoming (o < 2 ? 1 + o : 26 + o);
        console.outputs[o]->pos->setValueIncoming (o % 9);
        console.outputs[o]->delay->time->setValueIncoming (o * 300);
        console.outputs[o]->delay->on->setValueIncoming (o % 3 == 0 ? 1 : 0);
        console.outputs[22 + o]->src->setValueIncoming (4 + o);
        console.outputs[22 + o]->speaker->speaker->setValueIncoming (o % 7);
        console.outputs[22 + o]->speaker->group->setValueIncoming (o % 3);
        console.outputs[22 + o]->speaker->eq->setValueIncoming (o % 5);
        console.outputs[22 + o]->speaker->model->setValueIncoming (o % 3);
    }
    console.outputs[3]->invert->setValueIncoming (1);
    for (int s = 0; s < 32; ++s)
        config.inSlots[s]->setValueIncoming (s * 5 % 169);
    for (int s = 0; s < 48; ++s)
        config.outSlots[s]->setValueIncoming (s * 4 % 209);
    rename (0, "Kick");
    rename (1, "Snare");
    auto& m = module();
    // The module gets its full size so each page's snapshot covers its real layout.
    m.setBounds (0, 0, RoutingModule::width, RoutingModule::height);
    // Row 3 is selected so the loudspeaker page shows its choices in the picture.
    dynamic_cast<RoutSonexSetup&> (m.getPage (8)).selectRow (3);
    const auto folder = juce::SystemStats::getEnvironmentVariable ("ZENTA_SNAPSHOT_DIR", {});
    for (int t = 0; t < RoutingModule::tabCount; ++t)
    {
        m.selectTab (t);
        settle (m);
        ASSERT_TRUE (dispatchPostedMessages());
        auto& page = m.getPage (t);
        ASSERT_TRUE (page.isVisible()) << t;
        const auto image = page.createComponentSnapshot (page.getLocalBounds());
        // Tab 8 is checked inside its table at (16, 66) and every other tab at (8, 8). Each point
        // must read the panel colour 0xff111111.
        const auto panel = t == 8 ? juce::Point<int> (16, 66) : juce::Point<int> (8, 8); // the loudspeakers' table
        EXPECT_EQ (image.getPixelAt (panel.x, panel.y).getARGB(), 0xff111111u) << "tab " << t << ": the page's panel";
        if (folder.isNotEmpty())
        {
            juce::FileOutputStream out (juce::File (folder).getChildFile ("routing_tab_" + juce::String (t) + ".png"));
            // juce::FileOutputStream opens an existing file at its end. Moving to 0 and truncating
            // replaces a picture from an earlier run instead of appending to it.
            out.setPosition (0);
            out.truncate();
            // The picture written is of the whole module, not only the page checked above.
            juce::PNGImageFormat().writeImageToStream (m.createComponentSnapshot (m.getLocalBounds()), out);
        }
    }
}

} // namespace
