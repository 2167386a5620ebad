#include "meters/RtaModule.h"

#include "controls/binding/ParamIndexRange.h"
#include "controls/look/Palette.h"
#include "controls/meters/FaderScale.h"
#include "controls/meters/MeterBankWords.h"
#include "controls/buttons/MaskBitButton.h"
#include "controls/buttons/rButton.h"
#include "controls/sliders/xFader.h"
#include "controls/text/xTextbox.h"
#include "model/console/Caction.h"
#include "model/console/Croot.h"
#include "model/core/Cparam.h"
#include "model/local/Clocalprefs.h"
#include "model/settings/Cprefs.h"
#include "model/settings/Cstate.h"
#include "model/settings/RtaSourceNames.h"

#include <cmath>

namespace
{
constexpr juce::uint32 pageColour = Palette::panel, outline = Palette::windowFrame, textColour = Palette::caption;
constexpr float displayOpacity = 0.7f;
constexpr int silentBand = -32768; // -128 dB

const char* const decayLabels[] = { "16s", "8s", "4s", "2s", "1s", "0.5s" };
const char* const holdLabels[] = { "8s", "7s", "6s", "5s", "4s", "3s", "2s", "1s" };
const char* const gainLabels30[] = { "60", "50", "40", "30", "20", "10" };
const char* const gainLabels60[] = { "30", "25", "20", "15", "10", "5" };
const char* const visibilityLabels[] = { "80%", "70%", "60%", "50%", "40%", "30%" };

// The frequency axis' labels: where each stands and what it says.
constexpr float labelFrequencies[] = { 20, 40, 60, 80, 100, 200, 400, 600, 800, 1000, 2000, 3000, 4000, 5000, 6000, 8000, 10000, 18000 };
const char* const labelTexts[] = { "20", "40", "60", "80", "100", "200", "400", "600", "800", "1k", "2k", "3k", "4k", "5k", "6k", "8k", "10k", "Hz  " };

bool on (const Cparam* p) { return p != nullptr && p->getValue() != 0; }

struct Place
{
    const char* id;
    bool right;   // x counts from the right edge (w - x)
    int x;
    bool bottom;  // y counts from the bottom edge (h - y)
    int y, width, height;
};

// clang-format off
const Place places[] = {
    { "sourceBox",      true, 110, false, 20, 100, 22 },
    { "decayText",      true, 110, false, 64, 52, 17 },  { "holdText",       true, 55, false, 64, 52, 17 },
    { "decay",          true, 110, false, 80, 32, 114 }, { "hold",           true, 55, false, 80, 32, 114 },
    { "decayScale",     true, 110, false, 84, 52, 106 }, { "holdScale",      true, 55, false, 84, 52, 106 },
    { "gainText",       true, 110, false, 204, 52, 17 }, { "gain30Text",     true, 110, false, 204, 52, 17 },
    { "visibilityText", true, 55, false, 204, 52, 17 },
    { "gain",           true, 110, false, 220, 32, 114 }, { "gain30",        true, 110, false, 220, 32, 114 },
    { "visibility",     true, 55, false, 220, 32, 114 },
    { "gainScale",      true, 110, false, 224, 52, 106 }, { "visibilityScale", true, 55, false, 224, 52, 106 },
    { "option0",        false, 85, true, 50, 100, 20 },   { "option1",       false, 170, true, 50, 100, 20 },
    { "option3",        false, 85, true, 28, 100, 20 },   { "option4",       false, 170, true, 28, 100, 20 },
    { "option2",        false, 280, true, 28, 120, 20 },  { "option5",       true, 111, false, 44, 100, 22 },
    { "range",          true, 274, true, 47, 50, 47 },    { "pos",           true, 220, true, 47, 50, 47 },
    { "det",            true, 170, true, 47, 50, 47 },
    { "autoGain",       true, 111, false, 340, 100, 22 },
    { "spectrograph",   true, 110, false, 364, 100, 22 },
};
// clang-format on
} // namespace

juce::Rectangle<int> RtaModule::placeOf (std::string_view id, int w, int h, bool compact)
{
    if (id == "compact")
    {
        const int s = w < 440 ? 18 : 36;
        return { 6, 6, s, s };
    }
    if (id == "display")
        return compact ? juce::Rectangle<int> { 6, 6, juce::jmax (0, w - 12), juce::jmax (0, h - 26) }
                       : juce::Rectangle<int> { 6, 6, juce::jmax (0, w - 130), juce::jmax (0, h - 78) };
    if (compact)
        return {};
    for (const auto& p : places)
        if (id == p.id)
            return { p.right ? w - p.x : p.x, p.bottom ? h - p.y : p.y, p.width, p.height };
    return {};
}

