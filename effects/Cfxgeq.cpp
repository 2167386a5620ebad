#include "effects/Cfxgeq.h"

#include "controls/buttons/FxUserEdit.h"
#include "controls/images/BuiltinImages.h"
#include "controls/images/EffectEditorNames.h"
#include "controls/look/Palette.h"
#include "controls/meters/MeterBankWords.h"
#include "model/console/Caction.h"
#include "model/console/Croot.h"
#include "model/fx/Cfxunit.h"
#include "model/local/LocalPageNodes.h"
#include "model/settings/Cprefs.h"
#include "model/settings/Cstate.h"
#include "model/settings/RtaSourceNames.h"

namespace
{
using K = ControlKind;
constexpr const char* prePostLabels[] = { "Pre", "Post" };
// The faders by the band each shows (the catalogue's names), the level last.
constexpr const char* faderIds[Cfxgeq::faderCount] = {
    "20", "25", "31.5", "40", "50", "63", "80", "100", "125", "160", "200", "250", "315", "400", "500", "630",
    "800", "1k", "1k25", "1k6", "2k", "2k5", "3k15", "4k", "5k", "6k3", "8k", "10k", "12k5", "16k", "20k", "Lvl",
};
constexpr int faderY = 40, faderWidth = 19, faderHeight = 126;
constexpr int levelFaderX = 700;
constexpr int rangeDb = 44, gainOffsetDb = 12;
constexpr int firstEqSource = 74;
// The titles of the types 23..26: stereo, dual, stereo flat and dual flat.
constexpr int firstGeqType = 23;
constexpr const char* titleIds[4] = { "titleStereo", "titleDual", "titleFlat", "titleDualFlat" };
constexpr int sourceFromPrefs = 0x04;

int faderX (int i) { return i < Cfxgeq::faderCount - 1 ? 35 + 21 * i : levelFaderX; }

std::vector<ControlRow> makeRows()
{
    using namespace EffectEditorNames;
    constexpr juce::uint32 ground = 0xff161718;
    constexpr int dividerWidth = 2, dividerHeight = 160;
    // clang-format off
    std::vector<ControlRow> rows = {
        // kind          id          text         bounds                           parameter             look
        // The face: its outline, a brighter top edge and the ground.
        { K::frame,      nullptr,    nullptr,     { 0, 0, 753, 209 },              {},                   { .colour = Palette::caption } },
        { K::panel,      nullptr,    nullptr,     { 1, 1, 751, 2 },                {},                   { .colour = Palette::caption } },
        { K::panel,      nullptr,    nullptr,     { 1, 3, 751, 205 },              {},                   { .colour = ground } },
        // The title of each type, painted for its own type only; the dual types' sit further right.
        { K::picture,    titleIds[0], nullptr,    { 280, 9, 177, 26 },             {},                   { .picture = geqTitles[0] } },
        { K::picture,    titleIds[1], nullptr,    { 290, 9, 212, 26 },             {},                   { .picture = geqTitles[1] } },
        { K::picture,    titleIds[2], nullptr,    { 280, 9, 186, 29 },             {},                   { .picture = geqTitles[2] } },
        { K::picture,    titleIds[3], nullptr,    { 290, 9, 221, 29 },             {},                   { .picture = geqTitles[3] } },
    };
    // clang-format on
    // Each band fader's slot with a divider at its left; two dividers set the level fader apart.
    for (int i = 0; i < Cfxgeq::faderCount - 1; ++i)
    {
        rows.push_back ({ K::picture, nullptr, nullptr, { faderX (i) - dividerWidth, faderY, dividerWidth, dividerHeight }, {},
                          { .picture = geqDivider } });
        rows.push_back ({ K::picture, nullptr, nullptr, { faderX (i), faderY, faderWidth, faderHeight }, {}, { .picture = geqSlot } });
    }
    // clang-format off
    const ControlRow fixed[] = {
        { K::picture,    nullptr,    nullptr,     { 684, faderY, dividerWidth, dividerHeight }, {},      { .picture = geqDivider } },
        { K::picture,    nullptr,    nullptr,     { 698, faderY, dividerWidth, dividerHeight }, {},      { .picture = geqDivider } },
        { K::picture,    nullptr,    nullptr,     { levelFaderX, faderY, faderWidth, faderHeight }, {},   { .picture = geqSlot } },
        // The bands' frequencies under the faders, the +15 and -15 dB marks at both ends and
        // the level fader's label, over the dividers' lower ends.
        { K::picture,    nullptr,    nullptr,     { 39, 168, 640, 29 },            {},                   { .picture = geqFrequencies } },
        { K::picture,    nullptr,    nullptr,     { 3, 52, 18, 18 },               {},                   { .picture = geqMarkTop } },
        { K::picture,    nullptr,    nullptr,     { 3, 142, 18, 18 },              {},                   { .picture = geqMarkBottom } },
        { K::picture,    nullptr,    nullptr,     { 733, 52, 18, 18 },             {},                   { .picture = geqMarkTop } },
        { K::picture,    nullptr,    nullptr,     { 733, 142, 18, 18 },            {},                   { .picture = geqMarkBottom } },
        { K::picture,    nullptr,    nullptr,     { 704, 166, 10, 41 },            {},                   { .picture = geqLevelLabel } },

        // The curve lies under the faders, shown while the analyser is on the slot.
        { K::component,  "analyser", nullptr,     { 35, faderY, 651, faderHeight } },
        { K::component,  "ab",       nullptr,     { 33, 9, 27, 25 } }, // the dual types' half switch
        { K::textButton, "reset",    "Reset All", { 140, 10, 80, 20 },             {},                   { .colour = Palette::accent } },
        { K::textButton, "rta",      "RTA",       { 540, 10, 50, 20 },             {},                   { .colour = Palette::accent } },
        // The analyser's tap, and its spectrograph view.
        { K::radio,      "tap",      nullptr,     { 600, 10, 90, 20 },             "/-stat/rtageqpost",
          { .colour = Palette::caption, .items = prePostLabels, .spacing = 45 } },
        { K::tickBox,    "spectro",  CrtaCurve::spectrographCaption(), { 700, 10, 50, 20 }, "/-stat/rtamodegeq" },
    };
    // clang-format on
    rows.insert (rows.end(), std::begin (fixed), std::end (fixed));
    for (int i = 0; i < Cfxgeq::faderCount; ++i)
        rows.push_back ({ K::component, faderIds[i], nullptr, { faderX (i), faderY, faderWidth, faderHeight } });
    return rows;
}
} // namespace

