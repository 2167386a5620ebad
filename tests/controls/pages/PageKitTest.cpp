// The page kit on the program's trees: a table page binds its rows to the target strip and hides
// what the strip lacks, a refresh shows quietly and writes nothing, only a click writes, the
// reactions a delivery touches run once at its end, a row of flags writes the mask as it is at
// the click, a button row runs the page's action, a row may bind what the page chooses, the
// compact layout moves rows, a combo of the page's items selects by value, a group key writes its
// number or clears the choice, a held key repeats
// on the page's tick, a component row places the page's own component (and a component that is
// no page its parts), a request is taken once
// and cleared, a question answered after its page went calls nothing, a press key writes (or
// hands the page) its press and its release, a bound kind with no parameter is the page's
// own display, and the painted rows take the page's text and condition beside a place row that
// is a second place for a control.
#include "controls/buttons/MaskBitButton.h"
#include "controls/buttons/xButton.h"
#include "controls/dialogs/QuestionBoxes.h"
#include "controls/images/ImageNames.h"
#include "controls/images/RecorderImageNames.h"
#include "controls/pages/RowPlacement.h"
#include "controls/pages/TablePage.h"
#include "controls/sliders/xFader.h"
#include "controls/text/xCombobox.h"
#include "controls/text/xTextbox.h"
#include "model/console/Caction.h"
#include "model/console/Cchannel.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/settings/Cstate.h"
#include "tests/support/AnsweringDialogs.h"
#include "tests/support/DesktopMouse.h"
#include "tests/support/DispatchUntil.h"
#include "tests/support/InstalledTreesFixture.h"

namespace
{
using K = ControlKind;

// A few rows of a gate-like page: strip paths, a console path, painted rows.
const ControlRow gateRows[] = {
    { K::textSwitch, "on", "Active", { 100, 30, 78, 26 }, "gate/on" },
    { K::fader, "thr", nullptr, { 208, 160, 32, 114 }, "gate/thr" },
    { K::valueText, "thrText", nullptr, { 208, 144, 62, 17 }, "gate/thr" },
    { K::textSwitch, "solo", "Solo", { 620, 198, 43, 24 }, "/-stat/keysolo", { .colour = 0xfffed641 } },
    { K::caption, "gain", "Gain", { 256, 10, 116, 18 }, "gate", { .bold = true } },
    { K::textSwitch, "missing", "Nothing", { 10, 10, 20, 20 }, "gate/nosuchparameter" },
};

// The rows a hand-laid page needs: buttons with no parameter, a switch whose click is the
// page's, a row whose parameter the page chooses, and a second place for a compact layout.
const ControlRow toolRows[] = {
    { K::pictureButton, "save", "Save", { 10, 162, 36, 36 }, {}, { .picture = ImageNames::mainSave, .compact = { 10, 6, 36, 36 } } },
    { K::textButton, "clear", "Clear Solo", { 12, 374, 68, 24 } },
    { K::textSwitch, "eq", "EQ", { 100, 10, 43, 22 }, "eq/on", { .ownerClicks = true, .compact = { 5, 40, 43, 22 } } },
    { K::fader, "gain", nullptr, { 200, 160, 32, 114 } },
    { K::caption, "saveCaption", "Save", { 8, 198, 40, 16 }, {}, { .compact = { 8, 42, 40, 16 } } },
};

// Combos whose items the page makes, skipping values: one writes the value of the chosen item's
// id, the other's choice is the page's.
const ControlRow comboRows[] = {
    { K::combo, "sel", nullptr, { 10, 10, 120, 24 }, "gate/mode", { .pageItems = true, .selectsByValue = true } },
    { K::combo, "asked", nullptr, { 10, 40, 120, 24 }, "gate/mode", { .ownerClicks = true, .pageItems = true, .selectsByValue = true } },
};

// Two press keys, one writing its parameter and one handing its press and release to the page,
// and a switch with colours of its own while off.
const ControlRow keyRows[] = {
    { K::pressKey, "write", "A", { 10, 10, 30, 24 }, "/-stat/talk/A" },
    { K::pressKey, "owner", "B", { 50, 10, 30, 24 }, "/-stat/talk/B", { .ownerClicks = true } },
    { K::textSwitch, "dark", "X", { 90, 10, 30, 24 }, "/-stat/keysolo", { .offColour = 0xff111111, .offText = 0xffededed } },
};

// A display the page fills itself: a bound kind with no parameter.
const ControlRow displayRows[] = {
    { K::readout, "display", nullptr, { 10, 10, 120, 19 } },
    { K::fader, "position", nullptr, { 10, 30, 120, 6 }, {}, { .number = 1 } },
};

// The round keys of a small choice: Auto Mix group X or Y of a strip.
const ControlRow groupRows[] = {
    { K::groupKey, "x", "X", { 10, 10, 20, 20 }, "automix/group", { .number = 1 } },
    { K::groupKey, "y", "Y", { 36, 10, 20, 20 }, "automix/group", { .number = 2 } },
};

/** True when some pixel of `area` of the painted component is light (a text painted there). */
bool hasLight (juce::Component& c, juce::Rectangle<int> area)
{
    const auto image = c.createComponentSnapshot (area);
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (image.getPixelAt (x, y).getBrightness() > 0.5f)
                return true;
    return false;
}

class PageKit : public InstalledTreesFixture
{
protected:
    PageKit() : InstalledTreesFixture (false) {}

