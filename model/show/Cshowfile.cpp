/*
 * Builds the show-wide entry and the cue, scene and snippet groups. Every entry is created empty
 * under its index, and its pointer is stored at that same index as it is attached.
 */
#include "model/show/Cshowfile.h"

#include "model/show/ShowEntries.h"

Cshowfile::Cshowfile()
    : Cnode ("showfile", KindShow, 0)
{
    show = add (new Cshowentry());

    auto* cueGroup = add (new Cnode ("cue", KindShow, 0));
    for (int i = 0; i < cueCount; ++i)
        cues[i] = cueGroup->add (new Ccueentry (i, ""));

    auto* sceneGroup = add (new Cnode ("scene", KindShow, 0));
    for (int i = 0; i < sceneCount; ++i)
        scenes[i] = sceneGroup->add (new Csceneentry (i, "", ""));

    auto* snippetGroup = add (new Cnode ("snippet", KindShow, 0));
    for (int i = 0; i < snippetCount; ++i)
        snippets[i] = snippetGroup->add (new Cbitentry (i, ""));
}
