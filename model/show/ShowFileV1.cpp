/*
 * Builds the first-generation show tree: a "global" node holding the show name and ten mask
 * parameters, and four groups "A" to "D" of 25 scene entries each. Every scene is reachable both
 * as a child of its group and through the flat scenes array, and each one starts empty and
 * skipped.
 */
#include "model/show/ShowFileV1.h"

#include "model/core/Cparam.h"

Csceneentry_V1::Csceneentry_V1 (int number, const char* sceneName, const char* sceneNotes)
    : Cnode ("%03d", number, KindShow, 0)
{
    name = add (new Cparam ("name", 0, 16));
    skip = add (new Cparam ("skip", 0, 0, 1));
    notes = add (new Cparam ("notes", 0, 32));
    safes = add (new Cparam ("safes", 0, 0, 511, "%%%09b"));
    miditype = add (new Cparam ("miditype", 0, 0, 3));
    midichan = add (new Cparam ("midichan", 0, 1, 16));
    midipara1 = add (new Cparam ("midipara1", 0, 0, 127));
    midipara2 = add (new Cparam ("midipara2", 0, 0, 127));
    hasdata = add (new Cparam ("hasdata", 0, 0, 1));

    // A null name or null notes is taken as empty text. Skip then starts at 1, while safes and
    // hasdata start cleared.
    name->parseText (sceneName != nullptr ? sceneName : "");
    notes->parseText (sceneNotes != nullptr ? sceneNotes : "");
    skip->setValue (1);
    safes->setValue (0);
    hasdata->setValue (0);
}

Cshowfile_V1::Cshowfile_V1()
    : Cnode ("show", KindShow, 0)
{
    struct MaskRow
    {
        const char* name;
        int max;
        const char* format;
    };
    // Row m supplies masks[m], so this order is the index order in which copySafeTogglesToShow
    // copies these masks into the Edit show's masks.
    static constexpr MaskRow maskRows[maskCount] = {
        { "inputs", 255, "%%%08b" },   { "mxsends", 65535, "%%%016b" }, { "mxbuses", 255, "%%%08b" },
        { "console", 15, "%%%04b" },   { "chan16", 65535, "%%%016b" },  { "chan32", 65535, "%%%016b" },
        { "return", 65535, "%%%016b" }, { "buses", 65535, "%%%016b" },  { "lrmtxdca", 65535, "%%%016b" },
        { "effects", 255, "%%%08b" },
    };

    auto* global = add (new Cnode ("global", KindShow, 0));
    name = global->add (new Cparam ("name", 0, 32));
    name->parseText ("XShow");
    for (int m = 0; m < maskCount; ++m)
        masks[m] = global->add (new Cparam (maskRows[m].name, 0, 0, maskRows[m].max, maskRows[m].format));

    static const char* const groupNames[4] = { "A", "B", "C", "D" };
    for (int g = 0; g < 4; ++g)
    {
        auto* group = add (new Cnode (groupNames[g], KindShow, 0));
        for (int k = 0; k < 25; ++k)
        {
            // Numbers run 1..100 across the groups. For example, g = 2 ("C") and k = 0 give 51,
            // which is kept in scenes[50].
            const int number = g * 25 + k + 1;
            scenes[number - 1] = group->add (new Csceneentry_V1 (number, "", ""));
        }
    }
}
