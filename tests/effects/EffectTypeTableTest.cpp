// The effect types' table against the catalogue it describes, and every editor of the editor
// table made and attached for each type it shows, on every page, on a slot of each kind.
#include "effects/EffectEditorTable.h"
#include "model/fx/Cfxunit.h"
#include "tests/support/InstalledTreesFixture.h"

#include <set>

namespace
{
// True when type is found in the list; an empty list always gives false.
bool isOneOf (int type, std::initializer_list<int> types) { return std::find (types.begin(), types.end(), type) != types.end(); }
} // namespace

TEST (EffectTypeTable, EveryTypeHasOneRowThatAgreesWithTheCatalogue)
{
    for (int type = 0; type < fxTypeCount; ++type)
    {
        SCOPED_TRACE (FxLongNames[type]);
        const auto* entry = effectTypeEntry (type);
        ASSERT_NE (entry, nullptr);
        // An editor kind index must be below effectEditorKindCount, so a row's kind can index
        // anything sized by that count.
        EXPECT_LT ((int) entry->editor, effectEditorKindCount);

        const bool twoChannel = (gFxTypes[type].flags & FxTwoChannel) != 0;
        EXPECT_EQ (entry->twoChannel, twoChannel);
        // A link exists only where the type runs two channels, and type 43 is the one two-channel
        // type left without it.
        EXPECT_EQ (entry->abLink, twoChannel && type != 43) << "the dual sibilance tamer has no link";
        EXPECT_EQ (entry->freeze, type == 8);
        EXPECT_EQ (entry->graphicEq, type >= 23 && type <= 26);

        // Types 1 to 3 have three pages, the sixteen listed types two, and all others one: type 2
        // gives 3, type 24 gives 2, and type 4 gives 1.
        const int pages = isOneOf (type, { 1, 2, 3 }) ? 3
                        : isOneOf (type, { 0, 5, 9, 24, 26, 32, 34, 36, 38, 45, 47, 49, 50, 52, 54, 60 }) ? 2 : 1;
        EXPECT_EQ (entry->pages, pages);
        EXPECT_EQ (effectPageCount (type), pages);
    }
    // These indices must find no row, and their page count falls back to 1 rather than failing.
    for (int outside : { -1, 61, 255 })
    {
        EXPECT_EQ (effectTypeEntry (outside), nullptr);
        EXPECT_EQ (effectPageCount (outside), 1);
    }
}

TEST (EffectTypeTable, TheTempoParameterIsASpeedOrATimeOfTheType)
{
    int tempoTypes = 0;
    for (int type = 0; type < fxTypeCount; ++type)
    {
        const int p = effectTypeEntry (type)->tempoParam;
        // A negative tempoParam means the type takes no tapped tempo and is left out of the count
        // below.
        if (p < 0)
            continue;
        ++tempoTypes;
        SCOPED_TRACE (FxLongNames[type]);
        const auto* info = fxParamInfo (type, p);
        ASSERT_NE (info, nullptr);
        const std::string name = info->name;
        EXPECT_TRUE (name == "Speed" || name == "LoSpeed" || name == "Time") << name;
        EXPECT_TRUE (info->unit == UnitMs || info->unit == UnitHz) << info->unit;
    }
    EXPECT_EQ (tempoTypes, 15);
    EXPECT_EQ (effectTypeEntry (20)->tempoParam, 1) << "the stereo echo's time is its second parameter";
}

TEST (EffectEditorTable, EachKindHasAtMostOneMaker)
{
    std::set<EffectEditorKind> kinds;
    // Every row needs a maker, and inserting into the set returns false for a kind already seen,
    // which fails the test on a duplicate.
    for (const auto& row : effectEditorTable())
    {
        EXPECT_NE (row.make, nullptr);
        EXPECT_TRUE (kinds.insert (row.kind).second) << "kind " << (int) row.kind << " is registered twice";
    }
}

class EffectEditorsOfTheTable : public InstalledTreesFixture
{
protected:
    EffectEditorsOfTheTable() : InstalledTreesFixture (false) {}

    /** A slot whose list offers the type: units 1-4 offer every type, 5-8 the insert types. */
    int positionOn (int slot, int type)
    {
        // Scans the slot's list and returns the first position holding type.
        for (int position = 0; position < fxUnitTypeCount (slot); ++position)
            if (fxUnitTypeAt (slot, position) == type)
                return position;
        return -1;
    }

    PageActions actions;
};

TEST_F (EffectEditorsOfTheTable, EveryEditorAttachesToEachOfItsTypesAndBindsNoUnusedParameter)
{
    // One context is shared by every editor made in the loop, so they all see the same console,
    // local tree and actions.
    const PageContext context { console, *local, actions };
    for (int type = 0; type < fxTypeCount; ++type)
    {
        auto editor = makeEffectEditor (type, context);
        if (editor == nullptr)
            continue; // that kind has no editor yet
        SCOPED_TRACE (FxLongNames[type]);
        EXPECT_EQ (editor->getWidth(), CEffectContent::editorWidth);
        EXPECT_EQ (editor->getHeight(), CEffectContent::editorHeight);

        // Slot 0 and slot 7 stand for the two kinds of slot; a type that slot 7's list does not
        // offer is skipped there.
        for (int slot : { 0, 7 })
        {
            const int position = positionOn (slot, type);
            if (position < 0)
                continue;
            auto& unit = *console.fxUnits[slot];
            // The unit is switched to the type before attaching, so the editor binds to the
            // parameters of the type it shows.
            unit.type->setValue (position);
            for (int page = 0; page < effectPageCount (type); ++page)
            {
                editor->attach (slot, page, type);
                EXPECT_EQ (editor->getSlot(), slot);
                EXPECT_EQ (editor->getEffectPage(), page);
                // Parameters from fxParamCount up to fxMaxParams are unused by the type: for the
                // 12-parameter stereo echo these are 12 and beyond, and a refresh of each must
                // report 0.
                for (int p = fxParamCount (type); p < fxMaxParams; ++p)
                    EXPECT_EQ (editor->getBoundControls().refresh (unit.pars[p]), 0) << "parameter " << p + 1;
            }
        }
    }
}

TEST_F (EffectEditorsOfTheTable, TheBaseFindsOnlyTheParametersTheTypeUses)
{
    const PageContext context { console, *local, actions };
    for (int outside : { -1, 61 })
        EXPECT_EQ (makeEffectEditor (outside, context), nullptr);
    CEffectContent editor (context);
    // Before any attach the base has no unit, so even parameter 0 resolves to null.
    EXPECT_EQ (editor.unit(), nullptr);
    EXPECT_EQ (editor.effectParam (0), nullptr);

    auto& unit = *console.fxUnits[2];
    unit.type->setValue (positionOn (2, 20)); // the stereo echo: 12 parameters
    editor.attach (2, 0, 20);
    EXPECT_EQ (editor.unit(), &unit);
    EXPECT_EQ (editor.effectsNode(), local->effects[2]);
    EXPECT_EQ (editor.getTarget().node, &unit);
    EXPECT_EQ (editor.effectParam (0), unit.pars[0]);
    EXPECT_EQ (editor.effectParam (11), unit.pars[11]);
    // Only indices 0 to 11 exist for a 12-parameter type, so 12, 63, 64 and -1 all give null.
    for (int outside : { -1, 12, 63, 64 })
        EXPECT_EQ (editor.effectParam (outside), nullptr) << outside;

    // Slot 8 is past the eight units, so the attach is ignored and the editor keeps slot 2.
    editor.attach (8, 0, 20); // no such slot: nothing changes
    EXPECT_EQ (editor.getSlot(), 2);
}
