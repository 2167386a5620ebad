// The cue MIDI page against a fake console: the list's texts, an empty cue keeping the
// selection, the editors and captions a mode uses, a mode or field the user changes written and
// sent once (a field the mode does not use never), a console report shown and not sent back,
// and the current cue followed only while the console steps its cues.
#include "controls/buttons/rButton.h"
#include "controls/text/xTextbox.h"
#include "show/ScenesMidi.h"
#include "tests/show/ShowPageFixture.h"
#include "tests/support/LoopbackAddresses.h"

namespace
{
// Each test gets its own fake console, found by test name on a loopback host. The constructor
// fills five cues and gives cue 1 the "Prog" mode on channel 5 with number 12. It then settles the
// page and drops the setup's records, so the tests start from a settled page.
class ScenesMidiTest : public ShowPageOnConsole
{
protected:
    // A test whose name is missing from this table fails at once, and it falls back to the first
    // host.
    ScenesMidiTest()
        : ShowPageOnConsole (hostOfThisTest ({ { "TheListShowsNumbersByLevelNamesAndModes", loopback::host ("ScenesMidi.List") },
                                               { "AnEmptyCueKeepsTheSelectionAndACueShowsTheEditorsItsModeUses", loopback::host ("ScenesMidi.EmptyCue") },
                                               { "TheUsersModeAndFieldsAreWrittenAndSentOnce", loopback::host ("ScenesMidi.UsersMode") },
                                               { "AConsoleReportIsShownAndNotSentBack", loopback::host ("ScenesMidi.Report") },
                                               { "TheCurrentCueIsFollowedOnlyWhileTheConsoleStepsCues", loopback::host ("ScenesMidi.Current") } }))
    {
        // These numbers produce the list test's index texts. For example, 120 shows as "  1.2",
        // 305 as "   3.0.5", and 1200 as " 12". Trailing zero levels are dropped, and each further
        // level adds one leading space.
        const int numbers[] = { 100, 120, 123, 305, 1200 };
        const char* names[] = { "Intro", "Verse", "Bridge", "Solo", "Encore" };
        for (int i = 0; i < 5; ++i)
        {
            cue (i).numb->setValue (numbers[i]);
            cue (i).name->parseText (names[i]);
        }
        // Cue 1 is the only cue whose mode column reads something other than "Off".
        cue (1).miditype->setValue (1); // "Prog"
        cue (1).midichan->setValue (5);
        cue (1).midipara1->setValue (12);
        page.setSize (876, 530);
        settle (page);
        takeRecords();
    }

    Ccueentry& cue (int row) { return *mixerShow().cues[row]; }

    void clickRow (int row)
    {
        // Column 2 holds the names. cellCentre scrolls the row into view before it takes the
        // point, so rows past the visible ones can still be clicked.
        mouse.click (cellCentre (page.getList(), row, 2));
        settle (page);
    }

    void clickMode (int mode)
    {
        auto& toggle = *page.getModeButtons().getButton (mode);
        // The toggle's centre is converted into page coordinates, because the mouse is attached to
        // the page.
        mouse.click (page.getLocalPoint (&toggle, toggle.getLocalBounds().getCentre()));
        settle (page);
    }

    void type (const char* box, const char* text)
    {
        auto& editor = page.getBox (box);
        // The editor takes focus first. typeAndReturn then commits the text with Return and drains
        // the message loop, and settle delivers the resulting records.
        editor.grabKeyboardFocus();
        typeAndReturn (editor, text);
        settle (page);
    }

    bool shown (std::string_view id) { return page.isRowShown (id); }