    /** The actions of a page in a test: questions are answered by the installed dialogs. */
    PageActions actions;
    PageContext context { console, *local, actions };

    struct GatePage : TablePage
    {
        explicit GatePage (const PageContext& c) : TablePage (c, gateRows)
        {
            watch ({ "gate/thr", "gate/range", "gate/on" }, [this] { ++curveRedraws; });
        }
        void show (int strip) { setTarget ({ console().strips[strip], strip }); }
        int curveRedraws = 0;
    };

    struct ToolPage : TablePage
    {
        explicit ToolPage (const PageContext& c) : TablePage (c, toolRows)
        {
            onAction ("save", [this] { ++saves; });
            onAction ("clear", [this] { ++clears; });
            onAction ("eq", [this] { ++eqClicks; });
            // The gain row binds the threshold or the range, as the page decides.
            chooseParam ("gain", [this] (const PageTarget& t) -> Cparam* {
                if (t.node == nullptr || choice == nullptr)
                    return nullptr;
                return static_cast<Cparam*> (t.node->findPath (choice));
            });
        }
        void show (int strip) { setTarget ({ console().strips[strip], strip }); }
        const char* choice = "gate/thr";
        int saves = 0, clears = 0, eqClicks = 0;
    };

    Cparam& gateParam (int strip, const char* name) { return *static_cast<Cparam*> (console.strips[strip]->findPath (name)); }

