// The page header: the scribble strip of the bound strip, its default name under it only when
// the strip has a name of its own, the "In" and "Out" meters fed from the selected channel's
// meter bank and dropped to their floor on a rebinding.
#include "controls/strips/ChannelInputfield.h"
#include "controls/pages/ChannelPage.h"
#include "controls/pages/RowPlacement.h"
#include "controls/meters/MeterBankWords.h"
#include "link/SubscriptionTables.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchconfig.h"
#include "controls/strips/NameField.h"
#include "tests/support/ConsoleControlFixture.h"
#include "tests/support/SnapshotProbe.h"

#include <cstring>

namespace
{
constexpr uint32_t captionColour = 0xffededed;

class ChannelInputfieldTest : public ConsoleControlFixture
{
protected:
    ChannelInputfieldTest()
    {
        // Placed where ChannelPage's header rows put the "header" row, so the fixed bounds and
        // pixel bands checked below are those of the page's own layout.
        header.setBounds (findRow (ChannelPage::headerRows(), "header").bounds);
    }


    /** Caption-coloured pixels in the band under the scribble strip (above the meters). */
    int defaultNamePixels()
    {
        SnapshotProbe probe (header);
        int lit = 0;
        // Rows 58 to 69 lie below the name field, which ends at 3 + 54 = 57, and above the meters,
        // which start at 70.
        for (int y = 58; y < 70; ++y)
            for (int x = 0; x < header.getWidth(); ++x)
                lit += probe.at (x, y) == captionColour ? 1 : 0;
        return lit;
    }

    void setBankValue (int index, float level)
    {
        // memcpy copies the float's bytes into the bank entry unchanged, whatever type the entry
        // is declared with.
        std::memcpy (&banks[ChannelInputfield::meterBank][index], &level, sizeof level);
    }

    MeterBankTable banks {};
    ConsoleLinkFlag link { true };
    ChannelInputfield header { console };
};

TEST_F (ChannelInputfieldTest, ADefaultNameShowsOnlyUnderANamedStrip)
{
    header.setChannel (4);
    EXPECT_EQ (header.getNameField().getStrip(), 4);
    EXPECT_EQ (defaultNamePixels(), 0) << "an unnamed strip shows its default name in the plate only";

    // The strip is named and then bound again, so the header picks up the name at binding rather
    // than from a delivered record.
    console.strips[4]->config->name->parseText ("Kick", 4);
    header.setChannel (4);
    EXPECT_GT (defaultNamePixels(), 10) << "\"Ch 05\" under the plate";
    EXPECT_EQ (header.getNameField().getText(), "Kick");
}

TEST_F (ChannelInputfieldTest, MetersFollowTheBankAndDropToTheirFloorOnRebinding)
{
    // A freshly made meter's level, before any feed, is taken as the floor that the rebinding must
    // return to exactly.
    const float floor = header.getInputMeter().getLevel (0);
    setBankValue (ChannelInputfield::inputValue, 0.5f);
    setBankValue (ChannelInputfield::outputValue, 0.25f);
    header.feedMeters (MeterBankWords (banks));
    EXPECT_GT (header.getInputMeter().getLevel (0), floor);
    EXPECT_GT (header.getOutputMeter().getLevel (0), floor);
    // 0.5 was written for the input and 0.25 for the output, so the input meter must stand higher.
    EXPECT_GT (header.getInputMeter().getLevel (0), header.getOutputMeter().getLevel (0));

    header.setChannel (9);
    EXPECT_EQ (header.getInputMeter().getLevel (0), floor);
    EXPECT_EQ (header.getOutputMeter().getLevel (0), floor);
}

TEST_F (ChannelInputfieldTest, LayoutAndCaptions)
{
    EXPECT_EQ (header.getNameField().getBounds(), juce::Rectangle<int> (3, 3, 74, 54));
    // The meters overlap: the input spans x 2 to 42, the output x 36 to 76.
    EXPECT_EQ (header.getInputMeter().getBounds(), juce::Rectangle<int> (2, 70, 41, 205));
    EXPECT_EQ (header.getOutputMeter().getBounds(), juce::Rectangle<int> (36, 70, 41, 205));
    SnapshotProbe probe (header);
    EXPECT_EQ (probe.at (2, 300), 0xff111111u) << "the panel";
    int caption = 0;
    // Rows 278 to 297 lie under the meters, which end at 70 + 205 = 275, and above the panel pixel
    // read at y 300.
    for (int y = 278; y < 298; ++y)
        for (int x = 0; x < 80; ++x)
            caption += probe.at (x, y) == captionColour ? 1 : 0;
    EXPECT_GT (caption, 10) << "\"In\" and \"Out\"";
}

TEST_F (ChannelInputfieldTest, AStripOutsideTheDeskChangesNothing)
{
    header.setChannel (7);
    // A negative strip and 72, 80 and 1000 are each refused, leaving the header bound to 7.
    for (int strip : { -1, 72, 80, 1000 })
    {
        header.setChannel (strip);
        EXPECT_EQ (header.getChannel(), 7) << strip;
    }
}
} // namespace
