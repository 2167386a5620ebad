// The console show's safes page against a fake console: a tick writes its mask from the mask as
// it is and sends it once; "All" sends the whole mask and nothing; a console report of a mask
// moves the ticks and sends nothing; the editor's own show's masks never move the page.
#include "show/SceneSafes.h"
#include "show/SceneSafesTable.h"
#include "tests/show/ShowPageFixture.h"
#include "tests/support/LoopbackAddresses.h"

namespace
{
constexpr int inputs = 0, mxbuses = 2, mixer = 3, chan16 = 4;

class SceneSafesTest : public ShowPageOnConsole
{
protected:
    SceneSafesTest() : ShowPageOnConsole (hostOfThisTest ({ { "ATickSendsItsMaskOnceFromTheMaskAsItIs", loopback::host ("SceneSafes.Tick") },
                                                           { "AllSendsTheWholeMaskOnOrNone", loopback::host ("SceneSafes.All") },
                                                           { "AConsoleReportMovesTheTicksAndSendsNothing", loopback::host ("SceneSafes.Report") } }))
    {
        page.setSize (876, 530);
        settle (page);
    }

    Cparam& mask (int group) { return *mixerShow().show->masks[group]; }

    /** Which ticks of a group are lit, bit 0 first ("1" lit, "0" not). */
    std::string lit (int group)
    {
        std::string bits;
        for (int bit = 0; page.getToggle (group, bit) != nullptr; ++bit)
            bits += page.getToggle (group, bit)->getToggleState() ? '1' : '0';
        return bits;
    }

    void click (juce::Component& control)
    {
        mouse.click (control.getBounds().getCentre());
        settle (page);
    }

    SceneSafes page { consoleContext };
    DesktopMouse mouse { page };
};

TEST_F (SceneSafesTest, ATickSendsItsMaskOnceFromTheMaskAsItIs)
{
    // The console reported channel 1 safe since the page last showed anything.
    mask (chan16).setValueIncoming (1);
    settle (page);
    ASSERT_EQ (lit (chan16), "1000000000000000");

    ASSERT_EQ (page.getToggle (chan16, 2)->getButtonText(), "Ch 03");
    click (*page.getToggle (chan16, 2));
    EXPECT_EQ (mask (chan16).getValue(), 0b101);
    EXPECT_EQ (lit (chan16), "1010000000000000");
    EXPECT_EQ (received(), (std::vector<std::string> { "/-show/showfile/show/chan16 5" }));

    click (*page.getToggle (chan16, 0));
    EXPECT_EQ (received(), (std::vector<std::string> { "/-show/showfile/show/chan16 4" }));
}

TEST_F (SceneSafesTest, AllSendsTheWholeMaskOnOrNone)
{
    click (*page.getAllButton (mixer));
    EXPECT_EQ (mask (mixer).getValue(), 127);
    EXPECT_EQ (lit (mixer), "1111111");
    EXPECT_EQ (received(), (std::vector<std::string> { "/-show/showfile/show/console 127" }));

    click (*page.getAllButton (mixer));
    EXPECT_EQ (lit (mixer), "0000000");
    EXPECT_EQ (received(), (std::vector<std::string> { "/-show/showfile/show/console 0" }));
}

TEST_F (SceneSafesTest, AConsoleReportMovesTheTicksAndSendsNothing)
{
    const struct
    {
        int group, value;
        const char* lit;
    } reports[] = {
        { mxbuses, 3, "11000000" },
        { mxbuses, 128, "00000001" },
        { inputs, 255, "11111111" },
        { chan16, 0x8001, "1000000000000001" },
    };
    for (const auto& report : reports)
    {
        mask (report.group).setValueIncoming (report.value);
        settle (page);
        EXPECT_EQ (lit (report.group), report.lit) << report.value;
    }
    EXPECT_TRUE (received().empty());

    // The editor's own show has masks of the same names: the page never shows them.
    auto& editMasks = *editShow().show;
    editMasks.mxbuses->setValue (0);
    editMasks.chan16->setValue (0xffff);
    settle (page);
    EXPECT_EQ (lit (mxbuses), "00000001");
    EXPECT_EQ (lit (chan16), "1000000000000001");
    EXPECT_TRUE (received().empty());
}

} // namespace
