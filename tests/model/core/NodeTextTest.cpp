// Node text: the line grammar, the block, file and job readers, the dumper, and the
// refusal of console text in the editor's own subtrees.
#include "model/local/Clocalprefs.h"
#include "model/core/Cnode.h"
#include "model/core/Cparam.h"
#include "model/core/TextParseJob.h"
#include "tests/support/NodeTextTree.h"
#include "tests/support/RecordingSink.h"
#include "tests/support/NodeProbes.h"
#include "tests/support/QueuedTextJobs.h"

#include <juce_core/juce_core.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using nodetexttest::TestTree;

namespace
{
int countTextJobRecords (RecordingSink& sink)
{
    int n = 0;
    for (auto& r : sink.records)
        n += r.kind == ChangeTextJob ? 1 : 0;
    return n;
}

bool applyBlock (Cnode& base, const std::string& text, TextSource source = TextSource::Editor)
{
    // An exact-size heap copy, so that a read past the text is caught.
    std::vector<char> bytes (text.begin(), text.end());
    return base.applyTextBlock (bytes.data(), (int) bytes.size(), source);
}

} // namespace

TEST (NodeText, ContextLinesAndRelativeLines)
{
    TestTree t;
    EXPECT_TRUE (applyBlock (*t.root, "ch/01/mix ON -oo\n/ch/02\nmix OFF\n"));
    EXPECT_EQ (t.param ("ch/01/mix/on")->getValue(), 1);
    EXPECT_TRUE (t.param ("ch/01/mix/fader")->isValid());
    EXPECT_EQ (t.param ("ch/01/mix/fader")->getValue(), 0);
    EXPECT_EQ (t.param ("ch/02/mix/on")->getValue(), 0);
    EXPECT_TRUE (t.param ("ch/02/mix/on")->isValid());
    EXPECT_FALSE (t.param ("ch/01/mix/level")->isValid()); // values ended before it
}

TEST (NodeText, DynamicsLineEndingBeforeMixLoadsFullyWet)
{
    TestTree t;
    t.param ("ch/01/dyn/mix")->setValue (3);
    t.param ("ch/02/dyn/mix")->setValue (3);
    EXPECT_TRUE (applyBlock (*t.root, "/ch/01/dyn ON COMP\n/ch/02/dyn ON COMP -10 40\n"));
    EXPECT_EQ (t.param ("ch/01/dyn/mix")->getValue(), 20);
    EXPECT_EQ (t.param ("ch/02/dyn/mix")->getValue(), 8); // a line that carries mix keeps it
}

TEST (NodeText, FullyWetMixIsFilledInOnlyForLinesOnTheDynamicsSection)
{
    // Console text fills the mix in as incoming, like every value it reads, so that a node
    // reply never overwrites the desk's own mix; the editor's own text sends it on.
    const struct
    {
        const char* line;
        TextSource source;
        int mix;           // ch/01/dyn/mix afterwards (it starts at 3)
        ChangeKind record; // the kind of every record the line queued
    } cases[] = {
        { "/ch/01/dyn ON COMP", TextSource::Console, 20, ChangeIncoming },
        { "/ch/01/dyn ON COMP", TextSource::Editor, 20, ChangeLocal },
        { "/ch/01 \"Kick\"", TextSource::Console, 3, ChangeIncoming },
        { "/ch/01 \"Kick\"", TextSource::Editor, 3, ChangeLocal },
        { "/ch/01 \"Kick\" 1 RD 1 +0.0 OFF 100 ON", TextSource::Editor, 3, ChangeLocal },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.line);
        TestTree t;
        t.param ("ch/01/dyn/mix")->setValue (3);
        RecordingSink sink;
        EXPECT_TRUE (applyBlock (*t.root, c.line, c.source));
        EXPECT_EQ (t.param ("ch/01/dyn/mix")->getValue(), c.mix);
        ASSERT_FALSE (sink.records.empty());
        for (const auto& r : sink.records)
            EXPECT_EQ (r.kind, c.record) << static_cast<Cnode*> (r.pointer)->getPath();
    }
}

// One line applied to a fresh tree: what it returns and what it leaves behind.
struct LineCase
{
    const char* line;
    bool result;
    const char* address;
    const char* expected; // value text after the line; null: never set
};

