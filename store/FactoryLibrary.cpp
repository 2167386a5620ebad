#include "store/FactoryLibrary.h"

#include "model/core/Cparam.h"
#include "model/console/Croot.h"
#include "model/core/FormatText.h"
#include "model/seams/FileNotices.h"
#include "model/startup/SettingsFiles.h"
#include "platform/AtomicFile.h"
#include "platform/BuiltinResources.h"
#include "platform/FileReading.h"
#include "store/Cfilestore.h"
#include "store/PresetWarning.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace
{
const char* const slotGroups[3] = { "-libs/ch", "-libs/fx", "-libs/r" };

Cparam* slotParam (Cnode& slot, const char* name)
{
    auto* node = slot.findPath (name);
    return node != nullptr && node != &slot && node->isParam() ? static_cast<Cparam*> (node) : nullptr;
}

void setSlotValue (Cnode& slot, const char* name, int value)
{
    if (auto* p = slotParam (slot, name))
        p->setValue (value);
}

// A slot file that is there but gives no header (empty, not beginning with '#', a pipe or a
// device in its place) holds something the user may want back: it is kept beside itself and
// told once, or held back from every write when no copy can be made. A missing file or a
// folder leaves the slot empty without a word.
void keepDamagedSlotFile (const juce::File& file)
{
    const auto found = platform::whatIsAt (file);
    if (found != platform::FileRead::missing && found != platform::FileRead::folder)
        keepDamagedFile (file, RepeatedDamage::quiet);
}
} // namespace

Cnode* findLibrarySlot (Cnode& consoleRoot, int kind, int index)
{
    if (kind < 0 || kind > 2 || index < 0 || index >= LibrarySlotCount)
        return nullptr;

    char path[24];
    formatTextN (path, sizeof (path), "%s/%03d", slotGroups[kind], index + 1);
    auto* slot = consoleRoot.findPath (path);
    return slot != &consoleRoot ? slot : nullptr;
}

void clearLibrarySlot (Cnode& slot)
{
    if (auto* name = slotParam (slot, "name"))
        name->parseText ("", 0);
    setSlotValue (slot, "flags", 0);
    setSlotValue (slot, "hasdata", 0);
}

void refreshLibrarySlots (Cfilestore& store, Cnode& consoleRoot)
{
    for (int i = 0; i < LibrarySlotCount; ++i)
    {
        for (int kind = 0; kind < 3; ++kind)
        {
            auto* slot = findLibrarySlot (consoleRoot, kind, i);
            if (slot == nullptr)
                continue;

            if (store.readLibraryHeader (kind, i, *slot))
                setSlotValue (*slot, "hasdata", 1);
            else
            {
                clearLibrarySlot (*slot);
                keepDamagedSlotFile (store.resolve (libraryFileName (kind, i)));
            }
        }

        for (int kind = 0; kind < 3; ++kind)
            if (auto* slot = findLibrarySlot (consoleRoot, kind, i))
                setSlotValue (*slot, "pos", i + 1);
    }
}

namespace
{
/** A factory preset: the slot it is installed into. */
struct FactoryPreset
{
    int kind, index;

