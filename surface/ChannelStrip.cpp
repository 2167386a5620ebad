// The channel strip (see ChannelStrip.h).
#include "surface/ChannelStrip.h"

#include "controls/images/BuiltinImages.h"
#include "controls/images/ImageNames.h"
#include "controls/look/Palette.h"
#include "controls/look/UiFont.h"
#include "controls/pages/RowPlacement.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchautomix.h"
#include "model/console/Cchconfig.h"
#include "model/console/Cchmix.h"
#include "model/console/Cdca.h"
#include "model/console/Cgrpmap.h"
#include "model/console/Croot.h"
#include "model/console/StripLabels.h"
#include "model/core/ChangeRecord.h"
#include "model/core/NodeKind.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/rules/SoloRules.h"
#include "model/settings/Cconfig.h"
#include "model/settings/Cprefs.h"
#include "model/settings/Cstate.h"
#include "surface/ChannelStripLayout.h"

#include <algorithm>
#include "controls/strips/DeskStrips.h"
#include "controls/strips/StripColours.h"

namespace L = ChannelStripLayout;

namespace
{
constexpr int automixStripCount = 8;
const char* const AutomixGroupLabels[3] = { " ", "X", "Y" };

constexpr uint32_t stripBack = 0xff212121;
constexpr uint32_t selectedBack = Palette::tab;

void setTextButtonColours (juce::Component& b, uint32_t button, uint32_t on, uint32_t textOn, uint32_t textOff)
{
    b.setColour (juce::TextButton::buttonColourId, juce::Colour (button));
    b.setColour (juce::TextButton::buttonOnColourId, juce::Colour (on));
    b.setColour (juce::TextButton::textColourOnId, juce::Colour (textOn));
    b.setColour (juce::TextButton::textColourOffId, juce::Colour (textOff));
}

Cchannel* consoleStripOf (Croot& console, int s)
{
    return DeskStrips::isConsoleStrip (s) ? console.strips[s] : nullptr;
}

Cdca* dcaOf (Croot& console, int s)
{
    return DeskStrips::isDca (s) ? console.dcas[s - DeskStrips::firstDca] : nullptr;
}

} // namespace

// An index that is not a desk strip falls back to strip 0, so the plate and every lookup start on
// a valid strip. The sends-on-fader bus is read from the local root only when one is given.
// buildControls runs last, after the plate has its actions.
ChannelStrip::ChannelStrip (Croot& consoleRoot, Clocal* localRoot, int stripIndex, PageActions* deskActions)
    : console (consoleRoot), local (localRoot), actions (deskActions),
      strip (DeskStrips::isStrip (stripIndex) ? stripIndex : 0),
      plate (consoleRoot, strip, false, false)
{
    setName ("ChannelStrip");
    setSize (L::width, L::height);
    plate.setActions (actions);
    if (local != nullptr)
        setSendsOnFaderBus (local->busmaster->getValue());
    buildControls();
}

ChannelStrip::~ChannelStrip() = default;

void ChannelStrip::buildControls()
{
    addAndMakeVisible (plate);

    addAndMakeVisible (solo);
    solo.setColour (juce::TextButton::textColourOffId, juce::Colour (Palette::windowFrame));
    // The solo switch acts on mouse-down and goes through pressSoloSwitch with the console, local
    // root and current strip, rather than toggling its own binding.
    solo.onClick = [this] { pressSoloSwitch (console, local, strip); };
    solo.setTriggeredOnMouseDown (true);

    for (int i = 0; i < dcaButtonCount; ++i)
    {
        auto& b = dcaButtons[(size_t) i];
        b.setButtonText (" ");
        setTextButtonColours (b, stripBack, stripBack, Palette::accent, Palette::outline);
        // Each DCA button flips bit i of the strip's DCA mask. When the mask's record comes back,
        // showOwnNode redraws the buttons from the mask.
        b.onClick = [this, i] { toggleMaskBit (dcaMask(), i); };
        addAndMakeVisible (b);
    }
    if (strip < automixStripCount)
    {
        automix = std::make_unique<gButton>();
        automix->setButtonText (" ");
        setTextButtonColours (*automix, stripBack, Palette::accent, Palette::panel, Palette::outline);
        automix->onClick = [this] { clickAutomix(); };
        addAndMakeVisible (*automix);
    }

    levelBox.setFont (uiFont (L::levelBoxFontHeight));
    levelBox.setJustification (juce::Justification::centred);
    addAndMakeVisible (levelBox);
    addAndMakeVisible (fader);
    fader.setViewportIgnoreDragFlag (true); // a fader drag never scrolls the desk

    for (int i = 0; i < muteGroupCount; ++i)
    {
        auto& b = muteGroups[(size_t) i];
        b.setButtonText ("");
        setTextButtonColours (b, Palette::outline, 0xffff4243, 0xffff4243, Palette::outline);
        b.onClick = [this, i] { toggleMaskBit (muteMask(), i); };
        // Mute-group buttons start hidden. bindByKind shows them only when the strip's own fader
        // is bound and the strip has a mute mask.
        addChildComponent (b);
    }
    addAndMakeVisible (onButton);
    sendOn.setImages (getBuiltinImage (ImageNames::sendOnButton), getBuiltinImage (ImageNames::sendOnButtonDown));
    // The send switch stays hidden until bindByKind binds a send's on switch to it.
    addChildComponent (sendOn);

    // The automix weight is the fader's second binding: filed once, it follows every rebind.
    bound.add (fader.getAutoBinding());
    // Any change to the set of bound parameters rebuilds the watched-node list, so update keeps
    // receiving records for whatever the controls are bound to now.
    bound.onParamsChanged = [this] { watchesChanged(); };
    resized();
}

