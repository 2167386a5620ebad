// The mixer strip (see MixerStrip.h).
#include "surface/MixerStrip.h"

#include "controls/curves/Cdyngraph.h"
#include "controls/curves/CeqCurve.h"
#include "controls/curves/EqCurveFeed.h"
#include "controls/images/BuiltinImages.h"
#include "controls/images/ImageNames.h"
#include "controls/look/Palette.h"
#include "controls/look/UiFont.h"
#include "controls/pages/RowPlacement.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchconfig.h"
#include "model/console/Cchdynamics.h"
#include "model/console/Cchinsert.h"
#include "model/console/Cchmix.h"
#include "model/console/Cchpeq.h"
#include "model/console/Cchpreamp.h"
#include "model/console/Cheadamp.h"
#include "model/console/Croot.h"
#include "model/core/ChangeRecord.h"
#include "model/core/NodeKind.h"
#include "model/routing/HeadampLookup.h"
#include "model/settings/Cconfig.h"
#include "controls/pages/PageActions.h"
#include "controls/strips/DeskStrips.h"
#include "surface/MixerStripLayout.h"
#include "surface/StripSwitches.h"
#include "controls/strips/StripColours.h"

#include <algorithm>
#include <utility>

namespace L = MixerStripLayout;

namespace
{
// Fill colour of a send bar whose send is switched off; bindBusSends and bindMatrixSends use it
// instead of the target strip's colour.
constexpr uint32_t switchedOff = 0xff808080;
// Fill colour of the gain bar when bindGain binds it to a head amplifier's gain rather than to the
// channel's trim.
constexpr uint32_t headampGain = 0xfffb8c33;
// bindBusSends reads the type from the even send of each pair, so both sends of a pair switch
// together between a level bar and an On switch.
constexpr int subgroupSendType = 4; // send types above it are subgroup ("GRP") sends
// Band counts passed to feedEqCurve: strips below StripIndex::firstBus draw busEqBands, all other
// strips draw outputEqBands.
constexpr int busEqBands = 4;
constexpr int outputEqBands = 6;

// Strip-kind tests by index range starting at zero; each one rejects negative indices.
bool isInputOrAux (int s) { return s >= 0 && s < StripIndex::firstFxReturn; }
bool isChannel (int s) { return s >= 0 && s < StripIndex::firstAuxin; }
bool sendsToBuses (int s) { return s >= 0 && s < StripIndex::firstBus; }

// Builds an image button from a normal and a pressed built-in image. It fires on mouse down rather
// than on release.
std::unique_ptr<iButton> pictureSwitch (const char* normal, const char* pressed)
{
    auto b = std::make_unique<iButton>();
    b->setImages (getBuiltinImage (normal), getBuiltinImage (pressed));
    b->setTriggeredOnMouseDown (true);
    return b;
}

// Returns the colour setting of strip s, or 0 when s is not a console strip or the strip has no
// config; callers pass the value through stripColour.
int colourOfStrip (const Croot& console, int s)
{
    auto* ch = DeskStrips::isConsoleStrip (s) ? console.strips[s] : nullptr;
    return ch != nullptr && ch->config != nullptr ? ch->config->color->getValue() : 0;
}

// Returns the link switch of strip s, or null when the console has no config.
Cparam* linkOf (const Croot& console, int s)
{
    return console.config != nullptr ? console.config->linkSwitchOfStrip (s) : nullptr;
}
} // namespace

// The channel pointer is resolved once here and never changes. When it is null, no controls are
// made and bind and update return at once. collectReads runs after the create steps because what
// it gathers depends on which thumbnails exist.
MixerStrip::MixerStrip (Croot& consoleRoot, Clocal& localRoot, int stripIndex, PageActions* deskActions)
    : console (consoleRoot), local (localRoot), actions (deskActions), strip (stripIndex),
      channel (DeskStrips::isConsoleStrip (stripIndex) ? consoleRoot.strips[stripIndex] : nullptr)
{
    setName ("Mixer-Channelstrip");
    setSize (L::width, L::height);
    if (channel != nullptr)
    {
        createSwitches();
        createSends();
        createThumbnails();
        collectReads();
    }
    // When bound's parameter set changes (every rebinding in bind), watchesChanged is called, so
    // the list watchedNodes reports follows the new bindings.
    bound.onParamsChanged = [this] { watchesChanged(); };
    // Places the parts at construction. Parts the strip kind lacks are null and place nothing.
    resized();
}

