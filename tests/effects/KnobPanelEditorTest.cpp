// The panel editors: every row of the panel table against the catalogue (its types reach it,
// each control's parameter exists for every type and half it serves, everything lies inside
// the panel and nothing is written by attaching), then the rules that differ between rows,
// driven through real clicks on the editor: hidden unbound knobs, lamps that mirror or oppose
// a switch, halves, detent knobs, the mode picture, the rows of lamps that pick one value, the
// all-off lamp, and the digit displays.
#include "controls/buttons/FxButton.h"
#include "controls/digits/SevenSegmentDisplay.h"
#include "controls/images/BuiltinImages.h"
#include "controls/sliders/FxRotary.h"
#include "effects/EffectEditorTable.h"
#include "effects/FramePicture.h"
#include "effects/KnobPanelEditor.h"
#include "model/fx/Cfxunit.h"
#include "model/local/LocalPageNodes.h"
#include "tests/support/DesktopMouse.h"
#include "tests/support/InstalledTreesFixture.h"
#include "tests/support/SnapshotProbe.h"

#include <cstdlib>
#include <set>

namespace
{
class KnobPanels : public InstalledTreesFixture
{
protected:
    KnobPanels() : InstalledTreesFixture (false) {}

    // Returns the index in the slot's list of selectable types that holds the given type, or -1
    // when the slot does not offer it; with a list of {0, 5, 13}, type 13 gives 2.
    static int positionOn (int slot, int type)
    {
        for (int position = 0; position < fxUnitTypeCount (slot); ++position)
            if (fxUnitTypeAt (slot, position) == type)
                return position;
        return -1;
    }

    /** A panel editor of the type on the slot, attached to the page as the effect window
        does (the slot's page first); the records of the type and page changes are taken. */
    std::unique_ptr<KnobPanelEditor> panel (int type, int page = 0, int slot = 0)
    {
        // The slot's type parameter holds a position in the slot's own list, not the type number,
        // so the type is looked up first; a type the slot lacks would write -1 here.
        console.fxUnits[slot]->type->setValue (positionOn (slot, type));
        local->effects[slot]->fxlayer->setValue (page);
        // The maker returns a general effect editor; the cast gives null when the type's editor is
        // not a knob panel, which the first test asserts against before using it.
        std::unique_ptr<KnobPanelEditor> editor (dynamic_cast<KnobPanelEditor*> (makeEffectEditor (type, context).release()));
        if (editor != nullptr)
            editor->attach (slot, page, type);
        // Drains the records left by the two writes above, so a later takeRecords shows only what
        // the test itself caused.
        takeRecords();
        return editor;
    }

    // Indexes the slot's parameters without a check, so number must stay below the type's
    // parameter count.
    Cfxpar& par (int number, int slot = 0) { return *console.fxUnits[slot]->pars[number]; }

    /** The console changes a parameter: the record reaches the editor as the program's would. */
    void fromConsole (KnobPanelEditor& editor, Cparam& p, int value)
    {
        // The incoming setter stands for a change made on the console; each pending record is then
        // put through asShown and handed to update, the path the program's own records take.
        p.setValueIncoming (value);
        deliver ([&] (const ChangeRecord& r) { editor.update (asShown (r)); });
    }

    /** The user's edit comes back to the editor as a record. */
    void comesBack (KnobPanelEditor& editor)
    {
        // A click only writes the parameter; the editor's lamps and pictures change once the
        // record reaches update, so tests call this between a click and a look at the editor.
        deliver ([&] (const ChangeRecord& r) { editor.update (asShown (r)); });
    }

    // Bounds are in the editor's coordinates, which is what DesktopMouse on the editor clicks in;
    // the tone bloom test clicks (106, 34) inside bounds starting at (100, 32).
    static juce::Point<int> middleOf (const juce::Component& c) { return c.getBounds().getCentre(); }