void ChannelStrip::setSendsOnFaderBus (int bus) noexcept
{
    // Any bus outside 0..sendsOnFaderMono becomes sendsOnFaderOff. For example, -1 or a value
    // above the mono target turns sends-on-fader off.
    sendsBus = bus >= 0 && bus <= sendsOnFaderMono ? bus : sendsOnFaderOff;
}

bool ChannelStrip::sendsOnFader() const noexcept
{
    // Sends-on-fader applies to this strip in two cases: a target below sendsOnFaderOff on a strip
    // before the first bus, or the mono target on a strip before the first matrix. Other strips
    // keep their own fader.
    return (sendsBus < sendsOnFaderOff && strip < StripIndex::firstBus)
           || (sendsBus == sendsOnFaderMono && strip < StripIndex::firstMatrix);
}

// ---- binding --------------------------------------------------------------------------

void ChannelStrip::setChannel (int s)
{
    // A non-strip index is ignored and the current binding stays as it was.
    if (! DeskStrips::isStrip (s))
        return;
    strip = s;
    watchesChanged(); // another strip's nodes, another sends-on-fader target
    selected = console.selectedStrip() == strip;
    plate.setChannel (strip);

    // Solo binds to the console's solo switch for this strip only when the console has a stat
    // block. Without a bound switch the solo button is hidden.
    bound.bind (solo, console.stat != nullptr ? console.stat->solosw[strip] : nullptr, true);
    solo.setVisible (solo.getParam() != nullptr);
    // All mute-group buttons are cleared first. bindByKind sets them again from the mask if this
    // strip shows its groups.
    for (auto& b : muteGroups)
        b.setToggleState (false, juce::dontSendNotification);

    bindByKind();
    fader.setThumbColour (juce::Colour (stripColour (valueOr (stripColourParam()))));
    // The plate shows "has source" when the strip's source value is above 0. Strips without a
    // source parameter, such as DCAs, count as having one.
    if (auto* ch = consoleStripOf (console, strip); ch != nullptr && ch->config->source != nullptr)
        plate.setHasSource (ch->config->source->getValue() > 0);
    else
        plate.setHasSource (true);

    // The main stereo strip's fader draws two bars and every other strip draws one. resized
    // re-lays the fader out for the new count.
    fader.barCount = strip == StripIndex::mainSt ? 2 : 1;
    fader.resized();
    showAutomix();
    // DCA buttons are recoloured here as well as re-masked, because the new strip may carry a
    // different mask.
    bindDcaButtons (true);
    showSelection();
    refreshOnButton();
    repaint();
}