std::unique_ptr<Page> RtaModule::make (const PageContext& context) { return std::make_unique<RtaModule> (context); }

RtaModule::RtaModule (const PageContext& context) : TablePage (context, rtaModuleRows()), curve (context.console)
{
    setName ("RtaModule");
    setOpaque (true);

    frame.fill ((int16_t) silentBand);
    curve.setDataSource ([this] { return frame.data(); });
    curve.setOpacity (displayOpacity);
    placeComponent ("display", curve);
    curve.toBack(); // under the compact switch at its corner

    for (int i = 0; i < rtaSourceChoiceCount; ++i)
        sourceBox.addItem (RtaSourceNames[i], i + 1);
    sourceBox.onChange = [this] { sourceChosen(); };
    placeComponent ("sourceBox", sourceBox);

    if (auto* scale = get<FaderScale> ("decayScale"))
        scale->setLabels ((int) std::size (decayLabels), decayLabels);
    if (auto* scale = get<FaderScale> ("holdScale"))
        scale->setLabels ((int) std::size (holdLabels), holdLabels);
    if (auto* scale = get<FaderScale> ("visibilityScale"))
        scale->setLabels ((int) std::size (visibilityLabels), visibilityLabels);
    for (const char* box : { "decayText", "holdText", "gainText", "gain30Text", "visibilityText" })
        if (auto* text = get<xTextbox> (box))
        {
            text->setColour (juce::TextEditor::outlineColourId, juce::Colour (pageColour));
            text->setColour (juce::TextEditor::backgroundColourId, juce::Colours::transparentBlack);
        }

    // What the user edits is what goes to the console; the console's own reports and the
    // refreshes of the page send nothing back.
    auto& rta = *context.console.prefs->rta;
    if (auto* pos = get<rButton> ("pos"))
        pos->setClickCallback ([this, &rta] (int) {
            // The user's tap from now on; the source shown stays the one the console has.
            if (shown)
                shown->post = rta.pos->getValue() != 0;
            sendSource();
            sendNow (rta.pos);
        });
    if (auto* det = get<rButton> ("det"))
        det->setClickCallback ([this, &rta] (int) { sendNow (rta.det); });
    for (int i = 0; i < 6; ++i)
        if (auto* option = get<MaskBitButton> ("option" + std::to_string (i)))
            option->onClick = [this, &rta] { sendNow (rta.options); };
    if (auto* decay = get<xFader> ("decay"))
        decay->onValueChange = [this, &rta] { sendNow (rta.decay); };
    for (const char* gain : { "gain", "gain30" })
        if (auto* slider = get<xFader> (gain))
            slider->onValueChange = [this, slider] { gainMoved (*slider); };

    auto& stat = *context.console.stat;
    watch ({ rta.mode }, [this] { modeChanged(); });
    watch ({ rta.gain, rta.autogain }, [this] { applyRange(); });
    watch ({ rta.range }, [this] { rangeChanged(); });
    watch ({ rta.source }, [this] {
        // A choice of the preferences (the user's, or one from elsewhere) is shown from now on.
        shown.reset();
        sourceBox.setSelectedId (getContext().console.prefs->rta->source->getValue() + 1, juce::dontSendNotification);
    });
    watch ({ rta.pos }, [this] {
        if (shown)
            shown->post = getContext().console.prefs->rta->pos->getValue() != 0;
    });
    watch ({ stat.rtasource }, [this] {
        curve.clearSpectrogram();
        curve.repaint();
        followConsolesSource();
    });
    watch ({ stat.solo }, [this] { soloChanged(); });
    watch ({ context.console.selidx }, [this] { selectionChanged(); });
    watch ({ context.console.guiprefs->rtacompact }, [this] { compactChanged(); });

    onMeters ({ analyserBank }, [this] {
        for (int i = 0; i < CrtaCurve::bandCount; ++i)
            frame[(size_t) i] = meterWords().signedHalfWord (analyserBank, i);
        curve.frameArrived();
    });

    setSize (defaultWidth, defaultHeight);
    // The display's mode and range as the preferences have them; nothing of them is sent.
    curve.setSpectrographMode (rta.mode->getValue() != 0);
    rangeChanged();
    sourceBox.setSelectedId (rta.source->getValue() + 1, juce::dontSendNotification);
}

