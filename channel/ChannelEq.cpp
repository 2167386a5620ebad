/*
 * Builds the equaliser tab for the bound strip. It places the response curve over the analyser
 * display, six band columns with bypass and type boxes, and three faders that follow the selected
 * band. Parameter watches drive separate refreshers for the curve, the columns, the bypass lights,
 * the selection and the analyser, while bind resets per-strip state and sizes the curve. The
 * analyser's meter bank is copied into a local frame only after update has flagged a fresh frame.
 * The analyser source is sent to the console whenever the user picks it.
 */
#include "channel/ChannelEq.h"

#include "channel/ChannelEqTable.h"
#include "controls/curves/EqCurveFeed.h"
#include "controls/look/Palette.h"
#include "controls/meters/MeterBankWords.h"
#include "controls/buttons/tButton.h"
#include "controls/pages/ChannelPageMakers.h"
#include "controls/strips/ChannelInputfield.h"
#include "controls/text/xTextbox.h"
#include "model/console/Caction.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchpeq.h"
#include "model/console/Croot.h"
#include "model/console/StripItemTexts.h"
#include "model/core/Cparam.h"
#include "model/local/Clocal.h"
#include "model/local/LocalPageNodes.h"
#include "model/settings/Cprefs.h"
#include "model/settings/Cstate.h"
#include "model/settings/RtaSourceNames.h"
#include "model/startup/ModelStartup.h"

#include <algorithm>

namespace
{
using namespace ChannelEqLook;

// Meter bank 15 carries the analyser's values, and refreshAnalyser requests it only while the
// analyser row is shown.
constexpr int analyserBank = 15;
constexpr int postTap = 98;     // /-stat/rtasource: the taps after the fader follow the 98 before it
// The analyser always spans 35 dB, and its top is the preference gain raised by 12 dB.
constexpr int rangeDb = 35, gainOffsetDb = 12;
constexpr const char* faderNames[3] = { "g", "f", "q" };
// Band type values this page tests: 0 and 5 are cuts, and only types 1 to 4 get a bypass button.
constexpr int typeLCut = 0, typeHShv = 4, typeHCut = 5;

bool isCut (int type) { return type == typeLCut || type == typeHCut; }
// A null gain counts as not at 0 dB, so a missing parameter never reads as bypassed.
bool isZeroDb (const Cparam* gain) { return gain != nullptr && gain->toFloat() == 0.0f; }
const char* columnId (const char* what, int k)
{
    static const char* const ids[3][6] = { { "g1", "g2", "g3", "g4", "g5", "g6" },
                                           { "f1", "f2", "f3", "f4", "f5", "f6" },
                                           { "q1", "q2", "q3", "q4", "q5", "q6" } };
    // The row is picked by the first letter only: 'g' is gain, 'f' is frequency and anything else
    // is Q. k must lie in 0..5, so ("f", 2) gives "f3".
    return ids[what[0] == 'g' ? 0 : what[0] == 'f' ? 1 : 2][k];
}
} // namespace

std::unique_ptr<ChannelPage> makeChannelEq (const ChannelPageContext& context) { return std::make_unique<ChannelEq> (context); }

