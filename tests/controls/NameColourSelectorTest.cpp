// The name and colour selector in a call-out box, driven by real keys and clicks: the name box
// takes the keys at once and keeps only the console's characters, at most twelve; Return and
// Escape write and close, a click outside writes as the box closes, a suggestion or a colour
// row writes and closes, "- select -" does nothing; the rows are drawn in the strip colours
// with the chosen one framed; and a name left as it opened never overwrites one the console
// gave the strip meanwhile.
#include "controls/popups/ChannelNameSuggestions.h"
#include "controls/popups/NameColourSelector.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchconfig.h"
#include "tests/support/DispatchUntil.h"
#include "tests/support/PopupFixture.h"
#include "tests/support/SnapshotProbe.h"

#include <cstring>

namespace
{
class NameSelectorTest : public PopupTest
{
protected:
    Cchconfig& config (int s) { return *strip (s).config; }
    std::string nameOf (int s) { return config (s).name->textCopy(); }

    NameColourSelector& openFor (int s)
    {
        auto& selector = open<NameColourSelector> (config (s));
        EXPECT_TRUE (dispatchMessagesUntil ([&] { return selector.getNameBox().hasKeyboardFocus (false); }, patientWaitMs))
            << "the name box takes the keys when the pop-up shows";
        return selector;
    }

    void press (const juce::KeyPress& key) { EXPECT_TRUE (host.getPeer()->handleKeyPress (key)); }

    /** Return and Escape reach the selector as the text box's (asynchronous) messages. */
    void pressToClose (int keyCode)
    {
        press (juce::KeyPress (keyCode));
        EXPECT_TRUE (dispatchMessagesUntil ([this] { return ! isOpen(); }, patientWaitMs));
    }

    void type (const juce::String& text)
    {
        for (auto c : text)
            press (juce::KeyPress ((int) c, {}, c));
    }
};

TEST_F (NameSelectorTest, TypedNamesKeepTheConsolesCharactersUpToTwelveAndReturnWritesThem)
{
    struct Case
    {
        const char* typed;
        const char* written;
    };
    const Case cases[] = {
        { "Kick In", "Kick In" },
        { "Lead/Vox\\2", "LeadVox2" },           // a slash and a backslash are dropped
        { "Guitar Amp Left", "Guitar Amp L" },    // thirteen and more: the first twelve
        { "a\"b;c~d", "abcd" },                   // a quote, never in a name, and others
        { "[Spare]? #1", "[Spare]? #1" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.typed);
        config (3).name->parseText ("Old", 3);
        takeRecords();
        auto& selector = openFor (3);
        type (c.typed);
        EXPECT_EQ (selector.getNameBox().getText(), juce::String (c.written)) << "typing replaces the selected old name";
        pressToClose (juce::KeyPress::returnKey);
        EXPECT_EQ (nameOf (3), c.written);
        EXPECT_FALSE (isOpen());
        EXPECT_EQ (takeRecords().size(), 1u);
    }
}

TEST_F (NameSelectorTest, EscapeKeepsTheTypedNameAndALineFeedIsNotAName)
{
    auto& selector = openFor (0);
    selector.getNameBox().insertTextAtCaret ("Ba\nss"); // pasted
    EXPECT_EQ (selector.getNameBox().getText(), "Bass");
    pressToClose (juce::KeyPress::escapeKey);
    EXPECT_EQ (nameOf (0), "Bass");
    EXPECT_FALSE (isOpen());
}

TEST_F (NameSelectorTest, SuggestionsAndColourRowsWriteAndCloseButSelectDoesNothing)
{
    for (const char* name : ChannelNameSuggestions)
        EXPECT_LE (std::strlen (name), 12u) << name;
    EXPECT_STREQ (ChannelNameSuggestions[0], "- select -");

    auto& selector = openFor (5);
    selector.getSuggestions().setSelectedItemIndex (0, juce::sendNotificationSync);
    EXPECT_TRUE (isOpen()) << "\"- select -\" leaves the pop-up open";
    EXPECT_TRUE (takeRecords().empty());
    selector.getSuggestions().setSelectedItemIndex (2, juce::sendNotificationSync);
    EXPECT_EQ (nameOf (5), "Kick Drum");
    EXPECT_FALSE (isOpen());

    auto& again = openFor (5);
    click (again.getColourButton (12));
    EXPECT_EQ (config (5).color->getValue(), 12);
    EXPECT_FALSE (isOpen());
    EXPECT_EQ (nameOf (5), "Kick Drum") << "the untouched name box wrote nothing";
}

TEST_F (NameSelectorTest, AClickOutsideWritesATypedNameAsTheBoxCloses)
{
    config (6).name->parseText ("Old", 3);
    openFor (6);
    type ("Tom 2");
    takeRecords();
    clickOutside();
    EXPECT_FALSE (isOpen());
    // The program closes the box at once, before the name box's focus-loss message runs.
    closeBox();
    EXPECT_EQ (nameOf (6), "Tom 2");
    EXPECT_EQ (takeRecords().size(), 1u) << "written once";

    // A box left untouched writes nothing when a click outside closes it.
    openFor (6);
    config (6).name->parseTextIncoming ("Console", 7);
    takeRecords();
    clickOutside();
    closeBox();
    EXPECT_EQ (nameOf (6), "Console");
    EXPECT_TRUE (takeRecords().empty());
}

TEST_F (NameSelectorTest, ANameTheConsoleChangesMeanwhileIsNotOverwrittenByAnUntouchedBox)
{
    config (7).name->parseText ("Before", 6);
    auto& selector = openFor (7);
    config (7).name->parseTextIncoming ("Console", 7);
    takeRecords();
    pressToClose (juce::KeyPress::returnKey);
    EXPECT_EQ (nameOf (7), "Console");
    EXPECT_TRUE (takeRecords().empty());
    (void) selector;
}

TEST_F (NameSelectorTest, RowsShowTheStripColoursAndFrameTheChosenOne)
{
    config (2).color->setValue (12);
    auto& selector = openFor (2);
    SnapshotProbe probe (selector);
    snapshot ("NameColourSelector");
    const auto row = [] (int i) { return NameColourSelector::colourRow (i); };

    EXPECT_EQ (probe.at (100, row (0).getY() + 8), 0xff606060u) << "colour 0: a grey field";
    EXPECT_EQ (probe.at (10, row (0).getY() + 8), 0xff000000u) << "in a black frame";
    EXPECT_EQ (probe.at (12, row (1).getY() + 8), 0xff000000u) << "colours 1-7: black fields";
    EXPECT_EQ (probe.at (10, row (1).getY() + 8), 0xfffb3333u) << "in their colour";
    EXPECT_EQ (probe.at (90, row (8).getY() + 8), 0xff000000u) << "colour 8: a black row";
    EXPECT_EQ (probe.at (90, row (9).getY() + 8), 0xfffb3333u) << "colours 9-15: filled";
    EXPECT_EQ (probe.at (8, 16 * 12 + 58), 0xff63a9ffu) << "the thirteenth row is framed";
    EXPECT_NE (probe.at (8, 16 * 3 + 58), 0xff63a9ffu);

    // "NAME" in grey on row 8, in black on the filled rows.
    bool grey = false, black = false;
    for (int x = 40; x < 80; ++x)
        for (int y = 1; y < 15; ++y)
        {
            grey = grey || (probe.at (x, row (8).getY() + y) & 0xffffff) > 0x404040;
            black = black || probe.at (x, row (10).getY() + y) == 0xff000000u;
        }
    EXPECT_TRUE (grey && black);
}

} // namespace
