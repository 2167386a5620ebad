// The "EQ" tab: the selected strip's parametric equaliser on its response curve with a handle
// per band, over the console's analyser, and under it one column per band (band button,
// bypass, type, gain, frequency, Q), the equaliser switch, the reset to the built-in start
// settings, the input channels' low cut, three faders for the selected band and the
// analyser's switches.
#pragma once

#include "controls/buttons/iButton.h"
#include "controls/buttons/xButton.h"
#include "controls/curves/CeqCurve.h"
#include "controls/curves/CrtaCurve.h"
#include "controls/pages/ChannelPage.h"
#include "controls/sliders/xFader.h"
#include "controls/text/xCombobox.h"

#include <array>
#include <cstdint>
#include <memory>

class Cparam;
class Cpeqband;

class ChannelEq : public ChannelPage
{
public:
    static constexpr int columns = 6;
    static constexpr int pageWidth = 804;

    explicit ChannelEq (const ChannelPageContext& context);
    ~ChannelEq() override;

    void bind (int strip) override;
    void update (const ChangeRecord& record) override;

    /** The bands the bound strip has: 4 below the buses, 6 from them on (0: no equaliser). */
    int bandCount() const noexcept { return bands; }
    /** The band the columns and faders show: the Local tree's choice, within what is shown. */
    int selectedBand() const noexcept { return shownBand; }

    xButton& bandButton (int k) const;
    iButton& bypassButton (int k) const;
    xCombobox& typeBox (int k) { return typeBoxes[(size_t) k]; }
    xButton& resetButton() const;
    xFader& selectedFader (int which) { return *faders[(size_t) which]; }
    CeqCurve& getCurve() { return curve; }
    CrtaCurve& getAnalyser() { return analyser; }
    /** True when band k acts: its bypass button is lit. */
    bool bandActs (int k) const;

private:
    Cpeqband* band (int k) const;
    bool columnShown (int k) const;
    void rebuildColumns();
    void refreshCurve();
    void refreshBypass();
    void refreshSelection();
    void refreshAnalyser();
    void bypassClicked (int k);
    void askReset();
    void analyserSwitched();
    void selectRtaSource();
    bool analyserOn() const;

    std::array<xCombobox, columns> typeBoxes;
    std::array<std::unique_ptr<xFader>, 3> faders;
    CrtaCurve analyser;
    CeqCurve curve;
    std::array<int16_t, CrtaCurve::bandCount> analyserFrame {};
    int bands = 0;
    int shownBand = 0;
    int lastStrip = -1;
    bool analyserFrameNew = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChannelEq)
};
