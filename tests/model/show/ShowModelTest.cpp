// The two shows under the console root: their entries, emptying the console's show and the
// Edit show, clearing single entries and moving the show-wide safe masks. (The entries'
// files go with them in the store: tests/store/ShowFilesTest.cpp.)
#include "model/core/Cparam.h"
#include "model/console/Croot.h"
#include "model/show/Cshow.h"
#include "model/show/Cshowfile.h"
#include "model/show/ShowEntries.h"
#include "model/show/ShowFileV1.h"
#include "model/show/ShowOperations.h"
#include "tests/support/ConsoleFixture.h"
#include "tests/support/RecordingSink.h"

#include <gtest/gtest.h>

namespace
{
Cshowfile& mixer (ConsoleFixture& f) { return *f.root->mixerShow->showfile; }
Cshowfile& edit (ConsoleFixture& f) { return *f.root->editShow->showfile; }

void fillEntries (Cshowfile& show)
{
    show.show->name->parseText ("Gala");
    show.show->version->parseText ("X 1");
    for (auto* mask : show.show->masks)
        mask->setValue (0x7f);
    for (auto* cue : show.cues)
    {
        cue->numb->setValue (123);
        cue->name->parseText ("cue");
        cue->skip->setValue (1);
        cue->scene->setValue (4);
        cue->bit->setValue (5);
        cue->miditype->setValue (2);
        cue->midichan->setValue (9);
        cue->midipara1->setValue (10);
        cue->midipara2->setValue (11);
    }
    for (auto* scene : show.scenes)
    {
        scene->name->parseText ("scene");
        scene->notes->parseText ("notes");
        scene->safes->setValue (5);
        scene->hasdata->setValue (1);
    }
    for (auto* snippet : show.snippets)
    {
        snippet->name->parseText ("snip");
        snippet->eventtyp->setValue (7);
        snippet->channels->setValue (-1);
        snippet->auxbuses->setValue (3);
        snippet->maingrps->setValue (4);
        snippet->hasdata->setValue (1);
    }
}

bool cueIsEmpty (const Ccueentry& c)
{
    return c.numb->getValue() == 0 && std::string (c.name->textValue()).empty() && c.skip->getValue() == 0
           && c.scene->getValue() == -1 && c.bit->getValue() == -1 && c.miditype->getValue() == 0
           && c.midichan->getValue() == 1 && c.midipara1->getValue() == 0 && c.midipara2->getValue() == 0;
}

bool sceneIsEmpty (const Csceneentry& s)
{
    return std::string (s.name->textValue()).empty() && std::string (s.notes->textValue()).empty()
           && s.safes->getValue() == 0 && s.hasdata->getValue() == 0;
}

bool snippetIsEmpty (const Cbitentry& s)
{
    return std::string (s.name->textValue()).empty() && s.eventtyp->getValue() == 0 && s.channels->getValue() == 0
           && s.auxbuses->getValue() == 0 && s.maingrps->getValue() == 0 && s.hasdata->getValue() == 0;
}

// Every mask, cue, scene and snippet of a show is back to empty.
void expectEntriesEmpty (const Cshowfile& show)
{
    for (auto* mask : show.show->masks)
        EXPECT_EQ (mask->getValue(), 0);
    for (auto* cue : show.cues)
        EXPECT_TRUE (cueIsEmpty (*cue));
    for (auto* scene : show.scenes)
        EXPECT_TRUE (sceneIsEmpty (*scene));
    for (auto* snippet : show.snippets)
        EXPECT_TRUE (snippetIsEmpty (*snippet));
}
} // namespace