RtaModule::~RtaModule() = default;

bool RtaModule::isCompact() const { return on (getContext().console.guiprefs->rtacompact); }

void RtaModule::windowOpened()
{
    open = true;
    frame.fill ((int16_t) silentBand);
    curve.clearBars();
    curve.setSpectrographMode (getContext().console.prefs->rta->mode->getValue() != 0);
    curve.setOpacity (displayOpacity);
    applyRange();
    curve.clearSpectrogram();
    standsOn = getContext().console.stat->rtasource->getValue();
    if (! isCompact())
        showConsolesSource();
    useMeterBank (analyserBank);
}

void RtaModule::windowClosed()
{
    open = false;
    stopTimer();
    shown.reset();
    endMeterBank (analyserBank);
}

void RtaModule::showConsolesSource()
{
    // What the console analyses now, as the page's choices name it; the preferences keep
    // theirs until the user chooses (a box pick writes the source, a tap click the tap).
    const auto& console = getContext().console;
    const auto& rta = *console.prefs->rta;
    const int v = console.stat->rtasource->getValue();
    const int s = v % rtaSourceCount;
    const int own = rta.source->getValue();
    int choice = s + 2;
    if (s > rtaMonitorSource)
        choice = -1; // talkback or an equaliser: no item of the box
    else if (s == rtaMonitorSource)
        choice = 1;
    else if ((own == 0 && console.selidx->getValue() == s) || own == s + 2)
        choice = own;
    shown = Shown { choice, v >= rtaSourceCount };
    standsOn = v;
    sourceBox.setSelectedId (choice + 1, juce::dontSendNotification);
    if (auto* pos = get<rButton> ("pos"))
        pos->select (shown->post ? 1 : 0);
}

void RtaModule::followConsolesSource()
{
    // A source other than the one the page stands on is the console's own move (what the
    // page wants now may differ: a solo released, a selection, before the page reacts).
    // Only the full layout shows the source; the compact one acts on the preferences' choice.
    // Right after the page's own command the console may still report its old source: that
    // is looked at again once the console has had time to answer (the timer).
    if (! open || isCompact() || isTimerRunning())
        return;
    if (getContext().console.stat->rtasource->getValue() != standsOn)
        showConsolesSource();
}

void RtaModule::timerCallback()
{
    stopTimer();
    followConsolesSource();
}

int RtaModule::wantedSource() const
{
    const auto& console = getContext().console;
    return shown ? rtaWantedSource (console, shown->choice, shown->post) : rtaWantedSource (console);
}

int RtaModule::chosenSource() const
{
    return shown ? shown->choice : getContext().console.prefs->rta->source->getValue();
}

void RtaModule::applyRange()
{
    const auto& rta = *getContext().console.prefs->rta;
    const bool wide = on (rta.range);
    curve.setRange (wide ? 60 : 30, on (rta.autogain), (int) (wide ? rta.gain30 : rta.gain)->toFloat(), true);
}

void RtaModule::rangeChanged()
{
    // The gain slider and box of the range on; the scale's labels with them.
    const bool wide = on (getContext().console.prefs->rta->range);
    if (auto* scale = get<FaderScale> ("gainScale"))
        scale->setLabels (6, wide ? gainLabels60 : gainLabels30);
    resized();
    repaint();
}

void RtaModule::modeChanged()
{
    curve.setSpectrographMode (getContext().console.prefs->rta->mode->getValue() != 0);
    curve.clearSpectrogram();
    curve.repaint();
}

void RtaModule::gainMoved (juce::Slider& slider)
{
    // Both ranges' gains take the step the user chose, so a range switch keeps the position.
    auto& rta = *getContext().console.prefs->rta;
    const int index = (int) slider.getValue();
    rta.gain->setValue (ParamIndexRange::valueAt (*rta.gain, index));
    rta.gain30->setValue (ParamIndexRange::valueAt (*rta.gain30, index));
    applyRange();
}

void RtaModule::sourceChosen()
{
    auto& rta = *getContext().console.prefs->rta;
    const int id = sourceBox.getSelectedId();
    if (id <= 0)
        return;
    shown.reset(); // the user's choice from now on
    rta.source->setValue (id - 1);
    sendSource();
    sendNow (rta.source);
}

