// Each editor kind as the user sees it with its meters moving: it paints its own background
// over its whole face, and with ZENTA_SNAPSHOT_DIR set its picture is kept for a look by eye.
#include "effects/Cfxgeq.h"
#include "effects/Cfxhallrev.h"
#include "effects/Cfxlimiter.h"
#include "effects/Cfxdeesser.h"
#include "effects/Cfxtiermix.h"
#include "effects/Cfxvntrev.h"
#include "effects/Cfxvntroom.h"
#include "effects/EffectEditorTable.h"
#include "model/local/Clocal.h"
#include "model/settings/Cprefs.h"
#include "tests/effects/EffectEditorFixture.h"

namespace
{
class EffectEditorPictures : public EffectEditorFixture
{
protected:
    void keep (CEffectContent& editor, const char* file)
    {
        const auto image = editor.createComponentSnapshot (editor.getLocalBounds());
        // Alpha 255 at (3, 100) means something opaque was drawn there; a component that paints
        // nothing leaves the snapshot pixel transparent.
        EXPECT_EQ (image.getPixelAt (3, 100).getAlpha(), 255) << file << ": the editor paints its face";
        const auto folder = juce::SystemStats::getEnvironmentVariable ("ZENTA_SNAPSHOT_DIR", {});
        if (folder.isEmpty())
            return;
        juce::FileOutputStream out (juce::File (folder).getChildFile (file));
        // A FileOutputStream opened on an existing file writes after its end, so the position is
        // reset and the rest truncated to replace an earlier picture.
        out.setPosition (0);
        out.truncate();
        juce::PNGImageFormat().writeImageToStream (image, out);
    }

    void analyserFrame()
    {
        for (int w = 0; w < 50; ++w)
        {
            // Each level is made a signed 16-bit number and kept to the low 16 bits; going through
            // uint16_t stops a negative level from filling the upper half with ones. Band 0 gives
            // -3584, stored as 0xF200.
            auto level = [] (int band) { return (uint32_t) (uint16_t) (int16_t) (-14 * 256 + 1800 * std::sin ((float) band * 0.17f)); };
            // Word w of bank 15 carries band 2w in its low half and band 2w + 1 in its high half,
            // so the 50 words hold bands 0 to 99.
            actions.levels[15][w] = (int32_t) (level (2 * w) | (level (2 * w + 1) << 16));
        }
    }
};

TEST_F (EffectEditorPictures, EachKindPaintsItsFace)
{
    {
        auto editor = open<Cfxhallrev> (0, 1, 1);
        keep (*editor, "fx_hallrev.png");
    }
    {
        // The preferences are set before the editor is made, so they are in place when it is
        // attached.
        console.prefs->rta->rtaongeq->setValue (1);
        console.prefs->rta->visibility->setValue (10);
        auto editor = open<Cfxgeq> (1, 24, 0);
        for (int i = 0; i < 31; ++i)
            par (1, i).setValue (30 + (int) (12 * std::sin ((float) i * 0.4f)));
        // Hands the records of the 31 parameter changes to the editor and runs its reactions.
        written();
        for (int frame = 0; frame < 3; ++frame)
        {
            analyserFrame();
            // Each frame refills bank 15, tells the editor with a ChangeMeters record, then feeds
            // the meters.
            editor->update ({ ChangeMeters, 1, 15, nullptr });
            editor->feedMetersNow();
        }
        keep (*editor, "fx_geq.png");
    }
    {
        auto editor = open<Cfxlimiter> (2, 30);
        setWord (14, 20, 0.05f);
        setWord (14, 21, 0.08f);
        editor->feedMetersNow();
        keep (*editor, "fx_limiter.png");
    }
    {
        auto editor = open<Cfxvntrev> (3, 9, 1);
        setWord (9, 12, 0.6f);
        editor->feedMetersNow();
        keep (*editor, "fx_vntrev.png");
    }
    {
        auto editor = open<Cfxdeesser> (4, 42);
        par (4, 0).setValue (20);
        par (4, 5).setValue (1);
        written();
        // Words 16 to 19 of bank 10 get 0.04, 0.19, 0.34 and 0.49.
        for (int m = 0; m < 4; ++m)
            setWord (10, 16 + m, 0.04f + 0.15f * (float) m);
        editor->feedMetersNow();
        editor->feedMetersNow();
        keep (*editor, "fx_deesser.png");
    }
    {
        auto editor = open<Cfxtiermix> (5, 60);
        // Words 50, 52, 54, 56 and 58 of bank 14 get 0, -0.3, -0.6, -0.9 and -1.2.
        for (int k = 0; k < 5; ++k)
            setWord (14, 50 + 2 * k, -0.3f * (float) k);
        par (5, 8).setValue (35);
        written();
        editor->feedMetersNow();
        keep (*editor, "fx_tiermix.png");
    }
    {
        // Slot 2 again: the limiter's editor was deleted at the end of its block, so only one
        // editor exists at a time.
        auto editor = open<Cfxvntroom> (2, 8);
        for (int j = 0; j < 4; ++j)
            setWord (9, 8 + j, 0.1f + 0.2f * (float) j);
        editor->feedMetersNow();
        keep (*editor, "fx_vntroom.png");
    }
}

TEST_F (EffectEditorPictures, EachCompressorWithAMeterPaintsItsFace)
{
    struct Shot { int slot, type, page; const char* file; };
    const Shot shots[] = {
        { 0, 49, 1, "fx_tallow.png" }, { 1, 52, 0, "fx_velour.png" }, { 2, 53, 0, "fx_zephyrn.png" }, { 3, 56, 0, "fx_marlow.png" },
    };
    for (const auto& s : shots)
    {
        // The steps of open(), done by hand because makeEffectEditor picks the editor's class from
        // the type.
        setType (s.slot, s.type);
        auto editor = makeEffectEditor (s.type, context());
        ASSERT_NE (editor, nullptr) << s.type;
        editor->setVisible (true);
        editor->attach (s.slot, s.page, s.type);
        shown = editor.get();
        takeRecords();
        // Words 10 × slot and 10 × slot + 1 of bank 14 are set, e.g. 30 and 31 for slot 3.
        setWord (14, 10 * s.slot, 0.3f);
        setWord (14, 10 * s.slot + 1, 0.3f);
        editor->feedMetersNow();
        keep (*editor, s.file);
    }
}

} // namespace
