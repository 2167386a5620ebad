// The text box, combo box and table: typed text goes through the parameter's parser and the
// box always ends showing the parameter's own text; text that does not parse or was not
// changed changes nothing; the combo box and the table follow their parameters.
#include "controls/text/xCombobox.h"
#include "controls/text/xTable.h"
#include "controls/text/xTextbox.h"
#include "tests/support/ConsoleControlFixture.h"
#include "tests/support/DesktopMouse.h"
#include "tests/support/DispatchUntil.h"
#include "tests/support/SnapshotProbe.h"
#include "tests/support/ItemTexts.h"

namespace
{

std::string shownText (const Cparam& p, const char* unit)
{
    return shown (p) + unit;
}
} // namespace

class TextComboTableTest : public ConsoleControlFixture
{
protected:
    // Types the text over the selected old one, as the user does, and presses a key; the box
    // hears of both on the message loop.
    void typeInto (xTextbox& box, const juce::String& text, int key)
    {
        type (box, text);
        box.keyPressed (juce::KeyPress (key));
        drainMessages();
    }

    void type (xTextbox& box, const juce::String& text)
    {
        box.selectAll();
        box.insertTextAtCaret (text);
        drainMessages();
    }

    static void drainMessages() { ASSERT_TRUE (dispatchPostedMessages()); }
};

TEST_F (TextComboTableTest, TypedTextIsReadByTheParameter)
{
    auto& level = param ("ch/01/mix/fader");
    struct Case { const char* typed; bool changes; int value; }; // value -1: any new one
    const Case cases[] = {
        { "abc", false, 500 }, { "", false, 500 }, { "-oo", true, 0 },
        { "+3.5", true, -1 },  { "+99", true, 1023 }, { "-20", true, -1 },
    };
    for (const auto& c : cases)
    {
        level.setValueIncoming (500);
        takeRecords();
        xTextbox box;
        box.attachParam (&level);
        int commits = 0;
        box.onCommit = [&] { ++commits; };
        typeInto (box, c.typed, juce::KeyPress::returnKey);
        EXPECT_EQ (level.getValue() != 500, c.changes) << c.typed;
        EXPECT_EQ (commits, c.changes ? 1 : 0) << "the owner hears of the user's edit: " << c.typed;
        if (c.value >= 0)
        {
            EXPECT_EQ (level.getValue(), c.value) << c.typed;
        }
        EXPECT_EQ (takeRecords().size(), c.changes ? 1u : 0u) << c.typed;
        EXPECT_EQ (box.getText().toStdString(), shownText (level, " dB")) << c.typed;
        level.setValueIncoming (400);
        box.update();
        EXPECT_EQ (commits, c.changes ? 1 : 0) << "never of a refresh";
    }
}

TEST_F (TextComboTableTest, UnchangedTextIsNotReadBack)
{
    auto& level = param ("ch/01/mix/fader");
    level.setValueIncoming (801); // its text is rounded to one decimal
    takeRecords();
    xTextbox box;
    box.attachParam (&level);
    box.commitText();
    EXPECT_EQ (level.getValue(), 801);
    EXPECT_TRUE (takeRecords().empty());
}

TEST_F (TextComboTableTest, EscapeRestoresAndDisplayOnlyNeverWrites)
{
    auto& level = param ("ch/01/mix/fader");
    level.setValueIncoming (500);
    takeRecords();
    xTextbox box;
    box.attachParam (&level);
    typeInto (box, "-3", juce::KeyPress::escapeKey);
    EXPECT_EQ (level.getValue(), 500);
    EXPECT_EQ (box.getText().toStdString(), shownText (level, " dB"));
    EXPECT_TRUE (box.isVisible());

    box.hideOnExit = true;
    typeInto (box, "abc", juce::KeyPress::returnKey);
    EXPECT_FALSE (box.isVisible());

    box.setDisplayOnly();
    for (int key : { juce::KeyPress::returnKey, juce::KeyPress::escapeKey })
        typeInto (box, "-3", key);
    box.setText ("-3", false);
    box.commitText();
    EXPECT_EQ (level.getValue(), 500);
    EXPECT_TRUE (takeRecords().empty());
}

TEST_F (TextComboTableTest, AChangeWhileTypingWaitsForTheTypingToEnd)
{
    auto& level = param ("ch/01/mix/fader");
    level.setValueIncoming (500);
    xTextbox box;
    box.attachParam (&level);
    type (box, "-12");
    level.setValueIncoming (600);
    box.update();
    EXPECT_EQ (box.getText(), juce::String ("-12"));
    box.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
    drainMessages();
    EXPECT_EQ (level.getValue(), 600);
    EXPECT_EQ (box.getText().toStdString(), shownText (level, " dB"));
}

