// The library window's module as drawn on each tab with the factory presets listed: the slots
// with their section icons or effect types, the scope panels, the personal-monitor page with
// groups, a linked pair and the devices on both ports. With ZENTA_SNAPSHOT_DIR set each tab is
// kept as library_<n>.png for a look.
#include "model/settings/Cconfig.h"
#include "model/settings/ConfigSections.h"
#include "model/settings/Cstate.h"
#include "model/show/Clibpreset.h"
#include "model/show/Clibs.h"
#include "show/LibraryModule.h"
#include "show/LibraryPage.h"
#include "store/FactoryLibrary.h"
#include "tests/show/ShowPageFixture.h"
#include "tests/support/SnapshotProbe.h"

#include <set>

namespace
{
class LibraryPictures : public ShowPageTest
{
protected:
    void fillLibraries()
    {
        installFactoryLibraries (store);
        refreshLibrarySlots (store, console);
        auto& lumera = *console.config->lumera;
        const char* groups[] = { "Drums", "Bass", "Keys", "Vocals" };
        for (int g = 0; g < 4; ++g)
            lumera.grpname[g]->parseText (groups[g]);
        for (int i = 0; i < 16; ++i)
            lumera.assign[i]->setValue (i / 4 + 1);
        lumera.link[2]->setValue (1);
        lumera.scope->setValue (0x0b);
        console.stat->aes50A->parseText ("DDC");
        console.stat->aes50B->parseText ("S");
        takeRecords();
    }
};

TEST_F (LibraryPictures, EveryTabIsDrawnWithTheFactoryPresets)
{
    fillLibraries();
    LibraryModule module (context);
    settle (module);
    ASSERT_EQ (4, module.getTabCount());
    EXPECT_EQ (1, console.libs->slot (LibraryChannelKind, 0)->hasdata->getValue());

    const auto folder = juce::SystemStats::getEnvironmentVariable ("ZENTA_SNAPSHOT_DIR", {});
    for (int tab = 0; tab < module.getTabCount(); ++tab)
    {
        module.setCurrentTab (tab, false);
        module.runPagesReactions();
        SnapshotProbe probe (module);
        EXPECT_EQ (probe.at (1, 300), 0xffbdbbbau) << "the module's frame, tab " << tab;
        if (folder.isNotEmpty())
        {
            const auto file = juce::File (folder).getChildFile ("library_" + juce::String (tab) + ".png");
            file.deleteFile();
            juce::FileOutputStream out (file);
            ASSERT_TRUE (out.openedOk());
            juce::PNGImageFormat().writeImageToStream (probe.image, out);
        }
    }

    // The effect tab, hidden while the module was built, draws the active unit's rack tile
    // (decoded when first painted) beside the list.
    auto& effects = dynamic_cast<LibraryPage&> (module.getPage (1));
    ASSERT_EQ (effects.getFamily().kind, LibraryEffectsKind);
    module.setCurrentTab (1, false);
    SnapshotProbe tile (effects);
    std::set<uint32_t> colours;
    for (int y = 326; y < 360; y += 2)
        for (int x = 540; x < 660; x += 2)
            colours.insert (tile.at (x, y));
    EXPECT_GT (colours.size(), 8u) << "the rack tile of the active effect";

    // The channel list: the selected first row dark between its blue lines.
    module.setCurrentTab (0, false);
    auto& page = dynamic_cast<LibraryPage&> (module.getPage (0));
    SnapshotProbe probe (module);
    auto& list = page.getList();
    const auto selected = page.getLocalPoint (&list, list.getCellPosition (2, 0, true).getCentre().translated (60, 3))
                          + page.getPosition() + module.getTabs().getPosition();
    EXPECT_EQ (probe.at (selected.x, selected.y), 0xff3e3e3eu);
}

} // namespace
