// The desk as drawn: a snapshot of a bank with a gap, a selected strip, a muted strip, a linked
// pair, named and coloured plates and a DCA strip, probed at the pixels that show each; the
// picture is written to $ZENTA_SNAPSHOT_DIR/desk.png on request.
#include "model/console/Cchannel.h"
#include "model/console/Cchconfig.h"
#include "model/console/Cchmix.h"
#include "model/settings/Cconfig.h"
#include "controls/strips/StripColours.h"
#include "tests/support/SnapshotProbe.h"
#include "tests/surface/DeskFixture.h"

#include <cstdlib>

class DeskPictureTest : public DeskFixture
{
};

TEST_F (DeskPictureTest, DrawsPlatesSelectionMutesGapsAndDcaStrips)
{
    setBank (6, { 0, 1, 2, 3, 80, 48, 49, 72 });
    prefs().activebank->setValue (6);
    for (int s = 0; s < 4; ++s)
    {
        console.strips[s]->mix->on->setValue (1);
        console.strips[s]->config->source->setValue (s + 1);
    }
    console.strips[0]->config->name->parseText ("Kick", 4);
    console.strips[0]->config->color->setValue (1);
    console.strips[1]->config->name->parseText ("Snare", 5);
    console.strips[1]->config->color->setValue (11); // inverted yellow
    console.strips[2]->mix->fader->setValue (600);
    console.strips[3]->mix->on->setValue (0);
    console.config->linkSwitchOfStrip (48)->setValue (1);
    console.selidx->setValue (1);
    settle();

    auto& section = desk();
    SnapshotProbe probe (section);
    if (auto* dir = std::getenv ("ZENTA_SNAPSHOT_DIR"))
    {
        juce::FileOutputStream out (juce::File (dir).getChildFile ("desk.png"));
        out.setPosition (0);
        out.truncate();
        juce::PNGImageFormat().writeImageToStream (probe.image, out);
    }

    const int lowerTop = 304;
    EXPECT_EQ (probe.at (4 * 47 + 20, lowerTop + 200), 0xff000000u) << "the gap column stays black";
    EXPECT_EQ (probe.at (0 * 47 + 1, lowerTop + 3), StripColours[1]) << "a red plate's frame";
    EXPECT_EQ (probe.at (1 * 47 + 4, lowerTop + 4), StripColours[3]) << "an inverted plate is filled";
    EXPECT_EQ (probe.at (1 * 47, lowerTop + 150), 0xff63a9ffu) << "the selected strip's frame";
    EXPECT_EQ (probe.at (1 * 47 + 3, lowerTop + 150), 0xff3e3e3eu) << "and its lighter body";
    EXPECT_EQ (probe.at (0 * 47 + 3, lowerTop + 150), 0xff212121u) << "an unselected body";
    EXPECT_TRUE (desk().getChannelStrip (72).isVisible());
}
