// The settings and show files and the library slots as a start finds them damaged,
// undamaged, read-only or unwritable: what a damaged file could not give is as on a first
// start, its original is kept beside it (with its permissions) and the user told once before
// anything replaces it; a good file is never copied; what is no file (a device, a pipe) is
// never read nor replaced, and told at the start as what it is (a folder, a socket, a link that
// leads round in a circle) while the quit passes it by without a word; a link is written through
// to its target; on a full disk a damaged file that cannot be copied is held back and outlives
// the quit; a read-only file is left as it is and a save that fails is told, naming the file and
// the real cause.
#include "model/console/Croot.h"
#include "model/local/Clocalprefs.h"
#include "model/show/Cshow.h"
#include "model/show/Cshowfile.h"
#include "model/show/ShowEntries.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchconfig.h"
#include "model/show/Clibpreset.h"
#include "model/show/Clibs.h"
#include "model/startup/InitStateText.h"
#include "store/EntryPaths.h"
#include "store/FactoryLibrary.h"
#include "tests/model/startup/ModelStartupFixture.h"
#include "tests/support/FileStanding.h"
#include "tests/support/PipeWatchdog.h"
#include "tests/support/RecordingFileNotices.h"
#include "tests/support/SmallFileSystem.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <sstream>
#include <vector>