TEST (NodeText, LineGrammarTable)
{
    const LineCase cases[] = {
        // Quoted strings keep their blanks; unquoted, the next word goes to the next parameter.
        { "/ch/01/config \"Lead Vox\" 12", true, "ch/01/config/name", "Lead Vox" },
        { "/ch/01/config \"Lead Vox\" 12", true, "ch/01/config/icon", "12" },
        { "/ch/01/config Lead 12", true, "ch/01/config/name", "Lead" },
        { "/ch/01/config Lead 12", true, "ch/01/config/icon", "12" },
        // A refused value leaves the earlier ones set and drops the rest of the line.
        { "/ch/01/config x 5 PURPLE 3", false, "ch/01/config/icon", "5" },
        { "/ch/01/config x 5 PURPLE 3", false, "ch/01/config/source", nullptr },
        // An unterminated quote takes the rest of the line, and the line ends there.
        { "/ch/01/config \"abc 5", true, "ch/01/config/name", "abc 5" },
        { "/ch/01/config \"abc 5", true, "ch/01/config/icon", nullptr },
        // Unknown addresses, non-numeric values.
        { "/ch/09/config x", false, "ch/01/config/name", nullptr },
        { "/nothing", false, "ch/01/config/name", nullptr },
        { "/ch/01/config/icon abc", false, "ch/01/config/icon", nullptr },
        { "/ch/01/preamp/trim x1", false, "ch/01/preamp/trim", nullptr },
        // Too many values: the rest is ignored.
        { "/ch/01/mix/on ON OFF ON", true, "ch/01/mix/on", "ON" },
        // Comments, blanks, empty lines.
        { "   # /ch/01/mix/on ON", true, "ch/01/mix/on", nullptr },
        { "#", true, "ch/01/mix/on", nullptr },
        { "      ", true, "ch/01/mix/on", nullptr },
        { "  /ch/01/mix/on   ON  ", true, "ch/01/mix/on", "ON" },
        // Parameter types.
        { "/ch/01/preamp +6.0 ON 100", true, "ch/01/preamp/trim", "+6.0" },
        { "/ch/01/preamp +6.0 ON 100", true, "ch/01/preamp/invert", "ON" },
        { "/ch/01/mix ON 0 -10", true, "ch/01/mix/level", "-10.0" },
        { "/ch/01/mix/dca %00000101", true, "ch/01/mix/dca", "%00000101" },
        { "/ch/01/config/color #3", true, "ch/01/config/color", "YE" },
        // A value beginning with "\" changes nothing.
        { "/ch/01/config/icon \\x", true, "ch/01/config/icon", nullptr },
        // A line on a container descends into its child containers.
        { "/ch/01/dyn ON EXP -30 50 ON 1k00", true, "ch/01/dyn/filter/on", "ON" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.line);
        TestTree t;
        Cnode* context = t.root.get();
        EXPECT_EQ (t.root->applyTextLine (c.line, &context), c.result);
        auto* p = t.param (c.address);
        ASSERT_NE (p, nullptr);
        if (c.expected == nullptr)
            EXPECT_FALSE (p->isValid());
        else
            EXPECT_EQ (shown (*p), c.expected);
    }
}

TEST (NodeText, DotStepsInRelativeLines)
{
    TestTree t;
    // "." is the context's parent, ".." its grandparent.
    EXPECT_TRUE (applyBlock (*t.root, "/ch/01/mix\n./config/icon 9\n../02/mix/on ON\n"));
    EXPECT_EQ (t.param ("ch/01/config/icon")->getValue(), 9);
    EXPECT_EQ (t.param ("ch/02/mix/on")->getValue(), 1);
}

TEST (NodeText, LineEndsAndHighBytes)
{
    const std::string lf = "/ch/01/config \"Caf\xe9 1\" 3\n/ch/02/mix ON +4.0\n\n/ch/02/mix/dca 7\n";
    std::string crlf;
    for (char c : lf)
        crlf += c == '\n' ? std::string ("\r\n") : std::string (1, c);

    TestTree a, b;
    EXPECT_TRUE (applyBlock (*a.root, lf));
    EXPECT_TRUE (applyBlock (*b.root, crlf));
    EXPECT_EQ (dumpOf (*a.root, 0), dumpOf (*b.root, 0));
    EXPECT_STREQ (a.param ("ch/01/config/name")->textValue(), "Caf\xe9 1");
}