void ChannelStrip::bindByKind()
{
    // Picks the level, on and send-switch parameters by strip kind. A DCA gets its fader and on
    // switch. A console strip showing sends-on-fader gets that send's level and on switch, or the
    // mono level and mono switch. Any other console strip gets its own fader and on switch plus
    // its mute groups. For example, with sendsBus 3 on an input strip, the fader shows
    // sends[3]->level, the on button hides and the send switch shows sends[3]->on.
    Cparam* level = nullptr;
    Cparam* on = nullptr;
    Cparam* sendSwitch = nullptr;
    bool groups = false;

    if (auto* dca = dcaOf (console, strip))
    {
        level = dca->fader;
        on = dca->on;
    }
    else if (auto* ch = consoleStripOf (console, strip); ch != nullptr && ch->mix != nullptr)
    {
        auto* mix = ch->mix;
        // A bus index beyond the mix's sendCount skips the send and falls through to the later
        // branches.
        if (sendsOnFader() && sendsBus < sendsOnFaderOff && sendsBus < mix->sendCount)
        {
            level = mix->sends[sendsBus]->level;
            sendSwitch = mix->sends[sendsBus]->on;
        }
        else if (sendsOnFader() && sendsBus == sendsOnFaderMono)
        {
            level = mix->mlevel;
            sendSwitch = mix->mono;
        }
        else
        {
            level = mix->fader;
            on = mix->on;
            groups = muteMask() != nullptr;
        }
    }

    // The level box and the fader bind the same level. Every control whose parameter is null is
    // hidden rather than left showing stale values.
    bound.bind (levelBox, level);
    levelBox.setVisible (level != nullptr);
    bound.bind (fader, level);
    fader.setVisible (level != nullptr);
    bound.bind (onButton, on);
    onButton.setVisible (on != nullptr);
    bound.bind (sendOn, sendSwitch);
    sendOn.setVisible (sendSwitch != nullptr);
    for (auto& b : muteGroups)
        b.setVisible (groups);
    if (groups)
        showMuteGroups();
}

void ChannelStrip::bindDcaButtons (bool withColours)
{
    auto* mask = dcaMask();
    // A missing mask hides all the buttons. For example, mask bits 0b101 light buttons 1 and 3,
    // labelled "1" and "3", and leave the others blank.
    const int bits = valueOr (mask);
    for (int i = 0; i < dcaButtonCount; ++i)
    {
        auto& b = dcaButtons[(size_t) i];
        const bool on = (bits >> i & 1) != 0;
        b.setVisible (mask != nullptr);
        b.setToggleState (on, juce::dontSendNotification);
        b.setButtonText (on ? juce::String (i + 1) : juce::String (" "));
        // withColours is false when only the mask changed, which skips the per-group colour
        // lookups.
        if (withColours)
            colourDcaButton (i);
    }
}

// The button of DCA group i wears the group's scribble colours.
void ChannelStrip::colourDcaButton (int i)
{
    auto* dca = console.dcas[i];
    // The group colour is clamped to 0..15, and a DCA without a config counts as colour 0.
    const int c = dca != nullptr && dca->config != nullptr ? juce::jlimit (0, 15, dca->config->color->getValue()) : 0;
    // Colour 0 gives grey on-fill, 1..7 coloured text on black, 8 grey text on colour 0, and 9..15
    // black text on colour c.
    uint32_t textOn = 0, on = 0;
    if (c == 0)
        textOn = stripColour (0), on = 0xff606060;
    else if (c < 8)
        textOn = stripColour (c), on = 0xff000000;
    else if (c == 8)
        textOn = 0xff808080, on = stripColour (0);
    else
        textOn = 0xff000000, on = stripColour (c);
    auto& b = dcaButtons[(size_t) i];
    b.setColour (juce::TextButton::textColourOnId, juce::Colour (textOn));
    b.setColour (juce::TextButton::buttonOnColourId, juce::Colour (on));
}

void ChannelStrip::showMuteGroups()
{
    // Bit i of the mute mask sets button i. Using dontSendNotification keeps this redraw from
    // writing back to the mask.
    const int bits = valueOr (muteMask());
    for (int i = 0; i < muteGroupCount; ++i)
        muteGroups[(size_t) i].setToggleState ((bits >> i & 1) != 0, juce::dontSendNotification);
}

void ChannelStrip::showAutomix()
{
    // Automix shows only on strips 0..7 that are console strips with an automix node. Otherwise
    // the button hides and the fader's weight overlay is detached.
    auto* ch = strip < automixStripCount ? consoleStripOf (console, strip) : nullptr;
    if (automix == nullptr || ch == nullptr || ch->automix == nullptr)
    {
        if (automix != nullptr)
            automix->setVisible (false);
        fader.attachAutoParam (nullptr);
        fader.setAutoVisible (false);
        return;
    }
    // The group is clamped to 0..2 so it can index the labels. Group 0 shows a blank label, 1
    // shows "X" and 2 shows "Y".
    const int group = juce::jlimit (0, 2, ch->automix->group->getValue());
    automix->setVisible (true);
    automix->setToggleState (group > 0, juce::dontSendNotification);
    automix->setButtonText (AutomixGroupLabels[group]);
    const auto* config = console.config;
    // The weight overlay shows only when the strip's group is enabled in the config. For example,
    // group 2 with amixY on shows it, while group 2 with only amixX on hides it.
    const bool enabled = config != nullptr && ((group == 1 && isSwitchOn (config->amixX)) || (group == 2 && isSwitchOn (config->amixY)));
    fader.attachAutoParam (ch->automix->weight);
    fader.setAutoVisible (enabled);
}