namespace
{
void setName (Cparam* p, const juce::String& name)
{
    p->parseText (name.toRawUTF8(), (int) name.getNumBytesAsUTF8());
}

/** One of the files a start reads: where it is, what the program would write into it now,
    and a change to many of its lines, so that what it gives differs from a first start. */
struct SettingsFileKind
{
    const char* name;
    const char* relativePath;
    std::function<std::string()> text;
    std::function<void()> touch;
};

const SettingsFileKind fileKinds[] = {
    { "state", InitFileName, [] { return makeInitStateText (*gConsoleRoot); },
      [] {
          for (int strip = 0; strip < 48; ++strip)
              setName (gConsoleRoot->strips[strip]->config->name, "Strip " + juce::String (strip));
          for (int amp = 0; amp < 128; ++amp)
              if (auto* gain = paramAt (gConsoleRoot, juce::String::formatted ("headamp/%03d/gain", amp).toRawUTF8()))
                  gain->setValue (gain->getValue() + 7);
      } },
    { "preferences", PrefsFileName, [] { return dumpOf (*gConsoleRoot->guiprefs, 1); },
      [] {
          auto& prefs = *gConsoleRoot->guiprefs;
          for (auto* bank : prefs.banks)
          {
              setName (bank->name, "Mine");
              bank->count->setValue (3);
          }
          for (auto* slot : prefs.windows)
              setName (slot->state, "10 20 300 200");
      } },
    { "show", ShowFileName,
      [] { return dumpOf (*gConsoleRoot->editShow->showfile, gConsoleRoot->editShow->getPathLength() + 1); },
      [] {
          auto& show = *gConsoleRoot->editShow->showfile;
          for (auto* cue : show.cues)
              setName (cue->name, "Cue");
          for (auto* scene : show.scenes)
              setName (scene->name, "Scene");
          for (auto* snippet : show.snippets)
              setName (snippet->name, "Snippet");
      } },
};

enum class Damage
{
    randomBytes,
    empty,
    truncated,
};

struct DamageCase
{
    const char* name;
    Damage damage;
};

const DamageCase damages[] = {
    { "random bytes", Damage::randomBytes },
    { "empty", Damage::empty },
    { "truncated", Damage::truncated },
};

std::string damaged (const std::string& whole, Damage damage)
{
    switch (damage)
    {
        case Damage::randomBytes:
        {
            juce::Random random (60);
            std::string bytes (4096, ' ');
            for (auto& b : bytes)
                b = (char) random.nextInt (256);
            return bytes;
        }
        case Damage::empty:
            return {};
        case Damage::truncated:
        {
            // Cut inside a line, as a copy broken off half way leaves it.
            auto cut = whole.size() / 2;
            while (cut > 0 && whole[cut - 1] == '\n')
                --cut;
            return whole.substr (0, cut);
        }
    }
    return {};
}

bool saveAll() { return saveInitFile() & savePrefsFile() & saveShowFile(); }

juce::Array<juce::File> keptCopiesIn (const juce::File& folder)
{
    return folder.findChildFiles (juce::File::findFiles, true, "*.damaged-*");
}

int permissionsOf (const juce::File& file)
{
    struct stat info {};
    return ::stat (file.getFullPathName().toRawUTF8(), &info) == 0 ? (int) (info.st_mode & 0777) : -1;
}

/** Every file in a folder tree whose name starts with a dot: a temporary file left behind. */
juce::Array<juce::File> hiddenFilesIn (const juce::File& folder)
{
    return folder.findChildFiles (juce::File::findFiles, true, ".*");
}

/** Something that is no file, put where a file of the program was, and why the user is told
    it is left as it is. */
struct NoFile
{
    const char* name;
    std::function<bool (const juce::File&)> put;
    const char* told = "it is not a plain file (a device, a pipe or a socket)";
    bool needsDeviceNodes = false;
};

const NoFile noFiles[] = {
    { "a link to the zero device", [] (const juce::File& f) { return f.deleteFile() && makeLink (f, "/dev/zero"); } },
    { "a link to the null device", [] (const juce::File& f) { return f.deleteFile() && makeLink (f, "/dev/null"); } },
    { "a named pipe", [] (const juce::File& f) { return f.deleteFile() && ::mkfifo (f.getFullPathName().toRawUTF8(), 0600) == 0; } },
    { "a socket", [] (const juce::File& f) { return f.deleteFile() && makeSocket (f); } },
    { "a block device", [] (const juce::File& f) { return f.deleteFile() && makeBlockDevice (f); },
      "it is not a plain file (a device, a pipe or a socket)", true },
    { "a folder", [] (const juce::File& f) { return f.deleteFile() && f.createDirectory().wasOk(); }, "a folder of that name is in its place" },
    { "a link to a folder",
      [] (const juce::File& f) {
          const auto folder = f.getSiblingFile ("a folder elsewhere");
          return f.deleteFile() && folder.createDirectory().wasOk() && makeLink (f, folder.getFullPathName());
      },
      "a folder of that name is in its place" },
    { "a link to itself", [] (const juce::File& f) { return f.deleteFile() && makeLink (f, f.getFileName()); }, "its links lead round in a circle" },
};

struct DamagedSettingsFiles : ::testing::Test
{
    ModelStartupFixture model;
    RecordingFileNotices notices;
};

TEST_F (DamagedSettingsFiles, AreKeptAsTheyWereAndWhatTheyCouldNotGiveIsAsOnAFirstStart)
{
    model.start();
    std::vector<std::string> firstRun;
    for (const auto& kind : fileKinds)
        firstRun.push_back (kind.text());

    for (const auto& kind : fileKinds)
        for (const auto& damage : damages)
        {
            SCOPED_TRACE (std::string (kind.name) + ", " + damage.name);
            model.folder.deleteRecursively();
            model.folder.createDirectory();
            model.start();
            for (const auto& k : fileKinds)
                k.touch();
            const auto touched = kind.text();
            ASSERT_TRUE (saveAll());
            ASSERT_EQ (model.read (kind.relativePath), touched);

            // A private file: its copy is as private.
            const auto bytes = damaged (touched, damage.damage);
            model.write (kind.relativePath, bytes);
            ASSERT_EQ (::chmod (model.file (kind.relativePath).getFullPathName().toRawUTF8(), 0600), 0);
            notices.clear();
            model.start();

            // The original, byte for byte, beside the file, and the user told of it once.
            ASSERT_EQ (notices.kept.size(), 1u);
            const auto file = model.file (kind.relativePath);
            const auto kept = notices.kept[0].second;
            EXPECT_EQ (notices.kept[0].first, file);
            EXPECT_EQ (kept.getParentDirectory(), file.getParentDirectory());
            EXPECT_TRUE (kept.getFileName().startsWith (file.getFileName() + ".damaged-")) << kept.getFileName();
            EXPECT_EQ (bytesOf (kept), bytes);
            EXPECT_EQ (permissionsOf (kept), 0600);

            // Each whole line the file still had gave its values; the rest is as on a first run.
            const auto expectedGiven = damage.damage == Damage::truncated ? (size_t) std::count (bytes.begin(), bytes.end(), '\n') : 0u;
            const auto now = linesOf (kind.text());
            const auto before = linesOf (touched);
            const auto first = linesOf (firstRun[(size_t) (&kind - fileKinds)]);
            ASSERT_EQ (now.size(), first.size());
            ASSERT_EQ (now.size(), before.size());
            for (size_t i = 0; i < now.size(); ++i)
                ASSERT_EQ (now[i], i < expectedGiven ? before[i] : first[i]) << "line " << i;
            EXPECT_GT (gConsoleRoot->guiprefs->banks[0]->count->getValue(), 0) << "the desk has its strips";

            // The quit writes a file that the next start reads whole, and keeps the copy.
            ASSERT_TRUE (saveAll());
            notices.clear();
            model.start();
            EXPECT_TRUE (notices.kept.empty());
            EXPECT_EQ (linesOf (kind.text()), now);
            EXPECT_EQ (keptCopiesIn (model.folder), juce::Array<juce::File> { kept });
        }
}

TEST_F (DamagedSettingsFiles, AGoodFileIsNeverCopied)
{
    struct Case
    {
        const char* name;
        std::function<std::string (const std::string&)> change;
    };
    const Case cases[] = {
        { "as written", [] (const std::string& text) { return text; } },
        { "CR LF line ends", [] (const std::string& text) { return juce::String (text).replace ("\n", "\r\n").toStdString(); } },
        { "a comment and a line of a node this version lacks",
          [] (const std::string& text) { return "# written by another version\n" + text + "nosuchnode/1 7 8\n"; } },
    };
    model.start();
    ASSERT_TRUE (saveAll());
    for (const auto& c : cases)
        for (const auto& kind : fileKinds)
        {
            SCOPED_TRACE (std::string (c.name) + ", " + kind.name);
            model.write (kind.relativePath, c.change (model.read (kind.relativePath)));
            notices.clear();
            model.start();
            EXPECT_TRUE (notices.kept.empty());
            EXPECT_TRUE (keptCopiesIn (model.folder).isEmpty());
            ASSERT_TRUE (saveAll());
        }
}

TEST_F (DamagedSettingsFiles, AReadOnlyFileIsLeftAsItIsAndAFailedSaveIsToldNamingTheFile)
{
    model.start();
    ASSERT_TRUE (saveAll());
    for (const auto& kind : fileKinds)
    {
        SCOPED_TRACE (kind.name);
        const auto file = model.file (kind.relativePath);
        ASSERT_TRUE (file.setReadOnly (true));
        const auto before = model.read (kind.relativePath);
        const int permissions = permissionsOf (file);

        model.start();
        for (const auto& k : fileKinds)
            k.touch();
        notices.clear();
        EXPECT_FALSE (saveAll());
        ASSERT_EQ (notices.notSaved.size(), 1u);
        EXPECT_EQ (notices.notSaved[0].first, file);
        EXPECT_EQ (notices.notSaved[0].second, "it is read-only");
        EXPECT_EQ (model.read (kind.relativePath), before);
        EXPECT_EQ (permissionsOf (file), permissions);
        ASSERT_TRUE (file.setReadOnly (false));
    }

    // A file the user gave other permissions keeps them when it is replaced.
    const auto prefs = model.file (PrefsFileName);
    ASSERT_EQ (::chmod (prefs.getFullPathName().toRawUTF8(), 0600), 0);
    EXPECT_TRUE (savePrefsFile());
    EXPECT_EQ (permissionsOf (prefs), 0600);

    // Something in the file's place that no write can replace.
    const auto init = model.file (InitFileName);
    ASSERT_TRUE (init.deleteFile());
    ASSERT_TRUE (init.createDirectory());
    notices.clear();
    EXPECT_FALSE (saveInitFile());
    ASSERT_EQ (notices.notSaved.size(), 1u);
    EXPECT_EQ (notices.notSaved[0].first, init);
    EXPECT_EQ (notices.notSaved[0].second, "a folder of that name is in its place");
}

TEST_F (DamagedSettingsFiles, WhatIsNoFileIsNeverReadNorReplacedAndTheUserTold)
{
    model.start();
    std::vector<std::string> firstRun;
    for (const auto& kind : fileKinds)
        firstRun.push_back (kind.text());

    for (const auto& kind : fileKinds)
        for (const auto& noFile : noFiles)
        {
            if (noFile.needsDeviceNodes && ! canMakeDeviceNodes())
                continue; // this machine lets the test make no device node
            SCOPED_TRACE (std::string (kind.name) + ", " + noFile.name);
            model.clear();
            model.start();
            for (const auto& k : fileKinds)
                k.touch();
            ASSERT_TRUE (saveAll());
            const auto file = model.file (kind.relativePath);
            ASSERT_TRUE (noFile.put (file));
            const auto standing = whatStandsAt (file);

            // A start neither waits on a pipe nor reads a device that never ends.
            notices.clear();
            {
                const PipeWatchdog watchdog (file);
                model.start();
                EXPECT_FALSE (watchdog.hadToUnblock()) << "the start waited on the pipe";
            }
            ASSERT_EQ (notices.heldBack.size(), 1u);
            EXPECT_EQ (notices.heldBack[0].first, file);
            EXPECT_EQ (notices.heldBack[0].second, noFile.told);
            EXPECT_TRUE (notices.kept.empty());
            EXPECT_EQ (linesOf (kind.text()), linesOf (firstRun[(size_t) (&kind - fileKinds)]));
            EXPECT_GT (gConsoleRoot->guiprefs->banks[0]->count->getValue(), 0) << "the desk has its strips";

            // The quit writes the other files and leaves this one as it stands: the user heard
            // at the start that it would, so it is no failed save.
            notices.clear();
            EXPECT_FALSE (saveAll());
            EXPECT_TRUE (notices.notSaved.empty()) << notices.notSaved[0].second;
            EXPECT_EQ (whatStandsAt (file), standing);
            EXPECT_TRUE (keptCopiesIn (model.folder).isEmpty());
            EXPECT_TRUE (hiddenFilesIn (model.folder).isEmpty());
        }
}

TEST_F (DamagedSettingsFiles, AFileLinkedToAFileElsewhereIsReadAndWrittenThroughTheLink)
{
    // A user who keeps the settings elsewhere: one link absolute, one relative, one to a link.
    const auto elsewhere = model.folder.getChildFile ("elsewhere");
    model.start();
    ASSERT_TRUE (saveAll());
    std::vector<juce::File> targets;
    for (const auto& kind : fileKinds)
    {
        const auto file = model.file (kind.relativePath);
        const auto target = elsewhere.getChildFile (file.getFileName());
        ASSERT_TRUE (elsewhere.createDirectory().wasOk());
        ASSERT_TRUE (file.moveFileTo (target));
        targets.push_back (target);
    }
    ASSERT_TRUE (makeLink (model.file (InitFileName), targets[0].getFullPathName()));
    ASSERT_TRUE (makeLink (model.file (PrefsFileName), "../elsewhere/ZentaEdit.prefs"));
    const auto middle = elsewhere.getChildFile ("show-link");
    ASSERT_TRUE (makeLink (middle, targets[2].getFullPathName()));
    ASSERT_TRUE (makeLink (model.file (ShowFileName), middle.getFullPathName()));
    ASSERT_EQ (::chmod (targets[1].getFullPathName().toRawUTF8(), 0600), 0);

    std::vector<std::string> links;
    for (const auto& kind : fileKinds)
        links.push_back (whatStandsAt (model.file (kind.relativePath)));

    notices.clear();
    model.start();
    EXPECT_TRUE (notices.kept.empty());
    EXPECT_TRUE (notices.heldBack.empty());
    for (const auto& kind : fileKinds)
        kind.touch();
    ASSERT_TRUE (saveAll());

    for (size_t i = 0; i < std::size (fileKinds); ++i)
    {
        SCOPED_TRACE (fileKinds[i].name);
        EXPECT_EQ (whatStandsAt (model.file (fileKinds[i].relativePath)), links[i]) << "the link stays";
        EXPECT_EQ (bytesOf (targets[i]), fileKinds[i].text()) << "the file it leads to is written";
    }
    EXPECT_EQ (whatStandsAt (middle), "link to " + targets[2].getFullPathName().toStdString());
    EXPECT_EQ (permissionsOf (targets[1]), 0600);
    EXPECT_TRUE (hiddenFilesIn (model.folder).isEmpty());
}

TEST_F (DamagedSettingsFiles, ADamagedLibrarySlotIsKeptToldOnceAndNeverWrittenOverUnkept)
{
    struct SlotDamage
    {
        const char* name;
        std::function<bool (const juce::File&)> put;
        bool keepable;
    };
    const SlotDamage slotDamages[] = {
        { "random bytes", [] (const juce::File& f) { return f.replaceWithData (damaged ({}, Damage::randomBytes).data(), 4096); }, true },
        { "empty", [] (const juce::File& f) { return f.deleteFile() && f.create().wasOk(); }, true },
        { "a named pipe", noFiles[2].put, false },
    };
    const auto slotFile = [this] { return model.store->resolve (libraryFileName (LibraryChannelKind, 0)); };
    const auto slot = [] { return gConsoleRoot->libs->slot (LibraryChannelKind, 0); };

    for (const auto& damage : slotDamages)
    {
        SCOPED_TRACE (damage.name);
        model.folder.deleteRecursively();
        model.folder.createDirectory();
        model.start();
        ASSERT_EQ (juce::String (slot()->name->textCopy()), "Kick In");
        ASSERT_TRUE (saveAll());
        ASSERT_TRUE (damage.put (slotFile()));
        const auto standing = whatStandsAt (slotFile());
        const auto bytes = damage.keepable ? bytesOf (slotFile()) : std::string();

        // The slot shows empty, and the user hears once what was kept where.
        notices.clear();
        {
            const PipeWatchdog watchdog (slotFile());
            model.start();
            refreshLibrarySlots (*model.store, *gConsoleRoot);
            EXPECT_FALSE (watchdog.hadToUnblock()) << "the start waited on the pipe";
        }
        EXPECT_EQ (slot()->hasdata->getValue(), 0);
        EXPECT_EQ (juce::String (slot()->name->textCopy()), "");
        const auto copies = keptCopiesIn (model.folder);
        if (damage.keepable)
        {
            ASSERT_EQ (notices.kept.size(), 1u);
            EXPECT_EQ (notices.kept[0].first, slotFile());
            ASSERT_EQ (copies.size(), 1);
            EXPECT_EQ (copies[0], notices.kept[0].second);
            EXPECT_EQ (bytesOf (copies[0]), bytes);
            EXPECT_TRUE (notices.heldBack.empty());
        }
        else
        {
            ASSERT_EQ (notices.heldBack.size(), 1u);
            EXPECT_EQ (notices.heldBack[0].first, slotFile());
            EXPECT_TRUE (notices.kept.empty());
            EXPECT_TRUE (copies.isEmpty());
        }

        // The quit and the next start leave the file as it is, and tell nothing new of a copy.
        ASSERT_TRUE (saveAll());
        notices.clear();
        {
            const PipeWatchdog watchdog (slotFile());
            model.start();
        }
        EXPECT_TRUE (notices.kept.empty());
        EXPECT_EQ (keptCopiesIn (model.folder), copies);
        EXPECT_EQ (whatStandsAt (slotFile()), standing);
        if (damage.keepable)
        {
            EXPECT_EQ (bytesOf (slotFile()), bytes);
        }

        // A preset stored into the slot replaces a file that is kept, never one that is not.
        notices.clear();
        const std::string preset = "#4.0# 1 \"Mine\" 0 %0000000000000000 1\n/config \"Mine\" 1 RD 1 OFF\n";
        EXPECT_EQ (model.store->writeFile (juce::String (libraryFileName (LibraryChannelKind, 0)), preset.data(), (int) preset.size(), false),
                   damage.keepable);
        if (damage.keepable)
        {
            EXPECT_EQ (bytesOf (slotFile()), preset);
        }
        else
        {
            // The refused save names the cause the start gave.
            EXPECT_EQ (whatStandsAt (slotFile()), standing);
            ASSERT_EQ (notices.notSaved.size(), 1u);
            EXPECT_EQ (notices.notSaved[0].first, slotFile());
            EXPECT_EQ (notices.notSaved[0].second, "it is left as it was found at the start (it is not a plain file (a device, a pipe or a socket))");
        }
    }
}

/** The model started on a small disk of the test's own (skipped where the machine has none). */
struct DamagedFilesOnASmallDisk : DamagedSettingsFiles
{
    void SetUp() override
    {
        ASSERT_TRUE (mountPoint.createDirectory().wasOk());
        disk = std::make_unique<SmallFileSystem> (mountPoint, "2m");
        if (! disk->whyNot().empty())
            GTEST_SKIP() << disk->whyNot();
        model.store = std::make_unique<Cfilestore> (disk->folder());
    }