MixerStrip::~MixerStrip() = default;

void MixerStrip::createSwitches()
{
    // The gain box and bar are added hidden. bindGain shows them only once it finds a gain
    // parameter to bind. Because this test requires a preamp, bindGain can use channel->preamp
    // whenever gainBar exists.
    if (isInputOrAux (strip) && channel->preamp != nullptr)
    {
        gainBox = std::make_unique<xTextbox>();
        gainBox->setJustification (juce::Justification::centred);
        addChildComponent (*gainBox);
        gainBar = makeBarSlider (false);
        addChildComponent (*gainBar);
    }
    if (channel->insert != nullptr)
    {
        insertSwitch = pictureSwitch (ImageNames::insertSwitch, ImageNames::insertSwitchDown);
        bound.bind (*insertSwitch, channel->insert->on, true);
    }
    // The phantom switch is made for channels but is bound only in bindGain, because its parameter
    // belongs to the head amplifier that the current source selects.
    if (isChannel (strip))
        phantomSwitch = pictureSwitch (ImageNames::phantomSwitch, ImageNames::phantomSwitchDown);
    if (channel->preamp != nullptr && channel->preamp->invert != nullptr)
    {
        invertSwitch = pictureSwitch (ImageNames::invertSwitch, ImageNames::invertSwitchDown);
        bound.bind (*invertSwitch, channel->preamp->invert, true);
    }
    // Each of the three switches that exists opens the config tab when clicked.
    for (auto* b : { insertSwitch.get(), phantomSwitch.get(), invertSwitch.get() })
        if (b != nullptr)
        {
            addAndMakeVisible (*b);
            onSwitchClick (*b, configTab);
        }
}

void MixerStrip::createSends()
{
    auto* mix = channel->mix;
    if (mix == nullptr)
        return;
    if (sendsToBuses (strip))
    {
        // Faders and On buttons are made together for the first min(busSendCount, sendCount)
        // sends. bindBusSends stops at the first missing fader and relies on this unbroken prefix.
        for (int k = 0; k < busSendCount && k < mix->sendCount; ++k)
        {
            sendFaders[(size_t) k] = std::make_unique<xFader> (1);
            sendFaders[(size_t) k]->setViewportIgnoreDragFlag (true);
            sendFaders[(size_t) k]->setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
            sendOns[(size_t) k] = std::make_unique<xButton> ("On", juce::Colour (Palette::accent));
            sendOns[(size_t) k]->setColour (juce::TextButton::textColourOffId, juce::Colour (Palette::caption));
        }
        // All pan bars are made whatever the sendCount. The pan loops in the bind methods skip
        // pairs that lack a second send.
        for (auto& bar : sendPans)
            bar = makeBarSlider (true);
    }
    else if (isMatrixSender())
    {
        for (int k = 0; k < matrixSendCount && k < mix->sendCount; ++k)
        {
            matrixSends[(size_t) k] = std::make_unique<xFader> (1);
            matrixSends[(size_t) k]->setViewportIgnoreDragFlag (true);
            matrixSends[(size_t) k]->setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
        }
        for (auto& bar : matrixPans)
            bar = makeBarSlider (true);
    }
    // Send controls start hidden; bindBusSends or bindMatrixSends decides which of them are shown.
    auto addFader = [this] (std::unique_ptr<xFader>& f) {
        if (f != nullptr)
            addChildComponent (*f);
    };
    std::for_each (sendFaders.begin(), sendFaders.end(), addFader);
    std::for_each (sendPans.begin(), sendPans.end(), addFader);
    std::for_each (matrixSends.begin(), matrixSends.end(), addFader);
    std::for_each (matrixPans.begin(), matrixPans.end(), addFader);
    for (auto& b : sendOns)
        if (b != nullptr)
            addChildComponent (*b);

    if (mix->pan != nullptr)
    {
        pan = makeBarSlider (true);
        addAndMakeVisible (*pan);
        bound.bind (*pan, mix->pan);
        // Double-clicking returns the pan to its middle step. For example, a stepCount of 101
        // gives 50 through integer division.
        pan->setDoubleClickReturnValue (true, (double) (mix->pan->stepCount() / 2));
    }
}

