// What a snippet of the editor's show captures: exactly the parts its scope chooses, in the
// fixed order, with full addresses after the header line; nothing when the scope chooses
// nothing; and the strip switches left as the scope's thirteen strip groups.
#include "store/Recall.h"
#include "store/SnippetCapture.h"
#include "tests/store/ShowTreesFixture.h"

namespace
{
class SnippetCapture : public ShowTreesTest
{
protected:
    /** The captured lines' addresses, in order. */
    std::vector<std::string> capturedAddresses (const SnippetScope& scope)
    {
        const int end = captureSnippet (store, *root, scope);
        EXPECT_GE (end, EntryHeaderSize);
        std::vector<std::string> addresses;
        juce::StringArray lines;
        lines.addLines (juce::String (store.getBuffer() + EntryHeaderSize, (size_t) std::max (0, end - EntryHeaderSize)));
        for (const auto& line : lines)
            if (line.isNotEmpty())
                addresses.push_back (line.upToFirstOccurrenceOf (" ", false, false).toStdString());
        return addresses;
    }

    static int32_t bits (std::initializer_list<int> list)
    {
        uint32_t mask = 0;
        for (int b : list)
            mask |= 1u << b;
        return (int32_t) mask;
    }
};

TEST_F (SnippetCapture, OneStripWithFaderAndPanGivesItsTwoLinesOnly)
{
    SnippetScope scope;
    scope.eventtyp = bits ({ 6 }); // "Fader,Pan"
    scope.channels = bits ({ 4 }); // "Ch 05"
    EXPECT_EQ (capturedAddresses (scope), (std::vector<std::string> { "/ch/05/mix/fader", "/ch/05/mix/pan" }));
    EXPECT_EQ (gSnippetScopeFlags[6], 1);
    EXPECT_EQ (gSnippetScopeFlags[7], 0);
}

TEST_F (SnippetCapture, TheStripsAreThoseOfTheTreeItIsHanded)
{
    SnippetScope scope;
    scope.eventtyp = bits ({ 6 });
    scope.channels = bits ({ 4 });
    param ("ch/05/mix/fader")->setValue (300);
    Croot processTree; // the process's console tree is another one meanwhile
    processTree.buildPaths();
    gConsoleRoot = &processTree;
    const auto addresses = capturedAddresses (scope);
    const std::string text (store.getBuffer() + EntryHeaderSize, (size_t) std::max (0, store.getLength() - EntryHeaderSize));
    gConsoleRoot = root.get();
    EXPECT_EQ (addresses, (std::vector<std::string> { "/ch/05/mix/fader", "/ch/05/mix/pan" }));
    EXPECT_EQ (text, dumpOf (*param ("ch/05/mix/fader"), 0) + dumpOf (*param ("ch/05/mix/pan"), 0));
}

TEST_F (SnippetCapture, ConsoleAreasComeFirstThenStripsThenDcaGroups)
{
    SnippetScope scope;
    // Effect 2, talkback, user out, mute; aux 1, bus 1, matrix 1, DCA 3.
    scope.eventtyp = bits ({ 14, 22, 26, 7 });
    scope.auxbuses = bits ({ 0, 16 });
    scope.maingrps = bits ({ 0, 10 });
    const auto addresses = capturedAddresses (scope);
    ASSERT_FALSE (addresses.empty());
    auto indexOf = [&] (const std::string& start) {
        for (size_t i = 0; i < addresses.size(); ++i)
            if (addresses[i].rfind (start, 0) == 0)
                return (int) i;
        return -1;
    };
    const int fx = indexOf ("/fx/2"), talk = indexOf ("/config/talk"), userOut = indexOf ("/config/userrout/out");
    const int aux = indexOf ("/auxin/01/mix/on"), bus = indexOf ("/bus/01/mix/on"), mtx = indexOf ("/mtx/01/mix/on");
    const int dca = indexOf ("/dca/3/on");
    for (int found : { fx, talk, userOut, aux, bus, mtx, dca })
        EXPECT_GE (found, 0);
    EXPECT_LT (fx, talk);
    EXPECT_LT (talk, userOut);
    EXPECT_LT (userOut, aux);
    EXPECT_LT (aux, bus);
    EXPECT_LT (bus, mtx);
    EXPECT_LT (mtx, dca);
    EXPECT_EQ (indexOf ("/fx/1"), -1);
    EXPECT_EQ (indexOf ("/dca/3/fader"), -1) << "the DCA's fader only with \"Fader,Pan\"";
    EXPECT_EQ (indexOf ("/config/solo"), -1);
}

TEST_F (SnippetCapture, AScopeThatChoosesNothingCapturesNothing)
{
    SnippetScope scope;
    scope.eventtyp = bits ({ 2 }); // "Eq" of no strip
    EXPECT_EQ (captureSnippet (store, *root, scope), EntryHeaderSize);
    EXPECT_EQ (store.getLength(), EntryHeaderSize);
    scope = {};
    scope.channels = bits ({ 0 }); // a strip with no group
    EXPECT_EQ (captureSnippet (store, *root, scope), EntryHeaderSize);
}

} // namespace
