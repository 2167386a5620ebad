#include "effects/Cfxhallrev.h"

#include "controls/images/BuiltinImages.h"
#include "controls/images/EffectEditorNames.h"
#include "model/fx/Cfxunit.h"

namespace
{
constexpr int scaleTypes[Cfxhallrev::faderCount] = { 5, 6, 7, 7, 6, 5 };
constexpr int faderX[Cfxhallrev::faderCount] = { 26, 156, 287, 417, 548, 678 };
constexpr int faderY = 60, faderWidth = 49, faderHeight = 114;
// The type marker's place under the faders, by picture row.
constexpr int markerX[5] = { 8, 532, 401, 270, 139 };
constexpr int labelRowHeight = 13;
} // namespace

Cfxhallrev::Cfxhallrev (const PageContext& context) : CEffectContent (context)
{
    setName ("Cfxhallrev");
    for (int i = 0; i < faderCount; ++i)
    {
        auto& fader = faders[(size_t) i];
        fader = std::make_unique<FxFader> (scaleTypes[i], 0, 160);
        fader->setBounds (faderX[i], faderY, faderWidth, faderHeight);
        addChildComponent (*fader);
    }
}

int Cfxhallrev::pictureRow (int fxType) noexcept
{
    switch (fxType)
    {
        case 0: case 1: case 2: case 3: return fxType;
        case 5: return 4;
        default: return -1;
    }
}

void Cfxhallrev::attach (int fxSlot, int page, int fxType)
{
    CEffectContent::attach (fxSlot, page, fxType);
    // A page shows the faders its parameters need: the last pages have four.
    for (int i = 0; i < faderCount; ++i)
    {
        auto* p = effectParam (6 * page + i);
        auto& fader = *faders[(size_t) i];
        fader.setVisible (p != nullptr);
        if (p != nullptr)
            bindControl (fader, p);
        else
            bindControl (fader.getFader(), nullptr); // a hidden fader keeps no parameter
    }
    repaint();
}

void Cfxhallrev::paint (juce::Graphics& g)
{
    g.drawImageAt (getBuiltinImage (EffectEditorNames::hallBackground), 0, 0);
    const int row = pictureRow (getEffectType());
    if (row < 0)
        return;
    const auto labels = getBuiltinImage (EffectEditorNames::hallLabels[row]);
    const int page = getEffectPage();
    if ((page + 1) * labelRowHeight <= labels.getHeight())
        g.drawImage (labels, 9, 28, 735, labelRowHeight, 0, page * labelRowHeight, 735, labelRowHeight);
    g.drawImageAt (getBuiltinImage (EffectEditorNames::hallMarkers[row]), markerX[row], 175);
}