void MixerStrip::createThumbnails()
{
    // Only channels get a gate thumbnail.
    if (isChannel (strip) && channel->gate != nullptr)
    {
        gateGraph = std::make_unique<Cdyngraph> (console, 0, L::graphPoints);
        gateMeter = std::make_unique<gMeter> (6);
        gateButton = makeThumbnailSwitch();
        bound.bind (*gateButton, channel->gate->on, true);
    }
    if (channel->eq != nullptr)
    {
        eqCurve = std::make_unique<CeqCurve> (console, local);
        eqCurve->setThumbnailLook();
        eqCurve->setInterceptsMouseClicks (false, false);
        eqButton = makeThumbnailSwitch();
        bound.bind (*eqButton, channel->eq->on, true);
        // Draws the curve once at creation, before the first bind.
        refreshEqThumbnail();
    }
    if (channel->dyn != nullptr)
    {
        dynGraph = std::make_unique<Cdyngraph> (console, 1, L::graphPoints);
        dynMeter = std::make_unique<gMeter> (5);
        dynButton = makeThumbnailSwitch();
        bound.bind (*dynButton, channel->dyn->on, true);
    }
    // Graphs, meters and the EQ curve ignore the mouse. Each switch made below is placed over the
    // same area in the layout and takes the clicks instead.
    for (juce::Component* c : { (juce::Component*) gateGraph.get(), (juce::Component*) gateMeter.get(),
                                (juce::Component*) eqCurve.get(), (juce::Component*) dynGraph.get(),
                                (juce::Component*) dynMeter.get() })
        if (c != nullptr)
        {
            c->setInterceptsMouseClicks (false, false);
            addAndMakeVisible (*c);
        }
    // The switches are added after the graphs so they lie above them in z-order. Each switch opens
    // its own channel tab.
    const std::pair<xButton*, int> tabSwitches[] = { { gateButton.get(), gateTab }, { eqButton.get(), eqTab }, { dynButton.get(), dynTab } };
    for (const auto& [b, tab] : tabSwitches)
        if (b != nullptr)
        {
            addAndMakeVisible (*b);
            onSwitchClick (*b, tab);
        }
}

bool MixerStrip::isMatrixSender() const noexcept
{
    // Buses and the two main buses send to matrices.
    return (strip >= StripIndex::firstBus && strip < StripIndex::firstMatrix) || strip == StripIndex::mainSt
           || strip == StripIndex::mainM;
}

// ---- binding --------------------------------------------------------------------------

void MixerStrip::bind()
{
    // Called again whenever a source, link, colour or send switch changes. It re-reads values that
    // decide bindings, colours and visibility, never which controls exist.
    if (channel == nullptr)
        return;
    bindGain();
    if (gateGraph != nullptr)
    {
        showGraphLook (*gateGraph, channel->gate->on);
        gateGraph->setGateCurve (strip);
    }
    refreshEqThumbnail();
    if (dynGraph != nullptr)
    {
        showGraphLook (*dynGraph, channel->dyn->on);
        dynGraph->setCompCurve (strip);
    }
    // A strip has either bus sends or matrix sends, never both.
    if (sendsToBuses (strip))
        bindBusSends();
    else if (isMatrixSender())
        bindMatrixSends();
}

