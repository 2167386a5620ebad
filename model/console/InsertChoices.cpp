/*
 * Builds the text that each insert selection shows and finds the strip already using a selection.
 * An effect choice names its unit's type and, for the first four units, is bracketed when that
 * side's source is nonzero. An aux choice is bracketed when that aux output's source, read by path
 * from the tree, is nonzero.
 */
#include "model/console/InsertChoices.h"

#include "model/console/Cchannel.h"
#include "model/console/Cchinsert.h"
#include "model/console/Croot.h"
#include "model/core/Cparam.h"
#include "model/fx/Cfxunit.h"

namespace
{
// Selections from 17 on are aux inserts; only units below 4, effects 1-4, get the send-effect
// brackets.
constexpr int firstAuxChoice = 17, sendEffectUnits = 4;

std::string bracketed (std::string text, bool used) { return used ? "[" + text + "]" : text; }

const Cparam* paramAt (const Croot& console, const std::string& path)
{
    // findPath is called on a non-const root, so the const is cast away; a missing or
    // non-parameter node gives null.
    auto* node = const_cast<Croot&> (console).findPath (path.c_str());
    return node != nullptr && node->isParam() ? static_cast<const Cparam*> (node) : nullptr;
}
} // namespace

std::string insertChoiceText (const Croot& console, int selection)
{
    if (selection == 0)
        return "OFF";
    if (selection > 0 && selection < firstAuxChoice)
    {
        // There are two selections per unit, left first. Selection 6 gives unit (6-1)/2 = 2 and,
        // being even, the right side, so "Fx3R:".
        const int unit = (selection - 1) / 2;
        const bool left = (selection & 1) != 0;
        std::string text = "Fx" + std::to_string (unit + 1) + (left ? "L" : "R") + ":";
        const auto* fx = console.fxUnits[unit];
        if (fx != nullptr && fx->type != nullptr)
            text += fx->type->textCopy();
        const auto* source = fx != nullptr ? (left ? fx->sourceL : fx->sourceR) : nullptr;
        return bracketed (text, unit < sendEffectUnits && source != nullptr && source->getValue() != 0);
    }
    if (selection >= firstAuxChoice && selection < insertChoiceCount)
    {
        const int aux = selection - firstAuxChoice + 1;
        // Selection 18 gives aux 2 and the path "/outputs/aux/02/src"; the single "0" prefix holds
        // for aux 1 to 6.
        const auto* source = paramAt (console, "/outputs/aux/0" + std::to_string (aux) + "/src");
        return bracketed ("Aux " + std::to_string (aux), source != nullptr && source->getValue() != 0);
    }
    return {};
}

int stripUsingInsert (const Croot& console, int excluded, int selection)
{
    auto uses = [&] (int s) {
        const auto* strip = console.strips[s];
        return s != excluded && strip != nullptr && strip->insert != nullptr && strip->insert->sel != nullptr
               && strip->insert->sel->getValue() == selection;
    };
    // Strips from firstAuxin up to firstBus are never searched.
    for (int s = 0; s < StripIndex::firstAuxin; ++s)
        if (uses (s))
            return s;
    for (int s = StripIndex::firstBus; s < StripIndex::count; ++s)
        if (uses (s))
            return s;
    // StripIndex::count means no strip uses the selection.
    return StripIndex::count;
}
