// Each editor kind as the user sees it with its meters moving: it paints its own background
// over its whole face, and with ZENTA_SNAPSHOT_DIR set its picture is kept for a look by eye.
#include "effects/Cfxgeq.h"
#include "effects/Cfxhallrev.h"
#include "effects/Cfxlimiter.h"
#include "effects/Cfxvntrev.h"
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
        EXPECT_EQ (image.getPixelAt (3, 100).getAlpha(), 255) << file << ": the editor paints its face";
        const auto folder = juce::SystemStats::getEnvironmentVariable ("ZENTA_SNAPSHOT_DIR", {});
        if (folder.isEmpty())
            return;
        juce::FileOutputStream out (juce::File (folder).getChildFile (file));
        out.setPosition (0);
        out.truncate();
        juce::PNGImageFormat().writeImageToStream (image, out);
    }

    void analyserFrame()
    {
        for (int w = 0; w < 50; ++w)
        {
            auto level = [] (int band) { return (uint32_t) (uint16_t) (int16_t) (-14 * 256 + 1800 * std::sin ((float) band * 0.17f)); };
            gMeterBanks[15][w] = (int32_t) (level (2 * w) | (level (2 * w + 1) << 16));
        }
    }
};
} // namespace

TEST_F (EffectEditorPictures, EachKindPaintsItsFace)
{
    {
        auto editor = open<Cfxhallrev> (0, 1, 1);
        keep (*editor, "fx_hallrev.png");
    }
    {
        console.prefs->rta->rtaongeq->setValue (1);
        console.prefs->rta->visibility->setValue (10);
        auto editor = open<Cfxgeq> (1, 24, 0);
        for (int i = 0; i < 31; ++i)
            par (1, i).setValue (30 + (int) (12 * std::sin ((float) i * 0.4f)));
        written();
        for (int frame = 0; frame < 3; ++frame)
        {
            analyserFrame();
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
}