void MixerStrip::bindGain()
{
    Cheadamp* headamp = nullptr;
    // A source of 0 or less uses no head amplifier. A positive source is 1-based: source 3 looks
    // up head amp index 2.
    if (isInputOrAux (strip) && channel->config->source != nullptr)
    {
        const int source = channel->config->source->getValue();
        if (source > 0)
            headamp = headampOfChannel (consolePartsOf (console), source - 1, true);
    }
    if (gainBar != nullptr)
    {
        // Without a head amplifier the bar falls back to the channel trim. If that gain is null,
        // the box and bar stay hidden.
        Cparam* gain = headamp != nullptr ? headamp->gain : channel->preamp->trim;
        gainBar->setColour (juce::Slider::rotarySliderFillColourId, juce::Colour (headamp != nullptr ? headampGain : Palette::accent));
        bound.bind (*gainBar, gain);
        gainBar->setVisible (gain != nullptr);
        bound.bind (*gainBox, gain);
        gainBox->setVisible (gain != nullptr);
    }
    if (phantomSwitch != nullptr)
    {
        // Without a head amplifier the phantom switch is unbound and disabled.
        bound.bind (*phantomSwitch, headamp != nullptr ? headamp->phantom : nullptr, true);
        phantomSwitch->setEnabled (headamp != nullptr);
    }
}

void MixerStrip::bindBusSends()
{
    auto* mix = channel->mix;
    // Walks the prefix of sends that createSends made. sendOns[k] exists whenever sendFaders[k]
    // does.
    for (int k = 0; k < busSendCount && sendFaders[(size_t) k] != nullptr; ++k)
    {
        auto& send = *mix->sends[k];
        auto& fader = *sendFaders[(size_t) k];
        auto& on = *sendOns[(size_t) k];
        const auto c = juce::Colour (stripColour (colourOfStrip (console, StripIndex::firstBus + k)));
        // An odd send taps where its even partner does.
        const auto* tap = mix->sends[k & ~1]->type;
        // k & ~1 clears the low bit, so sends 4 and 5 both read send 4's type. A subgroup send
        // shows only its On button, drawn in the bus colour. Its level bar is unbound so that it
        // stops tracking the level.
        const bool subgroup = tap != nullptr && tap->getValue() > subgroupSendType;
        fader.setVisible (! subgroup);
        on.setVisible (subgroup);
        if (subgroup)
        {
            bound.bind (fader, nullptr);
            fader.setVisible (false);
            on.setColour (juce::TextButton::buttonOnColourId, c);
            on.setColour (juce::TextButton::textColourOnId, c);
            bound.bind (on, send.on);
        }
        else
        {
            // Otherwise the On button is unbound, and the level bar's fill shows the send state:
            // the bus colour when on, switchedOff when off.
            bound.bind (on, nullptr, true);
            fader.setColour (juce::Slider::rotarySliderFillColourId, isSwitchOn (send.on) ? c : juce::Colour (switchedOff));
            bound.bind (fader, send.level);
        }
    }
    // Pan pair j covers sends 2j and 2j+1 and needs both to exist. The link is read from the even
    // bus: for j = 3, sends 6 and 7 use the link of strip firstBus + 6. A subgroup pair is never
    // treated as linked.
    for (int j = 0; j < busPanCount && sendPans[(size_t) j] != nullptr && 2 * j + 1 < mix->sendCount; ++j)
    {
        auto& first = *mix->sends[2 * j];
        const bool subgroup = first.type != nullptr && first.type->getValue() > subgroupSendType;
        const bool linked = isSwitchOn (linkOf (console, StripIndex::firstBus + 2 * j)) && ! subgroup;
        if (linked)
        {
            // A linked pair hides its second send, because the layout places the pair's pan bar in
            // that row.
            sendFaders[(size_t) (2 * j + 1)]->setVisible (false);
            sendOns[(size_t) (2 * j + 1)]->setVisible (false);
        }
        bindPanBar (*sendPans[(size_t) j], first, linked);
    }
}

