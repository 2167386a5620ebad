// Small entry nodes shaped like the editor's slot, scene and snippet records, for the file
// store tests, which each run in a TempAppData folder of their own.
#pragma once

#include "model/core/Cparam.h"
#include "store/Cfilestore.h"
#include "tests/support/NodeProbes.h"
#include "tests/support/TempAppData.h"

#include <juce_core/juce_core.h>

#include <climits>
#include <memory>
#include <string>

/** A slot record: pos, name, type, flags, hasdata (the library's Clibpreset layout). */
inline std::unique_ptr<Cnode> makeSlotRecord (int number, int kind)
{
    auto slot = std::make_unique<Cnode> ("%03d", number, KindLibs, 0);
    slot->add (new Cparam ("pos", 0, 1, 100))->setValue (number);
    slot->add (new Cparam ("name", 0, 16))->parseText ("");
    slot->add (new Cparam ("type", 0, 0, 3))->setValue (kind);
    slot->add (new Cparam ("flags", 0, 0, 65535, "%%%016b"))->setValue (0);
    slot->add (new Cparam ("hasdata", 0, 0, 1))->setValue (0);
    return slot;
}

/** A scene entry: name, notes, safes, hasdata. */
inline std::unique_ptr<Cnode> makeSceneEntry()
{
    auto scene = std::make_unique<Cnode> ("000", KindShow, 0);
    scene->add (new Cparam ("name", 0, 16))->parseText ("");
    scene->add (new Cparam ("notes", 0, 32))->parseText ("");
    scene->add (new Cparam ("safes", 0, 0, 511, "%%%09b"))->setValue (0);
    scene->add (new Cparam ("hasdata", 0, 0, 1))->setValue (0);
    return scene;
}

/** The older scene entry: name, skip, notes, safes, four MIDI values, hasdata. */
inline std::unique_ptr<Cnode> makeOldSceneEntry()
{
    auto scene = std::make_unique<Cnode> ("000", KindShow, 0);
    scene->add (new Cparam ("name", 0, 16))->parseText ("");
    scene->add (new Cparam ("skip", 0, 0, 1))->setValue (1);
    scene->add (new Cparam ("notes", 0, 32))->parseText ("");
    scene->add (new Cparam ("safes", 0, 0, 511, "%%%09b"))->setValue (0);
    scene->add (new Cparam ("miditype", 0, 0, 3));
    scene->add (new Cparam ("midichan", 0, 1, 16));
    scene->add (new Cparam ("midipara1", 0, 0, 127));
    scene->add (new Cparam ("midipara2", 0, 0, 127));
    scene->add (new Cparam ("hasdata", 0, 0, 1))->setValue (0);
    return scene;
}

/** A snippet entry: name, eventtyp, channels, auxbuses, maingrps, hasdata. */
inline std::unique_ptr<Cnode> makeSnippetEntry()
{
    auto snippet = std::make_unique<Cnode> ("000", KindShow, 0);
    snippet->add (new Cparam ("name", 0, 16))->parseText ("");
    snippet->add (new Cparam ("eventtyp", 0, 0, 134217727))->setValue (0);
    snippet->add (new Cparam ("channels", 0, INT_MIN, INT_MAX))->setValue (0);
    snippet->add (new Cparam ("auxbuses", 0, INT_MIN, INT_MAX))->setValue (0);
    snippet->add (new Cparam ("maingrps", 0, 0, 65535))->setValue (0);
    snippet->add (new Cparam ("hasdata", 0, 0, 1))->setValue (0);
    return snippet;
}

/** A root with "-libs" holding "ch", "fx" and "r", each with 100 slot records. */
inline std::unique_ptr<Cnode> makeLibraryRoot()
{
    auto root = std::make_unique<Cnode> ("", KindRoot, 0);
    auto* libs = root->add (new Cnode ("-libs", KindLibs, 0));
    const char* groups[] = { "ch", "fx", "r" };
    for (int kind = 0; kind < 3; ++kind)
    {
        auto* group = libs->add (new Cnode (groups[kind], KindLibs, 0));
        for (int i = 1; i <= 100; ++i)
            group->addChild (makeSlotRecord (i, kind).release());
    }
    root->buildPaths();
    return root;
}

inline std::string paramText (Cnode& entry, const char* name)
{
    return shown (*static_cast<Cparam*> (entry.findPath (name)));
}

inline int paramValue (Cnode& entry, const char* name)
{
    return static_cast<Cparam*> (entry.findPath (name))->getValue();
}
