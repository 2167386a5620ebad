/*
 * Builds the node tree of one effect unit and keeps its 64 generic parameters in step with its
 * effect type. Cfxunit::changed runs when "type" changes: under retypeMutex it reads the current
 * catalogue row and re-types every Cfxpar. Offline, it then loads the type's defaults; when
 * connected, it asks the console for the unit's "par" text, but only when the type really changed.
 * Each Cfxpar reports its own value changes straight to the console context. The A/B link copies
 * values between partner parameters, and fxMirrorUserEdit climbs from an edited parameter to its
 * unit.
 */
#include "model/fx/Cfxunit.h"

#include "model/console/Croot.h"
#include "model/core/FormatText.h"
#include "model/seams/ConsoleContext.h"

namespace
{
const char* const sourceItems[] = { "INS", "MIX1", "MIX2", "MIX3", "MIX4", "MIX5", "MIX6", "MIX7", "MIX8", "MIX9",
                                    "MIX10", "MIX11", "MIX12", "MIX13", "MIX14", "MIX15", "MIX16", "M/C" };

const char* const parNames[fxMaxParams] = {
    "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13", "14", "15", "16",
    "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27", "28", "29", "30", "31", "32",
    "33", "34", "35", "36", "37", "38", "39", "40", "41", "42", "43", "44", "45", "46", "47", "48",
    "49", "50", "51", "52", "53", "54", "55", "56", "57", "58", "59", "60", "61", "62", "63", "64",
};

// Zero-based unit indexes 0-3 (fx/1 .. fx/4) get the "source" container; 4-7 leave sourceL and
// sourceR null.
const int insertUnits = 4; // units 5-8 are insert-only and have no "source"
} // namespace

//==============================================================================
Cfxpar::Cfxpar (const char* parName, int parIndex)
    : Cparam (parName, parIndex, 0, 0)
{
    setShapeLock (&shapeMutex);
}

void Cfxpar::retype (int type, int param)
{
    // The shape lock is held across both configure and fallback, so a reader never sees a
    // parameter caught halfway between two types.
    const juce::ScopedLock lock (shapeMutex);
    const bool configured = fxConfigureParam (type, param, this);
    // A parameter with no descriptor becomes a one-step parameter at 0.
    if (! configured)
        initFloat (0.0f, 0.0f, 1, "0", UnitNone);
    used.store (configured, std::memory_order_relaxed);
}

void Cfxpar::changed()
{
    // Neither the "par" container nor the unit hears of a parameter change.
    consoleContext().fxParamChanged (Croot::rootOf (this), getSlot(), getParamNumber(), offsetFromMin(), stepCount());
}

//==============================================================================
Cfxunitsrc::Cfxunitsrc (int unit)
    : Cnode ("source", KindFxUnit, unit)
{
    l = add (new Cparam ("l", unit, (int) std::size (sourceItems), sourceItems));
    r = add (new Cparam ("r", unit, (int) std::size (sourceItems), sourceItems));
}

//==============================================================================
Cfxunit::Cfxunit (int unit, int typeCount, const char* const* typeItems)
    : Cnode ("%d", unit + 1, KindFxUnit, unit)
{
    type = add (new Cparam ("type", unit, typeCount, typeItems));
    // An index beyond the unit's list (from the console or a file) names no effect it offers:
    // it changes nothing rather than choosing the last one.
    type->refuseOutsideRange();

    if (unit < insertUnits)
    {
        auto* source = add (new Cfxunitsrc (unit));
        sourceL = source->l;
        sourceR = source->r;
    }

    parGroup = add (new Cnode ("par", KindFxParams, unit));
    // Packs unit and parameter number into one index: unit 2, parameter 5 gives 2 + 1280 = 1282,
    // which getSlot (1282 & 0xff = 2) and getParamNumber (1282 >> 8 = 5) unpack.
    for (int p = 0; p < fxMaxParams; ++p)
        pars[p] = parGroup->add (new Cfxpar (parNames[p], unit + 256 * p));
}

int Cfxunit::currentType() const noexcept
{
    return fxUnitTypeAt (index, type->getValue());
}

void Cfxunit::changed()
{
    // Two threads may change the type at once (the user and the console): each re-typing reads
    // the value inside the lock, so the last one leaves every parameter of the final type.
    const juce::ScopedLock lock (retypeMutex);
    const int t = currentType();
    if (t < 0)
        return; // the type value names nothing this unit offers: leave the parameters alone

    // Every one of the 64 parameters is re-typed, so those beyond the new type's count become
    // empty and stop counting as used.
    retypeParams (t);

    auto& context = consoleContext();
    // exchange stores t whatever it was, so a second change to the same type sends no new request;
    // index 0 gives "fx/1/par".
    if (! context.isConsoleConnected())
    {
        for (int p = 0; p < fxParamCount (t); ++p)
            fxSetParamDefault (t, p, pars[p]);
    }
    else if (lastType.exchange (t) != t)
    {
        char address[16];
        formatTextN (address, sizeof (address), "fx/%d/par", index + 1);
        context.requestNodeText (Croot::rootOf (this), address);
    }

    // Partner pairs belong to the old type, so any link is dropped on a type change.
    abLinked.store (false);
    context.fxTypeChanged (index);
}

void Cfxunit::retypeParams (int t)
{
    const int n = fxParamCount (t);
    for (int p = 0; p < fxMaxParams; ++p)
        pars[p]->retype (p < n ? t : -1, p);
}

bool Cfxunit::toggleAbLink (bool showsHalfB)
{
    if (abLinked.load())
    {
        abLinked.store (false);
        return false;
    }

    const int t = currentType();
    for (int p = 0; p < fxParamCount (t); ++p)
    {
        const int partner = fxDualPartner (t, p);
        // A parameter whose partner comes before it counts as half B; it is copied onto its
        // partner only when that is the half on show.
        const bool inHalfB = partner >= 0 && partner < p;
        if (partner >= 0 && inHalfB == showsHalfB)
            pars[partner]->copyValuesFrom (pars[p]);
    }

    abLinked.store (true);
    return true;
}

bool Cfxunit::mirrorUserEdit (const Cnode* changedParam)
{
    if (! abLinked.load() || changedParam == nullptr)
        return false;

    const int t = currentType();
    for (int p = 0; p < fxParamCount (t); ++p)
    {
        // Only the edited parameter's own partner is written; other pairs are left as they are.
        if (pars[p] != changedParam)
            continue;
        const int partner = fxDualPartner (t, p);
        if (partner < 0)
            return false;
        pars[partner]->copyValuesFrom (pars[p]);
        return true;
    }
    return false;
}

bool fxMirrorUserEdit (Cparam& edited)
{
    // Any Cparam that is not a Cfxpar, or whose grandparent is not a Cfxunit, copies nothing and
    // returns false.
    auto* par = dynamic_cast<Cfxpar*> (&edited);
    auto* group = par != nullptr ? par->getParent() : nullptr;
    auto* unit = group != nullptr ? dynamic_cast<Cfxunit*> (group->getParent()) : nullptr;
    return unit != nullptr && unit->mirrorUserEdit (par);
}
