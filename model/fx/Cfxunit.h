// An effect unit ("fx/1" .. "fx/8"): its effect type, its two input sources (units 1-4) and
// 64 generic parameters that take the law, range and items of the type's descriptors each
// time the type changes. Other threads may read a parameter while it is re-typed: each one
// has a lock of its own that re-typing and every multi-field read take.
#pragma once

#include "model/core/Cparam.h"
#include "model/fx/FxCatalogue.h"

#include <juce_core/juce_core.h>

#include <atomic>

/** One of a unit's 64 parameters; index = unit + 256 x parameter number. */
class Cfxpar : public Cparam
{
public:
    Cfxpar (const char* name, int index);

    int getSlot() const noexcept { return index & 0xff; }
    int getParamNumber() const noexcept { return index >> 8; }

    /** False beyond the current type's parameter count: an empty one-step parameter that
        editors must not bind or write. */
    bool isUsed() const noexcept { return used.load (std::memory_order_relaxed); }

    /** Re-types from a descriptor of the catalogue, or (type -1) as an empty parameter. */
    void retype (int type, int param);

    void changed() override;

private:
    juce::CriticalSection shapeMutex;
    std::atomic<bool> used { false };
};

/** The "source" container of units 1-4: "l" and "r". */
class Cfxunitsrc : public Cnode
{
public:
    explicit Cfxunitsrc (int unit);

    Cparam* l;
    Cparam* r;
};

class Cfxunit : public Cnode
{
public:
    /** typeItems: the codes of the types the unit offers (not copied). */
    Cfxunit (int unit, int typeCount, const char* const* typeItems);

    /** Re-types the parameters when "type" changed. */
    void changed() override;

    /** The catalogue row of the current type, -1 when the value names no offered type. */
    int currentType() const noexcept;

    /** The A/B-Link button of the effect window: when linked, only unlinks; otherwise copies
        the half on show onto the other half, partner by partner as fxDualPartner pairs them
        (each copy a change made in the editor), and links. Returns the new abLinked. */
    bool toggleAbLink (bool showsHalfB);

    /** While linked, a user's edit of one half is copied to its partner in the other half;
        false when nothing was copied. */
    bool mirrorUserEdit (const Cnode* changedParam);

    int getSlot() const noexcept { return index; }

    Cparam* type;
    Cparam* sourceL = nullptr;
    Cparam* sourceR = nullptr;
    Cfxpar* pars[fxMaxParams];
    Cnode* parGroup;
    std::atomic<bool> abLinked { false };
    std::atomic<int> lastType { -1 };

private:
    void retypeParams (int t);

    juce::CriticalSection retypeMutex;
};

/** The user edited `edited`: when it is a parameter of an A/B-linked unit, its partner in the
    other half takes its value (Cfxunit::mirrorUserEdit). False when nothing was copied. */
bool fxMirrorUserEdit (Cparam& edited);