TEST_F (TextComboTableTest, AChangeRightAfterAKeyLeavesWhatTheKeyTyped)
{
    // The editor tells the box of typed text only by a message, which a refresh may come before
    // (the console's report of the value, the record of the commit just made by Return): what
    // the key typed stays, and the change is shown once the typing ends.
    auto& level = param ("ch/01/mix/fader");
    struct Case
    {
        const char* what;
        juce::KeyPress key;
        const char* typed; // over the whole value, selected
    };
    const Case cases[] = {
        { "a character", juce::KeyPress ('7', 0, '7'), "7" },
        { "Backspace", juce::KeyPress (juce::KeyPress::backspaceKey), "" },
    };
    for (const auto& c : cases)
    {
        level.setValueIncoming (500);
        xTextbox box;
        box.attachParam (&level);
        box.selectAll();
        box.keyPressed (c.key);
        level.setValueIncoming (600);
        box.update();
        drainMessages();
        EXPECT_EQ (box.getText(), juce::String (c.typed)) << c.what;
        box.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
        drainMessages();
        EXPECT_EQ (box.getText().toStdString(), shownText (level, " dB")) << c.what;
    }
}

TEST_F (TextComboTableTest, AfterReturnTheBoxFollowsItsParameterAgain)
{
    // The box shows its value again after Return; that showing is not the user typing, so
    // the console's next change reaches the box at once, focus or not.
    auto& level = param ("ch/01/mix/fader");
    level.setValueIncoming (500);
    xTextbox box;
    box.attachParam (&level);
    typeInto (box, "-20", juce::KeyPress::returnKey);
    EXPECT_FALSE (box.getBinding().isInGesture());
    level.setValueIncoming (600);
    box.update();
    EXPECT_EQ (box.getText().toStdString(), shownText (level, " dB"));
}

TEST_F (TextComboTableTest, TypingDoesNotOutliveARebind)
{
    // The box is bound to another parameter while the user types into it: what was typed
    // for the first is written to neither.
    auto& first = param ("ch/01/mix/fader");
    auto& second = param ("ch/02/mix/fader");
    first.setValueIncoming (500);
    second.setValueIncoming (300);
    takeRecords();
    xTextbox box;
    box.attachParam (&first);
    type (box, "-3");
    box.attachParam (&second);
    box.insertTextAtCaret ("0");
    box.keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    drainMessages();
    EXPECT_EQ (first.getValue(), 500);
    EXPECT_EQ (second.getValue(), 300);
    EXPECT_TRUE (takeRecords().empty());
    EXPECT_EQ (box.getText().toStdString(), shownText (second, " dB"));

    typeInto (box, "-3", juce::KeyPress::returnKey);
    EXPECT_NE (second.getValue(), 300) << "the next typing is an edit again";
}

TEST_F (TextComboTableTest, UnitsAndLongStrings)
{
    auto* ms = strip.add (new Cparam ("ms", 20, 0.0f, 100.0f, 101, "%.0f", UnitMs));
    auto* plain = strip.add (new Cparam ("n", 21, 0, 9));
    auto* name = strip.add (new Cparam ("name", 22, 12));
    name->parseText ("ABCDEFGHIJKL", 12);
    xTextbox a, b, c;
    a.attachParam (ms);
    b.attachParam (plain);
    c.attachParam (name);
    EXPECT_EQ (a.getText().toStdString(), shown (*ms) + " ms");
    EXPECT_EQ (b.getText().toStdString(), shown (*plain));
    EXPECT_EQ (c.getText(), juce::String ("ABCDEFGHIJKL"));
}

TEST_F (TextComboTableTest, ComboBoxFollowsItsParameter)
{
    auto* e = strip.add (new Cparam ("e", 23, 4, fourItems));
    auto* offset = strip.add (new Cparam ("o", 24, -2, 1));
    for (auto [p, value, item] : { std::tuple { e, 2, 2 }, { offset, -1, 1 } })
    {
        p->setValueIncoming (value);
        takeRecords();
        xCombobox box;
        for (int i = 0; i < 4; ++i)
            box.addItem (fourItems[i], i + 1);
        box.attachParam (p);
        EXPECT_EQ (box.getSelectedItemIndex(), item);
        EXPECT_TRUE (takeRecords().empty());

        box.setSelectedItemIndex (0, juce::sendNotificationSync);
        EXPECT_EQ (p->getValue(), p->getMinValue());
        EXPECT_EQ (takeRecords().size(), 1u);
        EXPECT_EQ (box.getSelectedItemIndex(), 0);
    }

    e->setValueIncoming (3);
    xCombobox few;
    few.addItem ("A", 1);
    few.attachParam (e);
    EXPECT_EQ (few.getSelectedId(), 0) << "no item at the value: nothing selected";
}