    /** True when the switch shows the lit frame of its picture (whatever its state). */
    static bool looksLit (FxButton& button, const char* picture, FrameLayout layout)
    {
        // Cuts the lit frame out of the picture along layout, the same way the button draws it.
        const auto lit = getImageFrame (getBuiltinImage (picture), 2, 1, layout);
        const auto centre = juce::Point<int> (button.getWidth() / 2, button.getHeight() / 2);
        // The frame is drawn centred in the button, so this offset maps a button pixel to a frame
        // pixel: a 20-wide button with a 14-wide frame gives an offset of 3, and centre x 10 reads
        // frame x 7.
        const auto offset = juce::Point<int> ((button.getWidth() - lit.getWidth()) / 2, (button.getHeight() - lit.getHeight()) / 2);
        // A single pixel decides: the snapshot's centre must equal the lit frame's matching pixel,
        // so a dark frame or another picture reads as not lit.
        return SnapshotProbe (button).at (centre.x, centre.y) == lit.getPixelAt (centre.x - offset.x, centre.y - offset.y).getARGB();
    }

    PageActions actions;
    // Declared after actions because members are built in declaration order, so context refers to
    // an already built actions.
    const PageContext context { console, *local, actions };
};

/** Every type whose editor is the row's kind. */
std::vector<int> typesOf (const KnobPanelRow& row)
{
    std::vector<int> types;
    // A row serves every type whose editor table entry names the row's kind; the result keeps type
    // order, so back() is the highest numbered type.
    for (int type = 0; type < fxTypeCount; ++type)
        if (effectTypeEntry (type)->editor == row.kind)
            types.push_back (type);
    return types;
}

/** Keeps a picture in $ZENTA_SNAPSHOT_DIR for a look by eye, when that is set. */
void keep (const juce::Image& image, const juce::String& name)
{
    const auto* folder = std::getenv ("ZENTA_SNAPSHOT_DIR");
    // Without the variable nothing is written and the test does not depend on a folder.
    if (folder == nullptr)
        return;
    // Slashes, plus signs and spaces in the name each become an underscore, so a type's name gives
    // one flat file name.
    juce::FileOutputStream out (juce::File (folder).getChildFile (name.replaceCharacters ("/+ ", "___")));
    // A JUCE file stream opens an existing file at its end; rewinding and truncating makes each
    // run overwrite the earlier picture instead of appending to it.
    out.setPosition (0);
    out.truncate();
    juce::PNGImageFormat().writeImageToStream (image, out);
}

/** The knobs a type leaves hidden on purpose: the stereo ensemble has eleven parameters. */
bool hiddenOnPurpose (int type, int knob) { return type == 10 && knob == 11; }

TEST_F (KnobPanels, EveryRowServesItsTypesWithParametersTheyHaveInsideThePanelWritingNothing)
{
    // Collects each row's kind to catch a second row with the same kind, and at the end to find
    // kinds no editor table entry can build.
    std::set<EffectEditorKind> kinds;
    EXPECT_EQ (knobPanelTable().size(), 27u) << "21 knob panels, 2 echoes with digits, 4 with switch logic";
    for (const auto& row : knobPanelTable())
    {
        SCOPED_TRACE ((int) row.kind);
        EXPECT_TRUE (kinds.insert (row.kind).second) << "one row per kind";
        // The lookup by kind must return this very row, not another row or a copy.
        EXPECT_EQ (knobPanelRow (row.kind), &row);
        const auto types = typesOf (row);
        // ASSERT ends this row's checks at once, since a row no type uses has nothing left to
        // test.
        ASSERT_FALSE (types.empty());

        for (int type : types)
        {
            SCOPED_TRACE (FxLongNames[type]);
            const int pages = effectPageCount (type);
            for (int page = 0; page < pages; ++page)
            {
                // A fresh editor for every type and page, so no binding from an earlier attach can
                // carry over.
                auto editor = panel (type, page);
                ASSERT_NE (editor, nullptr) << "the editor table makes the panel for the type";
                EXPECT_EQ (&editor->getRow(), &row);
                // Only a row with a half stride has a second half; a stereo row with stride 0
                // keeps half 0 on any page.
                EXPECT_EQ (editor->getHalf(), row.halfStride > 0 && page > 0 ? 1 : 0);
                // Every control's parameter is shifted by base: the dual brightener's knob 0,
                // listed as 0, binds parameter 8 on half B, as its test below expects.
                const int base = editor->getHalf() * row.halfStride;
                const int count = fxParamCount (type);
                const juce::Rectangle<int> area (0, 0, CEffectContent::editorWidth, CEffectContent::editorHeight);
                std::vector<juce::Rectangle<int>> taken;
                // Checks containment and a non-empty picture, and checks for overlap only against
                // the controls placed before it, in the order knobs, switches, pictures, displays,
                // half switch.
                auto place = [&] (const juce::Component& c, const char* what, int i) {
                    EXPECT_TRUE (area.contains (c.getBounds())) << what << " " << i << " lies outside the panel";
                    EXPECT_FALSE (c.getBounds().isEmpty()) << what << " " << i << " has no picture";
                    for (const auto& other : taken)
                        EXPECT_FALSE (other.intersects (c.getBounds())) << what << " " << i << " overlaps another control";
                    taken.push_back (c.getBounds());
                };

                for (int i = 0; i < (int) row.knobs.size(); ++i)
                {
                    const int param = row.knobs[(size_t) i].param + base;
                    auto& knob = editor->getKnob (i);
                    // A knob hidden on purpose must also be unbound, and it is left out of the
                    // parameter and overlap checks.
                    if (hiddenOnPurpose (type, i))
                    {
                        EXPECT_FALSE (knob.isVisible());
                        EXPECT_EQ (knob.getParam(), nullptr);
                        continue;
                    }
                    EXPECT_LT (param, count) << "knob " << i;
                    EXPECT_TRUE (knob.isVisible()) << "knob " << i;
                    EXPECT_EQ (knob.getParam(), &par (param)) << "knob " << i;
                    place (knob, "knob", i);
                }
                for (int i = 0; i < (int) row.switches.size(); ++i)
                {
                    const auto& s = row.switches[(size_t) i];
                    // An all-off lamp covers value switches from param onward, so its last
                    // parameter is param + value - 1: param 3 with value 4 reaches parameter 6.
                    const int last = s.param + base + (s.rule == SwitchRule::allOff ? s.value - 1 : 0);
                    EXPECT_LT (last, count) << "switch " << i;
                    if (s.rule == SwitchRule::choice)
                    {
                        // A choice lamp stands for one value of its parameter, so that value must
                        // be below the parameter's step count.
                        EXPECT_LT (s.value, par (s.param + base).stepCount()) << "switch " << i << " stands for a value the parameter has";
                    }
                    EXPECT_TRUE (editor->getSwitch (i).isVisible()) << "switch " << i;
                    place (editor->getSwitch (i), "switch", i);
                }
                for (int i = 0; i < (int) row.pictures.size(); ++i)
                {
                    const auto& p = row.pictures[(size_t) i];
                    // A picture with a negative parameter is bound to nothing; only its place is
                    // checked.
                    if (p.param >= 0)
                    {
                        EXPECT_LT (p.param + base, count) << "picture " << i;
                        // Fewer frames than values would leave some value without a picture.
                        EXPECT_LE (par (p.param + base).stepCount(), p.frames) << "picture " << i << " has a frame for each value";
                    }
                    place (editor->getPicture (i), "picture", i);
                }
                for (int i = 0; i < (int) row.displays.size(); ++i)
                {
                    EXPECT_LT (row.displays[(size_t) i].param + base, count) << "display " << i;
                    EXPECT_TRUE (editor->getDisplay (i).isVisible());
                    place (editor->getDisplay (i), "display", i);
                }
                // Rows without a half switch return null, and the check is skipped.
                if (auto* layer = editor->getLayerSwitch())
                {
                    EXPECT_EQ (layer->isVisible(), pages > 1);
                    if (layer->isVisible())
                    {
                        EXPECT_EQ (layer->getParam(), local->effects[0]->fxlayer);
                        // The toggle must show the page just attached: lit on page B.
                        EXPECT_EQ (layer->getToggleState(), page > 0);
                        place (*layer, "half switch", 0);
                    }
                }
                // Captions are checked only for lying inside the panel, not against the controls.
                for (const auto& caption : editor->getCaptions())
                    EXPECT_TRUE (area.contains (caption.area)) << caption.text;
                EXPECT_TRUE (takeRecords().empty()) << "attaching wrote something";
            }
        }
    }
    // Removes each kind the editor table can build; a kind left over is a row that no type can
    // reach.
    for (const auto& row : effectEditorTable())
        if (knobPanelRow (row.kind) != nullptr)
            kinds.erase (row.kind);
    EXPECT_TRUE (kinds.empty()) << "a panel row without a maker in the editor table";
}

TEST_F (KnobPanels, TheEnsembleHidesItsTwelfthKnobTheOtherChorusesShowAll)
{
    // Pairs of type and expected visible knobs; of the three, only type 10 is listed in
    // hiddenOnPurpose.
    for (auto [type, shown] : { std::pair { 10, 11 }, { 11, 12 }, { 27, 12 } })
    {
        auto editor = panel (type);
        int visible = 0;
        // All three types are counted over twelve knobs.
        for (int i = 0; i < 12; ++i)
            visible += editor->getKnob (i).isVisible() ? 1 : 0;
        EXPECT_EQ (visible, shown) << FxLongNames[type];
    }
}

TEST_F (KnobPanels, AConsoleChangeTurnsItsKnobAndWritesNothing)
{
    auto editor = panel (13); // the dual transposer
    auto& knob = editor->getKnob (3);
    fromConsole (*editor, par (3), 0);
    // The lowest value shows frame 0 and the highest frame 64, while the rotary keeps the raw
    // value.
    EXPECT_EQ (knob.getFrameIndex(), 0);
    fromConsole (*editor, par (3), par (3).getMaxValue());
    EXPECT_EQ (knob.getFrameIndex(), 64);
    EXPECT_EQ ((int) knob.getRotary().getValue(), par (3).getMaxValue());
    // A change from the console must not come back as a record, or it would echo to the console.
    EXPECT_TRUE (takeRecords().empty());
}

TEST_F (KnobPanels, TheSpinningHornsSlowAndFastLampsAlwaysLookOpposite)
{
    auto editor = panel (28);
    DesktopMouse mouse (*editor);
    auto& slow = editor->getSwitch (0);
    auto& fast = editor->getSwitch (1);
    // Fast is parameter 7; with it on, only the fast lamp may show its lit frame.
    fromConsole (*editor, par (7), 1);
    EXPECT_TRUE (looksLit (fast, "fx_lamp_21", FrameLayout::across));
    EXPECT_FALSE (looksLit (slow, "fx_lamp_21", FrameLayout::across));

    // The slow lamp is clicked while Fast is on, so the toggle writes 0.
    mouse.click (middleOf (slow));
    EXPECT_EQ (par (7).getValue(), 0) << "a click on either lamp toggles Fast";
    comesBack (*editor);
    EXPECT_FALSE (looksLit (fast, "fx_lamp_21", FrameLayout::across));
    EXPECT_TRUE (looksLit (slow, "fx_lamp_21", FrameLayout::across)) << "the lamps swapped pictures";
    mouse.click (middleOf (fast));
    EXPECT_EQ (par (7).getValue(), 1);
}

TEST_F (KnobPanels, TheWahsPoleLampsFollowTheSwitchAndTakeNoClicks)
{
    auto editor = panel (41);
    DesktopMouse mouse (*editor);
    auto& fourPole = editor->getSwitch (2);
    auto& twoPole = editor->getSwitch (4);
    // Parameter 12 is 4-Pole; at 0 the two-pole lamp is lit and the four-pole lamp dark, the
    // reverse at 1.
    fromConsole (*editor, par (12), 0);
    EXPECT_FALSE (looksLit (fourPole, "fx_lamp_9", FrameLayout::across));
    EXPECT_TRUE (looksLit (twoPole, "fx_lamp_9", FrameLayout::across)) << "lit while 1 - 4-Pole is above 0";
    fromConsole (*editor, par (12), 1);
    EXPECT_TRUE (looksLit (fourPole, "fx_lamp_9", FrameLayout::across));
    EXPECT_FALSE (looksLit (twoPole, "fx_lamp_9", FrameLayout::across));

    mouse.click (middleOf (fourPole));
    // Switch 3 is clicked as well; neither click may write a record.
    mouse.click (middleOf (editor->getSwitch (3)));
    EXPECT_TRUE (takeRecords().empty()) << "a lamp's click changes nothing";
    // Only switch 0, bound to parameter 12, writes, toggling 1 back to 0.
    mouse.click (middleOf (editor->getSwitch (0)));
    EXPECT_EQ (par (12).getValue(), 0) << "the switch itself toggles";
}

TEST_F (KnobPanels, TheToneBloomSwitchesTakeClicksOverFourTimesTheirHeight)
{
    auto editor = panel (55);
    DesktopMouse mouse (*editor);
    auto& on = editor->getSwitch (0);
    // 52 pixels high for a 13-wide switch: four times its width, as the test's name says.
    EXPECT_EQ (on.getBounds(), juce::Rectangle<int> (100, 32, 13, 52));
    fromConsole (*editor, par (0), 0);
    // y 34 lies near the top and y 82 near the bottom of the span 32 to 84; both clicks must
    // toggle the switch.
    mouse.click ({ 106, 34 });
    EXPECT_EQ (par (0).getValue(), 1);
    mouse.click ({ 106, 82 });
    EXPECT_EQ (par (0).getValue(), 0);
}

TEST_F (KnobPanels, TheUndertonesRangeSelectorShowsItsThreePositions)
{
    auto editor = panel (57);
    // Knob 6 is bound to parameter 1 and dragged vertically like the other rotaries.
    auto& range = editor->getKnob (6);
    EXPECT_EQ (range.getParam(), &par (1));
    EXPECT_EQ (range.getRotary().getSliderStyle(), juce::Slider::RotaryVerticalDrag);
    for (int value : { 0, 1, 2 })
    {
        fromConsole (*editor, par (1), value);
        // The frame index equals the value for all three values, one frame per position.
        EXPECT_EQ (range.getFrameIndex(), value);
    }
}

// Page B of a dual effect shows the same controls on the other half's parameters; the half
// switch turns the page (the effect window then attaches the editor again).
TEST_F (KnobPanels, DualEffectsShowOneHalfAndTheHalfSwitchTurnsThePage)
{
    auto editor = panel (32, 1); // the dual brightener, half B
    DesktopMouse mouse (*editor);
    EXPECT_EQ (editor->getKnob (0).getParam(), &par (8)) << "OutGainB";
    EXPECT_EQ (editor->getSwitch (0).getParam(), &par (15)) << "SoloB";
    auto& layer = *editor->getLayerSwitch();
    // The half is set as an incoming change and update is called directly, since no record is
    // delivered to the half switch here.
    local->effects[0]->fxlayer->setValueIncoming (1);
    layer.update();
    EXPECT_TRUE (layer.getToggleState());
    // The click writes page A; the editor does not rebind itself, so attach is called by hand as
    // the effect window would.
    mouse.click (middleOf (layer));
    EXPECT_EQ (local->effects[0]->fxlayer->getValue(), 0);
    editor->attach (0, 0, 32);
    EXPECT_EQ (editor->getKnob (0).getParam(), &par (0));
    EXPECT_EQ (editor->getSwitch (0).getParam(), &par (7));
    // Caption 1 carries the first knob's lettering, which must switch with the half.
    EXPECT_EQ (editor->getCaptions()[1].text, "OutGainA") << "the lettering follows the half";

    auto stereo = panel (33); // the stereo sparkler: no half switch
    // Type 33 has one page, so the half switch stays hidden and switch 0 binds its stereo
    // parameter 6.
    EXPECT_FALSE (stereo->getLayerSwitch()->isVisible());
    EXPECT_EQ (stereo->getSwitch (0).getParam(), &par (6));
}

TEST_F (KnobPanels, TheQorinEqualisersHalvesLabelAndDetents)
{
    auto dual = panel (45, 1);
    DesktopMouse mouse (*dual);
    EXPECT_EQ (dual->getSwitch (0).getParam(), &par (11)) << "OnB";
    // On half B switches 0 and 1 both bind parameter 11, so either one toggles the same On.
    EXPECT_EQ (dual->getSwitch (1).getParam(), &par (11));
    EXPECT_EQ (dual->getSwitch (2).getParam(), &par (21)) << "TransfB";
    EXPECT_EQ (dual->getKnob (0).getParam(), &par (12)) << "GainB";
    auto& label = *dual->getLayerSwitch();
    // The label at the top left doubles as the half switch, and a click anywhere in its 64 by 32
    // area turns the page.
    EXPECT_EQ (label.getBounds(), juce::Rectangle<int> (0, 0, 64, 32));
    local->effects[0]->fxlayer->setValueIncoming (1);
    label.update();
    mouse.click ({ 30, 16 });
    EXPECT_EQ (local->effects[0]->fxlayer->getValue(), 0) << "a click on the label turns to half A";

    // Either "On" switch toggles "On".
    dual->attach (0, 0, 45);
    // Back on half A, On is cleared so that a click on switch 1 must write 1.
    fromConsole (*dual, par (0), 0);
    mouse.click (middleOf (dual->getSwitch (1)));
    EXPECT_EQ (par (0).getValue(), 1);
    comesBack (*dual);
    EXPECT_TRUE (dual->getSwitch (0).getToggleState());

    auto stereo = panel (44);
    // The stereo type has one page, so its label is shown only as a picture, checked at one pixel
    // against that label image.
    EXPECT_FALSE (stereo->getLayerSwitch()->isVisible()) << "the stereo type's label takes no click";
    const auto labelFrame = getImageFrame (getBuiltinImage ("fx_qorin_label"), 3, 2, FrameLayout::across);
    EXPECT_EQ (SnapshotProbe (*stereo).at (32, 16), labelFrame.getPixelAt (32, 16).getARGB()) << "the stereo label";

    // Parameter 3 at value 3 shows frame 34, so detent values map to spaced frames rather than one
    // frame per value.
    fromConsole (*stereo, par (3), 3);
    EXPECT_EQ (stereo->getKnob (2).getFrameIndex(), 34) << "LoFreq's fourth detent";
    auto eq5 = panel (46);
    // Value 10 is the highest of parameter 4 and shows frame 50.
    fromConsole (*eq5, par (4), 10);
    EXPECT_EQ (eq5->getKnob (3).getFrameIndex(), 50) << "MidFreq's last frame";
}

TEST_F (KnobPanels, TheStereoEchosModePictureCyclesItsModeAtAClick)
{
    auto editor = panel (20);
    DesktopMouse mouse (*editor);
    // Parameter 2, the mode, is bound to no knob; only the picture changes it.
    for (int i = 0; i < (int) editor->getRow().knobs.size(); ++i)
        EXPECT_NE (editor->getKnob (i).getParam(), &par (2)) << "the mode has no knob";
    auto& mode = editor->getPicture (0);
    EXPECT_EQ (mode.getBounds(), juce::Rectangle<int> (254, 57, 150, 110));
    fromConsole (*editor, par (2), 0);
    // Clicks run 0, 1, 2 and back to 0, so the mode wraps after its third value.
    for (int expected : { 1, 2, 0, 1 })
    {
        mouse.click (middleOf (mode));
        EXPECT_EQ (par (2).getValue(), expected);
        comesBack (*editor);
        EXPECT_EQ (mode.getShownFrame(), expected);
    }
}

// The space chorus's fourth lamp stands for "all four switches off": worked out from them,
// never written to a parameter the effect does not have.
TEST_F (KnobPanels, TheSpaceChorusAllOffLampFollowsTheFourSwitchesAndClearsThem)
{
    auto editor = panel (58);
    DesktopMouse mouse (*editor);
    // Switch 7 is the all-off lamp and switch 4 is bound to parameter 4.
    auto& allOff = editor->getSwitch (7);
    auto& sw2 = editor->getSwitch (4);
    // With parameters 3 to 6 all at 0, the lamp, worked out from them, is lit.
    for (int p = 3; p <= 6; ++p)
        fromConsole (*editor, par (p), 0);
    EXPECT_TRUE (allOff.getToggleState());

    mouse.click (middleOf (sw2));
    EXPECT_EQ (par (4).getValue(), 1);
    comesBack (*editor);
    EXPECT_FALSE (allOff.getToggleState());
    mouse.click (middleOf (sw2));
    comesBack (*editor);
    EXPECT_TRUE (allOff.getToggleState()) << "on and off again: all four are off";

    fromConsole (*editor, par (3), 1);
    fromConsole (*editor, par (6), 1);
    EXPECT_FALSE (allOff.getToggleState());
    // The all-off lamp writes 0 only to switches that were on, here parameters 3 and 6.
    mouse.click (middleOf (allOff));
    for (int p = 3; p <= 6; ++p)
        EXPECT_EQ (par (p).getValue(), 0) << p;
    const auto records = takeRecords();
    EXPECT_EQ (records.size(), 2u) << "only the two switches that were on";
    for (const auto& r : records)
        EXPECT_NE (r.pointer, &par (7)) << "the effect has no eighth parameter";
    // Delivering the two records back must relight the lamp from the four switches.
    for (const auto& r : records)
        editor->update (asShown (r));
    EXPECT_TRUE (allOff.getToggleState());
}

// The wobble echo's factor and reverb type are rows of lamps; Serial is a switch. The lamps
// show the console's values; a click writes the console's parameter, a click on the lit lamp
// changes nothing; attaching sends nothing.
TEST_F (KnobPanels, TheWobbleEchosLampRowsPickOneValueEach)
{
    auto editor = panel (19);
    DesktopMouse mouse (*editor);
    // Lamps 0 to 3 each stand for one value of parameter 1; value 2 lights lamp 2 alone.
    fromConsole (*editor, par (1), 2);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ (editor->getSwitch (k).getToggleState(), k == 2) << k;

    mouse.click (middleOf (editor->getSwitch (2)));
    EXPECT_TRUE (takeRecords().empty()) << "the lit lamp stays lit";
    EXPECT_TRUE (editor->getSwitch (2).getToggleState());
    mouse.click (middleOf (editor->getSwitch (0)));
    EXPECT_EQ (par (1).getValue(), 0);
    comesBack (*editor);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ (editor->getSwitch (k).getToggleState(), k == 0) << k;

    // Serial's starting state is read rather than set, so the toggle is checked against 1 minus
    // it.
    const int serial = par (7).getValue();
    mouse.click (middleOf (editor->getSwitch (4)));
    EXPECT_EQ (par (7).getValue(), 1 - serial);
    comesBack (*editor);
    EXPECT_EQ (editor->getSwitch (4).getToggleState(), serial == 0);

    // Parameter 8 drives both the picture and lamps 5 to 7; value 1 lights lamp 6 and shows frame
    // 1.
    fromConsole (*editor, par (8), 1);
    EXPECT_EQ (editor->getPicture (0).getShownFrame(), 1) << "CLUB";
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ (editor->getSwitch (5 + k).getToggleState(), k == 1) << k;
    // The lamps read the console only; the local button values 0 to 7 stay at 0.
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ (local->effects[0]->fxbtn[k]->getValue(), 0) << "no mirror of the lamps is written";
}

TEST_F (KnobPanels, TheEchoDisplaysReadTheirParameters)
{
    auto dual = panel (17);
    // Builds each display's text: a blank cell as a space, the minus frame as "-", any other frame
    // as its digit, and a point after the cell the reading names; point 2 turns 5,0,0,0 into
    // "50.00".
    auto cells = [] (const SevenSegmentDisplay& d) {
        juce::String s;
        for (int cell = 0; cell < 4; ++cell)
        {
            const int f = d.cellFrame (cell);
            s << (f == SevenSegmentDisplay::blankFrame ? " " : f == SevenSegmentDisplay::minusFrame ? "-" : juce::String (f));
            if (cell + 1 == d.getReading().point)
                s << ".";
        }
        return s;
    };
    auto& time = par (0);
    // The comment reads raw 49 as 50 ms; the display shows 50.00.
    fromConsole (*dual, time, 49); // 50 ms
    EXPECT_EQ (cells (dual->getDisplay (0)), "50.00");
    fromConsole (*dual, time, 1499);
    EXPECT_EQ (cells (dual->getDisplay (0)), "1500");
    fromConsole (*dual, par (1), 10);
    EXPECT_EQ (cells (dual->getDisplay (1)), "-0.50");
    fromConsole (*dual, par (2), par (2).getMaxValue());
    EXPECT_EQ (cells (dual->getDisplay (2)), "20.00");

    auto wobble = panel (19);
    auto& decay = par (9);
    int index = 0;
    // Takes the first index whose value reaches 5.45, or the highest index if none does.
    while (index < decay.getMaxValue() && decay.toFloatAt (index) < 5.45f)
        ++index;
    fromConsole (*wobble, decay, index);
    // The first cell is blank and the point follows the third cell; the digits equal ten times the
    // value, rounded by the display's own rule.
    EXPECT_EQ (wobble->getDisplay (2).cellFrame (0), SevenSegmentDisplay::blankFrame);
    EXPECT_EQ (wobble->getDisplay (2).getReading().point, 3);
    EXPECT_EQ (wobble->getDisplay (2).getReading().value, DigitRules::roundedDigits (10.0 * decay.toFloat()));
}

// Every panel paints its faceplate with its controls and lettering over it; with
// ZENTA_SNAPSHOT_DIR set, a sheet of every panel (its first type, the second half of a dual
// one) is kept for a look by eye.
TEST_F (KnobPanels, EveryPanelPaintsItsFaceplateUnderItsControls)
{
    const auto rows = knobPanelTable();
    const int cellHeight = CEffectContent::editorHeight + 4;
    // Two panels to a line, with the line count rounded up: 27 rows need 14 lines.
    juce::Image sheet (juce::Image::ARGB, 2 * (CEffectContent::editorWidth + 8), cellHeight * (((int) rows.size() + 1) / 2), true);
    juce::Graphics g (sheet);
    g.fillAll (juce::Colour (0xff3e3e3e));
    for (int i = 0; i < (int) rows.size(); ++i)
    {
        const auto& row = rows[(size_t) i];
        // The row's highest numbered type, shown on its last page, so a dual row shows half B.
        const int type = typesOf (row).back();
        SCOPED_TRACE (FxLongNames[type]);
        auto editor = panel (type, effectPageCount (type) - 1);
        const auto plate = getBuiltinImage (row.faceplate);
        ASSERT_TRUE (plate.isValid());
        const SnapshotProbe shot (*editor);
        // The pixel at (3, 100) near the left edge must be the faceplate's own, so no control
        // covers it.
        EXPECT_EQ (shot.at (3, 100), plate.getPixelAt (3, 100).getARGB()) << "the faceplate";
        if (! row.knobs.empty())
        {
            const auto knob = editor->getKnob (0).getBounds();
            // The first knob's centre must differ from the plate there, so the knob is drawn on
            // top of it.
            EXPECT_NE (shot.at (knob.getCentreX(), knob.getCentreY()), plate.getPixelAt (knob.getCentreX(), knob.getCentreY()).getARGB())
                << "a knob over the plate";
        }
        // Column i % 2 and line i / 2, with 4 pixels of margin at the left and 2 at the top; row 3
        // goes in the right column of the second line.
        g.drawImageAt (shot.image, (i % 2) * (CEffectContent::editorWidth + 8) + 4, (i / 2) * cellHeight + 2);
        keep (shot.image, juce::String ("effect_panel_") + fxTypeName (type) + ".png");
    }
    keep (sheet, "effect_panels.png");
}

// Each panel's name at its top right ("Stereo Qorin EQ1") ends clear of the screw in the
// faceplate's corner (its head 6 to 12 pixels in from the edge), for every type a row serves.
TEST_F (KnobPanels, EveryPanelsNameStopsShortOfItsCornerScrew)
{
    // Lettering is taken as bright and nearly grey, so coloured parts of the plate do not count.
    const auto isLettering = [] (juce::Colour c) { return c.getBrightness() > 0.7f && c.getSaturation() < 0.2f; };
    for (const auto& row : knobPanelTable())
        for (int type : typesOf (row))
        {
            SCOPED_TRACE (FxLongNames[type]);
            auto editor = panel (type);
            ASSERT_NE (editor, nullptr);
            const int width = getBuiltinImage (row.faceplate).getWidth();
            const SnapshotProbe shot (*editor);
            int nameRight = -1; // the name's last lettered column
            // Scans the rightmost 120 columns across rows 5 to 19 and keeps the rightmost lettered
            // column.
            for (int x = width - 120; x < width; ++x)
                for (int y = 5; y < 20; ++y)
                    if (isLettering (shot.image.getPixelAt (x, y)))
                        nameRight = std::max (nameRight, x);
            ASSERT_GE (nameRight, width - 120) << "the name is lettered at the top right";
            // The name must end before width - 16, leaving at least 4 pixels before the screw
            // head, which starts 12 pixels in.
            EXPECT_LT (nameRight, width - 16) << "the name runs into the corner screw";
        }
}

} // namespace