ChannelEq::ChannelEq (const ChannelPageContext& context)
    : ChannelPage (context, channelEqRows()), analyser (context.console), curve (context.console, context.local)
{
    setName ("ChannelEq");
    setBackground (Palette::tab);
    addPageHeader();

    // Starts at the lowest int16 value, the same reset bind applies when the strip changes.
    analyserFrame.fill (-32768);
    // The analyser reads straight from this array, so frames must be written into it in place.
    analyser.setDataSource ([this] { return analyserFrame.data(); });
    placeComponent ("analyser", analyser);
    // Stays hidden until refreshAnalyser finds the RTA preference on.
    setRowShown ("analyser", false);
    placeComponent ("curve", curve);
    for (int k = 0; k < columns; ++k)
        curve.setBandColour (k, juce::Colour (bandColours[k]));
    // Curve indices 0 and 1 share the accent stroke, filled at half opacity (alpha 0x80).
    for (int c = 0; c < 2; ++c)
    {
        curve.setStrokeColour (c, juce::Colour (Palette::accent));
        curve.setFillColour (c, juce::Colour (Palette::accent).withAlpha ((juce::uint8) 0x80));
    }

    // The columns the strip's equaliser has show once it is bound.
    for (int k = 0; k < columns; ++k)
    {
        // A band button only writes the Local tree's selection; the eqband watch then moves the
        // faders through refreshSelection.
        onAction (bandIds[k], [this, k] { local().chan->eqband->setValue (k); });
        setRowShown (bandIds[k], false);
        onAction (bypassIds[k], [this, k] { bypassClicked (k); });
        setRowShown (bypassIds[k], false);

        auto& type = typeBoxes[(size_t) k];
        type.setColour (juce::ComboBox::backgroundColourId, juce::Colours::transparentBlack);
        type.setColour (juce::ComboBox::textColourId, juce::Colour (Palette::buttonText));
        type.setColour (juce::ComboBox::arrowColourId, juce::Colour (Palette::buttonText));
        placeComponent (typeIds[k], type);
        setRowShown (typeIds[k], false);
    }
    for (int i = 0; i < 3; ++i)
    {
        auto& fader = faders[(size_t) i];
        fader = std::make_unique<xFader> (1);
        placeComponent (selectedBandIds[i], *fader);
        setRowShown (selectedBandIds[i], false);
    }
    // The analyser's source changes only when the user chooses it: these clicks, a new selection.
    if (auto* rta = get<xButton> ("rta"))
        rta->onClick = [this] { analyserSwitched(); };
    if (auto* pre = get<tButton> ("pre"))
        pre->onClick = [this] { selectRtaSource(); };
    onAction ("reset", [this] { askReset(); });

    // Anything of a band, the equaliser switch or the low cut redraws the curve; the first and
    // last band's types decide whether a crossover takes a column.
    watch ({ "eq", "preamp/hpon", "preamp/hpf" }, [this] { refreshCurve(); });
    // Only bands 1 and 6 decide whether columns 2 and 5 are free (see columnShown), so only their
    // types rebuild the columns.
    watch ({ "eq/1/type", "eq/6/type" }, [this] { rebuildColumns(); });
    watch ({ "eq", "local/chan" }, [this] { refreshBypass(); });
    watch ({ "local/chan/eqband", "eq/1/type", "eq/6/type" }, [this] { refreshSelection(); });
    watch ({ "/-prefs/rta", "/-stat/rtamodeeq" }, [this] { refreshAnalyser(); });

    onMeters ({ ChannelInputfield::meterBank, analyserBank }, [this] {
        getPageHeader()->feedMeters (meterWords());
        // A frame is copied only if update flagged bank 15 since the last call and the analyser is
        // visible. The flag is cleared either way, so frames that arrive while it is hidden are
        // dropped.
        if (analyserFrameNew && analyser.isVisible())
        {
            for (int i = 0; i < CrtaCurve::bandCount; ++i)
                analyserFrame[(size_t) i] = meterWords().signedHalfWord (analyserBank, i);
            analyser.frameArrived();
        }
        analyserFrameNew = false;
    });
    setSize (pageWidth, pageHeight);
}

ChannelEq::~ChannelEq() = default;

xButton& ChannelEq::bandButton (int k) const { return *get<xButton> (bandIds[k]); }
iButton& ChannelEq::bypassButton (int k) const { return *get<iButton> (bypassIds[k]); }
xButton& ChannelEq::resetButton() const { return *get<xButton> ("reset"); }

Cpeqband* ChannelEq::band (int k) const
{
    auto* strip = getTarget().strip();
    // Returns null for a missing strip, a strip without an equaliser, or k outside its band count,
    // such as k 4 on a four-band strip.
    return strip != nullptr && strip->eq != nullptr && k >= 0 && k < strip->eq->bandCount ? strip->eq->bands[k] : nullptr;
}

bool ChannelEq::analyserOn() const { return isSwitchOn (console().prefs->rta->rtaoneq); }