void ChannelStrip::showSelection()
{
    selected = console.selectedStrip() == strip;
    // The selected strip's level text is drawn in the accent colour.
    levelBox.setColour (juce::TextEditor::textColourId, juce::Colour (selected ? Palette::accent : Palette::buttonText));
    if (levelBox.getBinding().isInGesture())
        return; // the user is typing a level: the new colour shows with the next text
    // Clearing and refilling the text lets the new colour apply to the whole level.
    levelBox.clear();
    levelBox.update();
}

// ---- the On/Mute look -----------------------------------------------------------------

void ChannelStrip::refreshOnButton()
{
    // mutedByGroup is true when something other than the strip's own on switch mutes it. The first
    // source is hardmute together with a set mask bit whose config mute switch is on. The second
    // source is dcamute on a console strip together with any DCA in its mask switched off. The DCA
    // check runs only if the mute groups have not already muted the strip.
    mutedByGroup = false;
    const auto* config = console.config;
    if (isSwitchOn (console.hardmute) && config != nullptr)
    {
        // A strip whose on button is hidden counts no mute-group bits, because it is showing a
        // send or is a DCA.
        const int bits = onButton.isVisible() ? valueOr (muteMask()) : 0;
        for (int i = 0; i < muteGroupCount; ++i)
            mutedByGroup = mutedByGroup || ((bits >> i & 1) != 0 && isSwitchOn (config->mute[i]));
    }
    if (! mutedByGroup && isSwitchOn (console.dcamute) && DeskStrips::isConsoleStrip (strip))
    {
        const int bits = valueOr (dcaMask());
        for (int i = 0; i < DeskStrips::dcaCount; ++i)
            mutedByGroup = mutedByGroup || ((bits >> i & 1) != 0 && console.dcas[i] != nullptr && console.dcas[i]->on->getValue() == 0);
    }

    const bool inverted = console.prefs != nullptr && valueOr (console.prefs->invertmutes) != 0;
    if (inverted)
    {
        onButton.setButtonText ("On");
        // With inverted mutes the button reads "On" in green. A strip muted by a group loses the
        // green fill and shows the grey of off.
        setTextButtonColours (onButton, 0xff515050, mutedByGroup ? 0xff515050 : 0xff22ff22, 0xff22ff22, Palette::windowFrame);
    }
    else
    {
        onButton.setButtonText ("Mute");
        // With normal mutes the button reads "Mute" in red. A group mute turns the on-state text
        // red.
        setTextButtonColours (onButton, 0xffff4242, 0xff515050, mutedByGroup ? 0xffff4242 : Palette::windowFrame, 0xffff4242);
    }
}

// ---- records --------------------------------------------------------------------------

void ChannelStrip::update (const ChangeRecord& record)
{
    // Only local change records that carry a node pointer matter here; meter and tick records are
    // ignored.
    if (record.kind != ChangeLocal || record.pointer == nullptr)
        return;
    const auto* node = static_cast<const Cnode*> (record.pointer);
    // The fine-fader preference changes the fader's layout, so the fader is re-laid out.
    if (console.guiprefs != nullptr && node == console.guiprefs->fdrfine)
        fader.resized();
    // Bound controls refresh first. Then the strip's own nodes, the mute look and the nodes shared
    // with other strips are checked against the same node.
    bound.refresh (record);
    showOwnNode (node);
    if (isMuteLookInput (node))
        refreshOnButton();
    showSharedNode (node);
}

bool ChannelStrip::watchedNodes (std::vector<const void*>& nodes) const
{
    // Entries can be null when a node is absent, for example the masks of a DCA strip. The result
    // is always true.
    bound.collectParams (nodes);
    if (auto* config = NameField::configOf (console, strip))
        nodes.insert (nodes.end(), { config->name, config->color, config->source });
    addMuteLookInputs (nodes);
    if (auto* ch = strip < automixStripCount ? consoleStripOf (console, strip) : nullptr; ch != nullptr && ch->automix != nullptr)
        nodes.insert (nodes.end(), { ch->automix->group, ch->automix->weight });
    if (console.config != nullptr)
        nodes.insert (nodes.end(), { console.config->amixX, console.config->amixY });
    nodes.push_back (sendsTargetColourParam());
    for (auto* dca : console.dcas)
        if (dca != nullptr && dca->config != nullptr)
            nodes.push_back (dca->config->color);
    nodes.push_back (linkSwitch());
    if (console.guiprefs != nullptr)
        nodes.insert (nodes.end(), { console.guiprefs->fdrfine, console.guiprefs->newdcacolor });
    nodes.push_back (console.selidx);
    return true;
}