    void TearDown() override
    {
        releaseModel();
        model.store = nullptr;
        disk = nullptr;
    }

    juce::File file (const char* relative) const { return disk->folder().getChildFile (relative); }

    juce::File mountPoint = model.folder.getChildFile ("disk");
    std::unique_ptr<SmallFileSystem> disk;
};

TEST_F (DamagedFilesOnASmallDisk, ADamagedFileThatCannotBeCopiedOnAFullDiskIsHeldBackAndOutlivesTheQuit)
{
    model.start();
    ASSERT_TRUE (saveAll());
    for (const auto& kind : fileKinds)
    {
        SCOPED_TRACE (kind.name);
        const auto damagedBytes = damaged ({}, Damage::randomBytes);
        ASSERT_TRUE (file (kind.relativePath).replaceWithData (damagedBytes.data(), damagedBytes.size()));
        ASSERT_TRUE (disk->fill());

        notices.clear();
        model.start();
        ASSERT_EQ (notices.heldBack.size(), 1u);
        EXPECT_EQ (notices.heldBack[0].first, file (kind.relativePath));
        EXPECT_EQ (notices.heldBack[0].second, "no copy could be made: the disk is full");
        EXPECT_TRUE (notices.kept.empty());
        EXPECT_TRUE (keptCopiesIn (disk->folder()).isEmpty()) << "no copy that is not whole";
        EXPECT_TRUE (hiddenFilesIn (disk->folder()).isEmpty());

        // Room comes back before the quit: the others are written, the damaged one never, and
        // that is no failed save.
        ASSERT_TRUE (disk->makeRoom());
        notices.clear();
        EXPECT_FALSE (saveAll());
        EXPECT_TRUE (notices.notSaved.empty());
        EXPECT_EQ (bytesOf (file (kind.relativePath)), damagedBytes);

        // Mended for the next kind.
        ASSERT_TRUE (file (kind.relativePath).replaceWithText (kind.text()));
    }
}

TEST_F (DamagedFilesOnASmallDisk, ASaveThatFailsNamesTheRealCause)
{
    model.start();
    ASSERT_TRUE (saveAll());
    std::vector<std::string> before;
    for (const auto& kind : fileKinds)
        before.push_back (bytesOf (file (kind.relativePath)));

    // A full disk, then a disk nobody may write, not even an administrator.
    const struct
    {
        const char* reason;
        std::function<bool()> make;
    } causes[] = {
        { "the disk is full", [this] { return disk->fill(); } },
        { "its disk is read-only", [this] { return disk->makeRoom() && disk->makeReadOnly(); } },
    };
    for (const auto& cause : causes)
    {
        SCOPED_TRACE (cause.reason);
        ASSERT_TRUE (cause.make());
        model.start();
        for (const auto& kind : fileKinds)
            kind.touch();
        notices.clear();
        EXPECT_FALSE (saveAll());
        ASSERT_EQ (notices.notSaved.size(), std::size (fileKinds));
        for (size_t i = 0; i < std::size (fileKinds); ++i)
        {
            EXPECT_EQ (notices.notSaved[i].first, file (fileKinds[i].relativePath));
            EXPECT_EQ (notices.notSaved[i].second, cause.reason);
            EXPECT_EQ (bytesOf (file (fileKinds[i].relativePath)), before[i]);
        }
        EXPECT_TRUE (hiddenFilesIn (disk->folder()).isEmpty());
    }
}

} // namespace
