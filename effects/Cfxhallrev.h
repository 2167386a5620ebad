// The paged reverb editor (Concert, Vault, Studio, Dense Sheet Space and Air Field): six faders
// that page through the type's parameters six at a time; a page shows only the faders its
// parameters need, under the row of their names, with the type's marker below.
#pragma once

#include "controls/sliders/FxFader.h"
#include "effects/CEffectContent.h"

#include <array>
#include <span>

class Cfxhallrev : public CEffectContent
{
public:
    static constexpr int faderCount = 6;

    explicit Cfxhallrev (const PageContext& context);

    /** The editor's face and controls: the background, the place of the page's row of fader
        names, each type's marker and the six faders of a page. */
    static std::span<const ControlRow> rows();

    void attach (int fxSlot, int page, int fxType) override;

    FxFader& getFader (int i) { return *faders[(size_t) i]; }
    /** The row of the type's pictures (0..4), -1 for a type this editor does not show. */
    static int pictureRow (int fxType) noexcept;

    /** The face, and the page's row of the type's fader names. */
    void paint (juce::Graphics& g) override;

private:
    std::array<std::unique_ptr<FxFader>, faderCount> faders;
};
