#include "store/FactoryLibrary.h"

#include "model/core/Cparam.h"
#include "model/console/Croot.h"
#include "model/core/FormatText.h"
#include "model/startup/SettingsFiles.h"
#include "platform/AtomicFile.h"
#include "platform/BuiltinResources.h"
#include "platform/FileReading.h"
#include "store/Cfilestore.h"
#include "store/PresetWarning.h"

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
// The presets of a kind join one batch: a first start makes its 134 files durable together.
bool addFactoryLibrary (Cfilestore& store, platform::AtomicFileBatch& batch, int kind, int count)
{
    if (kind < 0 || kind > 2)
        return false;

    for (int i = 0; i < count; ++i)
    {
        const auto text = platform::findBuiltinText (FactoryResourceBase[kind] + i);
        if (text.data() == nullptr)
            return false;

        if (! store.addFileToBatch (batch, libraryFileName (kind, i), text.data(), (int) text.size()))
            warnFileError();
    }
    return true;
}

void commitLibrary (platform::AtomicFileBatch& batch)
{
    if (! batch.commit())
        warnFileError();
}
} // namespace

bool installFactoryLibrary (Cfilestore& store, int kind, int count)
{
    platform::AtomicFileBatch batch;
    const bool known = addFactoryLibrary (store, batch, kind, count);
    commitLibrary (batch);
    return known;
}

bool installFactoryLibraries (Cfilestore& store)
{
    platform::AtomicFileBatch batch;
    for (int kind = 0; kind < 3; ++kind)
        addFactoryLibrary (store, batch, kind, FactoryPresetCount[kind]);
    commitLibrary (batch);
    return true;
}

void createFactoryLibrary (Cfilestore& store, Cnode& consoleRoot)
{
    // Without a known application-data folder nothing is installed anywhere; the slots
    // are still cleared so that the pages show an empty library.
    if (store.hasBaseFolder() && store.ensureLibraryFolder())
        installFactoryLibraries (store);

    refreshLibrarySlots (store, consoleRoot);
}
