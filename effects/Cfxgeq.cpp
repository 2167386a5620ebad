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
constexpr const char* prePostLabels[2] = { "Pre", "Post" };
constexpr int faderY = 40, faderWidth = 19, faderHeight = 126;
constexpr int levelFaderX = 700;
constexpr int rangeDb = 44, gainOffsetDb = 12;
constexpr int firstEqSource = 74;
constexpr int sourceFromPrefs = 0x04;

int faderX (int i) { return i < Cfxgeq::faderCount - 1 ? 35 + 21 * i : levelFaderX; }
} // namespace

Cfxgeq::Cfxgeq (const PageContext& context)
    : CEffectContent (context),
      analyser (context.console),
      abSwitch (getBuiltinImage (EffectEditorNames::geqAB), getBuiltinImage (EffectEditorNames::geqABOn)),
      prePost ({ .labels = prePostLabels, .count = 2, .spacing = 45, .textColour = Palette::caption })
{
    setName ("Cfxgeq");
    frame.fill (-32768);
    analyser.setDataSource ([this] { return frame.data(); });
    // The curve lies under the faders.
    addChildComponent (analyser);
    analyser.setBounds (35, faderY, 651, faderHeight);
    for (int i = 0; i < faderCount; ++i)
    {
        auto& fader = faders[(size_t) i];
        fader = std::make_unique<FxFader> (4, 0, 160);
        fader->setBounds (faderX (i), faderY, faderWidth, faderHeight);
        // A double click or an Alt-click returns a band to 0 dB (the middle of its 61 steps).
        fader->getFader().setDoubleClickReturnValue (true, 30.0, juce::ModifierKeys::altModifier);
        addAndMakeVisible (*fader);
    }
    abSwitch.setBounds (33, 9, abSwitch.frameSize().x, abSwitch.frameSize().y);
    addChildComponent (abSwitch);

    resetAll.setBounds (140, 10, 80, 20);
    resetAll.onClick = [this] { resetBands(); };
    addAndMakeVisible (resetAll);
    rtaSwitch.setBounds (540, 10, 50, 20);
    rtaSwitch.onClick = [this] { rtaClicked(); };
    addAndMakeVisible (rtaSwitch);

    prePost.setBounds (600, 10, 90, 20);
    bindControl (prePost, context.console.stat->rtageqpost);
    // Choosing the tap is the user's choice of what the analyser listens to.
    prePost.setClickCallback ([this] (int) {
        if (ownsAnalyser())
            sendAnalyserSource (true);
    });
    spectrographSwitch.setBounds (700, 10, 50, 20);
    bindControl (spectrographSwitch, context.console.stat->rtamodegeq);

    watch ({ "/-prefs/rta", "/-stat/rtamodegeq" }, [this] { refreshAnalyser(); });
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
    abSwitch.setVisible (dual);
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
    if (ownsAnalyser() && console().stat->rtasource->getValue() != analyserSource (true))
        sendAnalyserSource (true);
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
    rtaSwitch.setToggleState (on, juce::dontSendNotification);
    analyser.setVisible (on);
    if (on && ! showing)
    {
        // The analyser starts afresh on this slot: no bars of an older frame.
        frame.fill (-32768);
        analyser.clearBars();
        analyser.clearSpectrogram();
        useMeterBank (analyserBank);
    }
    // The link keeps the bank while another display (the analyser window, the equaliser page)
    // still uses it.
    if (! on && showing)
        endMeterBank (analyserBank);
    showing = on;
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

void Cfxgeq::paint (juce::Graphics& g)
{
    using namespace EffectEditorNames;
    g.setColour (juce::Colour (Palette::caption));
    g.drawRect (0, 0, 753, 209, 1);
    g.fillRect (1, 1, 751, 2);
    g.setColour (juce::Colour (0xff161718));
    g.fillRect (1, 3, 751, 205);

    const int type = getEffectType();
    if (type >= 23 && type <= 26)
        g.drawImageAt (getBuiltinImage (geqTitles[type - 23]), isDual() ? 290 : 280, 9);
    const auto slot = getBuiltinImage (geqSlot);
    const auto divider = getBuiltinImage (geqDivider);
    for (int i = 0; i < faderCount - 1; ++i)
    {
        g.drawImageAt (divider, faderX (i) - 2, faderY);
        g.drawImageAt (slot, faderX (i), faderY);
    }
    g.drawImageAt (divider, 684, faderY);
    g.drawImageAt (divider, 698, faderY);
    g.drawImageAt (slot, levelFaderX, faderY);
    g.drawImageAt (getBuiltinImage (geqFrequencies), 39, 168);
    const auto top = getBuiltinImage (geqMarkTop), bottom = getBuiltinImage (geqMarkBottom);
    for (int x : { 3, 733 })
    {
        g.drawImageAt (top, x, 52);
        g.drawImageAt (bottom, x, 142);
    }
    g.drawImageAt (getBuiltinImage (geqLevelLabel), 704, 166);
}
