// The compressors with a VU meter and the Marlow, one class reading one row per kind: every
// type and page binds the parameters of its half, the needle and the segment follow the slot's
// word of meter bank 14 without writing anything, and the Zephyrn's ratio lamps show the ratio
// and write it only on the user's click.
#include "effects/EffectEditorTable.h"
#include "effects/VuCompressorEditor.h"
#include "controls/buttons/FxButton.h"
#include "controls/sliders/FxRotary.h"
#include "model/local/Clocal.h"
#include "model/local/LocalPageNodes.h"
#include "tests/effects/EffectEditorFixture.h"
#include "tests/support/ClickButton.h"

#include <limits>

namespace
{
constexpr int stereoZeph = 53, dualZeph = 54, marlow = 56;

class VuCompressorEditorTest : public EffectEditorFixture
{
protected:
    std::unique_ptr<VuCompressorEditor> openVu (int slot, int type, int page = 0)
    {
        setType (slot, type);
        auto made = makeEffectEditor (type, context());
        auto* editor = dynamic_cast<VuCompressorEditor*> (made.get());
        EXPECT_NE (editor, nullptr) << type;
        if (editor == nullptr)
            return nullptr;
        made.release();
        std::unique_ptr<VuCompressorEditor> owned (editor);
        owned->setVisible (true);
        owned->attach (slot, page, type);
        shown = owned.get();
        takeRecords();
        return owned;
    }

    static void click (juce::Button& button) { EXPECT_TRUE (clickFromMessageLoop (button)); }

