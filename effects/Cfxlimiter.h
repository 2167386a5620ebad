// The peak-ceiling limiter editor: six faders, the stereo-link and auto-gain switches, and two
// gain-reduction columns that fill from the top with the slot's two reduction words of meter
// bank 14.
#pragma once

#include "controls/buttons/FxButton.h"
#include "controls/meters/LampMeter.h"
#include "controls/sliders/FxFader.h"
#include "effects/CEffectContent.h"

#include <array>
#include <span>

class Cfxlimiter : public CEffectContent
{
public:
    static constexpr int faderCount = 6;
    static constexpr int meterBank = 14;

    explicit Cfxlimiter (const PageContext& context);

    /** The editor's background, and its controls and their places: the six faders, the two
        switches and the two reduction meters. */
    static std::span<const ControlRow> rows();

    void attach (int fxSlot, int page, int fxType) override;

    FxFader& getFader (int i) { return *faders[(size_t) i]; }
    FxButton& getSwitch (int i) { return *switches[(size_t) i]; }
    LampMeter& getMeter (int i) { return *meters[(size_t) i]; }
    /** Lamps lit from the top for a reduction word: trunc (x x 192 + 0.5), at most 20. */
    static int litLamps (float word) noexcept;

private:
    void stepMeters();

    std::array<std::unique_ptr<FxFader>, faderCount> faders;
    std::array<std::unique_ptr<FxButton>, 2> switches;
    std::array<std::unique_ptr<LampMeter>, 2> meters;
};