    ScenesMidi page { consoleContext };
    DesktopMouse mouse { page };
};

TEST_F (ScenesMidiTest, TheListShowsNumbersByLevelNamesAndModes)
{
    const struct
    {
        int row;
        const char *index, *name, *mode;
    } rows[] = {
        { 0, " 1", "Intro", "Off" },
        { 1, "  1.2", "Verse", "Prog" },
        { 2, "   1.2.3", "Bridge", "Off" },
        { 3, "   3.0.5", "Solo", "Off" },
        { 4, " 12", "Encore", "Off" },
        { 5, "", "", "" },
    };
    // Row 5 lies past the five filled cues, so every one of its texts is empty.
    for (const auto& r : rows)
    {
        EXPECT_EQ (page.cellText (r.row, 1), r.index) << r.row;
        EXPECT_EQ (page.cellText (r.row, 2), r.name) << r.row;
        EXPECT_EQ (page.cellText (r.row, 3), r.mode) << r.row;
    }
}

TEST_F (ScenesMidiTest, AnEmptyCueKeepsTheSelectionAndACueShowsTheEditorsItsModeUses)
{
    clickRow (1);
    ASSERT_EQ (page.getSelectedCue(), 1);
    EXPECT_EQ (scenes().midicontrol->pos->getValue(), 1);
    EXPECT_EQ (page.getBox ("channel").getText(), "5");
    EXPECT_EQ (page.getBox ("number").getText(), "12");
    EXPECT_TRUE (shown ("channel") && shown ("number") && shown ("channelLabel") && shown ("numberLabel"));
    // The "Prog" mode uses a channel and a number, but no value.
    EXPECT_FALSE (shown ("value") || shown ("valueLabel") || shown ("velocityLabel"));

    // Row 7 holds an empty cue, so the click leaves both the page's cue and the list's row on 1.
    clickRow (7);
    EXPECT_EQ (page.getSelectedCue(), 1);
    EXPECT_EQ (page.getList().getSelectedRow(), 1);

    clickRow (0);
    EXPECT_EQ (page.getSelectedCue(), 0);
    // Cue 0's mode is "Off", so none of its editors or captions show.
    EXPECT_FALSE (shown ("channel") || shown ("number") || shown ("value") || shown ("channelLabel"));
    EXPECT_TRUE (received().empty()) << "choosing a cue sends nothing";
}

TEST_F (ScenesMidiTest, TheUsersModeAndFieldsAreWrittenAndSentOnce)
{
    clickRow (1);
    clickMode (3); // "Note"
    EXPECT_EQ (cue (1).miditype->getValue(), 3);
    // The "Note" mode shows the value editor with the velocity caption instead of the value
    // caption.
    EXPECT_TRUE (shown ("value") && shown ("velocityLabel"));
    EXPECT_FALSE (shown ("valueLabel"));
    // Cue 1 appears as "001" in the address, and the mode goes out exactly once.
    EXPECT_EQ (received(), (std::vector<std::string> { "/-show/showfile/cue/001/miditype 3" }));

    type ("value", "100");
    type ("channel", "16");
    EXPECT_EQ (cue (1).midipara2->getValue(), 100);
    // The fields are sent in the order they were typed, each one a single time.
    EXPECT_EQ (received(), (std::vector<std::string> { "/-show/showfile/cue/001/midipara2 100", "/-show/showfile/cue/001/midichan 16" }));

    // Back to "Prog": the value is no longer the mode's, and the editor goes.
    clickMode (1);
    EXPECT_FALSE (shown ("value"));
    // Only the mode is sent. The value, which "Prog" does not use, is not sent again.
    EXPECT_EQ (received(), (std::vector<std::string> { "/-show/showfile/cue/001/miditype 1" }));
}

TEST_F (ScenesMidiTest, AConsoleReportIsShownAndNotSentBack)
{
    clickRow (1);
    // Incoming values stand for the console's own report. Mode 2 shows "Cntr" with the value
    // caption, and nothing is echoed back.
    cue (1).miditype->setValueIncoming (2);
    cue (1).midipara2->setValueIncoming (64);
    cue (1).midichan->setValueIncoming (9);
    settle (page);
    EXPECT_TRUE (shown ("value") && shown ("valueLabel"));
    EXPECT_EQ (page.getBox ("value").getText(), "64");
    EXPECT_EQ (page.getBox ("channel").getText(), "9");
    EXPECT_EQ (page.getModeButtons().getButton (2)->getToggleState(), true);
    EXPECT_EQ (page.cellText (1, 3), "Cntr");
    EXPECT_TRUE (received().empty());
}

TEST_F (ScenesMidiTest, TheCurrentCueIsFollowedOnlyWhileTheConsoleStepsCues)
{
    auto& current = *console.mixerShow->current;
    auto& mode = *prefs().show_control;
    mode.setValueIncoming (0); // CUES
    current.setValueIncoming (2);
    settle (page);
    EXPECT_EQ (page.getCurrentCue(), 2);

    // While the console steps scenes, a new current cue (4) leaves the page on cue 2.
    mode.setValueIncoming (1); // SCENES
    current.setValueIncoming (4);
    settle (page);
    EXPECT_EQ (page.getCurrentCue(), 2);
}

} // namespace
