// The effect editors by kind. An editor adds its include and one row per kind it shows:
//   { EffectEditorKind::geq, makeEditor<Cfxgeq> },
// or, for a class that reads a table per kind, a maker of its own that hands over the table.
#include "effects/EffectEditorTable.h"

#include "effects/Cfxgeq.h"
#include "effects/Cfxhallrev.h"
#include "effects/Cfxlimiter.h"
#include "effects/Cfxdeesser.h"
#include "effects/Cfxtiermix.h"
#include "effects/Cfxvntrev.h"
#include "effects/Cfxvntroom.h"
#include "effects/VuCompressorEditor.h"
#include "effects/KnobPanelEditor.h"

#include <vector>

// Built once on first use. makeEffectEditor scans it front to back, so a kind listed twice would
// use its first row. The VU compressor and knob panel rows pass their kind as a template argument,
// which lets one class pick its own table per kind.
std::span<const EffectEditorRow> effectEditorTable()
{
    static const std::vector<EffectEditorRow> rows = {
        // kind                          maker
        { EffectEditorKind::hallrev,     makeEditor<Cfxhallrev> },
        { EffectEditorKind::geq,         makeEditor<Cfxgeq> },
        { EffectEditorKind::limiter,     makeEditor<Cfxlimiter> },
        { EffectEditorKind::vntrev,      makeEditor<Cfxvntrev> },
        { EffectEditorKind::vntroom,     makeEditor<Cfxvntroom> },
        { EffectEditorKind::deesser,     makeEditor<Cfxdeesser> },
        { EffectEditorKind::tiermix,     makeEditor<Cfxtiermix> },
        // The compressors with a VU meter and the Marlow: one class, a row of VuCompressorTable.cpp each.
        { EffectEditorKind::tallowcomp,  makeVuCompressor<EffectEditorKind::tallowcomp> },
        { EffectEditorKind::velrcomp,    makeVuCompressor<EffectEditorKind::velrcomp> },
        { EffectEditorKind::zephcomp,    makeVuCompressor<EffectEditorKind::zephcomp> },
        { EffectEditorKind::marlow,      makeVuCompressor<EffectEditorKind::marlow> },
        // The panels: one class, a row of KnobPanelTable.cpp each.
        { EffectEditorKind::dpitch, makeKnobPanel<EffectEditorKind::dpitch> },
        { EffectEditorKind::stpitch, makeKnobPanel<EffectEditorKind::stpitch> },
        { EffectEditorKind::edgeform, makeKnobPanel<EffectEditorKind::edgeform> },
        { EffectEditorKind::imager, makeKnobPanel<EffectEditorKind::imager> },
        { EffectEditorKind::revplate, makeKnobPanel<EffectEditorKind::revplate> },
        { EffectEditorKind::revgated, makeKnobPanel<EffectEditorKind::revgated> },
        { EffectEditorKind::revrevers, makeKnobPanel<EffectEditorKind::revrevers> },
        { EffectEditorKind::chamber, makeKnobPanel<EffectEditorKind::chamber> },
        { EffectEditorKind::chorus, makeKnobPanel<EffectEditorKind::chorus> },
        { EffectEditorKind::pan, makeKnobPanel<EffectEditorKind::pan> },
        { EffectEditorKind::tapdelay3, makeKnobPanel<EffectEditorKind::tapdelay3> },
        { EffectEditorKind::tapdelay4, makeKnobPanel<EffectEditorKind::tapdelay4> },
        { EffectEditorKind::enhancer, makeKnobPanel<EffectEditorKind::enhancer> },
        { EffectEditorKind::rotary, makeKnobPanel<EffectEditorKind::rotary> },
        { EffectEditorKind::mood, makeKnobPanel<EffectEditorKind::mood> },
        { EffectEditorKind::tonebloom, makeKnobPanel<EffectEditorKind::tonebloom> },
        { EffectEditorKind::suboct, makeKnobPanel<EffectEditorKind::suboct> },
        { EffectEditorKind::denhancer, makeKnobPanel<EffectEditorKind::denhancer> },
        { EffectEditorKind::exciter, makeKnobPanel<EffectEditorKind::exciter> },
        { EffectEditorKind::rackamp, makeKnobPanel<EffectEditorKind::rackamp> },
        { EffectEditorKind::tubestage, makeKnobPanel<EffectEditorKind::tubestage> },
        { EffectEditorKind::dualfx, makeKnobPanel<EffectEditorKind::dualfx> },
        { EffectEditorKind::moddelay, makeKnobPanel<EffectEditorKind::moddelay> },
        { EffectEditorKind::eq1qorin, makeKnobPanel<EffectEditorKind::eq1qorin> },
        { EffectEditorKind::eq5qorin, makeKnobPanel<EffectEditorKind::eq5qorin> },
        { EffectEditorKind::stdelay, makeKnobPanel<EffectEditorKind::stdelay> },
        { EffectEditorKind::spacioc, makeKnobPanel<EffectEditorKind::spacioc> },
    };
    return rows;
}

// Maps an effect type to its editor: the type's entry names an editor kind, and the first row of
// that kind with a maker builds the editor. An unknown type, or a kind with no row, gives nullptr,
// so callers must handle having no editor.
std::unique_ptr<CEffectContent> makeEffectEditor (int type, const PageContext& context)
{
    const auto* entry = effectTypeEntry (type);
    // Types without an entry get no editor.
    if (entry == nullptr)
        return nullptr;
    for (const auto& row : effectEditorTable())
        if (row.kind == entry->editor && row.make != nullptr)
            return row.make (context);
    return nullptr;
}
