// The settings and show files as a start finds them damaged, undamaged, read-only or
// unwritable: what a damaged file could not give is as on a first start, its original is kept
// beside it and the user told once before anything replaces it; a good file is never copied;
// a read-only file is left as it is and a save that fails is told, naming the file.
#include "model/console/Croot.h"
#include "model/local/Clocalprefs.h"
#include "model/show/Cshow.h"
#include "model/show/Cshowfile.h"
#include "model/show/ShowEntries.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchconfig.h"
#include "store/EntryPaths.h"
#include "tests/model/startup/ModelStartupFixture.h"
#include "tests/support/RecordingFileNotices.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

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
    { "state", InitFileName, [] { return makeInitStateText(); },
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

struct DamagedSettingsFiles : ::testing::Test
{
    ModelStartupFixture model;
    RecordingFileNotices notices;
};
} // namespace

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

            const auto bytes = damaged (touched, damage.damage);
            model.write (kind.relativePath, bytes);
            notices.clear();
            model.start();

            // The original, byte for byte, beside the file, and the user told of it once.
            ASSERT_EQ (notices.kept.size(), 1u);
            const auto file = model.file (kind.relativePath);
            const auto kept = notices.kept[0].second;
            EXPECT_EQ (notices.kept[0].first, file);
            EXPECT_EQ (kept.getParentDirectory(), file.getParentDirectory());
            EXPECT_TRUE (kept.getFileName().startsWith (file.getFileName() + ".damaged-")) << kept.getFileName();
            juce::MemoryBlock keptBytes;
            ASSERT_TRUE (kept.loadFileAsData (keptBytes));
            EXPECT_EQ (std::string ((const char*) keptBytes.getData(), keptBytes.getSize()), bytes);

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