void ChannelStrip::addMuteLookInputs (std::vector<const void*>& nodes) const
{
    // This list must stay in step with isMuteLookInput, so every node that feeds refreshOnButton
    // is both watched and recognised.
    nodes.insert (nodes.end(), { console.hardmute, console.dcamute, muteMask(), dcaMask() });
    if (console.config != nullptr)
        nodes.insert (nodes.end(), std::begin (console.config->mute), std::end (console.config->mute));
    for (auto* dca : console.dcas)
        if (dca != nullptr)
            nodes.push_back (dca->on);
    if (console.prefs != nullptr)
        nodes.push_back (console.prefs->invertmutes);
}

bool ChannelStrip::isMuteLookInput (const Cnode* node) const
{
    if (node == console.hardmute || node == console.dcamute || node == muteMask() || node == dcaMask()
        || (console.prefs != nullptr && node == console.prefs->invertmutes))
        return true;
    if (console.config != nullptr && std::find (std::begin (console.config->mute), std::end (console.config->mute), node) != std::end (console.config->mute))
        return true;
    for (auto* dca : console.dcas)
        if (dca != nullptr && node == dca->on)
            return true;
    return false;
}

// The strip's own name, colour and source, its DCA and mute-group masks, its automix group.
void ChannelStrip::showOwnNode (const Cnode* node)
{
    if (auto* config = NameField::configOf (console, strip))
    {
        if (node == config->name || node == config->color)
            plate.setChannel (strip);
        if (node == config->color)
            fader.setThumbColour (juce::Colour (stripColour (config->color->getValue())));
        if (config->source != nullptr && node == config->source)
            plate.setHasSource (config->source->getValue() > 0);
    }
    if (node == dcaMask())
        bindDcaButtons (false);
    else if (node == muteMask() && onButton.isVisible())
        showMuteGroups();

    auto* ch = strip < automixStripCount ? consoleStripOf (console, strip) : nullptr;
    const bool automixNode = ch != nullptr && ch->automix != nullptr && (node == ch->automix->group || node == ch->automix->weight);
    const bool automixEnable = console.config != nullptr && (node == console.config->amixX || node == console.config->amixY);
    // Either the strip's automix nodes or the X/Y enable switches can change what showAutomix
    // draws.
    if (automixNode || automixEnable)
        showAutomix();
}

// What every strip shows of the others: the sends-on-fader target's colour, the DCA groups'
// colours, its link, the DCA colour preference and the selection.
void ChannelStrip::showSharedNode (const Cnode* node)
{
    // The frame colour matters only while sends-on-fader is drawn, so only then does the target's
    // colour repaint the strip.
    if (sendsOnFader() && node == sendsTargetColourParam())
        repaint();
    for (int d = 0; d < DeskStrips::dcaCount; ++d)
        if (auto* dca = console.dcas[d]; dca != nullptr && dca->config != nullptr && node == dca->config->color)
            colourDcaButton (d);
    if (node == linkSwitch())
        repaint();
    // The DCA colour preference rebinds the whole strip through setChannel, which also recolours
    // every DCA button.
    if (console.guiprefs != nullptr && node == console.guiprefs->newdcacolor)
        setChannel (strip);
    if (node == console.selidx)
    {
        showSelection();
        repaint();
    }
}

// ---- clicks ---------------------------------------------------------------------------

void ChannelStrip::toggleMaskBit (Cparam* mask, int bit)
{
    if (mask != nullptr)
        mask->setValue (mask->getValue() ^ (1 << bit));
}

void ChannelStrip::clickAutomix()
{
    auto* ch = strip < automixStripCount ? consoleStripOf (console, strip) : nullptr;
    if (ch == nullptr || ch->automix == nullptr || console.config == nullptr)
        return;
    auto* group = ch->automix->group;
    // With X enabled the click toggles the group between 0 and 1, even if Y is also on. With only
    // Y enabled it toggles between 0 and 2. With neither enabled the group is reset to 0.
    if (isSwitchOn (console.config->amixX))
        group->setValue (group->getValue() == 0 ? 1 : 0);
    else if (isSwitchOn (console.config->amixY))
        group->setValue (group->getValue() == 0 ? 2 : 0);
    else
        group->setValue (0);
}

