// The custom boot file: the console's preferences, then the whole tree without the "-"
// containers, under a header of its own; the scene copy buffer the user's copy and paste rely on
// is untouched; the name offered follows "NoPopUp"; a cancel writes nothing.
#include "store/BootFile.h"
#include "store/EntryHeader.h"
#include "tests/store/ShowTreesFixture.h"

namespace
{
class BootFileTest : public ShowTreesTest
{
protected:
    std::string header (const juce::File& file)
    {
        char values[EntryHeaderSize + 1];
        readEntryHeaderText (file, values);
        return juce::String (values).trimEnd().toStdString();
    }
};

TEST_F (BootFileTest, PreferencesFirstThenTheTreeUnderItsOwnHeader)
{
    sceneCopy->name->parseText ("Mine");
    sceneCopy->notes->parseText ("kept");
    param ("-prefs/scene_advance")->setValue (1);
    param ("ch/02/mix/fader")->setValue (300);
    const auto file = temp.file ("boot.scn");
    dialogs.saveAnswer = file;

    ASSERT_TRUE (writeCustomBootFile (store, *root, "13 Dec 2026 05:00:00", false));
    EXPECT_EQ (dialogs.asked[0], "save|Save as scene file...|CustomBootState.scn|*.scn");
    EXPECT_EQ (juce::String (sceneCopy->name->textCopy()), "Mine") << "the copy buffer is left alone";
    EXPECT_EQ (juce::String (sceneCopy->notes->textCopy()), "kept");

    const auto text = file.loadFileAsString();
    ASSERT_GT (text.length(), EntryHeaderSize);
    EXPECT_NE (header (file).find ("CustomBootState"), std::string::npos);
    EXPECT_NE (header (file).find ("13 Dec 2026 05:00:00"), std::string::npos);
    const auto body = juce::StringArray::fromLines (text.substring (EntryHeaderSize));
    ASSERT_FALSE (body.isEmpty());
    // The preferences as their own node text ("-prefs ..." and its groups), then the tree.
    EXPECT_TRUE (body[0].startsWith ("-prefs")) << body[0];
    int firstTreeLine = -1;
    for (int i = 0; i < body.size(); ++i)
        if (! body[i].startsWith ("-prefs") && body[i].isNotEmpty())
        {
            firstTreeLine = i;
            break;
        }
    ASSERT_GT (firstTreeLine, 0);
    for (int i = firstTreeLine; i < body.size(); ++i)
        EXPECT_FALSE (body[i].startsWith ("/-") || body[i].startsWith ("-")) << "no \"-\" container after the preferences: " << body[i];
    EXPECT_TRUE (text.contains ("/ch/02/mix")) << "the whole tree follows";

    // With "NoPopUp" the name offered says so; the name inside stays the same.
    dialogs.saveAnswer = juce::File();
    EXPECT_FALSE (writeCustomBootFile (store, *root, "x", true));
    EXPECT_EQ (dialogs.asked[1], "save|Save as scene file...|CustomBootState_NoPopUp.scn|*.scn");
    EXPECT_TRUE (file.existsAsFile()) << "a cancel leaves the file as it was";
}

} // namespace