TEST (NodeText, LongBlockLineContinuesAsNextLine)
{
    // 512 bytes: a line that names a string, then 88 more bytes that name no node.
    std::string line = "/ch/01/config \"";
    line += std::string (512 - line.size(), 'a');
    line += std::string (88, 'b');
    ASSERT_EQ (line.size(), 600u);

    TestTree t;
    EXPECT_FALSE (applyBlock (*t.root, line));
    EXPECT_EQ (std::string (t.param ("ch/01/config/name")->textValue()), std::string (12, 'a'));

    // The same line as a job: two steps.
    RecordingSink sink;
    TestTree j;
    j.root->queueTextJob (line.data(), (int) line.size(), false);
    EXPECT_EQ (runQueuedJobs (sink), 2);
    EXPECT_EQ (std::string (j.param ("ch/01/config/name")->textValue()), std::string (12, 'a'));
}

TEST (NodeText, TextJobAppliesOneLinePerRecord)
{
    RecordingSink sink;
    TestTree t;
    const std::string text = "/ch/01/mix/on ON\n/ch/02/mix/on ON\r\n/ch/01/config/icon 4";
    auto* owned = new char[text.size()];
    std::memcpy (owned, text.data(), text.size());
    t.root->queueTextJob (owned, (int) text.size(), true);

    ASSERT_EQ (sink.records.size(), 1u);
    EXPECT_EQ (sink.records[0].kind, ChangeTextJob);
    EXPECT_EQ (sink.records[0].category, 0);
    EXPECT_EQ (sink.records[0].index, 0);
    EXPECT_FALSE (t.param ("ch/01/mix/on")->isValid()); // nothing applied on queueing

    runTextJob (static_cast<TextParseJob*> (sink.records[0].pointer));
    EXPECT_EQ (t.param ("ch/01/mix/on")->getValue(), 1);
    EXPECT_FALSE (t.param ("ch/02/mix/on")->isValid());

    // The rest, one line per re-queued record; the last line queues no further record.
    runQueuedJobs (sink, 1);
    EXPECT_EQ (t.param ("ch/02/mix/on")->getValue(), 1);
    EXPECT_EQ (t.param ("ch/01/config/icon")->getValue(), 4);
    EXPECT_EQ (countTextJobRecords (sink), 3);
}

TEST (NodeText, EmptyTextJobIsFreedAtItsFirstStep)
{
    RecordingSink sink;
    TestTree t;
    t.root->queueTextJob (new char[1], 0, true);
    EXPECT_EQ (runQueuedJobs (sink), 1);
    EXPECT_EQ (countTextJobRecords (sink), 1);

    // Before the queue exists the job is dropped and its text freed (the leak checker sees it).
    setChangeRecordSink (nullptr);
    t.root->queueTextJob (new char[4] { 'a', 'b', 'c', 'd' }, 4, true);

    // A job whose record is dropped unapplied is given back.
    auto* job = new TextParseJob (new char[2] { 'x', 'y' }, 2, true, t.root.get(), TextSource::Editor);
    discardTextJob (job);
}

TEST (NodeText, DumpFormsOfLines)
{
    TestTree t (1);
    t.setDistinctValues (0);
    applyBlock (*t.root, "/ch/01/config \"Kick\" 3 RD 1\n/ch/01/mix ON -oo -10 %00000011\n/mixed 4\n/mixed/sub -2\n/mixed/c 6\n/top 7\n");

    EXPECT_EQ (dumpOf (*t.root->findPath ("ch/01/config"), 0), "/ch/01/config \"Kick\" 3 RD 1\n");
    EXPECT_EQ (dumpOf (*t.root->findPath ("ch/01/mix"), 0), "/ch/01/mix ON   -oo -10.0 %00000011\n");
    // Parameters after a child container are written under their own address, so that
    // reading the text back gives them their own values.
    EXPECT_EQ (dumpOf (*t.root->findPath ("mixed"), 0), "/mixed 4\n/mixed/sub -2\n/mixed/c 6\n");
    // Cut 1 drops the "/"; a cut past the container writes name-value lines and relative paths.
    EXPECT_EQ (dumpOf (*t.root->findPath ("mixed"), 1), "mixed 4\nmixed/sub -2\nmixed/c 6\n");
    EXPECT_EQ (dumpOf (*t.root->findPath ("mixed"), 7), "a 4\nsub -2\nc 6\n");
    EXPECT_EQ (dumpOf (*t.root->findPath ("ch/01/config"), 13), "name \"Kick\"\nicon 3\ncolor RD\nsource 1\n");
    // A parameter dumped alone.
    EXPECT_EQ (dumpOf (*t.param ("ch/01/config/icon"), 0), "/ch/01/config/icon 3\n");
    EXPECT_EQ (dumpOf (*t.root, 0).find ("/top 7\n") != std::string::npos, true);
}