TEST (ShowModel, FreshEntries)
{
    Ccueentry cue (7, "cuecopy");
    EXPECT_STREQ (cue.getName(), "007");
    EXPECT_STREQ (cue.name->textValue(), "cuecopy");
    EXPECT_EQ (cue.scene->getValue(), -1);
    EXPECT_TRUE (cue.scene->isValid());
    EXPECT_FALSE (cue.midichan->isValid()); // not set by the constructor
    EXPECT_EQ (cue.midichan->getValue(), 1);

    // Cue 500.0.0 is the top of the range.
    cue.numb->setValue (50000);
    char text[32];
    formatCueNumber (text, sizeof (text), cue.numb->getValue());
    EXPECT_STREQ (text, "500.0.0");
    formatCueNumber (text, sizeof (text), 123);
    EXPECT_STREQ (text, "1.2.3");
    cue.numb->setValue (50001);
    EXPECT_EQ (cue.numb->getValue(), 50000);

    Csceneentry scene (0, "scncopy", "copy-paste-buffer");
    EXPECT_STREQ (scene.notes->textValue(), "copy-paste-buffer");
    scene.safes->setValue (5);
    char safes[32];
    scene.safes->formatValue (safes, sizeof (safes));
    EXPECT_STREQ (safes, "%000000101");

    // An older scene entry starts skipped, unlike a cue.
    Csceneentry_V1 old (0, "", "");
    EXPECT_EQ (old.skip->getValue(), 1);
    EXPECT_EQ (cue.skip->getValue(), 0);

    Cshowfile_V1 v1;
    EXPECT_STREQ (v1.name->textValue(), "XShow");
    EXPECT_STREQ (v1.scenes[0]->getName(), "001");
    EXPECT_STREQ (v1.scenes[99]->getName(), "100");
    EXPECT_STREQ (v1.scenes[25]->getParent()->getName(), "B");
    EXPECT_EQ (v1.masks[3]->getMaxValue(), 15);
}

TEST (ShowModel, TwoShowsOneAddress)
{
    ConsoleFixture f;
    auto* current = f.param ("/-show/prepos/current");
    EXPECT_EQ (current, f.root->mixerShow->current);
    EXPECT_NE (current, f.root->editShow->current);
    EXPECT_EQ (current->getValue(), -1);
    EXPECT_STREQ (f.root->editShow->current->getPath(), "/-show/prepos/current");

    // A scene name from the console lands in the Mixer show, never the Edit show.
    f.param ("/-show/showfile/scene/003/name")->setStringIncoming ("Act 2");
    EXPECT_STREQ (mixer (f).scenes[3]->name->textValue(), "Act 2");
    EXPECT_STREQ (edit (f).scenes[3]->name->textValue(), "");

    EXPECT_EQ (f.param ("/-show/showfile/cue/499/numb"), mixer (f).cues[499]->numb);
    EXPECT_EQ (f.param ("/-show/showfile/snippet/099/hasdata"), mixer (f).snippets[99]->hasdata);
}

TEST (ShowModel, ResetMixerShowEmptiesEverythingAndNotifies)
{
    ConsoleFixture f;
    fillEntries (mixer (f));
    fillEntries (edit (f));

    RecordingSink sink;
    resetMixerShow (*f.root);

    auto& show = *mixer (f).show;
    EXPECT_STREQ (show.name->textValue(), "MyShow");
    EXPECT_STREQ (show.version->textValue(), "");
    expectEntriesEmpty (mixer (f));

    // Every change is reported as a show change naming the parameter.
    const size_t expected = 2 + 10 + 500 * 9 + 100 * 4 + 100 * 6;
    EXPECT_EQ (sink.records.size(), expected);
    for (const auto& r : sink.records)
        EXPECT_TRUE (r.kind == 'N' && r.category == KindShow && r.index == 0);

    // The Edit show is untouched.
    EXPECT_STREQ (edit (f).show->name->textValue(), "Gala");
    EXPECT_EQ (edit (f).cues[0]->numb->getValue(), 123);
}

TEST (ShowModel, EmptyEditShowEmptiesEveryEntry)
{
    ConsoleFixture f;
    fillEntries (edit (f));
    fillEntries (mixer (f));

    emptyEditShow (*f.root);
    auto& show = *edit (f).show;
    EXPECT_STREQ (show.name->textValue(), "Zenta-Edit Show");
    EXPECT_STREQ (show.version->textValue(), "Zenta-Edit 4.00");
    expectEntriesEmpty (edit (f));
    EXPECT_STREQ (mixer (f).show->name->textValue(), "Gala"); // the console's show is not the editor's

    // A fresh Edit show carries the version while a reset Mixer show's is empty.
    resetMixerShow (*f.root);
    EXPECT_STREQ (mixer (f).show->version->textValue(), "");
    EXPECT_STREQ (edit (f).show->version->textValue(), "Zenta-Edit 4.00");
}

