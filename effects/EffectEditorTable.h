// Which class shows each editor kind: the table the effect editors hang into, one row per kind
// (EffectEditorTable.cpp). A kind without a row has no editor yet: its window shows the info
// boxes alone.
#pragma once

#include "effects/CEffectContent.h"
#include "effects/EffectTypeTable.h"

#include <memory>
#include <span>

using EffectEditorMaker = std::unique_ptr<CEffectContent> (*) (const PageContext&);

struct EffectEditorRow
{
    EffectEditorKind kind;
    EffectEditorMaker make;
};

/** The maker of a class whose constructor takes the page context. */
template <typename Editor>
std::unique_ptr<CEffectContent> makeEditor (const PageContext& context)
{
    return std::make_unique<Editor> (context);
}

/** Every row, in table order. */
std::span<const EffectEditorRow> effectEditorTable();

/** A new editor for catalogue type 0..60, not yet attached; null for a type outside the
    catalogue or a kind without a row. */
std::unique_ptr<CEffectContent> makeEffectEditor (int type, const PageContext& context);