std::span<const ControlRow> Cfxgeq::rows()
{
    static const std::vector<ControlRow> table = makeRows();
    return table;
}

Cfxgeq::Cfxgeq (const PageContext& context)
    : CEffectContent (context, rows()),
      analyser (context.console),
      abSwitch (getBuiltinImage (EffectEditorNames::geqAB), getBuiltinImage (EffectEditorNames::geqABOn))
{
    setName ("Cfxgeq");
    frame.fill (-32768);
    analyser.setDataSource ([this] { return frame.data(); });
    // Placed first, the curve lies under the faders.
    placeComponent ("analyser", analyser);
    setRowShown ("analyser", false);
    for (int i = 0; i < faderCount; ++i)
    {
        auto& fader = faders[(size_t) i];
        fader = std::make_unique<FxFader> (4, 0, 160);
        // A double click or an Alt-click returns a band to 0 dB (the middle of its 61 steps).
        fader->getFader().setDoubleClickReturnValue (true, 30.0, juce::ModifierKeys::altModifier);
        placeComponent (faderIds[i], *fader);
    }
    placeComponent ("ab", abSwitch);
    setRowShown ("ab", false);
    for (int k = 0; k < 4; ++k)
        paintWhile (titleIds[k], [this, k] { return getEffectType() == firstGeqType + k; });

    onAction ("reset", [this] { resetBands(); });
    onAction ("rta", [this] { rtaClicked(); });
    // Choosing the tap is the user's choice of what the analyser listens to.
    getPrePost().setClickCallback ([this] (int) {
        if (ownsAnalyser())
            sendAnalyserSource (true);
    });

    watch ({ "/-prefs/rta", "/-stat/rtamodegeq" }, [this] { refreshAnalyser(); });
    takeRecordsOf ({ ParamLocator (context.console.stat->solo) }); // update follows the solo too
    onMeters ({ analyserBank }, [this] {
        if (frameNew && analyser.isVisible())
        {
            for (int i = 0; i < CrtaCurve::bandCount; ++i)
                frame[(size_t) i] = meterWords().signedHalfWord (analyserBank, i);
            analyser.frameArrived();
        }
        frameNew = false;
    });
}

// Writes nothing: the analyser's owner and source are the user's, not the editor's life's.
Cfxgeq::~Cfxgeq() = default;

bool Cfxgeq::isDual() const { return getEffectType() == 24 || getEffectType() == 26; }

bool Cfxgeq::ownsAnalyser() const
{
    const auto* onEq = console().prefs->rta->rtaongeq;
    return getSlot() >= 0 && onEq->getValue() == getSlot();
}

