// The console snapshot: taking it, restoring it once through text jobs on the change queue,
// the undo flag, and a snapshot of a tree whose names are all at their longest.
#include "model/console/Cchannel.h"
#include "model/local/Clocal.h"
#include "model/startup/ConsoleSnapshot.h"
#include "model/core/TextParseJob.h"
#include "tests/model/startup/ModelStartupFixture.h"
#include "tests/support/RecordingSink.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

namespace
{
int countTextJobs (RecordingSink& sink)
{
    std::lock_guard<std::mutex> lock (sink.mutex);
    int n = 0;
    for (const auto& r : sink.records)
        n += r.kind == ChangeTextJob ? 1 : 0;
    return n;
}

// Plays the queue thread's part: every 'X' record runs one line of its job, which queues
// the next record until the text is used up.
int runTextJobs (RecordingSink& sink)
{
    int lines = 0;
    for (;;)
    {
        TextParseJob* job = nullptr;
        {
            std::lock_guard<std::mutex> lock (sink.mutex);
            for (auto it = sink.records.begin(); it != sink.records.end(); ++it)
            {
                if (it->kind == ChangeTextJob)
                {
                    job = static_cast<TextParseJob*> (it->pointer);
                    sink.records.erase (it);
                    break;
                }
            }
        }
        if (job == nullptr)
            return lines;
        runTextJob (job);
        ++lines;
    }
}
} // namespace

TEST (ConsoleSnapshot, TakenAndRestoredOnce)
{
    ModelStartupFixture model;
    model.start();
    RecordingSink sink;

    EXPECT_FALSE (restoreConsoleSnapshot (*gConsoleRoot, gLocalRoot)); // none yet
    EXPECT_EQ (countTextJobs (sink), 0);

    auto* name = model.param ("ch/03/config/name");
    auto* fader = model.param ("bus/02/mix/fader");
    name->parseText ("Snare", 5);
    fader->setValue (700);
    const std::string faderText = fader->textValue();

    saveConsoleSnapshot (*gConsoleRoot, gLocalRoot);
    EXPECT_TRUE (hasConsoleSnapshot());
    EXPECT_EQ (gLocalRoot->undopoint->getValue(), 1);
    int hours = -1, minutes = -1, seconds = -1;
    char end = 0;
    EXPECT_EQ (std::strlen (consoleSnapshotTime()), 8u);
    EXPECT_EQ (std::sscanf (consoleSnapshotTime(), "%2d:%2d:%2d%c", &hours, &minutes, &seconds, &end), 3);
    EXPECT_TRUE (hours >= 0 && hours < 24 && minutes >= 0 && minutes < 60 && seconds >= 0 && seconds < 60);
    EXPECT_EQ (gStateBuffer.rfind ("/config/", 0), 0u); // absolute addresses
    EXPECT_EQ (gStateBuffer.find ("/-"), std::string::npos); // hidden subtrees left out

    name->parseText ("Tom", 3);
    fader->setValue (10);

    EXPECT_TRUE (restoreConsoleSnapshot (*gConsoleRoot, gLocalRoot));
    EXPECT_FALSE (hasConsoleSnapshot());
    EXPECT_EQ (gLocalRoot->undopoint->getValue(), 0);
    EXPECT_FALSE (restoreConsoleSnapshot (*gConsoleRoot, gLocalRoot)); // a snapshot is restored once
    EXPECT_EQ (countTextJobs (sink), 1);

    // A new snapshot taken while the old one is still being applied does not disturb it.
    saveConsoleSnapshot (*gConsoleRoot, gLocalRoot);
    gStateBuffer.assign (gStateBuffer.size(), ' ');

    EXPECT_GT (runTextJobs (sink), 1000);
    EXPECT_STREQ (name->textValue(), "Snare");
    EXPECT_EQ (faderText, fader->textValue()); // the value as its text keeps it
}

TEST (ConsoleSnapshot, TheSecondSnapshotReplacesTheFirst)
{
    ModelStartupFixture model;
    model.start();
    RecordingSink sink;
    auto* name = model.param ("auxin/02/config/name");

    name->parseText ("First", 5);
    saveConsoleSnapshot (*gConsoleRoot, gLocalRoot);
    name->parseText ("Second", 6);
    saveConsoleSnapshot (*gConsoleRoot, gLocalRoot);
    name->parseText ("Third", 5);

    ASSERT_TRUE (restoreConsoleSnapshot (*gConsoleRoot, gLocalRoot));
    runTextJobs (sink);
    EXPECT_STREQ (name->textValue(), "Second");
}