TEST (NodeText, HiddenSubtreesAreSkippedAsChildrenButWrittenDirectly)
{
    TestTree t (1);
    const auto all = dumpOf (*t.root, 0);
    EXPECT_EQ (all.find ("-guiprefs"), std::string::npos);
    EXPECT_EQ (all.find ("-stat"), std::string::npos);
    EXPECT_EQ (all.find ("-insert"), std::string::npos);
    EXPECT_EQ (dumpOf (*t.guiprefs, 1), "-guiprefs 0.500 OFF\n-guiprefs/ipaddress \"\"\n");
    EXPECT_EQ (dumpOf (*t.stat, 0), "/-stat 0\n");
}

TEST (NodeText, WriterNeverWritesQuotesOrControlBytes)
{
    static const char* const nasty[] = { "A\"B", "C\nD\x01" };
    Cnode root ("/", KindRoot, 0);
    auto* e = root.add (new Cparam ("e", 0, 2, nasty));
    root.buildPaths();
    EXPECT_EQ (dumpOf (root, 1), "e A B\n");
    e->setValue (1);
    EXPECT_EQ (dumpOf (root, 1), "e C D \n");
}

TEST (NodeText, EnumItemsThatAreEmptyOrHoldABlankReadBack)
{
    static const char* const items[] = { "", "Two Words", "Plain" };
    auto build = [] (Cnode& root) {
        root.add (new Cparam ("e", 0, 3, items));
        root.add (new Cparam ("f", 0, 3, items));
        root.add (new Cparam ("g", 0, 3, items));
        root.buildPaths();
    };
    Cnode a ("/", KindRoot, 0), b ("/", KindRoot, 0);
    build (a);
    build (b);
    static_cast<Cparam*> (a.findPath ("f"))->setValue (1);
    static_cast<Cparam*> (a.findPath ("g"))->setValue (2);
    static_cast<Cparam*> (b.findPath ("e"))->setValue (2);
    const auto text = dumpOf (a, 0);
    EXPECT_EQ (text, "/ \"\" \"Two Words\" Plain\n");
    EXPECT_TRUE (applyBlock (b, text));
    EXPECT_EQ (dumpOf (b, 0), text);
}

TEST (NodeText, FixedBufferDumpIsWholeOrFails)
{
    TestTree t (4);
    t.setDistinctValues (3);
    const auto whole = dumpOf (*t.root, 0);

    // Room for it all (and a line's worth more): the same text as the growing form.
    std::vector<char> buffer (whole.size() + dumpLineReserve + 1);
    EXPECT_EQ (t.root->dumpText (buffer.data(), 0, 0, (int) buffer.size()), (int) whole.size());
    EXPECT_EQ (std::string (buffer.data(), whole.size()), whole);

    // Too little room anywhere: a clear failure, never a shorter text, never a write past the limit.
    for (int limit : { 0, 100, 600, (int) whole.size() / 2, (int) whole.size() })
    {
        SCOPED_TRACE (limit);
        std::vector<char> small ((size_t) limit + 16, 'z');
        EXPECT_EQ (t.root->dumpText (small.data(), 0, 0, limit), dumpTextFailed);
        for (size_t i = (size_t) limit; i < small.size(); ++i)
            ASSERT_EQ (small[i], 'z');
    }

    // A buffer already filled to 99,600 of 100,000: nothing is written, and it says so.
    std::vector<char> big (100000, 'q');
    EXPECT_EQ (t.root->dumpText (big.data(), 99600, 0, 100000), dumpTextFailed);
    EXPECT_EQ (big[99600], 'q');
    EXPECT_EQ (t.root->dumpText (nullptr, 0, 0, 100), dumpTextFailed);
    EXPECT_EQ (t.root->dumpText (big.data(), 10, 0, 5), dumpTextFailed);
}

