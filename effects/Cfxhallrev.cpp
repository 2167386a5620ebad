/*
 * Builds the hall reverb editor: a background, a strip for the fader names, five type markers and
 * six faders. attach binds the faders to six consecutive parameters chosen by the effect page and
 * hides any fader that has no parameter. Both the marker and the fader-name strip come from
 * pictureRow, which maps the effect type to a picture row. The faders stay hidden until attach has
 * run.
 */
#include "effects/Cfxhallrev.h"

#include "controls/images/BuiltinImages.h"
#include "controls/images/EffectEditorNames.h"
#include "model/fx/Cfxunit.h"

#include <vector>

namespace
{
using K = ControlKind;
// Passed as the first argument of each fader's FxFader, mirrored around the middle pair.
constexpr int scaleTypes[Cfxhallrev::faderCount] = { 5, 6, 7, 7, 6, 5 };
constexpr int faderX[Cfxhallrev::faderCount] = { 26, 156, 287, 417, 548, 678 };
constexpr int faderY = 60, faderWidth = 49, faderHeight = 114;
// The type marker's place under the faders, by picture row.
constexpr int markerX[5] = { 8, 532, 401, 270, 139 };
constexpr int markerY = 175, markerWidth = 85, markerHeight = 34;
// Height of one page's row in the label picture; paint reads page p's row from y = 13 * p.
constexpr int labelRowHeight = 13;
constexpr const char* faderIds[Cfxhallrev::faderCount] = { "fader1", "fader2", "fader3", "fader4", "fader5", "fader6" };
constexpr const char* markerIds[5] = { "marker1", "marker2", "marker3", "marker4", "marker5" };

std::vector<ControlRow> makeRows()
{
    using namespace EffectEditorNames;
    std::vector<ControlRow> rows = {
        { K::picture, nullptr, nullptr, { 0, 0, 753, 209 }, {}, { .picture = hallBackground } },
        // The page's row of the type's fader names: one row of the type's label picture.
        { K::place, "labels", nullptr, { 9, 28, 735, labelRowHeight } },
    };
    // The type's marker under the faders, painted for its own type only.
    for (int r = 0; r < 5; ++r)
        rows.push_back ({ K::picture, markerIds[r], nullptr, { markerX[r], markerY, markerWidth, markerHeight }, {},
                          { .picture = hallMarkers[r] } });
    for (int i = 0; i < Cfxhallrev::faderCount; ++i)
        rows.push_back ({ K::component, faderIds[i], nullptr, { faderX[i], faderY, faderWidth, faderHeight } });
    return rows;
}
} // namespace

std::span<const ControlRow> Cfxhallrev::rows()
{
    static const std::vector<ControlRow> table = makeRows();
    return table;
}

Cfxhallrev::Cfxhallrev (const PageContext& context) : CEffectContent (context, rows())
{
    setName ("Cfxhallrev");
    for (int i = 0; i < faderCount; ++i)
    {
        auto& fader = faders[(size_t) i];
        fader = std::make_unique<FxFader> (scaleTypes[i], 0, 160);
        placeComponent (faderIds[i], *fader);
        // Hidden until attach finds out which faders the current page has parameters for.
        setRowShown (faderIds[i], false);
    }
    for (int r = 0; r < 5; ++r)
        paintWhile (markerIds[r], [this, r] { return pictureRow (getEffectType()) == r; });
}

int Cfxhallrev::pictureRow (int fxType) noexcept
{
    switch (fxType)
    {
        // Example: types 0 to 3 keep their own number as the row, type 5 maps to row 4, and types
        // 4 or 6 give -1.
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
        // Page 1 reads parameters 6 to 11; a null result means the page has no parameter for that
        // fader.
        auto* p = effectParam (6 * page + i);
        auto& fader = *faders[(size_t) i];
        setRowShown (faderIds[i], p != nullptr);
        if (p != nullptr)
            bindControl (fader, p);
        else
            bindControl (fader.getFader(), nullptr); // a hidden fader keeps no parameter
    }
    repaint();
}

void Cfxhallrev::paint (juce::Graphics& g)
{
    TablePage::paint (g);
    const int row = pictureRow (getEffectType());
    // A type without a picture row paints only the table rows and no fader names.
    if (row < 0)
        return;
    const auto labels = getBuiltinImage (EffectEditorNames::hallLabels[row]);
    const int page = getEffectPage();
    const auto at = rowBounds ("labels");
    // The page's row is drawn only when the picture is tall enough: page 2 needs a height of at
    // least 39, otherwise the strip stays blank.
    if ((page + 1) * at.getHeight() <= labels.getHeight())
        g.drawImage (labels, at.getX(), at.getY(), at.getWidth(), at.getHeight(), 0, page * at.getHeight(), at.getWidth(), at.getHeight());
}
