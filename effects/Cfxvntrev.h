// The retro space editor: two pages of four faders, eight lamp scales that show where each of
// the eight fader parameters stands (both pages at once), the Vintage and Output switches and
// three level lamps fed from meter bank 9.
#pragma once

#include "controls/buttons/FxButton.h"
#include "controls/meters/LampMeter.h"
#include "controls/sliders/FxFader.h"
#include "effects/CEffectContent.h"

#include <array>
#include <span>

class Cfxvntrev : public CEffectContent
{
public:
    static constexpr int faderCount = 4;
    static constexpr int columnCount = 8;
    static constexpr int levelBank = 9;

    explicit Cfxvntrev (const PageContext& context);

    /** The editor's background, and its controls and their places: the faders, the lamp
        scales, the level lamps, the Vintage switch and the two Output lamps. */
    static std::span<const ControlRow> rows();

    void attach (int fxSlot, int page, int fxType) override;

    FxFader& getFader (int i) { return *faders[(size_t) i]; }
    LampMeter& getColumn (int c) { return *columns[(size_t) c]; }
    LampMeter& getLevelLamps() { return levelLamps; }
    FxButton& getOutput (int i) { return i == 0 ? output : outputOther; }
    FxButton& getVintage() { return vintage; }
    /** The lamp of column c lit for a parameter's engineering value; the column's count: none. */
    static int columnLamp (int c, float value) noexcept;

private:
    void showColumn (int c);
    void stepMeters();

    std::array<std::unique_ptr<FxFader>, faderCount> faders;
    std::array<std::unique_ptr<LampMeter>, columnCount> columns;
    LampMeter levelLamps;
    FxButton vintage, output, outputOther;
};