void MixerStrip::bindMatrixSends()
{
    auto* mix = channel->mix;
    // Matrix sends have no subgroup mode. Each made fader is shown and bound to its level,
    // coloured by its on switch.
    for (int k = 0; k < matrixSendCount && matrixSends[(size_t) k] != nullptr; ++k)
    {
        auto& send = *mix->sends[k];
        auto& fader = *matrixSends[(size_t) k];
        const auto c = juce::Colour (stripColour (colourOfStrip (console, StripIndex::firstMatrix + k)));
        fader.setColour (juce::Slider::rotarySliderFillColourId, isSwitchOn (send.on) ? c : juce::Colour (switchedOff));
        bound.bind (fader, send.level);
        fader.setVisible (true);
    }
    // Same pairing as the bus pans: a matrix pair's link is read from its even member, and a
    // linked pair hides its second fader so the pan bar can take that row.
    for (int j = 0; j < matrixPanCount && matrixPans[(size_t) j] != nullptr && 2 * j + 1 < mix->sendCount; ++j)
    {
        const bool linked = isSwitchOn (linkOf (console, StripIndex::firstMatrix + 2 * j));
        if (linked)
            matrixSends[(size_t) (2 * j + 1)]->setVisible (false);
        bindPanBar (*matrixPans[(size_t) j], *mix->sends[2 * j], linked);
    }
}

// A linked pair's pan: the send's own pan, or (following the channel) the strip's pan, shown
// but not movable.
void MixerStrip::bindPanBar (xFader& bar, const Cchsend& firstSend, bool linked)
{
    // An unlinked pair gets no pan bar; both level bars stay in place.
    if (! linked)
    {
        bound.bind (bar, nullptr);
        bar.setVisible (false);
        return;
    }
    // Only the first send's panFollow and pan are read; the pair's second send plays no part.
    const bool follows = isSwitchOn (firstSend.panFollow);
    Cparam* p = follows ? channel->mix->pan : firstSend.pan;
    bound.bind (bar, p);
    bar.setEnabled (! follows);
    bar.setVisible (p != nullptr);
    if (p != nullptr)
        bar.setDoubleClickReturnValue (true, (double) (p->stepCount() / 2));
}

void MixerStrip::showGraphLook (Cdyngraph& graph, const Cparam* on)
{
    // A graph looks switched on only when its switch exists and is non-zero.
    graph.setThumbnailLook (on != nullptr && on->getValue() != 0);
}

void MixerStrip::refreshEqThumbnail()
{
    if (eqCurve == nullptr)
        return;
    // Also called for EQ, EQ band and preamp low-cut records, which is why collectReads watches
    // hpf and hpon.
    feedEqCurve (*eqCurve, *channel, sendsToBuses (strip) ? busEqBands : outputEqBands);
    eqCurve->repaint();
}

// ---- records --------------------------------------------------------------------------

// What update follows beyond the bound controls, all fixed by the strip: its source (the
// gain's head amplifier), the low cut, gate, equaliser and dynamics the thumbnails draw, the
// switches of its sends that rebind them, and the links and colours of the strips it sends to.
void MixerStrip::collectReads()
{
    // Rebuilt from scratch. It is called only from the constructor, so the watched set is fixed by
    // the strip kind.
    reads.clear();
    reads.push_back (channel->config->source);
    if (channel->preamp != nullptr && isInputOrAux (strip))
    {
        reads.push_back (channel->preamp->hpf);
        reads.push_back (channel->preamp->hpon);
    }
    if (gateGraph != nullptr)
        addParamsBelow (channel->gate, reads);
    if (dynGraph != nullptr)
        addParamsBelow (channel->dyn, reads);
    if (eqCurve != nullptr)
        addParamsBelow (channel->eq, reads);
    // Gathers on, panFollow and type of every send, whatever the strip kind. These are the three
    // nodes ownRecord's KindChSend case rebinds on.
    if (auto* mix = channel->mix)
        for (int k = 0; k < mix->sendCount; ++k)
            if (auto* send = mix->sends[k])
                for (auto* p : { send->on, send->panFollow, send->type })
                    reads.push_back (p);
    const int first = sendsToBuses (strip) ? StripIndex::firstBus : isMatrixSender() ? StripIndex::firstMatrix : -1;
    const int count = sendsToBuses (strip) ? busSendCount : matrixSendCount;
    // Links are watched only on even targets, matching how the bind methods read a pair's link.
    // When first is -1 (a strip that sends to neither buses nor matrices), the loop never runs.
    for (int k = 0; first >= 0 && k < count; ++k)
    {
        if (k % 2 == 0)
            reads.push_back (linkOf (console, first + k));
        if (auto* target = console.strips[first + k]; target != nullptr && target->config != nullptr)
            reads.push_back (target->config->color);
    }
    // Drops nulls left by absent parts or missing settings.
    reads.erase (std::remove (reads.begin(), reads.end(), nullptr), reads.end());
}

