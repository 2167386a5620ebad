// Node text of the editor's own trees: "-guiprefs" is the preference file and must come
// back whole, and text from the console must never write it or the local tree.
#include "model/core/ChangeRecord.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/console/Croot.h"
#include "model/core/TextParseJob.h"
#include "tests/support/RecordingSink.h"
#include "tests/support/NodeProbes.h"
#include "tests/support/QueuedTextJobs.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace
{
// Root holding one Clocalprefs subtree; root must stay declared before prefs, since members are
// initialised in declaration order and prefs is built by calling add on root.
struct PrefsRoot
{
    std::unique_ptr<Cnode> root = std::make_unique<Cnode> ("/", KindRoot, 0);
    Clocalprefs* prefs = root->add (new Clocalprefs());

    // Paths are built only after the subtree is added, so findPath and the text readers can
    // resolve "-guiprefs" names.
    PrefsRoot() { root->buildPaths(); }

    // Defaults to editor text, the source allowed to write the preference subtree.
    bool apply (const std::string& text, TextSource source = TextSource::Editor)
    {
        return root->applyTextBlock (text.data(), (int) text.size(), source);
    }
};
} // namespace

TEST (EditorTreesText, GuiprefsDumpReadsBackWhole)
{
    PrefsRoot a;
    auto* p = a.prefs;
    p->guiscale->setFromFloat (1.3510638f);
    p->show_control[0]->setValue (1);
    p->show_control[1]->setValue (1);
    p->winontop[15]->setValue (1);
    p->updrate[1]->setValue (1);
    p->activebank->setValue (8);
    // Banks 0 to 5 get whatever initUserBank writes; the read-back later checks one of those
    // values, channel 79 of bank 5, as 79.
    for (int bank = 0; bank < 6; ++bank)
        initUserBank (*p, bank);
    p->banks[6]->name->parseText ("Drums A");
    p->banks[6]->count->setValue (2);
    p->banks[6]->channel[0]->setValue (80);
    p->banks[6]->channel[1]->setValue (75);
    p->banks[8]->showmix->setValue (0);
    p->windows[0]->state->parseText ("fs 10 20 1280 800");
    p->windows[12]->actpage->setValue (1);
    p->synchannel->setValue (1);
    p->ipaddr->parseText ("127.0.0.9");
    p->ipname->parseText ("FOH desk");
    p->midiin->parseText ("MIDI In 2");
    p->syncdir->setValue (1);
    p->synctime->setValue (1);

    // Cut 1 drops the leading "/", so the preference text starts with "-guiprefs "; rfind from
    // position 0 is a starts-with test.
    const auto text = dumpOf (*p, 1);
    ASSERT_EQ (text.rfind ("-guiprefs ", 0), 0u) << text.substr (0, 80);

    PrefsRoot b;
    EXPECT_TRUE (b.apply (text));
    // Equal dumps prove that every value came back, not only the ones checked one by one below.
    EXPECT_EQ (dumpOf (*b.prefs, 1), text);
    EXPECT_EQ (b.prefs->show_control[0]->getValue(), 1);
    EXPECT_EQ (b.prefs->show_control[1]->getValue(), 1);
    EXPECT_EQ (b.prefs->winontop[15]->getValue(), 1);
    EXPECT_EQ (b.prefs->banks[5]->channel[79]->getValue(), 79);
    EXPECT_EQ (b.prefs->banks[6]->channel[0]->getValue(), 80);
    EXPECT_STREQ (b.prefs->banks[6]->name->textValue(), "Drums A");
    EXPECT_STREQ (b.prefs->windows[0]->state->textValue(), "fs 10 20 1280 800");
    EXPECT_STREQ (b.prefs->ipname->textValue(), "FOH desk");
    EXPECT_EQ (b.prefs->syncdir->getValue(), 1);
}

