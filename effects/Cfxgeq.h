// The graphic equaliser editor (stereo and dual band equalisers, stereo and dual flat ones):
// 31 band faders and the level of one half, "Reset All", and the console's analyser behind the
// faders when the analyser is on this slot (-prefs/rta/rtaongeq).
//
// The analyser is moved only by the user: "RTA" puts it on this slot or takes it off and sends
// the console's analyser source once, and "Pre"/"Post" sends it again while this slot has it.
// While the slot has it and the editor is on screen, its source follows the half shown and the
// solo (with solo priority): sent when it changes. A closed or hidden editor leaves the
// console's analyser alone, so it never moves it to an equaliser nobody sees: its window's
// closing or minimising gives the analyser back to the source the analyser preferences name
// and ends its use of the analyser's meter bank (the link keeps the bank while another window
// shows it), and its window's opening or restoring takes the analyser to the equaliser again. A change of the owner from
// elsewhere (another editor, the console, a file) only shows or hides the curve here. Deleting
// the editor writes nothing: the analyser stays on the slot, and the next equaliser editor of
// the slot shows it again; the slot lets it go when it becomes another kind of effect.
//
// The preferences' part of the source is the analyser's shared rule (rtaWantedSource), so this
// editor, the equaliser page and the analyser window never disagree.
#pragma once

#include "controls/buttons/FxButton.h"
#include "controls/buttons/rButton.h"
#include "controls/buttons/tButton.h"
#include "controls/buttons/xButton.h"
#include "controls/curves/CrtaCurve.h"
#include "controls/pages/ShowingWatcher.h"
#include "controls/sliders/FxFader.h"
#include "effects/CEffectContent.h"

#include <array>
#include <span>

class Cfxgeq : public CEffectContent
{
public:
    static constexpr int faderCount = 32;
    static constexpr int analyserBank = 15;

    explicit Cfxgeq (const PageContext& context);
    ~Cfxgeq() override;

    /** The editor's face and controls: its outline and ground, each type's title, the faders'
        slots and dividers, the frequencies, the marks and the level's label; the curve, the
        faders above it, the A/B switch, "Reset All", "RTA", the analyser's tap ("Pre"/"Post")
        and the spectrograph switch. */
    static std::span<const ControlRow> rows();

    void attach (int fxSlot, int page, int fxType) override;
    void update (const ChangeRecord& record) override;

    FxFader& getFader (int i) { return *faders[(size_t) i]; }
    FxButton& getABSwitch() { return abSwitch; }
    xButton& getResetButton() { return *get<xButton> ("reset"); }
    xButton& getRtaButton() { return *get<xButton> ("rta"); }
    rButton& getPrePost() { return *get<rButton> ("tap"); }
    tButton& getSpectrographSwitch() { return *get<tButton> ("spectro"); }
    CrtaCurve& getAnalyser() { return analyser; }

    /** True while the console's analyser shows on this slot. */
    bool ownsAnalyser() const;
    /** The console's analyser source (0..195) for this editor: for the `owner` (the slot has
        the analyser and the editor is on screen) its own equaliser half (or the monitor while
        soloing, or the preferences' source when they say so), otherwise what the preferences
        name. */
    int analyserSource (bool owner) const;

private:
    void resetBands();
    void rtaClicked();
    void sendAnalyserSource (bool owner);
    /** While the slot has the analyser and the editor is on screen: sends its source when the
        console's is another. */
    void followSource();
    /** The editor came on screen or left it (its window opened, closed, was minimised or
        restored): the analyser's bank and source follow. */
    void followScreen();
    void refreshAnalyser();
    bool isDual() const;

    CrtaCurve analyser;
    std::array<int16_t, CrtaCurve::bandCount> frame {};
    std::array<std::unique_ptr<FxFader>, faderCount> faders;
    FxButton abSwitch;
    bool frameNew = false;
    bool showing = false;  // uses the analyser's bank for the curve
    bool onScreen = false; // as last seen by followScreen
    ShowingWatcher screen { *this, [this] (bool) { followScreen(); } }; // last: it goes first
};
