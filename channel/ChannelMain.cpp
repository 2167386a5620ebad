/*
 * Shows how the bound strip reaches the main buses: the stereo and mono switches, pan, mono level,
 * DCA and mute group switches, and, for the first eight inputs, the automix group and
 * gain-reduction meter. bind hides the page when there is no node; otherwise arrange picks the
 * rows for the strip's kind and updatePanDisplay recomputes the left, centre and right gains.
 * Those gains are kept in the shared gains member. updatePanDisplay scales them by the fader for
 * the three level displays, and feedMeters scales the strip's metered output by them on each meter
 * delivery.
 */
#include "channel/ChannelMain.h"

#include "channel/ChannelPageLook.h"
#include "controls/buttons/MaskBitButton.h"
#include "controls/meters/MeterBankWords.h"
#include "controls/meters/gMeter.h"
#include "controls/pages/ChannelPageMakers.h"
#include "controls/popups/GroupSelect.h"
#include "controls/sliders/xFader.h"
#include "controls/strips/ChannelInputfield.h"
#include "controls/strips/GroupSwitchColours.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchautomix.h"
#include "model/console/Cchconfig.h"
#include "model/console/Cchmix.h"
#include "model/console/Cdca.h"
#include "model/console/Croot.h"
#include "model/core/Cparam.h"
#include "model/fx/Cfxunit.h"

#include <cmath>
#include <string>

namespace
{
// Automix gain reduction comes from bank 16, one half word per strip from word 88, for strips 0 to
// 7.
constexpr int automixBank = 16, automixFirstWord = 88, automixStrips = 8;
// The level displays are stepped sliders running from 0 to 161.
constexpr int displaySteps = 161;
constexpr int dcaGroups = 8;

bool on (const Cparam* p) { return p != nullptr && p->getValue() != 0; }

/** The level of a gain on the display scale, -127 dB for a gain of nothing. */
int displayIndex (float gain)
{
    // Gains at or below 5e-7 show -127 dB; otherwise the value is 20·log10, so 0.5 gives about -6
    // dB.
    return levelToDisplayIndex (gain <= 5.0e-7f ? -127.0f : 20.0f * std::log10 (gain));
}

// The rows of the main output panel, and the strips they belong to.
const char* const stereoRows[] = { "st", "mono", "mlevel", "mlevelText", "stereoCaption", "panCaption", "monoCaption" };
const char* const displayRows[] = { "mode", "modeCaption", "leftCaption", "centreCaption", "rightCaption", "leftLevel", "centreLevel", "rightLevel" };
const char* const levelDisplayIds[] = { "leftLevel", "centreLevel", "rightLevel" };
// The console has automix groups for the first eight input channels only.
const char* const automixRows[] = { "automixX", "automixY", "weight", "weightText", "weightScale", "automixGr", "automixCaption", "weightCaption", "grCaption" };
} // namespace

ChannelMain::ChannelMain (const ChannelPageContext& context) : ChannelPage (context, channelMainRows())
{
    setBackground (ChannelPageLook::background);
    paintWhile ("levelsFace", [this] {
        const int s = boundStrip();
        // The levels face is painted only for strips before the matrices whose main sends are
        // shown.
        return s >= 0 && s < StripIndex::firstMatrix && ! noMain;
    });
    auto& header = addPageHeader();
    ChannelPageLook::styleBoxes (*this);

    for (int i = 0; i < 3; ++i)
    {
        auto& display = displays[(size_t) i];
        display = std::make_unique<mFader> (4);
        display->setName ("lcr");
        display->getMainSlider().setRange (0.0, (double) displaySteps, 1.0);
        // The displays are disabled because they only show levels.
        display->setEnabled (false);
        placeComponent (levelDisplayIds[i], *display);
        setRowShown (levelDisplayIds[i], false);
    }
    for (const char* id : { "automixX", "automixY" })
        GroupSwitchColours::colourAutomixSwitch (*get<GroupKey> (id));
    for (int kind = 0; kind < 2; ++kind)
        onAction (kind == 0 ? "dcaEdit" : "muteEdit", [this, kind]
        {
            // kind 0 edits DCA groups and kind 1 edits mute groups, with the popup anchored to the
            // matching edit button.
            launchPopup (std::make_unique<GroupSelect> (console(), kind), editButton (kind));
        });
    if (auto* pan = get<xFader> ("pan"))
        ChannelPageLook::makePanBar (*pan, ChannelPageLook::frame);
    if (auto* mode = find ("mode"))
        mode->setEnabled (false); // shown here, set on the console's setup
    for (int k = 1; k <= 6; ++k)
        if (auto* mute = get<MaskBitButton> ("mute" + std::to_string (k)))
            GroupSwitchColours::colourMuteSwitch (*mute);

    // Any of these changes the main-send gains, so the displays are recomputed.
    watch ({ "mix/st", "mix/mono", "mix/pan", "mix/mlevel", "mix/fader", "/config/mono/mode" }, [this] { updatePanDisplay(); });
    std::vector<ParamLocator> dcaColours;
    for (int d = 1; d <= dcaGroups; ++d)
        dcaColours.emplace_back ("/dca/" + std::to_string (d) + "/config/color");
    watch (std::move (dcaColours), [this] { refreshDcaColours(); });
    onMeters ({ ChannelInputfield::meterBank, automixBank }, [this, &header]
    {
        header.feedMeters (meterWords());
        feedMeters();
    });
}