TEST_F (TextComboTableTest, TableHighlightsAndWritesTheSelection)
{
    auto* rows = strip.add (new Cparam ("rows", 25, 0, 20));
    auto* selected = strip.add (new Cparam ("sel", 26, 0, 20));
    rows->setValueIncoming (5);
    selected->setValueIncoming (2);
    takeRecords();

    xTable table;
    table.getList().getHeader().addColumn ("n", 1, 50);
    table.getList().getHeader().addColumn ("name", 2, 100);
    table.setCellTextFunction ([] (int row, int column) { return juce::String (row * 10 + column); });
    table.attachParam (rows);
    table.setSelectionParam (selected);
    table.setBounds (0, 0, 150, 200);
    EXPECT_EQ (table.getNumRows(), 5);

    const int h = table.getList().getRowHeight();
    const SnapshotProbe shot (table);
    EXPECT_EQ (shot.at (100, 2 * h + h / 2 + 3), 0xff63a9ffu);
    EXPECT_EQ (shot.at (100, 1 * h + h / 2 + 3), 0xff3e3e3eu);

    {
        DesktopMouse mouse (table);
        mouse.click ({ 120, 4 * h + h / 2 });
        EXPECT_EQ (selected->getValue(), 4);
        EXPECT_EQ (table.getCurrentRow(), 4);
        takeRecords();

        // A drag from the chosen row that ends on another one.
        mouse.move ({ 120, 4 * h + h / 2 });
        mouse.press ({ 120, 4 * h + h / 2 });
        mouse.drag ({ 120, 3 * h });
        mouse.drag ({ 120, 2 * h + h / 2 });
        mouse.release ({ 120, 2 * h + h / 2 });
    }
    EXPECT_EQ (selected->getValue(), 4) << "a drag is not a choice";
    EXPECT_TRUE (takeRecords().empty());
}

// A table whose highlight is the owner's (a row the console's state names) and whose clicks the
// owner decides: a click writes nothing, and the highlight moves only when the owner says.
TEST_F (TextComboTableTest, TableWithTheOwnersHighlightAndClicks)
{
    auto* rows = strip.add (new Cparam ("rows", 25, 0, 20));
    auto* selected = strip.add (new Cparam ("sel", 26, 0, 20));
    rows->setValueIncoming (5);
    selected->setValueIncoming (0);
    takeRecords();

    int owners = 3;
    std::vector<int> clicks;
    xTable table;
    table.getList().getHeader().addColumn ("n", 1, 50);
    table.getList().getHeader().addColumn ("name", 2, 100);
    table.attachParam (rows);
    table.setSelectionParam (selected);
    table.setHighlightFunction ([&] { return owners; });
    table.setRowClickHandler ([&] (int row) { clicks.push_back (row); });
    table.setBounds (0, 0, 150, 200);

    const int h = table.getList().getRowHeight();
    EXPECT_EQ (SnapshotProbe (table).at (100, 3 * h + h / 2 + 3), 0xff63a9ffu) << "the owner's row, not the parameter's";
    EXPECT_EQ (SnapshotProbe (table).at (100, h / 2 + 3), 0xff3e3e3eu);
    {
        DesktopMouse mouse (table);
        mouse.click ({ 120, 1 * h + h / 2 });
    }
    EXPECT_EQ (clicks, std::vector<int> { 1 });
    EXPECT_EQ (selected->getValue(), 0) << "the click is the owner's to act on";
    EXPECT_TRUE (takeRecords().empty());
    owners = -1;
    table.refresh();
    EXPECT_EQ (SnapshotProbe (table).at (100, 3 * h + h / 2 + 3), 0xff3e3e3eu);
}

TEST_F (TextComboTableTest, OnlyTheBoxWithTheFocusHasACaret)
{
    // A caret blinks on a timer of its own: boxes without the focus keep none, so the many
    // boxes of the pages made at start-up do not wake an idle program.
    auto& level = param ("ch/01/mix/fader");
    juce::Component host;
    xTextbox first, second;
    for (auto* box : { &first, &second })
    {
        box->attachParam (&level);
        host.addAndMakeVisible (*box);
    }
    first.setBounds (0, 0, 100, 20);
    second.setBounds (100, 0, 100, 20);
    host.setBounds (0, 0, 200, 20);
    host.addToDesktop (0);
    host.setVisible (true);
    EXPECT_FALSE (first.isCaretVisible());
    EXPECT_FALSE (second.isCaretVisible());

    first.grabKeyboardFocus();
    ASSERT_TRUE (dispatchMessagesUntil ([&] { return first.hasKeyboardFocus (false); }, patientWaitMs));
    EXPECT_TRUE (first.isCaretVisible());
    EXPECT_FALSE (second.isCaretVisible());

    second.grabKeyboardFocus();
    ASSERT_TRUE (dispatchMessagesUntil ([&] { return second.hasKeyboardFocus (false); }, patientWaitMs));
    EXPECT_FALSE (first.isCaretVisible()) << "the caret goes with the focus";
    EXPECT_TRUE (second.isCaretVisible());
}