void Cfxgeq::attach (int fxSlot, int page, int fxType)
{
    CEffectContent::attach (fxSlot, page, fxType);
    const bool dual = isDual();
    const int offset = dual ? 32 * page : 0;
    for (int i = 0; i < faderCount; ++i)
        bindControl (*faders[(size_t) i], unit() != nullptr ? unit()->pars[offset + i] : nullptr);
    setRowShown ("ab", dual);
    bindControl (abSwitch, dual ? effectsNode()->fxlayer : nullptr);
    // The analyser listens to the half whose faders show over it, not to the other one.
    const int otherHalf = firstEqSource + 2 * getSlot() + (page == 1 ? 0 : 1);
    if (dual && console().stat->rtasource->getValue() % rtaSourceCount == otherHalf)
        followSource();
    repaint();
}

void Cfxgeq::update (const ChangeRecord& record)
{
    if (record.kind == ChangeMeters && record.index == analyserBank)
        frameNew = true;
    CEffectContent::update (record);
    // A solo (with solo priority) and the tap move the source of the slot's analyser; attaching
    // the editor is no such change.
    const auto& stat = *console().stat;
    if (record.kind == ChangeLocal && (record.pointer == stat.solo || record.pointer == stat.rtageqpost))
        followSource();
}

void Cfxgeq::resetBands()
{
    // Every band of the half on show to 0 dB; a linked unit's other half follows each edit.
    for (auto& fader : faders)
        if (auto* p = fader->getFader().getParam())
        {
            p->setFromFloat (0.0f);
            noteFxUserEdit (*p);
        }
}

int Cfxgeq::analyserSource (bool owner) const
{
    if (! owner)
        return rtaWantedSource (console());
    const auto& rta = *console().prefs->rta;
    int b;
    if (rtaSoloFirst (console()))
        b = rtaMonitorSource;
    else if ((rta.options->getValue() & sourceFromPrefs) != 0)
        b = rtaChosenSource (console(), rta.source->getValue());
    else
        b = firstEqSource + 2 * getSlot() + (isDual() && getEffectPage() == 1 ? 1 : 0);
    return b + (console().stat->rtageqpost->getValue() != 0 ? rtaSourceCount : 0);
}

void Cfxgeq::followSource()
{
    if (ownsAnalyser() && isShowing() && console().stat->rtasource->getValue() != analyserSource (true))
        sendAnalyserSource (true);
}

void Cfxgeq::followScreen()
{
    const bool seen = isShowing();
    if (seen == onScreen)
        return;
    onScreen = seen;
    refreshAnalyser();
    if (! ownsAnalyser())
        return;
    if (seen)
        followSource();
    else if (console().stat->rtasource->getValue() != analyserSource (false))
        sendAnalyserSource (false); // the window closed: what the analyser preferences name
}

void Cfxgeq::sendAnalyserSource (bool owner)
{
    auto& rtasource = *console().stat->rtasource;
    rtasource.setValue (analyserSource (owner));
    auto* send = console().action != nullptr ? console().action->setrtasrc : nullptr;
    if (send == nullptr)
        return;
    send->setValue (rtasource.getValue());
    actions().sendNodeNow (*send);
}

void Cfxgeq::rtaClicked()
{
    if (getSlot() < 0)
        return;
    auto& onEq = *console().prefs->rta->rtaongeq;
    const bool take = onEq.getValue() != getSlot();
    onEq.setValue (take ? getSlot() : -1);
    sendAnalyserSource (take);
    refreshAnalyser();
}

void Cfxgeq::refreshAnalyser()
{
    const auto& rta = *console().prefs->rta;
    const bool on = ownsAnalyser();
    getRtaButton().setToggleState (on, juce::dontSendNotification);
    setRowShown ("analyser", on);
    // The bank is used while the curve can be seen: not for a closed window.
    const bool shows = on && onScreen;
    if (shows && ! showing)
    {
        // The analyser starts afresh on this slot: no bars of an older frame.
        frame.fill (-32768);
        analyser.clearBars();
        analyser.clearSpectrogram();
        useMeterBank (analyserBank);
    }
    // The link keeps the bank while another display (the analyser window, the equaliser page)
    // still uses it.
    if (! shows && showing)
        endMeterBank (analyserBank);
    showing = shows;
    if (! on)
        return;
    const bool spectrograph = console().stat->rtamodegeq->getValue() != 0;
    if (spectrograph != analyser.isSpectrographMode())
    {
        analyser.setSpectrographMode (spectrograph);
        analyser.clearSpectrogram();
    }
    analyser.setOpacity ((float) rta.visibility->getValue() * 0.0625f);
    analyser.setRange (rangeDb, rta.autogain->getValue() != 0, (int) rta.gain->toFloat() + gainOffsetDb, false);
}