    std::vector<const Cparam*> knobParams (VuCompressorEditor& editor)
    {
        std::vector<const Cparam*> params;
        for (size_t i = 0; i < editor.getRow().knobs.size(); ++i)
            params.push_back (editor.getKnob ((int) i).getParam());
        return params;
    }
    std::vector<const Cparam*> pars (int slot, std::initializer_list<int> numbers)
    {
        std::vector<const Cparam*> all;
        for (int n : numbers)
            all.push_back (&par (slot, n));
        return all;
    }
};

juce::String ratioLamps (VuCompressorEditor& editor)
{
    juce::String text;
    for (int i = 0; i < 7; ++i)
        text << (editor.getSwitch (i).getToggleState() ? "#" : ".");
    return text;
}

TEST_F (VuCompressorEditorTest, EachTypeAndPageBindsItsHalf)
{
    struct Case { int type, page; std::vector<int> knobs; int on; bool layer; };
    const Case cases[] = {
        { 48, 0, { 1, 2, 3, 4, 5, 6 }, 0, false },
        { 49, 1, { 7, 8, 9, 10, 11, 12 }, 0, true },  // the side channel, the one On switch
        { 50, 1, { 8, 9, 10, 11, 12, 13 }, 7, true },
        { 50, 0, { 1, 2, 3, 4, 5, 6 }, 0, true },
        { 51, 0, { 1, 2, 4 }, 0, false },
        { 52, 1, { 6, 7, 9 }, 5, true },
        { 53, 0, { 1, 2, 3, 4 }, 0, false },
        { 54, 1, { 7, 8, 9, 10 }, 6, true },
        { 56, 0, { 3, 4, 5, 6, 7 }, 0, false },
    };
    for (const auto& c : cases)
    {
        auto editor = openVu (c.type % 8, c.type, c.page);
        ASSERT_NE (editor, nullptr);
        const int slot = c.type % 8;
        std::vector<const Cparam*> expected;
        for (int k : c.knobs)
            expected.push_back (&par (slot, k));
        EXPECT_EQ (knobParams (*editor), expected) << c.type << " page " << c.page;
        int onSwitch = 0;
        for (size_t i = 0; i < editor->getRow().switches.size(); ++i)
            if (editor->getRow().switches[i].rule == VuSwitchRule::param && editor->getRow().switches[i].param == 0)
                onSwitch = (int) i;
        EXPECT_EQ (editor->getSwitch (onSwitch).getParam(), &par (slot, c.on)) << c.type;
        EXPECT_EQ (editor->getLayerSwitch() != nullptr, c.layer) << c.type;
        if (c.layer)
        {
            EXPECT_TRUE (editor->getLayerSwitch()->isVisible());
            EXPECT_EQ (editor->getLayerSwitch()->getParam(), local->effects[slot]->fxlayer);
        }
        EXPECT_TRUE (written().empty()) << c.type << ": attaching writes nothing";
    }
}

TEST_F (VuCompressorEditorTest, TheNeedleAndTheSegmentFollowTheWordAndWriteNothing)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const auto& tallow = vuCompressorRow (EffectEditorKind::tallowcomp)->needle;
    const auto& zeph = vuCompressorRow (EffectEditorKind::zephcomp)->needle;
    struct Case { const VuNeedle* needle; float word; int frame; };
    const Case cases[] = {
        { &tallow, 0.0f, 1 },   // n = 1
        { &tallow, 0.59f, 21 }, // n = 21: the node's top
        { &tallow, 5.0f, 21 },
        { &tallow, -3.0f, 1 },
        { &tallow, nan, 1 },
        { &zeph, 0.0f, 1 },
        { &zeph, 0.3f, 10 },    // n = 1 + trunc (9.75) = 10; frame 32 x 10 / 31
        { &zeph, 2.0f, 31 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (VuCompressorEditor::needleFrameFor (*c.needle, c.word), c.frame) << c.word;

    struct Segment { float word; int segment; };
    for (const auto& s : { Segment { 1.0f, 0 }, Segment { 0.0f, 10 }, Segment { 0.5f, 5 }, Segment { 3.0f, 0 }, Segment { nan, 10 } })
        EXPECT_EQ (VuCompressorEditor::segmentFor (s.word), s.segment) << s.word;

    auto dual = openVu (2, 50, 1);
    setWord (14, 20, 0.0f);
    setWord (14, 21, 0.59f); // channel B
    dual->feedMetersNow();
    EXPECT_EQ (dual->getNeedleFrame(), 21);
    auto mx = openVu (3, marlow);
    setWord (14, 30, 0.0f);
    mx->feedMetersNow();
    EXPECT_EQ (mx->getSegment(), 10);
    EXPECT_TRUE (written().empty()) << "meters write nothing, not even the needle's node";
    EXPECT_EQ (local->effects[2]->fxtallowcomp_vu->getValue(), 0);
}

TEST_F (VuCompressorEditorTest, TheZephyrnsRatioLampsShowTheRatioAndOnlyClicksWriteIt)
{
    auto editor = openVu (4, dualZeph, 1);
    auto& ratio = par (4, 11);
    auto& on = par (4, 6);
    // Lamps 0-3, "all", On, off.
    fromConsole ([&] {
        ratio.setValueIncoming (2);
        on.setValueIncoming (1);
    });
    EXPECT_EQ (ratioLamps (*editor), "..#..#.");
    EXPECT_TRUE (written().empty()) << "shown, never written back";

    click (editor->getSwitch (4));
    written();
    EXPECT_EQ (ratio.getValue(), 4);
    EXPECT_EQ (ratioLamps (*editor), "######.");
    click (editor->getSwitch (4));
    written();
    EXPECT_EQ (ratio.getValue(), 3);
    EXPECT_EQ (ratioLamps (*editor), "...#.#.");

    // Switching off the only lit lamp restores it and writes nothing.
    click (editor->getSwitch (3));
    EXPECT_TRUE (written().empty());
    EXPECT_EQ (ratioLamps (*editor), "...#.#.");
    click (editor->getSwitch (1));
    written();
    EXPECT_EQ (ratio.getValue(), 1);

    // The off lamp and On always look opposite; either switches the compressor.
    click (editor->getSwitch (6));
    written();
    EXPECT_EQ (on.getValue(), 0);
    EXPECT_EQ (ratioLamps (*editor), ".#....#");
    click (editor->getSwitch (5));
    written();
    EXPECT_EQ (on.getValue(), 1);
    EXPECT_EQ (ratioLamps (*editor), ".#...#.");
    EXPECT_EQ (par (4, 5).getValue(), 0) << "half A untouched";
}

} // namespace