TEST (ShowModel, ClearingSingleEntries)
{
    ConsoleFixture f;
    fillEntries (edit (f));
    fillEntries (mixer (f));

    clearCueEntry (*f.root, 17);
    emptySceneEntry (*f.root, 5);
    emptySnippetEntry (*f.root, 99);
    EXPECT_TRUE (cueIsEmpty (*edit (f).cues[17]));
    EXPECT_EQ (edit (f).cues[17]->midichan->getValue(), 1);
    EXPECT_TRUE (sceneIsEmpty (*edit (f).scenes[5]));
    EXPECT_TRUE (snippetIsEmpty (*edit (f).snippets[99]));
    EXPECT_FALSE (cueIsEmpty (*edit (f).cues[16]));
    EXPECT_FALSE (sceneIsEmpty (*edit (f).scenes[4]));
    EXPECT_FALSE (snippetIsEmpty (*edit (f).snippets[98]));
    EXPECT_FALSE (cueIsEmpty (*mixer (f).cues[17]));
    EXPECT_FALSE (sceneIsEmpty (*mixer (f).scenes[5]));

    // Past the last entry (or before the first): nothing changes.
    RecordingSink sink;
    for (int bad : { 500, -1, 100000 })
        clearCueEntry (*f.root, bad);
    for (int bad : { 100, -1 })
    {
        emptySceneEntry (*f.root, bad);
        emptySnippetEntry (*f.root, bad);
    }
    EXPECT_TRUE (sink.records.empty());
}

TEST (ShowModel, SafeMaskCopies)
{
    ConsoleFixture f;
    auto& editMasks = edit (f).show->masks;
    auto& mixerMasks = mixer (f).show->masks;
    for (int m = 0; m < Cshowentry::maskCount; ++m)
        editMasks[m]->setValue (m + 1);

    RecordingSink sink;
    copyShowSafesToMixer (*f.root);
    for (int m = 0; m < Cshowentry::maskCount; ++m)
        EXPECT_EQ (mixerMasks[m]->getValue(), m + 1);
    ASSERT_EQ (sink.records.size(), 10u);
    EXPECT_EQ (sink.records[0].pointer, mixerMasks[0]); // in table order
    EXPECT_EQ (sink.records[9].pointer, mixerMasks[9]);

    // Unchanged and valid targets are not notified again.
    sink.records.clear();
    copyShowSafesToMixer (*f.root);
    EXPECT_TRUE (sink.records.empty());

    // The other way, as before the show file is written.
    mixerMasks[4]->setValue (0xffff);
    copyShowSafesToEdit (*f.root);
    EXPECT_EQ (editMasks[4]->getValue(), 0xffff);

    // The local safe toggles go through the Edit show into the Mixer show.
    Cshowfile_V1 toggles;
    toggles.masks[3]->setValue (15);
    toggles.masks[0]->setValue (0xa5);
    copySafeTogglesToShow (*f.root, toggles);
    EXPECT_EQ (editMasks[3]->getValue(), 15);
    EXPECT_EQ (mixerMasks[0]->getValue(), 0xa5);
    EXPECT_EQ (mixerMasks[4]->getValue(), 0);

    // Reposting notifies each mask once without a change.
    sink.records.clear();
    repostMixerShowSafes (*f.root);
    EXPECT_EQ (sink.records.size(), 10u);
    EXPECT_EQ (mixerMasks[0]->getValue(), 0xa5);
}

// The masks a show file brings are copied after the console's show was reset, so they
// survive a restart; a reset afterwards would lose them.
TEST (ShowModel, MasksSurviveTheStartUpOrder)
{
    ConsoleFixture f;
    resetMixerShow (*f.root);
    edit (f).show->chan16->setValue (0x00ff); // as read from the show file
    copyShowSafesToMixer (*f.root);
    EXPECT_EQ (mixer (f).show->chan16->getValue(), 0x00ff);
}
