/*
 * Holds the slot, page and type an effect editor shows, and finds the slot's unit, its usable
 * parameters and its local node by slot index. The slot stays -1 until attach accepts an index in
 * 0..fxUnitCount-1, and until then every lookup returns null.
 */
#include "effects/CEffectContent.h"

#include "controls/images/BuiltinImages.h"
#include "model/console/Croot.h"
#include "model/fx/Cfxunit.h"
#include "model/local/Clocal.h"

CEffectContent::CEffectContent (const PageContext& context, std::span<const ControlRow> rows) : TablePage (context, rows)
{
    setSize (editorWidth, editorHeight);
}

CEffectContent::~CEffectContent() = default;

ControlRow CEffectContent::facePicture (const char* picture, juce::Point<int> at)
{
    // The rectangle keeps the picture's own size from `at` and is clipped to the editor, which
    // starts at the origin. A 770-wide image at x 0 keeps 758 pixels.
    const auto bounds = getBuiltinImage (picture).getBounds().withPosition (at).getIntersection ({ editorWidth, editorHeight });
    return { ControlKind::picture, nullptr, nullptr, bounds, {}, { .picture = picture } };
}

void CEffectContent::attach (int fxSlot, int page, int fxType)
{
    // An out-of-range slot leaves the earlier slot, page, type and target unchanged.
    if (fxSlot < 0 || fxSlot >= Croot::fxUnitCount)
        return;
    slot = fxSlot;
    effectPage = page;
    effectType = fxType;
    setTarget ({ console().fxUnits[slot], slot });
}

Cfxunit* CEffectContent::unit() const noexcept
{
    return slot >= 0 ? console().fxUnits[slot] : nullptr;
}

Cfxpar* CEffectContent::effectParam (int number) const noexcept
{
    auto* u = unit();
    if (u == nullptr || number < 0 || number >= fxMaxParams)
        return nullptr;
    auto* p = u->pars[number];
    // A parameter counts only when it is used and has at least two steps. A single-step parameter
    // is returned as null, like an unused one.
    return p->isUsed() && p->stepCount() > 1 ? p : nullptr;
}

Cfxnode* CEffectContent::effectsNode() const noexcept
{
    return slot >= 0 ? local().effects[slot] : nullptr;
}