TEST (NodeText, RoundTripThroughAFile)
{
    TestTree a (3);
    a.setDistinctValues (11);
    const auto text = dumpOf (*a.root, 0) + dumpOf (*a.guiprefs, 1);
    ASSERT_NE (text, dumpOf (*TestTree (3).root, 0) + dumpOf (*TestTree (3).guiprefs, 1));
    ASSERT_NE (text.find ('\xe9'), std::string::npos);

    juce::TemporaryFile folder;
    ASSERT_TRUE (folder.getFile().createDirectory());
    const auto file = folder.getFile().getChildFile ("sub").getChildFile ("state.txt");
    ASSERT_TRUE (a.root->writeTextFile (file, 0));
    std::string guiprefs;
    a.guiprefs->dumpText (guiprefs, 1);
    ASSERT_TRUE (file.appendData (guiprefs.data(), guiprefs.size()));

    TestTree b (3);
    EXPECT_TRUE (b.root->applyTextFile (file));
    EXPECT_EQ (dumpOf (*b.root, 0) + dumpOf (*b.guiprefs, 1), text);
    EXPECT_STREQ (b.param ("ch/02/config/name")->textValue(), a.param ("ch/02/config/name")->textValue());

    // Writing again replaces the file whole.
    ASSERT_TRUE (b.root->writeTextFile (file, 0));
    juce::MemoryBlock bytes;
    ASSERT_TRUE (file.loadFileAsData (bytes));
    EXPECT_EQ (std::string (static_cast<const char*> (bytes.getData()), bytes.getSize()), dumpOf (*a.root, 0));

    folder.getFile().deleteRecursively();
}

TEST (NodeText, FileReaderFailures)
{
    TestTree t;
    juce::TemporaryFile folder;
    ASSERT_TRUE (folder.getFile().createDirectory());
    EXPECT_FALSE (t.root->applyTextFile (folder.getFile().getChildFile ("missing")));
    EXPECT_FALSE (t.root->applyTextFile (folder.getFile()));

    // Lines longer than the block limit are whole lines in a file.
    const auto file = folder.getFile().getChildFile ("long.txt");
    std::string line = "/ch/01/config/name " + std::string (700, ' ') + "\"Zz\"\n";
    ASSERT_TRUE (file.replaceWithData (line.data(), line.size()));
    EXPECT_TRUE (t.root->applyTextFile (file));
    EXPECT_STREQ (t.param ("ch/01/config/name")->textValue(), "Zz");

    ASSERT_TRUE (file.deleteFile() && file.create());
    EXPECT_TRUE (t.root->applyTextFile (file));
    folder.getFile().deleteRecursively();
}

TEST (NodeText, RoundTripThroughAQueuedJob)
{
    RecordingSink sink;
    TestTree a (3);
    a.setDistinctValues (5);
    const auto text = dumpOf (*a.root, 0);

    TestTree b (3);
    b.root->queueTextJob (text.data(), (int) text.size(), false);
    const int steps = runQueuedJobs (sink);
    EXPECT_EQ (dumpOf (*b.root, 0), text);
    EXPECT_EQ (steps, (int) std::count (text.begin(), text.end(), '\n'));
}

TEST (NodeText, ConsoleTextNeverWritesTheEditorsSubtrees)
{
    TestTree t (1);
    const char* refused[] = {
        "/-guiprefs 2.0 ON",       "/-guiprefs/guiscale 2.0",   "/-guiprefs/ipaddress/ipaddr \"x\"",
        "/-insert/fx1L 3",         "/-insert 3",                "/ch/01/../../-insert/fx1L 3",
    };
    for (auto* line : refused)
    {
        SCOPED_TRACE (line);
        EXPECT_FALSE (applyBlock (*t.root, line, TextSource::Console));
    }
    // A context line is harmless; the relative line after it is refused.
    EXPECT_FALSE (applyBlock (*t.root, "/-guiprefs\nsendslink ON\n", TextSource::Console));
    EXPECT_FALSE (t.param ("-guiprefs/guiscale")->isValid());
    EXPECT_FALSE (t.param ("-guiprefs/sendslink")->isValid());
    EXPECT_FALSE (t.param ("-insert/fx1L")->isValid());

    // The console's own subtrees are fine.
    EXPECT_TRUE (applyBlock (*t.root, "/-stat/selidx 5\n/ch/01/mix/on ON\n", TextSource::Console));
    EXPECT_EQ (t.param ("-stat/selidx")->getValue(), 5);

    // The same lines from the editor write them.
    EXPECT_TRUE (applyBlock (*t.root, "/-guiprefs 2.0 ON\n/-insert 3\n"));
    EXPECT_EQ (shown (*t.param ("-guiprefs/guiscale")), "2.000");
    EXPECT_EQ (t.param ("-insert/fx1L")->getValue(), 3);
}

