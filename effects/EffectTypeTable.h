// What the effect windows need to know of each of the 61 effect types, as one table: the editor
// that shows it, how many pages the editor has, the parameter a tapped tempo sets, and the few
// flags the window's button column follows. Every type has exactly one row and one editor kind.
#pragma once

#include <cstdint>

/** The effect editors by kind; several types share an editor (the reverbs, the dual effects),
    several kinds may share one class (the knob panels). An editor hangs in by its row of the
    editor table (EffectEditorTable.cpp), keyed by this kind. */
enum class EffectEditorKind : uint8_t
{
    hallrev,    // the paged reverbs and the air field
    revplate,
    revgated,
    revrevers,
    vntroom,    // retro studio
    vntrev,     // retro space
    chorus,     // ensemble, comb sweep, swirl
    stpitch,
    dpitch,
    chamber,    // the modulation + vault chambers
    dualfx,     // echo + ensemble, echo + sweep
    moddelay,
    stdelay,
    tapdelay3,
    tapdelay4,
    geq,        // the band and flat graphic equalisers
    rotary,
    edgeform,
    limiter,
    enhancer,
    denhancer,
    exciter,
    rackamp,
    tubestage,
    imager,
    pan,
    mood,
    deesser,
    eq1qorin,
    eq5qorin,
    tallowcomp,
    velrcomp,
    zephcomp,
    tonebloom,
    marlow,
    suboct,
    spacioc,
    tiermix,
    count
};

inline constexpr int effectEditorKindCount = (int) EffectEditorKind::count;

struct EffectTypeEntry
{
    EffectEditorKind editor;
    uint8_t pages;      // 1..3; the two pages of a two-channel type are its halves A and B
    int8_t tempoParam;  // the parameter a tapped tempo sets, -1 none
    bool twoChannel;    // two equal halves A and B (the catalogue's flag)
    bool abLink;        // the A/B-Link button is offered
    bool freeze;        // the Freeze button ("Decay") is offered
    bool graphicEq;     // follows the analyser when the console puts it on this slot
};

/** The row of catalogue type 0..60, or null for any other index (which selects nothing). */
const EffectTypeEntry* effectTypeEntry (int type) noexcept;

/** 1, 2 or 3; 1 for an index outside the catalogue. */
int effectPageCount (int type) noexcept;