bool MixerStrip::watchedNodes (std::vector<const void*>& nodes) const
{
    // Reports the bound controls' parameters first, then the extra reads; the result is always
    // true.
    bound.collectParams (nodes);
    nodes.insert (nodes.end(), reads.begin(), reads.end());
    return true;
}

void MixerStrip::update (const ChangeRecord& record)
{
    // Handles only ChangeLocal records, and only on strips with a channel.
    if (record.kind != ChangeLocal || channel == nullptr)
        return;
    // Requires record.pointer to point at a Cnode.
    const auto* node = static_cast<const Cnode*> (record.pointer);
    // Bound controls are refreshed for every record before the rebinding checks run.
    bound.refresh (record);
    if (bindsOnLinkOrColour (record.category, node))
        return;
    // Records addressed to other strips only reach this strip through the link and colour checks
    // above.
    if (record.index == strip)
        ownRecord (record.category, node);
}

// A bus pair's link or a bus colour changes every input's sends; a matrix pair's link or a
// matrix colour changes every bus's matrix sends.
bool MixerStrip::bindsOnLinkOrColour (int category, const Cnode* node)
{
    // Only link records and channel-config records can hit. Config records are matched against the
    // target strip's colour node.
    if (category != KindLink && category != KindChConfig)
        return false;
    // Uses the same target range as collectReads. For example, on a bus with first = firstMatrix,
    // a link change on matrix 3 (k = 2) triggers a full rebind.
    const int first = sendsToBuses (strip) ? StripIndex::firstBus : isMatrixSender() ? StripIndex::firstMatrix : -1;
    const int count = sendsToBuses (strip) ? busSendCount : matrixSendCount;
    if (first < 0)
        return false;
    for (int k = 0; k < count; ++k)
    {
        const int target = first + k;
        const bool hit = category == KindLink ? (k % 2 == 0 && node == linkOf (console, target))
                                              : (console.strips[target] != nullptr && node == console.strips[target]->config->color);
        if (hit)
        {
            bind();
            repaint();
            return true;
        }
    }
    return false;
}

bool MixerStrip::ownRecord (int category, const Cnode* node)
{
    // Returns true for every category it handles, even when the node does not match; update
    // ignores the result.
    switch (category)
    {
        case KindChConfig:
            // A new source can select another head amplifier, so the gain and phantom controls
            // must be rebound.
            if (node != nullptr && node == channel->config->source)
                bind();
            return true;
        case KindChPreamp:
            if (channel->preamp != nullptr && isInputOrAux (strip) && (node == channel->preamp->hpf || node == channel->preamp->hpon))
                refreshEqThumbnail();
            return true;
        case KindChGate:
            if (gateGraph != nullptr)
            {
                showGraphLook (*gateGraph, channel->gate->on);
                gateGraph->setGateCurve (strip);
            }
            return true;
        case KindChDyn:
            if (dynGraph != nullptr)
            {
                showGraphLook (*dynGraph, channel->dyn->on);
                dynGraph->setCompCurve (strip);
            }
            return true;
        case KindChEq:
        case KindEqBand:
            refreshEqThumbnail();
            return true;
        case KindChSend:
        {
            // A send's switch node has the send as its parent. Only on, panFollow and type change
            // which controls show and how they are coloured; level changes are left to
            // bound.refresh.
            const auto* send = dynamic_cast<const Cchsend*> (node != nullptr ? node->getParent() : nullptr);
            if (send != nullptr && (node == send->on || node == send->panFollow || node == send->type))
                bind();
            return true;
        }
        default:
            return false;
    }
}