void ChannelEq::bind (int strip)
{
    // Out-of-range strips bind with no node and zero bands, which hides every column.
    auto* node = strip >= 0 && strip < Croot::stripCount ? console().strips[strip] : nullptr;
    const bool newStrip = strip != lastStrip;
    bands = node != nullptr && node->eq != nullptr ? node->eq->bandCount : 0;
    lastStrip = strip;
    // The saved gains of bypassed bands belong to the strip they were saved on; a refresh of
    // the same strip keeps them.
    if (newStrip)
        for (auto* saved : local().chan->cheqgain)
            saved->setFromFloat (0.0f);

    // Strips before the first aux input are input channels, and only they show the low cut rows.
    const bool input = strip < StripIndex::firstAuxin;
    setRowShown ("lowcutText", input);
    setRowShown ("lowcutOn", input);
    setRowShown ("lowcutFreq", input);
    for (const char* id : { "mark1", "mark2", "mark3", "mark4", "gainText", "freqText", "qText" })
        setRowShown (id, bands == 4);
    // Input strips get a fifth curve handle for the low cut, coloured lowCutColour. A four-band
    // input has 5 handles, while a six-band bus has 6.
    curve.setBandCount (input ? 5 : bands);
    curve.setEqBandCount (bands);
    curve.setBandColour (4, juce::Colour (input ? lowCutColour : bandColours[4]));

    ChannelPage::bind (strip);

    // On a strip change the old spectrum and spectrogram are wiped; rebinding the same strip keeps
    // them.
    if (newStrip)
    {
        analyserFrame.fill (-32768);
        analyser.clearBars();
        analyser.clearSpectrogram();
        // A new selection is the user's choice of what the analyser listens to.
        if (analyserOn() && isVisible())
            selectRtaSource();
    }
}

void ChannelEq::update (const ChangeRecord& record)
{
    // This only marks the frame; the copy waits for the onMeters callback, so it happens once per
    // meter delivery.
    if (record.kind == ChangeMeters && record.index == analyserBank)
        analyserFrameNew = true;
    ChannelPage::update (record);
}

bool ChannelEq::columnShown (int k) const
{
    if (k >= bands)
        return false;
    // A crossover on the first or last band of a bus-side equaliser takes its neighbour's column.
    if (bands == 6 && k == 1)
        return band (0) == nullptr || band (0)->type->getValue() <= typeHCut;
    if (bands == 6 && k == 4)
        return band (5) == nullptr || band (5)->type->getValue() <= typeHCut;
    return true;
}

void ChannelEq::rebuildColumns()
{
    for (int k = 0; k < columns; ++k)
    {
        const bool shown = columnShown (k);
        for (const char* what : faderNames)
            setRowShown (columnId (what, k), shown);

        auto& box = typeBoxes[(size_t) k];
        auto* type = shown ? band (k)->type : nullptr;
        bindControl (box, nullptr);
        box.clear (juce::dontSendNotification);
        if (type != nullptr)
            for (int i = 0; i < type->stepCount() && i < (int) std::size (gEqBandTypeItems); ++i)
                box.addItem (gEqBandTypeItems[i], i + 1);
        bindControl (box, type);
        setRowShown (typeIds[k], type != nullptr);

        // Four-band strips relabel columns 0..3 as Low, LoMid, HiMid and High. Columns from 4 keep
        // the six-band names but stay hidden.
        bandButton (k).setButtonText (bands == 4 && k < 4 ? fourBandLabels[k] : sixBandLabels[k]);
        setRowShown (bandIds[k], k < bands);
    }
}

void ChannelEq::refreshCurve()
{
    auto* strip = getTarget().strip();
    if (strip == nullptr || strip->eq == nullptr)
        return;
    feedEqCurve (curve, *strip);
    curve.repaint();
}

bool ChannelEq::bandActs (int k) const
{
    auto* b = band (k);
    if (b == nullptr)
        return false;
    // Bypassed: its gain is at 0 dB and the Local tree keeps the gain it had.
    return isCut (b->type->getValue()) || ! isZeroDb (b->g) || isZeroDb (local().chan->cheqgain[k]);
}

void ChannelEq::refreshBypass()
{
    for (int k = 0; k < columns; ++k)
    {
        auto* b = band (k);
        const int type = b != nullptr ? b->type->getValue() : typeLCut;
        // Bypass shows only for types 1 to 4 on a visible column, because cuts and higher types
        // are never bypassed here.
        setRowShown (bypassIds[k], columnShown (k) && type >= 1 && type <= typeHShv);
        bypassButton (k).setToggleState (bandActs (k), juce::dontSendNotification);
    }
}

void ChannelEq::bypassClicked (int k)
{
    auto* b = band (k);
    if (b == nullptr)
        return;
    auto* saved = local().chan->cheqgain[k];
    // A band at +4.5 dB is bypassed by saving 4.5 and zeroing its gain. The next click writes 4.5
    // back and clears the saved value.
    if (bandActs (k))
    {
        if (isZeroDb (b->g))
            return; // nothing to take away
        saved->setFromFloat (b->g->toFloat());
        b->g->setFromFloat (0.0f);
    }
    else
    {
        b->g->setFromFloat (saved->toFloat());
        saved->setFromFloat (0.0f);
    }
    refreshBypass();
}

