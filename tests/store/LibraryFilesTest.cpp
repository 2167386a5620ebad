// Library slot files, bank, effect and personal-monitor presets: storing a slot, exporting
// marked slots with cleaned names, importing into consecutive slots, and presets that are
// refused whole when a line does not fit their node.
#include "model/local/Clocalprefs.h"
#include "model/settings/Cstate.h"
#include "model/show/Clibpreset.h"
#include "model/show/Clibs.h"
#include "store/EntryHeader.h"
#include "store/LibraryFiles.h"
#include "store/LibrarySlots.h"
#include "tests/store/ShowTreesFixture.h"

#include <cstring>

namespace
{
class LibraryFilesTest : public ShowTreesTest
{
protected:
    // In these tests kind 0 is channel, 1 is effects and 2 is routing, matching the LibrarySlots
    // kinds used in store().
    Clibpreset& slot (int kind, int index) { return *root->libs->slot (kind, index); }

    // Declared in the fixture, so the base's root and store exist before it is built.
    LibrarySlots slots { *root, ShowTreesTest::store };

    bool store (int kind, int index, const char* name, int flags = 0)
    {
        // EntryHeaderSize blanks reserve the room that slots.write fills with the header; one body
        // line follows.
        std::string text (EntryHeaderSize, ' ');
        text += "/config \"x\" 1 YE\n";
        return slots.write (kind, index, (int) text.size(), text.data(), name, flags);
    }

    std::string headerOf (const juce::String& relative)
    {
        char values[EntryHeaderSize + 1];
        readEntryHeaderText (temp.file (relative), values);
        // Trailing blanks of the fixed-size header are trimmed off.
        return juce::String (values).trimEnd().toStdString();
    }