void RtaModule::sendSource()
{
    auto& console = getContext().console;
    auto& stat = *console.stat;
    const int target = wantedSource();
    standsOn = target;
    if (stat.rtasource->getValue() == target)
        return;
    stat.rtasource->setValue (target);
    if (auto* command = console.action != nullptr ? console.action->setrtasrc : nullptr)
    {
        command->setValue (stat.rtasource->getValue());
        actions().sendNodeNow (*command);
        if (open)
            startTimer (consoleEchoMs);
    }
}

void RtaModule::soloChanged()
{
    const auto& console = getContext().console;
    const int source = console.stat->rtasource->getValue();
    if (rtaSoloFirst (console))
    {
        if (source == rtaMonitorSource)
            return;
        // Released, the solo gives the analyser back only when it had the page's own source.
        soloRestore = chosenSource() - 2 == source % rtaSourceCount;
        sendSource();
    }
    else if (soloRestore)
    {
        soloRestore = false;
        sendSource();
    }
}

void RtaModule::selectionChanged()
{
    if (chosenSource() == 0 && ! rtaSoloFirst (getContext().console))
        sendSource();
}

void RtaModule::compactChanged()
{
    actions().toggleRtaCompact();
    resized();
    repaint();
}

void RtaModule::sendNow (Cparam* param)
{
    if (param != nullptr)
        actions().sendNodeNow (*param);
}

void RtaModule::resized()
{
    // The rows follow the window's size; the compact layout is the table's.
    const int w = getWidth(), h = getHeight();
    const bool compact = isCompact();
    setCompactLayout (compact);
    for (const auto& row : getRows())
        if (row.id != nullptr)
            setRowBounds (row.id, placeOf (row.id, w, h, compact));
    // The gain slider and its box of the range switched on.
    const bool wide = on (getContext().console.prefs->rta->range);
    for (const char* id : { "gain", "gainText" })
        setRowShown (id, ! wide);
    for (const char* id : { "gain30", "gain30Text" })
        setRowShown (id, wide);
    // The band edges follow the display's width.
    applyRange();
}

void RtaModule::paint (juce::Graphics& g)
{
    const int w = getWidth(), h = getHeight();
    const bool compact = isCompact();
    g.fillAll (juce::Colour (pageColour));
    g.setColour (juce::Colour (outline));
    g.drawRect (getLocalBounds(), 2);
    g.setColour (juce::Colours::black);
    g.fillRect (curve.getBounds().expanded (2));
    paintFrequencies (g, compact);
    if (compact)
        return;

    g.setColour (juce::Colour (textColour));
    g.setFont (juce::Font ("Arial", 14.0f, juce::Font::bold));
    g.drawText ("RTA Source", w - 110, 2, 100, 20, juce::Justification::centredLeft);
    g.drawText ("Channel EQ:", 6, h - 50, 80, 20, juce::Justification::centredLeft);
    g.drawText ("Graphic EQ:", 6, h - 28, 80, 20, juce::Justification::centredLeft);
    g.drawText ("Range:", w - 324, h - 48, 50, 20, juce::Justification::centred);
    g.setFont (juce::Font ("Arial", 12.0f, juce::Font::plain));
    g.drawText ("Decay", w - 120, 186, 50, 18, juce::Justification::centred);
    g.drawText ("Peak Hold", w - 65, 186, 50, 18, juce::Justification::centred);
    g.drawText ("RTA Gain", w - 120, 326, 50, 18, juce::Justification::centred);
    g.drawText ("EQ Overlay", w - 65, 326, 55, 18, juce::Justification::centred);
}

void RtaModule::paintFrequencies (juce::Graphics& g, bool compact)
{
    const int w = getWidth(), h = getHeight();
    const float d = (float) (compact ? w - 12 : w - 130);
    const int y = compact ? h - 20 : h - 72;
    const bool sparse = compact && w - 12 < 440;
    g.setColour (juce::Colour (textColour));
    g.setFont (juce::Font ("Arial", 12.0f, juce::Font::plain));
    for (int i = 0; i < (int) std::size (labelFrequencies); ++i)
    {
        if (sparse && i % 2 != 0 && i != 17)
            continue;
        const int x = i == 0 ? -4 : (int) ((std::log (labelFrequencies[i]) - 2.9957323f) * 0.14476483f * d) - 9;
        g.drawText (labelTexts[i], x, y, 30, 18, juce::Justification::centred);
    }
}