void ChannelEq::refreshSelection()
{
    // Clamping keeps Local values in 0..5, and four-band strips cap at 3. A hidden column 1 or 4
    // falls to its neighbour 0 or 5, so eqband 4 with band 6 as a crossover selects 5.
    int chosen = std::clamp (local().chan->eqband->getValue(), 0, columns - 1);
    if (bands == 4)
        chosen = std::min (chosen, 3);
    else if (! columnShown (chosen))
        chosen = chosen == 1 ? 0 : 5;
    shownBand = chosen;

    for (int k = 0; k < columns; ++k)
    {
        const auto colour = juce::Colour (k == shownBand ? selectedText : otherText);
        for (const char* what : faderNames)
            if (auto* box = get<xTextbox> (columnId (what, k)))
            {
                box->setColour (juce::TextEditor::textColourId, colour);
                box->applyColourToAllText (colour, true);
            }
        bandButton (k).setToggleState (k == shownBand, juce::dontSendNotification);
    }
    auto* b = band (shownBand);
    // Without a band, every fader is unbound and its row hidden.
    Cparam* params[3] = { b != nullptr ? b->g : nullptr, b != nullptr ? b->f : nullptr, b != nullptr ? b->q : nullptr };
    for (int i = 0; i < 3; ++i)
    {
        auto& fader = *faders[(size_t) i];
        fader.setColour (juce::Slider::rotarySliderFillColourId, juce::Colour (bandColours[shownBand]));
        fader.setColour (juce::Slider::trackColourId, juce::Colour (bandColours[shownBand]));
        bindControl (fader, params[i]);
        setRowShown (selectedBandIds[i], params[i] != nullptr);
    }
    curve.showSelectedBand (shownBand);
    repaint();
}

void ChannelEq::refreshAnalyser()
{
    const auto& rta = *console().prefs->rta;
    const bool on = analyserOn();
    setRowShown ("analyser", on);
    // However the switch moved (this page, a show load, a copy from the console), the page
    // uses the analyser's bank exactly while it shows it.
    if (on)
        useMeterBank (analyserBank);
    else
        endMeterBank (analyserBank);
    if (! on)
        return;
    // Switching mode clears the spectrogram, so history drawn in the other mode is not kept.
    const bool spectrograph = console().stat->rtamodeeq->getValue() != 0;
    if (spectrograph != analyser.isSpectrographMode())
    {
        analyser.setSpectrographMode (spectrograph);
        analyser.clearSpectrogram();
    }
    // Visibility is scaled by 1/16, so 8 gives an opacity of 0.5.
    analyser.setOpacity ((float) rta.visibility->getValue() * 0.0625f);
    // With a preference gain of -6, the top of the range sits at 6.
    analyser.setRange (rangeDb, rta.autogain->getValue() != 0, (int) rta.gain->toFloat() + gainOffsetDb, false);
}

void ChannelEq::analyserSwitched()
{
    // The link keeps the bank while the analyser window uses it too.
    refreshAnalyser();
    // Choosing the source right after the switch makes the console listen to this strip, or return
    // to the preference source when the analyser went off.
    selectRtaSource();
}

void ChannelEq::selectRtaSource()
{
    auto& stat = *console().stat;
    if (isVisible() && analyserOn())
        stat.rtasource->setValue (console().selidx->getValue() + (stat.rtaeqpre->getValue() == 0 ? postTap : 0));
    else
        stat.rtasource->setValue (rtaWantedSource (console())); // the source its own preferences name
    // Without the action node, the source changes only in the local model.
    auto* send = console().action != nullptr ? console().action->setrtasrc : nullptr;
    if (send == nullptr)
        return;
    send->setValue (stat.rtasource->getValue());
    actions().sendNodeNow (*send);
}

void ChannelEq::askReset()
{
    // The answer acts on the strip and band count the question was asked about.
    auto* strip = getTarget().node;
    // Both values are captured by value, so a strip change before the answer cannot redirect the
    // reset.
    const int bandsAsked = bands;
    if (strip == nullptr || bandsAsked == 0)
        return;
    ask ({ juce::translate ("Reset all bands and "), juce::translate ("lose current settings?"),
           { juce::translate ("Ok"), juce::translate ("Cancel") } },
         [strip, bandsAsked] (int answer) {
             // Answer 0 is the first button, "Ok".
             if (answer == 0)
                 applyEqInitText (*strip, bandsAsked);
         });
}