TEST (EditorTreesText, TopLineAloneLeavesGroupsAtDefaults)
{
    PrefsRoot a;
    a.prefs->guiscale->setValue (25000);
    a.prefs->newdcacolor->setValue (1);
    a.prefs->banks[0]->name->parseText ("changed");
    a.prefs->windows[3]->state->parseText ("1 2 3 4");
    const auto text = dumpOf (*a.prefs, 1);
    // Keeps the newline with the top line; with no newline, npos + 1 wraps to 0 and the line would
    // be empty.
    const auto firstLine = text.substr (0, text.find ('\n') + 1);

    PrefsRoot b;
    EXPECT_TRUE (b.apply (firstLine));
    // The values carried on the top line come back, while the bank and window groups keep their
    // defaults, such as the name "1-32" and an empty window state.
    EXPECT_EQ (b.prefs->guiscale->getValue(), 25000);
    EXPECT_STREQ (b.prefs->newdcacolor->textValue(), "ON");
    EXPECT_STREQ (b.prefs->banks[0]->name->textValue(), "1-32");
    EXPECT_STREQ (b.prefs->banks[0]->showmix->textValue(), "ON");
    EXPECT_STREQ (b.prefs->windows[3]->state->textValue(), "");
    EXPECT_EQ (b.prefs->banks[0]->count->getValue(), 0);
}

TEST (EditorTreesText, NodeReplyNamingEditorSubtreesIsIgnored)
{
    RecordingSink sink;
    auto root = std::make_unique<Croot>();
    root->buildPaths();
    // Points at this root while the test runs and is cleared at the end, so it never outlives
    // root.
    gConsoleRoot = root.get();
    auto* prefs = root->guiprefs;
    ASSERT_EQ (root->findPath ("-guiprefs"), prefs);

    // A reply the console could send: lines for the editor's preferences, a context line
    // with relative lines under it, and one line of its own.
    const std::string reply = "/-guiprefs 2.000 ON ON\n"
                              "/-guiprefs/autosync/autosync ON\n"
                              "/-guiprefs/bank1 5 OFF \"hacked\"\n"
                              "/-guiprefs/windows/main\n"
                              "actpage ON\n"
                              "/ch/01/config \"Kick\"\n";
    // An exact-size heap copy; passing true gives it to the job, so the test never deletes it.
    auto* owned = new char[reply.size()];
    reply.copy (owned, reply.size());
    root->queueTextJob (owned, (int) reply.size(), true, TextSource::Console);
    runQueuedJobs (sink);

    // The console's own line, last in the reply, is applied, so the job ran past every refused
    // line before it.
    auto* stripName = root->findPath ("ch/01/config/name");
    ASSERT_NE (stripName, nullptr);
    EXPECT_STREQ (static_cast<Cparam*> (stripName)->textValue(), "Kick");
    // The top line, the full-path lines and the relative line under the windows context all leave
    // the preferences as they were.
    EXPECT_EQ (prefs->guiscale->getValue(), 5000);
    EXPECT_FALSE (prefs->sendslink->isValid());
    EXPECT_FALSE (prefs->autosync->isValid());
    EXPECT_EQ (prefs->banks[0]->count->getValue(), 0);
    EXPECT_STREQ (prefs->banks[0]->showmix->textValue(), "ON");
    EXPECT_STREQ (prefs->banks[0]->name->textValue(), "1-32");
    EXPECT_FALSE (prefs->windows[0]->actpage->isValid());

    gConsoleRoot = nullptr;
}

TEST (EditorTreesText, ConsoleTextNeverWritesTheLocalTree)
{
    Clocal local (nullptr);
    local.buildPaths();
    const std::string line = "setup/network/status 2\n";

    // Console text is refused before anything is written; the same line from the editor then sets
    // status to 2.
    EXPECT_FALSE (local.applyTextBlock (line.data(), (int) line.size(), TextSource::Console));
    EXPECT_FALSE (local.setup->network->status->isValid());

    EXPECT_TRUE (local.applyTextBlock (line.data(), (int) line.size(), TextSource::Editor));
    EXPECT_EQ (local.setup->network->status->getValue(), 2);
}