// ---- the strip's nodes ----------------------------------------------------------------

Cparam* ChannelStrip::stripColourParam() const
{
    auto* config = NameField::configOf (console, strip);
    return config != nullptr ? config->color : nullptr;
}

Cparam* ChannelStrip::dcaMask() const
{
    auto* ch = consoleStripOf (console, strip);
    // Only console strips with a group block have DCA and mute masks.
    return ch != nullptr && ch->grp != nullptr ? ch->grp->dca : nullptr;
}

Cparam* ChannelStrip::muteMask() const
{
    auto* ch = consoleStripOf (console, strip);
    return ch != nullptr && ch->grp != nullptr ? ch->grp->mute : nullptr;
}

Cparam* ChannelStrip::linkSwitch() const
{
    // Only strips before the main stereo strip have a link switch.
    return console.config != nullptr && strip < StripIndex::mainSt ? console.config->linkSwitchOfStrip (strip) : nullptr;
}

Cparam* ChannelStrip::sendsTargetColourParam() const
{
    // The mono target maps to the main mono strip and any other bus n maps to strip firstBus + n.
    // For example, sendsBus 2 reads the colour of the third bus.
    const int target = sendsBus == sendsOnFaderMono ? StripIndex::mainM : StripIndex::firstBus + sendsBus;
    auto* config = NameField::configOf (console, target);
    return config != nullptr ? config->color : nullptr;
}

juce::Colour ChannelStrip::sendsTargetColour() const
{
    return juce::Colour (stripColour (valueOr (sendsTargetColourParam())));
}

// ---- drawing --------------------------------------------------------------------------

void ChannelStrip::resized()
{
    // The automix entry is null on strips without an automix button.
    placeParts (L::rows, { { "plate", &plate }, { "solo", &solo }, { "levelBox", &levelBox }, { "automix", automix.get() },
                           { "fader", &fader }, { "sendOn", &sendOn }, { "onButton", &onButton } });
    for (int i = 0; i < dcaButtonCount; ++i)
        placeParts (L::rows, { { "dca", &dcaButtons[(size_t) i], i } });
    for (int i = 0; i < muteGroupCount; ++i)
        placeParts (L::rows, { { "muteGroup", &muteGroups[(size_t) i], i } });
}

void ChannelStrip::paint (juce::Graphics& g)
{
    // Selection is recomputed on each paint so the background follows the console's current
    // selection.
    selected = console.selectedStrip() == strip;
    const bool dca = DeskStrips::isDca (strip);
    g.setColour (juce::Colour (selected ? selectedBack : stripBack));
    // The background is inset by one pixel on every side.
    g.fillRect (1, 1, getWidth() - 2, getHeight() - 2);

    // A sends-on-fader strip is framed in its target's colour. A DCA strip is tinted over its
    // whole area instead.
    if (sendsOnFader())
    {
        g.setColour (sendsTargetColour());
        g.drawRect (findRow (L::rows, "sendsOnFaderFrame").bounds, 1);
    }
    else if (dca)
        g.fillAll (juce::Colour (Palette::outline).withAlpha (0.4f));

    if (isSwitchOn (linkSwitch()))
    {
        // Odd strips draw the left-hand link image in slot 0 and even strips the right-hand image
        // in slot 1.
        const bool odd = (strip & 1) != 0;
        const auto image = getBuiltinImage (odd ? ImageNames::linkSymbolLeft : ImageNames::linkSymbolRight);
        const auto symbol = findRow (L::rows, "linkSymbol", odd ? 0 : 1).bounds.toFloat();
        g.drawImage (image, symbol, juce::RectanglePlacement::stretchToFit);
    }

    g.setFont (uiFont (12.0f));
    g.setColour (juce::Colour (dca ? 0xfffffaf8 : selected ? Palette::accent : Palette::caption));
    g.drawText (stripLabel (strip), findRow (L::rows, "label").bounds, juce::Justification::centred, true);

    if (selected)
    {
        g.setColour (juce::Colour (Palette::accent));
        // Starting at y -1 with height plus one puts the top edge outside the component. Only the
        // left, right and bottom edges of the selection outline show.
        g.drawRect (0, -1, getWidth(), getHeight() + 1, 1);
    }
}