TEST (NodeText, ConsoleTextIsReportedAsIncomingSoItIsNeverSentBack)
{
    TestTree t (1);
    RecordingSink sink;

    EXPECT_TRUE (applyBlock (*t.root, "/ch/01/mix/on ON\n/-stat/selidx 5\n", TextSource::Console));
    EXPECT_TRUE (applyBlock (*t.root, "/ch/01/mix/on OFF\n"));

    ASSERT_EQ (sink.records.size(), 3u);
    EXPECT_EQ (sink.records[0].kind, ChangeIncoming);
    EXPECT_EQ (sink.records[1].kind, ChangeIncoming);
    EXPECT_EQ (sink.records[2].kind, ChangeLocal); // a scene or file from the editor goes to the console
}

TEST (NodeText, ConsoleLineOnAParentStopsAtTheEditorsSubtree)
{
    Cnode root ("/", KindRoot, 0);
    auto* p = root.add (new Cparam ("p", 0, 0, 9));
    auto* prefs = root.add (new Cnode ("-guiprefs", KindGuiPrefs, 0));
    auto* g = prefs->add (new Cparam ("g", 0, 0, 9));
    auto* q = root.add (new Cparam ("q", 0, 0, 9));
    root.buildPaths();

    EXPECT_FALSE (applyBlock (root, "/ 1 2 3", TextSource::Console));
    EXPECT_EQ (p->getValue(), 1);
    EXPECT_FALSE (g->isValid());
    EXPECT_FALSE (q->isValid());

    // Values that end before it pass it by.
    EXPECT_TRUE (applyBlock (root, "/ 4", TextSource::Console));

    EXPECT_TRUE (applyBlock (root, "/ 1 2 3"));
    EXPECT_EQ (g->getValue(), 2);
    EXPECT_EQ (q->getValue(), 3);

    // The Local tree as a whole belongs to the editor.
    Cnode local ("local", KindLocal, 0);
    auto* flag = local.add (new Cparam ("flag", 0, 0, 1));
    local.buildPaths();
    EXPECT_FALSE (applyBlock (local, "flag 1", TextSource::Console));
    EXPECT_FALSE (flag->isValid());
    EXPECT_TRUE (applyBlock (local, "flag 1"));
    EXPECT_EQ (flag->getValue(), 1);

    // Text jobs carry their source too.
    RecordingSink sink;
    local.queueTextJob ("flag 0", 6, false, TextSource::Console);
    runQueuedJobs (sink);
    EXPECT_EQ (flag->getValue(), 1);
}

TEST (NodeText, ApplyValuesFromAPosition)
{
    TestTree t;
    auto* config = t.root->findPath ("ch/01/config");
    int position = 0;
    const char* text = " \"Bass\" 7 GN 2 extra";
    EXPECT_TRUE (config->applyTextValues (text, &position));
    EXPECT_EQ (std::string (text + position), " extra");
    EXPECT_STREQ (t.param ("ch/01/config/name")->textValue(), "Bass");
    EXPECT_TRUE (t.param ("ch/01/mix/on")->applyTextValuesFromStart ("ON"));
    EXPECT_EQ (t.param ("ch/01/mix/on")->getValue(), 1);
}

