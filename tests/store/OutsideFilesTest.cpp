// Every reader of a file from outside (scenes, snippets, library slots and their headers,
// presets, imports, copies, node-text files) answers at once when a pipe or a device stands in
// the file's place: nothing is read, nothing waits for a writer, nothing is written over it.
#include "model/console/Croot.h"
#include "store/ChannelPreset.h"
#include "store/EntryFileCheck.h"
#include "store/EntryHeader.h"
#include "store/EntryPaths.h"
#include "store/Recall.h"
#include "tests/store/StoreFixture.h"
#include "tests/support/FileStanding.h"
#include "tests/support/PipeWatchdog.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>

TEST (OutsideFiles, EveryReaderRefusesWhatIsNoFileAtOnce)
{
    TempAppData app;
    Cfilestore store (app.folder);
    Croot console;
    const auto slot = makeSlotRecord (1, 0);
    const auto relative = juce::String (libraryFileName (0, 0));
    const auto file = store.resolve (relative);
    ASSERT_TRUE (file.getParentDirectory().createDirectory().wasOk());

    const struct
    {
        const char* name;
        std::function<bool()> read; // true when something was read
    } readers[] = {
        { "a whole file", [&] { std::string text; return readWholeFile (file, text, FileStoreBufferSize); } },
        { "the start of a file", [&] { char bytes[16]; return Cfilestore::readFileInto (file, bytes, sizeof (bytes)) > 0; } },
        { "a library slot's header", [&] { return store.readLibraryHeader (0, 0, *slot); } },
        { "a channel preset", [&] { ChannelPresetBuffer buffer; return readChannelPresetFile (console, buffer, file); } },
        { "an import", [&] { std::string bytes; return readEntryFileForImport (file, bytes, OldEntryForm::accepted); } },
        { "a copy to elsewhere", [&] { return store.copyFile (relative, "Zenta-Edit/copy", false, false); } },
        { "a node-text file", [&] { return slot->applyTextFile (file); } },
    };
    const struct
    {
        const char* name;
        std::function<bool()> put;
    } noFiles[] = {
        { "a named pipe", [&] { return ::mkfifo (file.getFullPathName().toRawUTF8(), 0600) == 0; } },
        { "a link to the zero device", [&] { return makeLink (file, "/dev/zero"); } },
    };

    for (const auto& noFile : noFiles)
    {
        ASSERT_TRUE (file.deleteFile());
        ASSERT_TRUE (noFile.put());
        for (const auto& reader : readers)
        {
            SCOPED_TRACE (std::string (noFile.name) + ", " + reader.name);
            const PipeWatchdog watchdog (file);
            EXPECT_FALSE (reader.read());
            EXPECT_FALSE (watchdog.hadToUnblock()) << "it waited on the pipe";
        }
        EXPECT_FALSE (store.resolve ("Zenta-Edit/copy").exists());
    }
}