    /** A click as the framework delivers it (from the message loop). */
    static void click (juce::Button& button, const std::function<bool()>& landed)
    {
        button.triggerClick();
        EXPECT_TRUE (dispatchMessagesUntil (landed, patientWaitMs));
    }
};

TEST_F (PageKit, RowsBindToTheTargetStripAndHideWhatItLacks)
{
    GatePage page (context);
    page.show (3);
    auto* thr = page.get<xFader> ("thr");
    ASSERT_NE (thr, nullptr);
    EXPECT_EQ (thr->getParam(), &gateParam (3, "gate/thr"));
    EXPECT_TRUE (page.isRowShown ("on"));
    EXPECT_TRUE (page.isRowShown ("gain"));
    EXPECT_EQ (page.get<xButton> ("solo")->getParam(), console.stat->keysolo);
    EXPECT_FALSE (page.find ("missing")->isVisible()) << "a path the strip lacks hides its control";
    EXPECT_EQ (page.get<xButton> ("missing")->getParam(), nullptr);

    // An aux input has no gate: its rows are hidden and bound to nothing, never to strip 3.
    page.show (33);
    EXPECT_FALSE (page.find ("thr")->isVisible());
    EXPECT_EQ (thr->getParam(), nullptr);
    EXPECT_FALSE (page.isRowShown ("gain"));
    EXPECT_TRUE (page.isRowShown ("solo")) << "a console path does not depend on the strip";
    EXPECT_TRUE (takeRecords().empty()) << "binding writes nothing";
}

TEST_F (PageKit, ARefreshShowsQuietlyAndOnlyAClickWrites)
{
    GatePage page (context);
    page.show (5);
    auto& on = gateParam (5, "gate/on");
    on.setValueIncoming (1);
    deliver ([&] (const ChangeRecord& r) { page.update (asShown (r)); });
    EXPECT_TRUE (page.get<xButton> ("on")->getToggleState());
    EXPECT_TRUE (takeRecords().empty()) << "showing the console's value sends nothing back";

    click (*page.get<xButton> ("on"), [&] { return on.getValue() == 0; });
    const auto records = takeRecords();
    ASSERT_EQ (records.size(), 1u);
    EXPECT_EQ (records[0].pointer, &on);
    EXPECT_EQ (on.getValue(), 0);
}

TEST_F (PageKit, ReactionsRunOncePerDeliveryAndFollowTheTarget)
{
    GatePage page (context);
    page.show (2);
    page.curveRedraws = 0;

    // A copy from the console: many records of watched parameters in one delivery.
    auto& thr = gateParam (2, "gate/thr");
    for (int i = 0; i < 50; ++i)
        thr.setValueIncoming (i);
    gateParam (2, "gate/range").setValueIncoming (7);
    deliver ([&] (const ChangeRecord& r) { page.update (asShown (r)); });
    EXPECT_EQ (page.curveRedraws, 0) << "nothing runs before the delivery ends";
    page.runPendingReactions();
    EXPECT_EQ (page.curveRedraws, 1);

    // Another strip's gate is not watched until the page shows it.
    gateParam (4, "gate/thr").setValueIncoming (9);
    deliver ([&] (const ChangeRecord& r) { page.update (asShown (r)); });
    page.runPendingReactions();
    EXPECT_EQ (page.curveRedraws, 1);
    page.show (4);
    EXPECT_EQ (page.curveRedraws, 2) << "a new target runs every reaction once";
    gateParam (4, "gate/thr").setValueIncoming (10);
    deliver ([&] (const ChangeRecord& r) { page.update (asShown (r)); });
    page.runPendingReactions();
    EXPECT_EQ (page.curveRedraws, 3);
}

TEST_F (PageKit, AFlagOfAMaskWritesTheMaskAsItIsAtTheClick)
{
    Cparam wide ("wide", 0, 0, 255);
    MaskBitButton bit1 ("B", 1), bit3 ("D", 3);
    bit1.attachParam (&wide);
    bit3.attachParam (&wide);
    wide.setValueIncoming (0b0010);
    bit1.update();
    EXPECT_TRUE (bit1.getToggleState());

    // The console reports bit 0 since the buttons last showed the mask: the click keeps it.
    wide.setValueIncoming (0b0011);
    takeRecords();
    click (bit3, [&] { return wide.getValue() != 0b0011; });
    EXPECT_EQ (wide.getValue(), 0b1011);
    click (bit1, [&] { return wide.getValue() != 0b1011; });
    EXPECT_EQ (wide.getValue(), 0b1001);

    // The tick-box form: the same rule, drawn as a tick box.
    MaskBitTick tick ("Ch 03", 2);
    tick.attachParam (&wide);
    EXPECT_FALSE (tick.getToggleState());
    wide.setValueIncoming (0b0101);
    tick.update();
    EXPECT_TRUE (tick.getToggleState());
    takeRecords();
    click (tick, [&] { return wide.getValue() != 0b0101; });
    EXPECT_EQ (wide.getValue(), 0b0001);
    EXPECT_TRUE (tick.getToggleState()) << "the tick shows the mask when its change comes back, not before";
}

TEST_F (PageKit, AButtonRowRunsThePagesActionAndWritesNothingItself)
{
    ToolPage page (context);
    page.show (4);
    auto* save = page.get<iButton> ("save");
    auto* clear = page.get<xButton> ("clear");
    ASSERT_NE (save, nullptr);
    ASSERT_NE (clear, nullptr);
    EXPECT_TRUE (page.isRowShown ("save")) << "a row with no parameter is always there";
    EXPECT_EQ (page.get<xButton> ("save"), nullptr) << "a row's control is found only as what it is";
    EXPECT_EQ (page.get<juce::Button> ("save"), save);

    click (*save, [&] { return page.saves == 1; });
    click (*clear, [&] { return page.clears == 1; });
    EXPECT_EQ (page.saves, 1);

    // A switch whose click is the page's shows its parameter and leaves the writing to the page.
    auto& eqOn = gateParam (4, "eq/on");
    eqOn.setValueIncoming (1);
    auto* eq = page.get<xButton> ("eq");
    deliver ([&] (const ChangeRecord& r) { page.update (asShown (r)); });
    EXPECT_TRUE (eq->getToggleState());
    click (*eq, [&] { return page.eqClicks == 1; });
    EXPECT_EQ (eqOn.getValue(), 1);
    EXPECT_TRUE (takeRecords().empty()) << "the page's action decides what is written";
}

TEST_F (PageKit, AnIdItsTableLacksIsNotedInsteadOfDroppedQuietly)
{
    // A misspelt id would leave a button without its action or a control unfound, silently.
    ToolPage page (context);
    EXPECT_TRUE (page.getUnmatchedIds().empty());
    EXPECT_FALSE (page.hasRow ("sav"));
    EXPECT_TRUE (page.getUnmatchedIds().empty()) << "asking whether there is such a row is no mistake";
    page.onAction ("sav", [] {});
    EXPECT_EQ (page.get<xButton> ("clearr"), nullptr);
    page.setRowShown ("sav", false);
    EXPECT_EQ (page.getUnmatchedIds(), (std::vector<std::string> { "sav", "clearr" }));
}

TEST_F (PageKit, ARowBindsTheParameterThePageChoosesAndIsHiddenWithoutOne)
{
    ToolPage page (context);
    page.show (2);
    auto* gain = page.get<xFader> ("gain");
    EXPECT_EQ (gain->getParam(), &gateParam (2, "gate/thr"));
    EXPECT_TRUE (gain->isVisible());

    // The choice follows the page's reason (the source changed), and the target.
    page.choice = "gate/range";
    page.rebindRow ("gain");
    EXPECT_EQ (gain->getParam(), &gateParam (2, "gate/range"));
    page.show (5);
    EXPECT_EQ (gain->getParam(), &gateParam (5, "gate/range"));
    EXPECT_TRUE (takeRecords().empty()) << "binding writes nothing";

    // A record of the chosen parameter refreshes the row; the one it left does not.
    auto& range = gateParam (5, "gate/range");
    range.setValueIncoming (range.getMinValue() + 3);
    takeRecords();
    EXPECT_EQ (page.getBoundControls().refresh (&range), 1);
    EXPECT_EQ (page.getBoundControls().refresh (&gateParam (5, "gate/thr")), 0);

    page.choice = nullptr;
    page.rebindRow ("gain");
    EXPECT_EQ (gain->getParam(), nullptr);
    EXPECT_FALSE (gain->isVisible()) << "nothing chosen: hidden, like a parameter the target lacks";
    EXPECT_FALSE (page.isRowShown ("gain"));
    EXPECT_TRUE (takeRecords().empty()) << "binding writes nothing";
}

TEST_F (PageKit, AComboOfThePagesItemsShowsAndWritesTheValueOfTheItemsId)
{
    struct ComboPage : TablePage
    {
        explicit ComboPage (const PageContext& c) : TablePage (c, comboRows)
        {
            for (const char* id : { "sel", "asked" })
                for (int v : { 0, 2, 4 })
                    get<xCombobox> (id)->addItem ("value " + juce::String (v), v + 1);
            onAction ("asked", [this] { ++asks; });
        }
        int asks = 0;
    } page (context);
    page.setTarget ({ console.strips[3], 3 });
    auto& sel = gateParam (3, "gate/mode");
    auto* box = page.get<xCombobox> ("sel");
    auto* asked = page.get<xCombobox> ("asked");
    ASSERT_TRUE (box->isVisible());

    sel.setValueIncoming (4);
    deliver ([&] (const ChangeRecord& r) { page.update (asShown (r)); });
    EXPECT_EQ (box->getText(), "value 4") << "the item of the value, not the fourth item";
    EXPECT_EQ (asked->getText(), "value 4");
    sel.setValueIncoming (3);
    deliver ([&] (const ChangeRecord& r) { page.update (asShown (r)); });
    EXPECT_EQ (box->getSelectedId(), 0) << "a value with no item selects nothing";
    EXPECT_TRUE (takeRecords().empty()) << "showing writes nothing";

    box->setSelectedId (3, juce::sendNotificationSync);
    EXPECT_EQ (sel.getValue(), 2);
    const auto records = takeRecords();
    ASSERT_EQ (records.size(), 1u);
    EXPECT_EQ (records[0].pointer, &sel);
    asked->setSelectedId (5, juce::sendNotificationSync);
    EXPECT_EQ (page.asks, 1);
    EXPECT_EQ (sel.getValue(), 2) << "the page's action decides what is written";
    EXPECT_TRUE (takeRecords().empty());
}

TEST_F (PageKit, TheCompactLayoutPlacesRowsAtTheirSecondBoundsAndHidesTheRest)
{
    ToolPage page (context);
    page.setSize (200, 420);
    page.show (1);
    auto* save = page.find ("save");
    EXPECT_EQ (save->getBounds(), juce::Rectangle<int> (10, 162, 36, 36));

    page.setCompactLayout (true);
    EXPECT_EQ (save->getBounds(), juce::Rectangle<int> (10, 6, 36, 36));
    EXPECT_EQ (page.find ("eq")->getBounds(), juce::Rectangle<int> (5, 40, 43, 22));
    EXPECT_FALSE (page.find ("clear")->isVisible()) << "a row without compact bounds is not in the compact layout";
    EXPECT_FALSE (page.isRowShown ("clear"));
    EXPECT_TRUE (page.isRowShown ("saveCaption"));
    page.resized();
    EXPECT_EQ (save->getBounds(), juce::Rectangle<int> (10, 6, 36, 36)) << "a new size keeps the layout";

    page.setCompactLayout (false);
    EXPECT_EQ (save->getBounds(), juce::Rectangle<int> (10, 162, 36, 36));
    EXPECT_TRUE (page.find ("clear")->isVisible());

    // The painted caption moves with it: drawn at its compact place, not at the full one.
    EXPECT_TRUE (hasLight (page, { 8, 198, 40, 16 }));
    page.setCompactLayout (true);
    EXPECT_FALSE (hasLight (page, { 8, 198, 40, 16 }));
    EXPECT_TRUE (hasLight (page, { 8, 42, 40, 16 }));
}

// A key that repeats while it is held, on the page's tick, and a component the page owns,
// placed in each layout and shown or hidden by its row.
TEST_F (PageKit, AHeldKeyRepeatsOnThePagesTicksAndAComponentRowPlacesThePagesOwn)
{
    static const ControlRow holdRows[] = {
        { K::holdKey, "rewind", nullptr, { 10, 10, 32, 32 }, {}, { .picture = ImageNames::mainSave, .compact = { 10, 10, 32, 32 } } },
        { K::component, "list", nullptr, { 50, 10, 100, 80 }, {}, { .compact = { 50, 10, 100, 40 } } },
    };
    struct HoldPage : TablePage
    {
        explicit HoldPage (const PageContext& c) : TablePage (c, holdRows)
        {
            onAction ("rewind", [this] { ++presses; });
            onHold ("rewind", 2, [this] { ++repeats; });
            onRelease ("rewind", [this] { ++releases; });
            placeComponent ("list", list);
        }
        juce::Component list;
        int presses = 0, repeats = 0, releases = 0;
    } page (context);
    page.setSize (160, 100);

    EXPECT_EQ (page.list.getParentComponent(), &page);
    EXPECT_EQ (page.find ("list"), &page.list);
    EXPECT_EQ (page.list.getBounds(), juce::Rectangle<int> (50, 10, 100, 80));
    EXPECT_TRUE (page.list.isVisible());
    page.setCompactLayout (true);
    EXPECT_EQ (page.list.getBounds(), juce::Rectangle<int> (50, 10, 100, 40));
    page.setRowShown ("list", false);
    EXPECT_FALSE (page.list.isVisible());
    page.setRowShown ("list", true);
    page.setCompactLayout (false);
    EXPECT_EQ (page.list.getBounds(), juce::Rectangle<int> (50, 10, 100, 80));
    EXPECT_TRUE (page.list.isVisible());

    auto ticks = [&] (int n) {
        for (int k = 0; k < n; ++k)
            page.tickHeldKeys();
    };
    ticks (3);
    EXPECT_EQ (page.repeats, 0) << "a key not held does not repeat";
    DesktopMouse mouse (page);
    mouse.move ({ 20, 20 });
    mouse.press ({ 20, 20 });
    EXPECT_TRUE (dispatchMessagesUntil ([&] { return page.presses == 1; }, patientWaitMs)) << "the press acts at once";
    ticks (2);
    EXPECT_EQ (page.repeats, 0) << "the first ticks held wait";
    ticks (2);
    EXPECT_EQ (page.repeats, 2) << "then every tick repeats";
    mouse.release ({ 20, 20 });
    EXPECT_EQ (page.releases, 1);
    ticks (3);
    EXPECT_EQ (page.repeats, 2) << "let go, it stops";
    mouse.press ({ 20, 20 });
    ticks (2);
    EXPECT_EQ (page.repeats, 2) << "pressed again, it waits again";
    mouse.release ({ 20, 20 });
    EXPECT_TRUE (dispatchPostedMessages());
    EXPECT_EQ (page.presses, 2);
    EXPECT_TRUE (takeRecords().empty()) << "the key writes nothing itself";
}

// A component that is no page (a strip plate, a pop-up) places its own parts from rows: the
// k-th row of an id places its k-th part of that kind, a table that serves several columns is
// moved by the column's offset, and a part the component lacks is passed over.
TEST_F (PageKit, TheRowsOfAComponentThatIsNoPagePlaceItsParts)
{
    static const ControlRow plateRows[] = {
        { K::component, "key", nullptr, { 1, 2, 10, 10 } },
        { K::caption, "name", "Name", { 0, 30, 40, 12 } },
        { K::component, "key", nullptr, { 12, 2, 10, 10 } },
    };
    juce::Component first, second;
    placeParts (plateRows, { { "key", &first }, { "key", &second, 1 }, { "name", nullptr } }, { 47, 0 });
    EXPECT_EQ (first.getBounds(), juce::Rectangle<int> (48, 2, 10, 10));
    EXPECT_EQ (second.getBounds(), juce::Rectangle<int> (59, 2, 10, 10));
    EXPECT_EQ (findRow (plateRows, "name").bounds, juce::Rectangle<int> (0, 30, 40, 12));
}

// The painted rows of a page's fixed parts and the places of what it moves or paints itself: a
// rounded panel, a thick frame, a picture painted while the page's condition holds, a caption
// whose text the page gives as it is painted, and a button moved to a place row and back.
TEST_F (PageKit, PaintedRowsTakeThePagesTextAndConditionAndAPlaceRowIsASecondPlace)
{
    static const ControlRow paintedRows[] = {
        { K::panel, "face", nullptr, { 10, 10, 40, 30 }, {}, { .number = 8, .colour = 0xff000000 } },
        { K::frame, "thick", nullptr, { 60, 10, 40, 30 }, {}, { .number = 3, .colour = 0xffff0000 } },
        { K::picture, "lamp", nullptr, { 110, 10, 12, 12 }, {}, { .picture = RecorderImageNames::recordLamp } },
        { K::caption, "reading", "Table", { 10, 50, 150, 20 }, {}, { .colour = 0xffffffff, .bold = true, .italic = true } },
        { K::textButton, "key", "Key", { 10, 80, 40, 20 } },
        { K::place, "aside", nullptr, { 60, 80, 40, 20 } },
    };
    constexpr juce::uint32 background = 0xff203040;
    TablePage page (context, paintedRows);
    page.setBackground (background);
    page.setSize (200, 120);
    bool lampOn = false;
    juce::String reading;
    page.paintWhile ("lamp", [&] { return lampOn; });
    const auto argbAt = [&] (int x, int y) { return page.createComponentSnapshot ({ x, y, 1, 1 }).getPixelAt (0, 0).getARGB(); };

    EXPECT_EQ (argbAt (10, 10), background) << "a rounded corner";
    EXPECT_LT (juce::Colour (argbAt (30, 25)).getBrightness(), 0.01f);
    EXPECT_EQ (argbAt (62, 12), 0xffff0000u) << "three pixels thick";
    EXPECT_EQ (argbAt (63, 13), background);
    EXPECT_EQ (argbAt (116, 16), background) << "no lamp while the page's condition is false";
    lampOn = true;
    EXPECT_NE (argbAt (116, 16), background);

    EXPECT_TRUE (hasLight (page, { 10, 50, 150, 20 })) << "the table's text";
    page.setCaptionText ("reading", [&] { return reading; });
    EXPECT_FALSE (hasLight (page, { 10, 50, 150, 20 })) << "the page's text, empty";
    reading = "Recorded";
    EXPECT_TRUE (hasLight (page, { 10, 50, 150, 20 }));

    auto& key = *page.find ("key");
    EXPECT_EQ (page.controlAt (5), nullptr) << "a place makes nothing";
    EXPECT_EQ (page.rowBounds ("aside"), juce::Rectangle<int> (60, 80, 40, 20));
    page.moveRowTo ("key", "aside");
    EXPECT_EQ (key.getBounds(), juce::Rectangle<int> (60, 80, 40, 20));
    EXPECT_EQ (page.rowBounds ("key"), juce::Rectangle<int> (60, 80, 40, 20));
    page.restoreRowBounds ("key");
    EXPECT_EQ (key.getBounds(), juce::Rectangle<int> (10, 80, 40, 20));
    EXPECT_TRUE (page.getUnmatchedIds().empty());
}

// A one-shot flag another window or the console sets: the page takes it once, clears it, and
// a reaction that runs again for another reason (a new target) does not take it twice.
TEST_F (PageKit, ARequestIsTakenOnceAndCleared)
{
    struct RequestPage : GatePage
    {
        explicit RequestPage (const PageContext& c) : GatePage (c)
        {
            onRequest (ParamLocator (console().action->pastepreset), [this] {
                seen.push_back (console().action->pastepreset->getValue());
            });
        }
        std::vector<int> seen;
    } page (context);
    auto* flag = console.action->pastepreset;
    page.show (1);
    EXPECT_TRUE (page.seen.empty()) << "an unset flag is no request";

    flag->setValue (1);
    deliver ([&] (const ChangeRecord& r) { page.update (r); });
    page.runPendingReactions();
    EXPECT_EQ (page.seen, std::vector<int> { 0 }) << "cleared before the page acts on it";
    EXPECT_EQ (flag->getValue(), 0);
    const auto cleared = takeRecords();
    ASSERT_EQ (cleared.size(), 1u) << "the clearing is the one write";
    EXPECT_EQ (cleared[0].pointer, flag);

    page.show (2);
    deliver ([&] (const ChangeRecord& r) { page.update (r); });
    page.runPendingReactions();
    EXPECT_EQ (page.seen.size(), 1u);
}

TEST_F (PageKit, AValueInOtherUnitsIsWrittenOnlyByACommit)
{
    auto& thr = gateParam (1, "gate/thr");
    thr.setValueIncoming (10);
    takeRecords();
    xTextbox box;
    box.attachParam (&thr);
    box.setConversion ({ [] (const Cparam& p) { return juce::String (p.getValue() * 2) + " units"; },
                         [] (const juce::String& t, const Cparam&) -> std::optional<int>
                         {
                             if (! t.containsOnly ("0123456789"))
                                 return std::nullopt;
                             return t.getIntValue() / 2;
                         } });
    EXPECT_EQ (box.getText(), "20 units");
    thr.setValueIncoming (12);
    takeRecords();
    box.update();
    EXPECT_EQ (box.getText(), "24 units");
    EXPECT_TRUE (takeRecords().empty()) << "showing the converted value writes nothing";

    box.setText ("30", true);
    box.commitText();
    EXPECT_EQ (thr.getValue(), 15);
    box.setText ("thirty", true);
    box.commitText();
    EXPECT_EQ (thr.getValue(), 15) << "text that does not read changes nothing";
}

TEST_F (PageKit, AQuestionCallsBackOnlyWhileItsPageExists)
{
    AnsweringDialogs dialogs;
    InstalledSeam<FileDialogSteps>::Installer installed { fileDialogStepsSeam, dialogs };
    dialogs.questionAnswer = 1;

    auto page = std::make_unique<GatePage> (context);
    int answer = -1;
    page->ask ({ "Cue", "Insert the cue?", { "Increment", "Add Cue", "Cancel" } }, [&] (int a) { answer = a; });
    EXPECT_EQ (answer, 1);
    ASSERT_EQ (dialogs.asked.size(), 1);
    EXPECT_EQ (dialogs.asked[0], "question|Cue|Insert the cue?|Increment/Add Cue/Cancel");

    // The page goes while its question is open (the program's boxes run a loop of their own).
    struct DeletingActions : PageActions
    {
        int ask (const Question&) override
        {
            victim = nullptr;
            return 0;
        }
        std::unique_ptr<GatePage> victim;
    } deleting;
    deleting.victim = std::make_unique<GatePage> (PageContext { console, *local, deleting });
    bool called = false;
    auto* asking = deleting.victim.get();
    asking->ask ({ "Erase", "Erase the card?", { "Erase", "Cancel" } }, [&] (int) { called = true; });
    EXPECT_FALSE (called);
}

// A component of its own (the connection page is no page) asks through the dialog seam too:
// the answer reaches it while it exists, and nothing runs once it went during the question.
TEST_F (PageKit, AComponentsQuestionCallsBackOnlyWhileItExists)
{
    struct DeletingDialogs : AnsweringDialogs
    {
        int askQuestion (const juce::String& title, const juce::String& message, const juce::StringArray& buttons) override
        {
            victim = nullptr;
            return AnsweringDialogs::askQuestion (title, message, buttons);
        }
        std::unique_ptr<juce::Component> victim;
    } dialogs;
    InstalledSeam<FileDialogSteps>::Installer installed { fileDialogStepsSeam, dialogs };
    dialogs.questionAnswer = 5; // out of range: held to the cancel

    juce::Component asker;
    int answer = -1;
    askQuestion (asker, "Connect to Zenta", "NAME: Stage", { "Connect", "Cancel" }, [&] (int a) { answer = a; });
    EXPECT_EQ (answer, 1);
    EXPECT_EQ (dialogs.asked[0], "question|Connect to Zenta|NAME: Stage|Connect/Cancel");

    dialogs.victim = std::make_unique<juce::Component>();
    bool called = false;
    askQuestion (*dialogs.victim, "Select new device", "Disconnect active device?", { "Disconnect", "Cancel" },
                 [&] (int) { called = true; });
    EXPECT_FALSE (called);
}

// Several children of one name ("-guiprefs" has sixteen "winontop") are found by their count.
TEST_F (PageKit, ALocatorNamesTheKthChildOfOneName)
{
    auto& prefs = *console.guiprefs;
    const PageTarget none;
    EXPECT_EQ (ParamLocator ("/-guiprefs/winontop#0").findParam (context, none), prefs.winontop[0]);
    EXPECT_EQ (ParamLocator ("/-guiprefs/winontop#15").findParam (context, none), prefs.winontop[15]);
    EXPECT_EQ (ParamLocator ("/-guiprefs/show_control#1").findParam (context, none), prefs.show_control[1]);
    EXPECT_EQ (ParamLocator ("/-guiprefs/show_control").findParam (context, none), prefs.show_control[0]);
    for (const char* none16 : { "/-guiprefs/winontop#16", "/-guiprefs/winontop#-1", "/-guiprefs/winontop#x",
                                "/-guiprefs/winontop#", "/-guiprefs/nothing#0", "/nothing/winontop#0" })
        EXPECT_EQ (ParamLocator (none16).find (context, none), nullptr) << none16;
    const PageTarget strip { console.strips[3], 3 };
    EXPECT_EQ (ParamLocator ("gate#0").find (context, strip), console.strips[3]->findPath ("gate"));
}

TEST_F (PageKit, AConfirmationTheUserSwitchedOffActsAtOnceAndAnAnswerOnlyWhileThePageExists)
{
    AnsweringDialogs dialogs;
    InstalledSeam<FileDialogSteps>::Installer installed { fileDialogStepsSeam, dialogs };
    GatePage page (context);
    int done = 0, after = 0;
    page.confirmThen (false, { "Delete?", "Cue 1" }, [&] { ++done; }, [&] { ++after; });
    EXPECT_EQ (done, 1);
    EXPECT_EQ (after, 1);
    EXPECT_TRUE (dialogs.asked.isEmpty()) << "switched off, nobody is asked";

    dialogs.questionAnswer = 1; // Cancel
    page.confirmThen (true, { "Delete?", "Cue 1" }, [&] { ++done; }, [&] { ++after; });
    EXPECT_EQ (done, 1);
    EXPECT_EQ (after, 2) << "the afterwards step runs after either answer";
    dialogs.questionAnswer = 0;
    page.confirmThen (true, { "Delete?", "Cue 1" }, [&] { ++done; });
    EXPECT_EQ (done, 2);
    EXPECT_EQ (dialogs.asked[0], "question|Delete?|Cue 1|Ok/Cancel");

    struct DeletingActions : PageActions
    {
        int ask (const Question&) override
        {
            victim = nullptr;
            return 0;
        }
        std::unique_ptr<GatePage> victim;
    } deleting;
    deleting.victim = std::make_unique<GatePage> (PageContext { console, *local, deleting });
    deleting.victim->confirmThen (true, { "Erase?", "" }, [&] { ++done; }, [&] { ++after; });
    EXPECT_EQ (done, 2);
    EXPECT_EQ (after, 2);
}

TEST_F (PageKit, APressKeyWritesItsPressAndReleaseOrHandsThemToThePage)
{
    struct KeyPage : TablePage
    {
        explicit KeyPage (const PageContext& c) : TablePage (c, keyRows)
        {
            onPress ("owner", [this] (bool pressed) { presses.push_back (pressed); });
        }
        std::vector<bool> presses;
    } page (context);
    page.setSize (200, 50);
    auto& a = *console.stat->talkA;
    auto& b = *console.stat->talkB;
    auto* owner = page.get<talkButton> ("owner");
    ASSERT_NE (owner, nullptr);
    const auto centreOf = [&] (const char* id) { return page.find (id)->getBounds().getCentre(); };

    DesktopMouse mouse (page);
    mouse.move (centreOf ("write"));
    mouse.press (centreOf ("write"));
    ASSERT_TRUE (dispatchMessagesUntil ([&] { return a.getValue() == 1; }, patientWaitMs)) << "the press writes 1";
    mouse.drag ({ 150, 45 });
    mouse.release ({ 150, 45 });
    EXPECT_TRUE (dispatchMessagesUntil ([&] { return a.getValue() == 0; }, patientWaitMs)) << "a release away writes 0";

    mouse.move (centreOf ("owner"));
    mouse.press (centreOf ("owner"));
    mouse.release (centreOf ("owner"));
    ASSERT_TRUE (dispatchMessagesUntil ([&] { return page.presses.size() == 2; }, patientWaitMs));
    EXPECT_EQ (page.presses, (std::vector<bool> { true, false }));
    EXPECT_EQ (b.getValue(), 0) << "the page decides what the owner's key writes";

    // Both show their parameter quietly; the switch keeps its own colours while off.
    takeRecords();
    b.setValueIncoming (1);
    deliver ([&] (const ChangeRecord& r) { page.update (asShown (r)); });
    EXPECT_TRUE (owner->getToggleState());
    EXPECT_TRUE (takeRecords().empty());
    auto* dark = page.get<xButton> ("dark");
    EXPECT_EQ (dark->findColour (juce::TextButton::buttonColourId), juce::Colour (0xff111111));
    EXPECT_EQ (dark->findColour (juce::TextButton::textColourOffId), juce::Colour (0xffededed));
}

TEST_F (PageKit, ABoundKindWithNoParameterIsThePagesOwnDisplay)
{
    TablePage page (context, displayRows);
    page.setTarget ({ console.strips[2], 2 });
    EXPECT_TRUE (page.isRowShown ("display"));
    EXPECT_TRUE (page.find ("position")->isVisible());
    EXPECT_EQ (page.get<xFader> ("position")->getParam(), nullptr);
    page.get<xTextbox> ("display")->setText ("Intro", false);
    page.setTarget ({ console.strips[40], 40 });
    EXPECT_EQ (page.get<xTextbox> ("display")->getText(), "Intro") << "a new target leaves the page's text alone";
    EXPECT_TRUE (takeRecords().empty());
}

TEST_F (PageKit, AGroupKeyShowsItsNumberQuietlyAndAClickChoosesOrClearsIt)
{
    TablePage page (context, groupRows);
    page.setTarget ({ console.strips[2], 2 });
    auto& group = gateParam (2, "automix/group");
    auto& x = *page.get<GroupKey> ("x");
    auto& y = *page.get<GroupKey> ("y");
    group.setValueIncoming (2);
    deliver ([&] (const ChangeRecord& r) { page.update (asShown (r)); });
    EXPECT_FALSE (x.getToggleState());
    EXPECT_TRUE (y.getToggleState());
    EXPECT_TRUE (takeRecords().empty()) << "showing the console's group sends nothing back";

    // The choice as it is at the click: X over Y, then X again clears it.
    click (x, [&] { return group.getValue() == 1; });
    click (x, [&] { return group.getValue() == 0; });
    EXPECT_EQ (takeRecords().size(), 2u);

    // A bus has no group: the keys go with it.
    page.setTarget ({ console.strips[StripIndex::firstBus], StripIndex::firstBus });
    EXPECT_FALSE (x.isVisible());
    EXPECT_EQ (x.getParam(), nullptr);
}

} // namespace