// Seeded mutations of a real text: whatever the bytes, the readers stay inside them,
// never crash, and the tree still dumps.
TEST (NodeText, MutatedTextNeverBreaksTheReaders)
{
    TestTree source (2);
    source.setDistinctValues (17);
    const auto original = dumpOf (*source.root, 0) + dumpOf (*source.guiprefs, 0) + "rel 1\n/ch/01\nmix ON\n";
    const char specials[] = { '"', '"', ' ', '\n', '\r', '\0', '#', '/', '.', '\xe9', '\xff', '\x7f', '\t', '-' };

    juce::TemporaryFile file;
    juce::Random random (20261212);
    TestTree t (2);
    RecordingSink sink;
    for (int round = 0; round < 1500; ++round)
    {
        std::string text = original;
        const int edits = 1 + random.nextInt (12);
        for (int e = 0; e < edits && ! text.empty(); ++e)
        {
            const auto at = (size_t) random.nextInt ((int) text.size());
            switch (random.nextInt (6))
            {
                case 0: text[at] = specials[random.nextInt ((int) sizeof (specials))]; break;
                case 1: text[at] = (char) random.nextInt (256); break;
                case 2: text.erase (at, (size_t) random.nextInt (40)); break;
                case 3: text.insert (at, (size_t) random.nextInt (700), (char) ('a' + random.nextInt (26))); break;
                case 4: text.insert (at, text.substr ((size_t) random.nextInt ((int) text.size()), 60)); break;
                default: text.resize (at); break;
            }
        }

        const auto origin = random.nextBool() ? TextSource::Console : TextSource::Editor;
        applyBlock (*t.root, text, origin);

        std::vector<char> exact (text.begin(), text.end());
        if (round % 10 == 0 && ! exact.empty())
        {
            t.root->queueTextJob (exact.data(), (int) exact.size(), false, origin);
            runQueuedJobs (sink);
            sink.records.clear();
        }

        if (round % 50 == 0)
        {
            ASSERT_TRUE (file.getFile().replaceWithData (text.data(), text.size()) || text.empty());
            t.root->applyTextFile (file.getFile(), origin);
        }

        text.push_back (0);
        Cnode* context = t.root.get();
        t.root->applyTextLine (text.c_str(), &context, origin);
    }

    file.getFile().deleteFile();
    const auto after = dumpOf (*t.root, 0);
    EXPECT_FALSE (after.empty());
    TestTree check (2);
    EXPECT_TRUE (applyBlock (*check.root, after));
}

// The preference file is the node text of "-guiprefs" with cut 1: everything the editor
// keeps there, both "show_control" values included, comes back whole.
TEST (NodeText, PreferencesRoundTripThroughAFile)
{
    auto makeRoot = [] {
        auto root = std::make_unique<Cnode> ("/", KindRoot, 0);
        root->addChild (new Clocalprefs());
        root->buildPaths();
        return root;
    };
    auto a = makeRoot();
    auto* prefs = static_cast<Clocalprefs*> (a->findPath ("-guiprefs"));
    prefs->guiscale->setFromFloat (1.5f);
    prefs->show_control[0]->setValue (2);
    prefs->show_control[1]->setValue (1);
    prefs->banks[6]->name->parseText ("Dr\xe9ms 2");
    prefs->banks[6]->count->setValue (3);
    prefs->windows[12]->state->parseText ("12 34 567 890");
    prefs->ipaddr->parseText ("127.0.0.9");

    juce::TemporaryFile folder;
    ASSERT_TRUE (folder.getFile().createDirectory());
    const auto file = folder.getFile().getChildFile ("ZentaEdit.prefs");
    ASSERT_TRUE (prefs->writeTextFile (file, 1));

    auto b = makeRoot();
    EXPECT_TRUE (b->applyTextFile (file));
    EXPECT_EQ (dumpOf (*b->findPath ("-guiprefs"), 1), dumpOf (*prefs, 1));
    auto* read = static_cast<Clocalprefs*> (b->findPath ("-guiprefs"));
    EXPECT_EQ (read->show_control[1]->getValue(), 1);
    EXPECT_STREQ (read->banks[6]->name->textValue(), "Dr\xe9ms 2");
    EXPECT_STREQ (read->windows[12]->state->textValue(), "12 34 567 890");
    folder.getFile().deleteRecursively();
}

// Block readers on two threads never interleave their lines.
TEST (NodeText, BlockReadersOnTwoThreadsAreSerialised)
{
    TestTree t (2);
    std::string first, second;
    for (int i = 0; i < 200; ++i)
    {
        first += "/ch/01/config \"aaaa\" 1\n/ch/02/config \"aaaa\" 1\n";
        second += "/ch/01/config \"bbbbbbbb\" 2\n/ch/02/config \"bbbbbbbb\" 2\n";
    }
    std::thread other ([&] {
        for (int i = 0; i < 20; ++i)
            applyBlock (*t.root, second);
    });
    for (int i = 0; i < 20; ++i)
        applyBlock (*t.root, first);
    other.join();

    const juce::ScopedLock lock (gTextParseLock);
    EXPECT_STREQ (t.param ("ch/01/config/name")->textValue(), t.param ("ch/02/config/name")->textValue());
}