TEST (ConsoleSnapshot, ClearAndWholeTreeDump)
{
    ModelStartupFixture model;
    model.start();

    saveConsoleSnapshot (*gConsoleRoot, gLocalRoot);
    const std::string snapshot = gStateBuffer;
    ASSERT_FALSE (snapshot.empty());

    // The whole-tree dump leaves the snapshot and the undo flag alone.
    EXPECT_EQ (dumpConsoleTree (*gConsoleRoot), (int) snapshot.size());
    EXPECT_EQ (gConsoleTreeDump, snapshot);
    EXPECT_EQ (gStateBuffer, snapshot);
    EXPECT_EQ (gLocalRoot->undopoint->getValue(), 1);

    clearConsoleSnapshot (gLocalRoot);
    EXPECT_FALSE (hasConsoleSnapshot());
    EXPECT_EQ (gLocalRoot->undopoint->getValue(), 0);
    EXPECT_FALSE (restoreConsoleSnapshot (*gConsoleRoot, gLocalRoot));
}

TEST (ConsoleSnapshot, EveryNameAtItsLongestIsKeptWhole)
{
    ModelStartupFixture model;
    model.start();

    for (auto* strip : gConsoleRoot->strips)
    {
        auto* name = static_cast<Cparam*> (strip->findPath ("config/name"));
        const std::string longest ((size_t) name->getMaxValue(), 'N');
        name->parseText (longest.c_str(), (int) longest.size());
    }
    saveConsoleSnapshot (*gConsoleRoot, gLocalRoot);

    const auto lastLine = gStateBuffer.rfind ('\n', gStateBuffer.size() - 2);
    ASSERT_NE (lastLine, std::string::npos);
    EXPECT_EQ (gStateBuffer.compare (lastLine + 1, 14, "/headamp/127 -"), 0) << gStateBuffer.substr (lastLine);
    EXPECT_EQ ((size_t) dumpConsoleTree (*gConsoleRoot), gStateBuffer.size());
}

TEST (ConsoleSnapshot, AWholeTreeDumpAfterTheSnapshotNeverChangesWhatIsRestored)
{
    // The tree's text grows or shrinks after the snapshot; the dump of the new text must
    // not become, or cut, what the restore applies.
    for (const char* later : { "A much longer name", "" })
    {
        SCOPED_TRACE (later);
        ModelStartupFixture model;
        model.start();
        RecordingSink sink;
        auto* first = model.param ("ch/01/config/name");
        auto* last = model.param ("headamp/127/gain");
        first->parseText ("Kick", 4);
        last->setValue (10);
        saveConsoleSnapshot (*gConsoleRoot, gLocalRoot);

        first->parseText (later, (int) std::strlen (later));
        last->setValue (100);
        for (auto* strip : gConsoleRoot->strips)
            static_cast<Cparam*> (strip->findPath ("config/name"))->parseText (later, (int) std::strlen (later));
        EXPECT_GT (dumpConsoleTree (*gConsoleRoot), 0);

        ASSERT_TRUE (restoreConsoleSnapshot (*gConsoleRoot, gLocalRoot));
        runTextJobs (sink);
        EXPECT_STREQ (first->textValue(), "Kick");
        EXPECT_EQ (last->getValue(), 10);
    }
}

TEST (ConsoleSnapshot, WithoutAChangeQueueTheSnapshotIsAppliedAtOnce)
{
    ModelStartupFixture model;
    model.start();
    auto* name = model.param ("mtx/04/config/name");

    name->parseText ("Delay Line", 10);
    saveConsoleSnapshot (*gConsoleRoot, gLocalRoot);
    name->parseText ("Fill", 4);

    EXPECT_TRUE (restoreConsoleSnapshot (*gConsoleRoot, gLocalRoot));
    EXPECT_STREQ (name->textValue(), "Delay Line");
    EXPECT_FALSE (hasConsoleSnapshot());
}
