// Writes the nine built-in initial console states, resources/builtin/11_.. to 19_..: a fresh
// console tree given the defaults of ConsoleDefaults.cpp and its model's lines, written in the
// built-in form. Every default line must be taken by the tree, or nothing is written.
// Usage: zenta_make_init_states [output folder]   (default: the source tree's resources/builtin)
#include "ConsoleDefaults.h"

#include "model/console/Cchannel.h"
#include "model/console/Cchpeq.h"
#include "model/startup/ConsoleModels.h"
#include "model/console/Croot.h"
#include "model/console/StripFamilies.h"
#include "model/fx/Cfxunit.h"
#include "model/startup/InitStateText.h"
#include "model/startup/ModelStartup.h"

#include <juce_core/juce_core.h>

#include <cstdio>
#include <string>

namespace
{
bool applyLine (Cnode& base, const std::string& line)
{
    Cnode* context = &base;
    if (base.applyTextLine (line.c_str(), &context))
        return true;
    std::fprintf (stderr, "refused: %s (under %s)\n", line.c_str(), base.getPath());
    return false;
}

std::string expand (const char* line, int number, int source)
{
    auto text = juce::String (line)
                    .replace ("{n}", juce::String (number))
                    .replace ("{s}", juce::String (source));
    return text.toStdString();
}

bool applyLines (Cnode& base, const char* const* lines, int number, int source)
{
    bool ok = true;
    for (; *lines != nullptr; ++lines)
        ok = applyLine (base, expand (*lines, number, source)) && ok;
    return ok;
}

// The built-in equaliser settings of as many bands as the model gave the strip.
bool applyEq (Cchannel& strip)
{
    return strip.eq != nullptr && applyEqInitText (strip, strip.eq->bandCount);
}

bool applyStrip (Cchannel& strip, const StripFamilyDefaults& family, int number)
{
    const int source = family.firstSource > 0 ? family.firstSource + number - 1 : 0;
    const bool eq = applyEq (strip);
    if (! eq)
        std::fprintf (stderr, "equaliser refused under %s\n", strip.getPath());
    return applyLines (strip, family.lines, number, source) && eq;
}

bool buildDefaults (Croot& root, int model)
{
    bool ok = applyLines (root, ConsoleDefaultLines, 0, 0);
    ok = applyLines (root, ModelDefaultLines[model], 0, 0) && ok;

    // A unit's parameters take their type's defaults when the type is set, also when the
    // type was already the one the unit started with.
    for (auto* unit : root.fxUnits)
        unit->changed();

    int stripIndex = 0;
    for (const auto& family : stripFamilies)
    {
        const auto* defaults = stripDefaultsOfKind (family.kind);
        if (defaults == nullptr)
        {
            std::fprintf (stderr, "no defaults for the strips of %s\n", family.name);
            return false;
        }
        for (int n = 1; n <= family.count; ++n)
            ok = applyStrip (*root.strips[stripIndex++], *defaults, n) && ok;
    }

    Cchannel* mains[2] = { root.mainSt, root.mainM };
    for (int m = 0; m < 2; ++m)
        ok = applyEq (*mains[m]) && applyLines (*mains[m], MainStripLines[m], 0, 0) && ok;
    return ok;
}
} // namespace

int main (int argc, char** argv)
{
    const juce::File folder = argc > 1 ? juce::File::getCurrentWorkingDirectory().getChildFile (argv[1])
                                       : juce::File (ZENTA_SOURCE_DIR).getChildFile ("resources/builtin");
    if (! folder.isDirectory())
    {
        std::fprintf (stderr, "no folder %s\n", folder.getFullPathName().toRawUTF8());
        return 1;
    }

    for (int model = 0; model < consoleModelCount; ++model)
    {
        Croot root;
        root.buildPaths();
        root.resolveSettings();
        if (! buildDefaults (root, model))
            return 1;

        const auto text = makeInitResourceText (root);
        const auto name = juce::String (11 + model) + "_Init_" + ConsoleModelNames[model] + ".txt";
        for (const auto& old : folder.findChildFiles (juce::File::findFiles, false, juce::String (11 + model) + "_*"))
            old.deleteFile();
        if (! folder.getChildFile (name).replaceWithData (text.data(), text.size()))
        {
            std::fprintf (stderr, "cannot write %s\n", name.toRawUTF8());
            return 1;
        }
        std::printf ("%s: %d bytes\n", name.toRawUTF8(), (int) text.size());
    }
    return 0;
}