    juce::StringArray filesIn (const char* folder)
    {
        juce::StringArray names;
        for (const auto& f : temp.file (folder).findChildFiles (juce::File::findFiles, false))
            names.add (f.getFileName());
        // A case-sensitive sort, so the joined list has a fixed order.
        names.sort (false);
        return names;
    }
};

TEST_F (LibraryFilesTest, StoringASlotWritesItsFileWithTheSlotsHeader)
{
    ASSERT_TRUE (store (LibraryChannelKind, 0, "Vox", 5));
    // Flags 5 print as 16 binary digits, %0000000000000101.
    EXPECT_EQ (" 1 \"Vox\" 0 %0000000000000101 1", headerOf ("Zenta-Edit/Xlib/libchan.001"));
    EXPECT_EQ ("Vox", std::string (slot (0, 0).name->textValue()));
    EXPECT_EQ (1, slot (0, 0).hasdata->getValue());

    slot (2, 4).flags->setValue (3);
    ASSERT_TRUE (store (LibraryRoutingKind, 4, "Stage", 9));
    // The 9 passed is not stored: the routing slot keeps the 3 it already had.
    EXPECT_EQ (3, slot (2, 4).flags->getValue()) << "routing slots keep their flags";

    // Index 100 lies past the last slot, 99.
    EXPECT_FALSE (store (LibraryChannelKind, 100, "x"));
    // Effect slot 1 lives in libfx.002, since file numbers count from one.
    temp.file ("Zenta-Edit/Xlib/libfx.002").createDirectory(); // the write must fail
    EXPECT_FALSE (store (LibraryEffectsKind, 1, "Hall"));
    EXPECT_EQ (0, slot (1, 1).hasdata->getValue()) << "a failed write leaves the slot as it was";
    EXPECT_EQ ("", std::string (slot (1, 1).name->textValue()));
}

TEST_F (LibraryFilesTest, MarkedSlotsAreExportedUnderCleanedNamesUntilOneIsEmpty)
{
    store (LibraryRoutingKind, 2, "Main/Side");
    store (LibraryRoutingKind, 4, "../up");
    char marks[100] = {};
    marks[2] = marks[4] = marks[5] = 1;
    root->stat->utils->setValue (1);
    temp.file ("out").createDirectory();
    dialogs.folderAnswer = temp.file ("out");

    slots.exportMarked (LibraryRoutingKind, marks);
    // Names are the slot number plus one in two digits, then the name with '/' and '.' turned to
    // '_'. "Main/Side" in slot 2 gives 03-Main_Side.rou, and "../up" in slot 4 gives 05-___up.rou.
    EXPECT_EQ ("03-Main_Side.rou|05-___up.rou", filesIn ("out").joinIntoString ("|"));
    EXPECT_EQ (0, marks[2]);
    EXPECT_EQ (0, marks[4]);
    EXPECT_EQ (1, marks[5]) << "slot 5 is empty: the export stops there";
    // The export stopped at an empty slot, so utils is left at 1. The complete export below sets
    // it to 0.
    EXPECT_EQ (1, root->stat->utils->getValue());

    marks[5] = 0;
    marks[4] = 1;
    slots.exportMarked (LibraryRoutingKind, marks);
    EXPECT_EQ (0, root->stat->utils->getValue());
}

TEST_F (LibraryFilesTest, ImportsFillConsecutiveSlotsAndStopAtAFileWithoutHeader)
{
    store (LibraryEffectsKind, 0, "Hall");
    // A stored slot file serves as a well-formed file to import.
    const auto good = temp.read ("Zenta-Edit/Xlib/libfx.001");
    for (const char* name : { "a.efx", "b.efx", "c.efx", "d.efx" })
        temp.write (juce::String ("in/") + name, good);
    dialogs.openAnswer = { temp.file ("in/a.efx"), temp.file ("in/b.efx"), temp.file ("in/c.efx"), temp.file ("in/d.efx") };
    // Starting at slot 98, the first two files fill slots 98 and 99.
    slots.importFiles (LibraryEffectsKind, 98);
    EXPECT_EQ ("Hall", std::string (slot (1, 98).name->textValue()));
    // Position 99 is slot index 98 plus one.
    EXPECT_EQ (99, slot (1, 98).pos->getValue()) << "a slot's position is its own, whatever the file says";
    EXPECT_EQ (1, slot (1, 99).hasdata->getValue());

    store (LibraryEffectsKind, 10, "Keep");
    const auto before = temp.read ("Zenta-Edit/Xlib/libfx.011");
    // A file without a header is refused, and the import stops there: slot 10 keeps "Keep" and
    // slot 11 stays empty.
    temp.write ("in/plain.efx", "type ECH\n");
    temp.write ("in/next.efx", good);
    dialogs.openAnswer = { temp.file ("in/plain.efx"), temp.file ("in/next.efx") };
    slots.importFiles (LibraryEffectsKind, 10);
    EXPECT_EQ ("Keep", std::string (slot (1, 10).name->textValue()));
    EXPECT_EQ (before, temp.read ("Zenta-Edit/Xlib/libfx.011"));
    EXPECT_EQ (0, slot (1, 11).hasdata->getValue()) << "the import ended at the refused file";
}

TEST_F (LibraryFilesTest, AnImportReadsTheFilesHeaderIntoTheSlotOfItsOwnTree)
{
    store (LibraryEffectsKind, 0, "Hall");
    temp.write ("in/a.efx", temp.read ("Zenta-Edit/Xlib/libfx.001"));
    Croot processTree; // the process's console tree is another one meanwhile
    processTree.buildPaths();
    // Points the global tree elsewhere to show that importFile writes into the slot of its own
    // root.
    gConsoleRoot = &processTree;
    const auto result = slots.importFile (LibraryEffectsKind, 5, temp.file ("in/a.efx"));
    // Restored before the checks, so later code sees the fixture's tree.
    gConsoleRoot = root.get();
    EXPECT_EQ (LibraryImport::imported, result);
    EXPECT_EQ ("Hall", std::string (slot (1, 5).name->textValue()));
    EXPECT_EQ (1, slot (1, 5).hasdata->getValue());
    EXPECT_EQ ("", std::string (processTree.libs->slot (1, 5)->name->textValue()));
}

TEST_F (LibraryFilesTest, BankAndEffectPresetsRoundTripAndDamagedOnesAreRefused)
{
    auto* bank = root->guiprefs->banks[0];
    bank->count->setValue (4);
    for (int i = 0; i < 4; ++i)
        bank->channel[i]->setValue (i + 1);
    // The answer has no extension, and the preset is written as mine.bnk.
    dialogs.saveAnswer = temp.file ("p/mine");
    temp.file ("p").createDirectory();
    saveBankPreset (ShowTreesTest::store, *root, 0, "Drums");
    const auto text = temp.read ("p/mine.bnk");
    EXPECT_EQ (0u, text.rfind ("count 4\nshowmix ON\nname ", 0)) << text.substr (0, 80);
    EXPECT_NE (std::string::npos, text.find ("\nchannels 1 2 3 4 "));

    // Clearing the count lets the load prove it restores 4.
    bank->count->setValue (0);
    dialogs.openAnswer = { temp.file ("p/mine.bnk") };
    loadBankPreset (ShowTreesTest::store, *root, 0);
    EXPECT_EQ (4, bank->count->getValue());

    const struct
    {
        const char* what;
        const char* text;
    } damaged[] = {
        { "a line naming no node", "count 2\nnosuch 1\n" },
        { "a line leaving the bank", "count 2\n.bank2/count 9\n" },
        { "values given to the bank itself", "count 2\n/ 2 ON \"x\"\n" },
        { "an open quote", "name \"abc\n" },
    };
    // Bank 1's count must also survive, so a line that leaves bank 0 changes nothing.
    const int otherBank = root->guiprefs->banks[1]->count->getValue();
    for (const auto& d : damaged)
    {
        temp.write ("p/bad.bnk", d.text);
        dialogs.openAnswer = { temp.file ("p/bad.bnk") };
        loadBankPreset (ShowTreesTest::store, *root, 0);
        // Each damaged file is refused whole: the "count 2" it carries never lands.
        EXPECT_EQ (4, bank->count->getValue()) << d.what;
        EXPECT_EQ (otherBank, root->guiprefs->banks[1]->count->getValue()) << d.what;
    }

    // An effects preset of another type changes the slot's type.
    temp.write ("p/echo.efx", "type ECH\n");
    dialogs.openAnswer = { temp.file ("p/echo.efx") };
    // Slot index 3 is the node fx/4, since the paths count from one.
    loadEffectsPreset (ShowTreesTest::store, *root, 3);
    EXPECT_EQ ("ECH", shown (*param ("fx/4/type")));
}

TEST_F (LibraryFilesTest, AMonitorPresetIsNamedAfterItsFile)
{
    dialogs.saveAnswer = temp.file ("m/stage");
    temp.file ("m").createDirectory();
    saveMonitorPreset (ShowTreesTest::store, *root, *local);
    // The header's name comes from the file name "stage"; the first 34 characters are compared.
    EXPECT_EQ (" 1 \"stage\" 3 %0000000000000000 1", headerOf ("m/stage.mon").substr (0, 34));
    EXPECT_NE (std::string::npos, temp.read ("m/stage.mon").find ("\n/config/lumera "));

    temp.write ("m/bad.mon", "/config/lumera %1111 0 AESA\n");
    dialogs.openAnswer = { temp.file ("m/bad.mon") };
    const auto before = dumpOf (*root->findPath ("config/lumera"), 0);
    loadMonitorPreset (ShowTreesTest::store, *root, local.get());
    // The header-less file is refused, so the node dumps the same as before.
    EXPECT_EQ (before, dumpOf (*root->findPath ("config/lumera"), 0)) << "a file without its header is refused";
}

} // namespace