    std::string_view text() const { return platform::findBuiltinText (FactoryResourceBase[kind] + index); }
    /** Its slot file below the store's base. */
    const char* path() const { return libraryFileName (kind, index); }
    /** How the installation's record names it: its slot file's name ("libchan.001"). */
    juce::String recordName() const { return juce::String (path()).fromLastOccurrenceOf ("/", false, false); }
};

/** The first `count` presets of `kind`, as far as the built-in texts go; `known` is false when
    a text is missing. */
std::vector<FactoryPreset> presetsOf (int kind, int count, bool& known)
{
    std::vector<FactoryPreset> presets;
    known = kind >= 0 && kind <= 2;
    for (int i = 0; known && i < count; ++i)
    {
        known = platform::findBuiltinText (FactoryResourceBase[kind] + i).data() != nullptr;
        if (known)
            presets.push_back ({ kind, i });
    }
    return presets;
}

std::vector<FactoryPreset> allFactoryPresets()
{
    std::vector<FactoryPreset> all;
    for (int kind = 0; kind < 3; ++kind)
    {
        bool known = true;
        const auto presets = presetsOf (kind, FactoryPresetCount[kind], known);
        all.insert (all.end(), presets.begin(), presets.end());
    }
    return all;
}

bool holdsItsText (const Cfilestore& store, const FactoryPreset& preset)
{
    std::string bytes;
    const auto text = preset.text();
    return platform::readRegularFile (store.resolve (preset.path()), (juce::int64) text.size(), bytes) == platform::FileRead::read
           && bytes == text;
}

/** The presets a batch put in place, and what stopped the others. */
struct Written
{
    std::vector<FactoryPreset> presets;
    juce::String why;
};

/** Writes the presets into their slots in one batch (a first start makes its files durable
    together); each that could not be written is reported. */
Written writePresets (Cfilestore& store, const std::vector<FactoryPreset>& presets)
{
    platform::AtomicFileBatch batch;
    Written written;
    for (const auto& preset : presets)
    {
        const auto text = preset.text();
        if (store.addFileToBatch (batch, preset.path(), text.data(), (int) text.size()))
            written.presets.push_back (preset);
        else
            warnFileError();
    }
    if (! batch.commit())
    {
        warnFileError();
        std::erase_if (written.presets, [&store] (const FactoryPreset& p) { return ! holdsItsText (store, p); });
    }
    written.why = batch.firstFailure();
    return written;
}

/** The names the installation's record lists; false when there is no record to read. */
bool readRecord (const juce::File& record, juce::StringArray& names)
{
    constexpr juce::int64 largestRecord = 64 * 1024;
    std::string bytes;
    if (platform::readRegularFile (record, largestRecord, bytes) != platform::FileRead::read)
        return false;
    for (const auto& line : juce::StringArray::fromLines (juce::String::fromUTF8 (bytes.data(), (int) bytes.size())))
        if (const auto name = line.trim(); name.isNotEmpty() && ! name.startsWithChar ('#'))
            names.addIfNotAlreadyThere (name);
    return true;
}

juce::Result writeRecord (const juce::File& record, const juce::StringArray& names)
{
    juce::String text = "# The factory presets installed into Xlib; a start installs only those not listed here.\n";
    for (const auto& preset : allFactoryPresets())
        if (names.contains (preset.recordName()))
            text << preset.recordName() << "\n";
    return platform::replaceFile (record, text.toRawUTF8(), text.getNumBytesAsUTF8());
}

int unlisted (const juce::StringArray& names)
{
    const auto all = allFactoryPresets();
    return (int) std::count_if (all.begin(), all.end(), [&names] (const FactoryPreset& p) { return ! names.contains (p.recordName()); });
}

void tellNotInstalled (const juce::File& folder, const juce::StringArray& listed, juce::String why)
{
    const int missing = unlisted (listed);
    if (missing == 0)
        return;
    warnFileError();
    fileNotices().factoryPresetsNotInstalled (folder, missing, (int) allFactoryPresets().size(),
                                              why.isNotEmpty() ? why : juce::String ("they could not be written"));
}

/** The presets the record does not list, into a folder made now or one an earlier start left
    unfinished. */
void installUnlistedPresets (Cfilestore& store)
{
    const auto folder = store.resolve (LibraryFolderName);
    const auto record = store.resolve (FactoryRecordName);
    juce::StringArray listed;
    if (! store.ensureLibraryFolder())
    {
        if (! readRecord (record, listed))
            return;
    }
    else if (const auto begun = writeRecord (record, listed); begun.failed())
    {
        // A folder without a record would pass for an earlier version's library: an empty one
        // made now goes again, and the next start is a first start.
        if (folder.isDirectory())
            folder.deleteFile();
        tellNotInstalled (folder, listed, begun.getErrorMessage());
        return;
    }
    if (unlisted (listed) == 0)
        return;

    // A file in an unlisted slot stays and is listed: the user's own, saved while the
    // installation was unfinished, or one a start that ended half way put there.
    auto found = listed;
    std::vector<FactoryPreset> toWrite;
    for (const auto& preset : allFactoryPresets())
    {
        if (listed.contains (preset.recordName()))
            continue;
        if (platform::whatIsAt (store.resolve (preset.path())) != platform::FileRead::missing)
            found.add (preset.recordName());
        else
            toWrite.push_back (preset);
    }

    const auto written = writePresets (store, toWrite);
    auto nowListed = found;
    for (const auto& preset : written.presets)
        nowListed.add (preset.recordName());
    if (nowListed.size() == listed.size())
    {
        tellNotInstalled (folder, listed, written.why);
        return;
    }

    if (const auto recorded = writeRecord (record, nowListed); recorded.failed())
    {
        // A preset the record does not list would come back at the next start after the user
        // deleted it: it goes again until a start can list it.
        for (const auto& preset : written.presets)
            store.resolve (preset.path()).deleteFile();
        tellNotInstalled (folder, found, recorded.getErrorMessage());
        return;
    }
    tellNotInstalled (folder, nowListed, written.why);
}
} // namespace

bool installFactoryLibrary (Cfilestore& store, int kind, int count)
{
    bool known = true;
    writePresets (store, presetsOf (kind, count, known));
    return known;
}

bool installFactoryLibraries (Cfilestore& store)
{
    const auto written = writePresets (store, allFactoryPresets());

    // A preset restored into an unfinished installation is installed: the next start must
    // not bring it back once the user deletes it.
    const auto record = store.resolve (FactoryRecordName);
    juce::StringArray listed;
    if (readRecord (record, listed))
    {
        for (const auto& preset : written.presets)
            listed.addIfNotAlreadyThere (preset.recordName());
        if (writeRecord (record, listed).failed())
            warnFileError();
    }
    return true;
}

void createFactoryLibrary (Cfilestore& store, Cnode& consoleRoot)
{
    // Without a known application-data folder nothing is installed anywhere; the slots
    // are still cleared so that the pages show an empty library.
    if (store.hasBaseFolder())
        installUnlistedPresets (store);

    refreshLibrarySlots (store, consoleRoot);
}
