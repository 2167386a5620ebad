/*
 * Resets and copies parts of the Mixer and Edit shows, both reached through a Croot; each show's
 * data is the Cshowfile behind Cshow::showfile. A whole-show reset sets the show entry's name,
 * masks and version, then empties every snippet, scene and cue. The Edit show does this through
 * the per-index functions, whose bounds checks then always pass. Safe masks move index by index
 * between show entries, or in from a first-generation show's masks, whose order matches.
 */
#include "model/show/ShowOperations.h"

#include "model/core/Cparam.h"
#include "model/console/Croot.h"
#include "model/show/Cshow.h"
#include "model/show/Cshowfile.h"
#include "model/show/ShowEntries.h"
#include "model/show/ShowFileV1.h"

namespace
{
void setText (Cparam* p, const char* text) { p->parseText (text); }

// Dereferences showfile without a check, so the show must already have its file.
Cshowfile& showOf (Cshow* show) { return *show->showfile; }

void resetShowEntry (Cshowentry& entry, const char* name, const char* version)
{
    setText (entry.name, name);
    // All ten masks go to 0, so no show keeps any safe after a reset.
    for (auto* mask : entry.masks)
        mask->setValue (0);
    setText (entry.version, version);
}

void emptySnippet (Cbitentry& e)
{
    e.hasdata->setValue (0);
    setText (e.name, "");
    e.eventtyp->setValue (0);
    e.channels->setValue (0);
    e.auxbuses->setValue (0);
    e.maingrps->setValue (0);
}

void emptyScene (Csceneentry& e)
{
    e.hasdata->setValue (0);
    setText (e.name, "");
    setText (e.notes, "");
    e.safes->setValue (0);
}

void emptyCueMidi (Ccueentry& e)
{
    e.miditype->setValue (0);
    e.midichan->setValue (1);
    e.midipara1->setValue (0);
    e.midipara2->setValue (0);
}
} // namespace

void resetMixerShow (Croot& root)
{
    auto& show = showOf (root.mixerShow);
    resetShowEntry (*show.show, "MyShow", "");

    for (auto* snippet : show.snippets)
        emptySnippet (*snippet);

    for (auto* scene : show.scenes)
        emptyScene (*scene);

    // numb 0 marks each cue slot empty, and scene and bit go to -1 rather than 0. These are the
    // same values clearCueEntry writes for the Edit show.
    for (auto* cue : show.cues)
    {
        cue->numb->setValue (0);
        setText (cue->name, "");
        cue->skip->setValue (0);
        cue->scene->setValue (-1);
        cue->bit->setValue (-1);
        emptyCueMidi (*cue);
    }
}

void emptyEditShow (Croot& root)
{
    auto& show = showOf (root.editShow);
    // Unlike the Mixer show, the Edit show gets a non-empty version text.
    resetShowEntry (*show.show, "Zenta-Edit Show", "Zenta-Edit 4.00");

    for (int i = 0; i < Cshowfile::snippetCount; ++i)
        emptySnippetEntry (root, i);
    for (int i = 0; i < Cshowfile::sceneCount; ++i)
        emptySceneEntry (root, i);
    for (int i = 0; i < Cshowfile::cueCount; ++i)
        clearCueEntry (root, i);
}

void clearCueEntry (Croot& root, int cue)
{
    if (cue < 0 || cue >= Cshowfile::cueCount)
        return;

    auto& e = *showOf (root.editShow).cues[cue];
    setText (e.name, "");
    e.skip->setValue (0);
    e.scene->setValue (-1);
    e.bit->setValue (-1);
    e.numb->setValue (0);
    emptyCueMidi (e);
}

void emptySceneEntry (Croot& root, int scene)
{
    if (scene < 0 || scene >= Cshowfile::sceneCount)
        return;

    auto& e = *showOf (root.editShow).scenes[scene];
    setText (e.name, "");
    setText (e.notes, "");
    e.safes->setValue (0);
    e.hasdata->setValue (0);
}

void emptySnippetEntry (Croot& root, int snippet)
{
    if (snippet < 0 || snippet >= Cshowfile::snippetCount)
        return;

    auto& e = *showOf (root.editShow).snippets[snippet];
    setText (e.name, "");
    e.eventtyp->setValue (0);
    e.channels->setValue (0);
    e.auxbuses->setValue (0);
    e.maingrps->setValue (0);
    e.hasdata->setValue (0);
}

void copyShowSafes (const Cshow& from, Cshow& to)
{
    const auto& source = *from.showfile->show;
    auto& target = *to.showfile->show;
    for (int m = 0; m < Cshowentry::maskCount; ++m)
        target.masks[m]->setValue (source.masks[m]->getValue());
}

void copyShowSafesToMixer (Croot& root) { copyShowSafes (*root.editShow, *root.mixerShow); }

void copyShowSafesToEdit (Croot& root) { copyShowSafes (*root.mixerShow, *root.editShow); }

void copySafeTogglesToShow (Croot& root, const Cshowfile_V1& toggles)
{
    auto& target = *showOf (root.editShow).show;
    for (int m = 0; m < Cshowentry::maskCount; ++m)
        target.masks[m]->setValue (toggles.masks[m]->getValue());
    // The Edit show is written first and then copied on, so both shows end with the same ten
    // masks.
    copyShowSafesToMixer (root);
}

void repostMixerShowSafes (Croot& root)
{
    // Values stay as they are; each mask only reposts its current value, in array order.
    for (auto* mask : showOf (root.mixerShow).show->masks)
        mask->repostValue();
}