// ---- clicks ---------------------------------------------------------------------------

void MixerStrip::onSwitchClick (juce::Button& button, int tab)
{
    // Captures the button by reference. The lambda is stored in that button, which this strip
    // owns.
    button.onClick = [this, &button, tab] { clickStripSwitch (button, tab, strip, console, actions); };
}

// ---- drawing --------------------------------------------------------------------------

void MixerStrip::resized()
{
    // placeParts matches parts to rows by id. The index picks the k-th row with a repeated id, so
    // send fader k and On button k share one row, and switching their visibility swaps them in
    // place.
    placeParts (L::rows, { { "gainBox", gainBox.get() }, { "gainBar", gainBar.get() }, { "insert", insertSwitch.get() },
                           { "phantom", phantomSwitch.get() }, { "invert", invertSwitch.get() },
                           { "gateGraph", gateGraph.get() }, { "gateMeter", gateMeter.get() }, { "gateButton", gateButton.get() },
                           { "eq", eqCurve.get() }, { "eqButton", eqButton.get() },
                           { "dynGraph", dynGraph.get() }, { "dynMeter", dynMeter.get() }, { "dynButton", dynButton.get() },
                           { "pan", pan.get() } });
    for (int k = 0; k < busSendCount; ++k)
        placeParts (L::rows, { { "busSend", sendFaders[(size_t) k].get(), k }, { "busSend", sendOns[(size_t) k].get(), k } });
    for (int j = 0; j < busPanCount; ++j)
        placeParts (L::rows, { { "busPan", sendPans[(size_t) j].get(), j } });
    for (int k = 0; k < matrixSendCount; ++k)
        placeParts (L::rows, { { "matrixSend", matrixSends[(size_t) k].get(), k } });
    for (int j = 0; j < matrixPanCount; ++j)
        placeParts (L::rows, { { "matrixPan", matrixPans[(size_t) j].get(), j } });
}

juce::String MixerStrip::matrixLabel (int g) const
{
    static const char* const pairNames[3] = { "Mtx 1-2", "Mtx 3-4", "Mtx 5-6" };
    // The link is read from the pair's even member (g & ~1). When linked, the even send shows the
    // pair name and the odd send labels the pan bar: g = 3 gives "Pan" when linked and "Mtx 4"
    // when not.
    if (isSwitchOn (linkOf (console, StripIndex::firstMatrix + (g & ~1))))
        return (g & 1) == 0 ? juce::String (pairNames[g / 2]) : juce::String ("Pan");
    return "Mtx " + juce::String (g + 1);
}

void MixerStrip::paint (juce::Graphics& g)
{
    const bool selected = console.selectedStrip() == strip;
    // The selected strip is filled with the tab colour and outlined in the accent colour.
    g.setColour (juce::Colour (selected ? Palette::tab : 0xff212121));
    g.fillRect (1, 1, getWidth() - 2, getHeight() - 2);
    if (selected)
    {
        g.setColour (juce::Colour (Palette::accent));
        // Height + 1 places the outline's bottom edge outside the component, so only the top and
        // sides are drawn.
        g.drawRect (0, 0, getWidth(), getHeight() + 1, 1);
    }
    // Matrix labels are caption rows with no component, so only strips with matrix sends paint
    // them here.
    if (channel == nullptr || ! isMatrixSender())
        return;
    g.setFont (uiFont (10.0f));
    g.setColour (juce::Colour (Palette::caption));
    for (int k = 0; k < matrixSendCount; ++k)
        g.drawText (matrixLabel (k), findRow (L::rows, "matrixLabel", k).bounds, juce::Justification::centred, true);
}