ChannelMain::~ChannelMain() = default;

bool ChannelMain::effectSideIsInsert() const
{
    const int s = boundStrip();
    if (s < StripIndex::firstFxReturn || s >= StripIndex::firstBus)
        return false;
    // Effect returns come in pairs per unit, so firstFxReturn+3 reads unit 1. An even strip number
    // reads the unit's left source.
    const auto* unit = console().fxUnits[(s - StripIndex::firstFxReturn) / 2];
    const auto* source = unit != nullptr ? ((s & 1) == 0 ? unit->sourceL : unit->sourceR) : nullptr;
    // A source value of 0 counts as insert; a missing unit or source does not.
    return source != nullptr && source->getValue() == 0;
}

void ChannelMain::bind (int strip)
{
    // The link of the strip's pair lowers its sends by 3 dB: it is watched for the bound strip.
    ChannelPage::bind (strip);
    const bool shown = getTarget().node != nullptr;
    // With no node the page hides and keeps its old arrangement until a strip with a node is
    // bound.
    setVisible (shown);
    if (! shown)
        return;
    // arrange runs first so that noMain is current before the displays are refilled.
    arrange();
    if (auto* meter = get<gMeter> ("automixGr"))
        meter->reset();
    for (auto& display : displays)
        display->resetLevels();
    updatePanDisplay();
    repaint();
}

void ChannelMain::arrange()
{
    const int s = boundStrip();
    // Matrix strips lie from firstMatrix up to mainSt; they get no pan and no main panel.
    const bool matrix = s >= StripIndex::firstMatrix && s < StripIndex::mainSt;
    noMain = effectSideIsInsert();
    // Level displays belong to strips before the matrices and to mainM, never to an effect return
    // used as an insert.
    const bool levels = ! noMain && (s < StripIndex::firstMatrix || s == StripIndex::mainM);
    for (const char* id : stereoRows)
        setRowShown (id, ! noMain);
    for (const char* id : { "pan", "panText" })
        setRowShown (id, ! noMain && ! matrix);
    for (const char* id : displayRows)
        setRowShown (id, levels);
    setRowShown ("balanceCaption", s == StripIndex::mainSt);
    setRowShown ("mainTitle", ! matrix);
    setRowShown ("mainPanel", ! matrix);
    // Automix rows show only for strips 0 to 7.
    const bool automixed = s >= 0 && s < automixStrips;
    for (const char* id : automixRows)
        setRowShown (id, automixed);
}

void ChannelMain::updatePanDisplay()
{
    const int s = boundStrip();
    auto* strip = s >= 0 ? console().strips[s] : nullptr;
    // Matrices and mainSt get zero gains, so their display bars stay empty.
    if (strip == nullptr || strip->mix == nullptr || (s >= StripIndex::firstMatrix && s != StripIndex::mainM))
    {
        gains = {};
        return;
    }
    const auto* mix = strip->mix;
    MainSendSettings settings;
    settings.toStereo = on (mix->st);
    settings.toMono = on (mix->mono);
    settings.linked = on (strip->link);
    settings.lcr = on (locateParam ("/config/mono/mode"));
    settings.pan = mix->pan != nullptr ? mix->pan->toFloat() : 0.0f;
    if (mix->mlevel != nullptr)
    {
        settings.monoLevelDb = mix->mlevel->toFloat();
        settings.monoLevelIndex = mix->mlevel->getValue();
    }
    gains = computeMainSendGains (settings);
    // A missing fader is taken as -144 dB.
    const float fader = mainSendGain (mix->fader != nullptr ? mix->fader->toFloat() : -144.0f);
    const float shown[] = { gains.left, gains.centre, gains.right };
    for (int i = 0; i < 3; ++i)
        displays[(size_t) i]->getMainSlider().setValue ((double) displayIndex (fader * shown[i]), juce::dontSendNotification);
}

void ChannelMain::refreshDcaColours()
{
    for (int k = 0; k < dcaGroups; ++k)
    {
        auto* button = get<MaskBitButton> ("dca" + std::to_string (k + 1));
        const auto* dca = console().dcas[k];
        if (button != nullptr && dca != nullptr && dca->config != nullptr)
            GroupSwitchColours::colourDcaSwitch (*button, dca->config->color->getValue());
    }
}

void ChannelMain::feedMeters()
{
    // The displays' bars show the strip's output as it reaches each main bus.
    const float output = meterWords().level (ChannelInputfield::meterBank, ChannelInputfield::outputValue);
    const float shown[] = { gains.left, gains.centre, gains.right };
    for (int i = 0; i < 3; ++i)
        displays[(size_t) i]->setLevel (output * shown[i], 0);

    auto* meter = get<gMeter> ("automixGr");
    const int s = boundStrip();
    if (meter == nullptr || s < 0 || s >= automixStrips)
        return;
    auto* group = locateParam ("automix/group");
    const int g = group != nullptr ? group->getValue() : 0;
    // Group 1 reads X's enable and group 2 reads Y's; any other value leaves the meter reset.
    auto* enable = g == 1 ? locateParam ("/config/amixenable/X") : g == 2 ? locateParam ("/config/amixenable/Y") : nullptr;
    if (on (enable))
        meter->setGainReduction (meterWords().halfWord (automixBank, automixFirstWord + s));
    else
        meter->reset();
}

std::unique_ptr<ChannelPage> makeChannelMain (const ChannelPageContext& context)
{
    return std::make_unique<ChannelMain> (context);
}
