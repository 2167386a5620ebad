// The effect editors by kind. An editor adds its include and one row per kind it shows:
//   { EffectEditorKind::geq, makeEditor<Cfxgeq> },
// or, for a class that reads a table per kind, a maker of its own that hands over the table.
#include "effects/EffectEditorTable.h"

#include "effects/Cfxgeq.h"
#include "effects/Cfxhallrev.h"
#include "effects/Cfxlimiter.h"
#include "effects/Cfxvntrev.h"

#include <vector>

std::span<const EffectEditorRow> effectEditorTable()
{
    static const std::vector<EffectEditorRow> rows = {
        // kind                          maker
        { EffectEditorKind::hallrev,     makeEditor<Cfxhallrev> },
        { EffectEditorKind::geq,         makeEditor<Cfxgeq> },
        { EffectEditorKind::limiter,     makeEditor<Cfxlimiter> },
        { EffectEditorKind::vntrev,      makeEditor<Cfxvntrev> },
    };
    return rows;
}

std::unique_ptr<CEffectContent> makeEffectEditor (int type, const PageContext& context)
{
    const auto* entry = effectTypeEntry (type);
    if (entry == nullptr)
        return nullptr;
    for (const auto& row : effectEditorTable())
        if (row.kind == entry->editor && row.make != nullptr)
            return row.make (context);
    return nullptr;
}
