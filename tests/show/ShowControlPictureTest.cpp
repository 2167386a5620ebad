// The show control window's module as drawn, on each tab, with a few cues, scenes, snippets, safes
// and MIDI events: the current cue filled blue, the selected row dark between its blue lines, the
// panels and the tab bar. With ZENTA_SNAPSHOT_DIR set each tab is kept as showcontrol_<n>.png for a look.
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/local/LocalSetupNodes.h"
#include "show/CuePage.h"
#include "show/EntryPage.h"
#include "show/ScenesMidi.h"
#include "show/ShowControlModule.h"
#include "tests/show/ShowPageFixture.h"
#include "tests/support/SnapshotProbe.h"

namespace
{
class ShowControlPicture : public ShowPageTest
{
protected:
    void fillShows()
    {
        const int numbers[] = { 100, 110, 111, 200, 300, 310, 400 };
        const char* names[] = { "Preshow", "Doors", "Walk-in", "Act 1", "Song 2", "Solo", "Encore" };
        for (auto* show : { &editShow(), &mixerShow() })
        {
            for (int i = 0; i < 7; ++i)
            {
                show->cues[i]->numb->setValue (numbers[i]);
                show->cues[i]->name->parseText (names[i]);
                show->cues[i]->scene->setValue (i % 4);
                show->cues[i]->bit->setValue (i % 2 == 0 ? 1 : -1);
            }
            show->cues[2]->skip->setValue (1);
            show->cues[3]->miditype->setValue (1);
            show->cues[3]->midipara1->setValue (12);
            show->cues[4]->miditype->setValue (3);
            show->cues[4]->midipara1->setValue (60);
            show->cues[4]->midipara2->setValue (100);
        }
        storeScene (editShow(), 0, "Default");
        storeScene (editShow(), 1, "Band Check");
        storeScene (editShow(), 2, "Act 1");
        storeScene (editShow(), 3, "Act 2");
        editShow().scenes[2]->notes->parseText ("no talkback, keep routing");
        editShow().scenes[2]->safes->setValue (256 | 2);
        editShow().scenes[3]->safes->setValue (16);
        storeScene (mixerShow(), 0, "Console Default");
        storeScene (mixerShow(), 5, "Console Scene");
        storeSnippet (editShow(), 1, "Drums up");
        storeSnippet (editShow(), 2, "Keys solo");
        storeSnippet (mixerShow(), 1, "Console Snip");
        scenes().savebits->eventtyp[6]->setValue (1);
        scenes().savebits->channels[4]->setValue (1);
        mixerShow().show->chan16->setValue (0b1010);
        mixerShow().show->inputs->setValue (0b100);
        console.guiprefs->show_control[0]->setValue (0);
        console.editShow->current->setValue (3);
        console.mixerShow->current->setValue (1);
        prefs().show_control->setValue (0); // the console steps its cues
        local->setup->network->status->setValue (2); // connected: every tab is offered
    }
};

TEST_F (ShowControlPicture, EveryTabIsDrawnWithItsEntries)
{
    fillShows();
    scenes().cuecontrol[0]->pos->setValue (1);
    ShowControlModule module (context);
    module.setSize (880, 570);
    settle (module);
    ASSERT_EQ (module.getTabsShown(), module.getTabCount());
    // The MIDI page's editors show the event of a cue that sends a note.
    auto* midi = dynamic_cast<ScenesMidi*> (&module.getPage (7));
    ASSERT_NE (midi, nullptr);
    midi->getList().selectRow (4);
    settle (module);

    const auto folder = juce::SystemStats::getEnvironmentVariable ("ZENTA_SNAPSHOT_DIR", {});
    for (int tab = 0; tab < module.getTabCount(); ++tab)
    {
        module.setCurrentTab (tab, false);
        module.runPagesReactions();
        SnapshotProbe probe (module);
        EXPECT_EQ (probe.at (1, 300), 0xffbdbbbau) << "the module's frame, tab " << tab;
        if (folder.isNotEmpty())
        {
            const auto file = juce::File (folder).getChildFile ("showcontrol_" + juce::String (tab) + ".png");
            file.deleteFile();
            juce::FileOutputStream out (file);
            ASSERT_TRUE (out.openedOk());
            juce::PNGImageFormat().writeImageToStream (probe.image, out);
        }
    }

    // The editor's cues: the current cue (row 3) is filled blue, the selected one (row 1) dark.
    module.setCurrentTab (0, false);
    auto* cues = dynamic_cast<CuePage*> (&module.getPage (0));
    ASSERT_NE (cues, nullptr);
    SnapshotProbe probe (module);
    auto rowPoint = [&] (int row) {
        auto& list = cues->getList();
        return cues->getLocalPoint (&list, list.getCellPosition (2, row, true).getCentre().translated (60, 0)) + cues->getPosition()
               + module.getTabs().getPosition();
    };
    const auto current = rowPoint (3), selected = rowPoint (1).translated (0, 3);
    EXPECT_EQ (probe.at (current.x, current.y), 0xff63a9ffu);
    EXPECT_EQ (probe.at (selected.x, selected.y), 0xff3e3e3eu);
}

} // namespace
