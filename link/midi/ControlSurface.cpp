/*
 * Drives the motorised surface from the console model. Each strip shows the channel at the bank
 * offset plus its index, read through the chosen layout. Caches in state make sure lamps, rings,
 * faders and texts go out only when they change. The encoder row shows the pan/gain strips, the
 * selected channel's EQ, the user encoders or an effect unit's parameters. Most entry points take
 * lock, which is a re-entrant juce::CriticalSection so nested show calls don't deadlock, and do
 * nothing while the surface is disabled. The mode, effect, bank and flip values come from the
 * local MIDI node, with pan mode and no effect when there is none.
 */
#include "link/midi/ControlSurface.h"

#include "link/midi/SurfaceLabels.h"
#include "link/midi/SurfaceLayout.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchconfig.h"
#include "model/console/Cchmix.h"
#include "model/console/Cchpeq.h"
#include "model/console/Cchpreamp.h"
#include "model/console/Cdca.h"
#include "model/console/Cgrpmap.h"
#include "model/console/Croot.h"
#include "model/core/Cparam.h"
#include "model/fx/Cfxunit.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/rules/SoloRules.h"
#include "model/seams/HeadampControls.h"
#include "model/settings/Cconfig.h"
#include "model/settings/Cstate.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace
{
using Lock = juce::ScopedLock;

constexpr int strips = SurfaceDevice::stripCount;
// Mode numbers: refreshFxParams shows the strips for 0 and 2, the EQ view for 4, and the user view
// for the odd modes.
constexpr int panMode = 2;
constexpr int gainMode = 0;
constexpr int eqMode = 4;
constexpr int encoderModes = 6;
// Channel numbers from here on are DCAs: firstDca + d is DCA d + 1.
constexpr int firstDca = StripIndex::count;
constexpr int firstUserBankPreference = 6; // layouts 1 and 2 show the user banks 7 and 8
// Effect types in this range get centred rings, like pan.
constexpr int firstGraphicEqType = 23;
constexpr int lastGraphicEqType = 26;
constexpr int muteGroups = 6;
// Ring value for nothing shown; the ring helpers never return it, since they always give 1 to 11.
constexpr int blank = 0;
const char* const sixBlanks = "      ";

bool isOn (const Cparam* p) { return valueOr (p) == 1; }
Cmidinode* midiNode() { return gLocalRoot != nullptr ? gLocalRoot->midi : nullptr; }
LampState lampOf (bool lit) { return lit ? LampState::lit : LampState::off; }

// One dot of eleven along the step range.
int linearRing (int index, int steps) { return steps > 0 ? std::clamp (index * SurfaceDevice::ringPositions / steps, 0, 10) + 1 : 1; }

// A centred parameter lights the middle dot only at its middle step, so a small offset
// either way shows on the ring.
int centredRing (int index, int steps)
{
    if (steps <= 0)
        return 1;
    // When q lands on 5 the step decides: for steps = 100, middle is 50, so index 51 gives 7,
    // index 50 gives 6 and index 49 gives 5.
    const int q = index * SurfaceDevice::ringPositions / steps;
    if (q != 5)
        return std::clamp (q, 0, 10) + 1;
    const int middle = steps / 2;
    return index > middle ? 7 : index == middle ? 6 : 5;
}

std::string valueText (const Cparam& p)
{
    char text[Cparam::valueTextCapacity];
    p.formatValue (text, sizeof (text));
    return text;
}

// A text longer than the display loses, after its first character, the characters named.
std::string squeeze (std::string text, const char* removable, bool onlyFirst)
{
    // Removal starts at index 1, so the first character stays, and it stops as soon as the text
    // fits. With onlyFirst, only one character goes, for example the space in "12.5 dB".
    for (size_t i = 1; i < text.size() && text.size() > SurfaceDevice::stripTextLength;)
    {
        if (std::strchr (removable, text[i]) != nullptr)
        {
            text.erase (i, 1);
            if (onlyFirst)
                break;
        }
        else
        {
            ++i;
        }
    }
    return text;
}

std::string stripLabel (int channel)
{
    if (channel >= firstDca)
        return "DCA" + std::to_string (channel - firstDca + 1);
    return channel >= 0 && channel < StripIndex::count ? SelectedStripItems[channel] : "";
}

const Cparam* nameOf (const Croot& root, int channel)
{
    if (channel >= firstDca && channel < firstDca + Croot::dcaCount)
        return root.dcas[channel - firstDca] != nullptr ? root.dcas[channel - firstDca]->config->name : nullptr;
    const auto* strip = stripOf (&root, channel);
    return strip != nullptr && strip->config != nullptr ? strip->config->name : nullptr;
}

bool isBus (int channel) { return channel >= StripIndex::firstBus && channel < StripIndex::firstMatrix; }

int positionOf (int step, int stepCount)
{
    // The result lies in 0 to faderTravel - 1: step == stepCount is clamped to the top position,
    // and zero steps give 0.
    return stepCount > 0 ? std::clamp (step * SurfaceDevice::faderTravel / stepCount, 0, SurfaceDevice::faderTravel - 1) : 0;
}
} // namespace

ControlSurface::ControlSurface (SurfaceDevice& d, SurfacePages& p)
    : device (d), pages (p)
{
    state.reset();
}

// --- the surface's own state -------------------------------------------------------------

bool ControlSurface::hasLocalTree() { return midiNode() != nullptr; }

int ControlSurface::encoderMode()
{
    auto* midi = midiNode();
    return midi != nullptr ? midi->encoder->getValue() : panMode;
}

int ControlSurface::fxUnit()
{
    auto* midi = midiNode();
    return midi != nullptr ? midi->effect->getValue() : 0;
}

int ControlSurface::fxWindowStart()
{
    auto* midi = midiNode();
    return midi != nullptr ? midi->fxparam->getValue() : 0;
}

bool ControlSurface::flipped()
{
    auto* midi = midiNode();
    return midi != nullptr && midi->par2fdr->getValue() == 1;
}

bool ControlSurface::isEffectOnFaders() { return fxUnit() != 0 && flipped(); }

bool ControlSurface::sendsOnFaders()
{
    auto* root = gConsoleRoot;
    return root != nullptr && root->sendsOnFaderValue() == 1;
}

int ControlSurface::selectedChannel()
{
    auto* root = gConsoleRoot;
    return root != nullptr ? root->selectedStrip() : -1;
}

int ControlSurface::channelAtColumn (int column)
{
    auto* root = gConsoleRoot;
    const int layout = root != nullptr && root->guiprefs != nullptr ? root->guiprefs->midibank->getValue() : 0;
    // Layout 0 maps column to channel one to one; other layouts read user bank preferences, so
    // layout 1 reads banks[6].
    if (layout == 0)
        return column >= 0 && column < noChannel ? column : noChannel;

    const auto* bank = root->guiprefs->banks[firstUserBankPreference + layout - 1];
    // Columns past the bank's count, capped at userBankEntryCount, are empty; stored channels are
    // clamped into 0 to noChannel.
    if (column < 0 || column >= std::min (bank->count->getValue(), userBankEntryCount))
        return noChannel;
    return std::clamp (bank->channel[column]->getValue(), 0, noChannel);
}

int ControlSurface::channelOnStrip (int strip)
{
    auto* midi = midiNode();
    return midi != nullptr ? channelAtColumn (midi->channel->getValue() + strip) : noChannel;
}

int ControlSurface::stripOfChannel (int channel)
{
    // While disabled, or for a channel outside the strips, this returns -1, so per-channel updates
    // show nothing. If a channel appears twice, the first strip wins.
    if (! enabled || channel < 0 || channel >= noChannel)
        return -1;
    for (int s = 0; s < strips; ++s)
        if (channelOnStrip (s) == channel)
            return s;
    return -1;
}

// --- switching ---------------------------------------------------------------------------

void ControlSurface::setSurfaceEnabled (bool on)
{
    if (! on)
    {
        // Clearing every cache makes the next enable send everything afresh.
        resetSurfaceState();
        return;
    }

    auto* midi = midiNode();
    auto* root = gConsoleRoot;
    if (midi == nullptr || root == nullptr)
        return;

    // Enabling always starts at bank 0 in pan mode, with no effect and flip off.
    midi->channel->setValue (0);
    midi->effect->setValue (0);
    midi->encoder->setValue (panMode);
    midi->par2fdr->setValue (0);
    {
        const Lock l (lock);
        enabled = true;
        for (int s = 0; s < strips; ++s)
            device.setLamp (SurfaceButton::select, s, LampState::off);
        // Marking the select lamp as not sent makes setSelectedChannel light the right strip even
        // if it matches the old cache.
        state.selectLampStrip = SurfaceState::notSent;
    }
    // Called outside the lock, because refreshBank changes node values and takes the lock only
    // around its own state.
    refreshBank();
    if (root->stat != nullptr && root->stat->userbank != nullptr)
        root->stat->userbank->repostValue();

    const Lock l (lock);
    if (root->mainSt != nullptr && root->mainSt->mix != nullptr)
    {
        const auto* fader = root->mainSt->mix->fader;
        // The master fader is sent directly, bypassing the compare in moveMasterFader.
        state.masterFader = positionOf (fader->getValue(), fader->stepCount());
        device.moveFader (SurfaceDevice::masterStrip, state.masterFader);
    }
}

void ControlSurface::resetSurfaceState()
{
    const Lock l (lock);
    state.reset();
    enabled = false;
}

// --- whole-surface refreshes -------------------------------------------------------------

void ControlSurface::refreshBank()
{
    auto* root = gConsoleRoot;
    auto* midi = midiNode();
    if (! enabled || root == nullptr || midi == nullptr)
        return;

    device.setLamp (SurfaceButton::sendsOnFaders, 0, lampOf (sendsOnFaders()));
    // Only the surface's own layout moves the bank; user layouts keep their columns.
    const bool ownLayout = root->guiprefs == nullptr || root->guiprefs->midibank->getValue() == 0;
    if (ownLayout)
    {
        // The bank moves to where the sends are and returns to where it was.
        if (sendsOnFaders())
        {
            const int sel = selectedChannel();
            {
                const Lock l (lock);
                // With sends on faders, the current bank is saved; a selected input channel moves
                // the bank to the buses, and a selected bus moves it to 0.
                state.bankBeforeSends = midi->channel->getValue();
            }
            if (sel >= 0 && sel < StripIndex::firstBus)
                midi->channel->setValue (StripIndex::firstBus);
            else if (isBus (sel))
                midi->channel->setValue (0);
        }
        else
        {
            int before = 0;
            {
                const Lock l (lock);
                before = state.bankBeforeSends;
            }
            // With sends off, the bank saved before is restored (0 if none was saved).
            midi->channel->setValue (before);
        }
    }
    refreshStrips();
}

void ControlSurface::refreshStrips()
{
    if (! enabled || gConsoleRoot == nullptr)
        return;
    const Lock l (lock);
    for (int s = 0; s < strips; ++s)
        refreshStrip (s);
    setSelectedChannel (selectedChannel());
}

void ControlSurface::refreshStrip (int s)
{
    const int ch = channelOnStrip (s);
    // Clearing showsValue brings back the channel names.
    state.showsValue[(size_t) s] = false;

    const auto* stat = gConsoleRoot->stat;
    // Only channels below soloSwitchCount have a solo switch; the others show the lamp off.
    const bool soloed = ch < soloSwitchCount && stat != nullptr && isOn (stat->solosw[ch]);
    setLampCached (state.soloLamp[(size_t) s], SurfaceButton::solo, s, lampOf (soloed));

    if (ch == noChannel)
    {
        setLampCached (state.muteLamp[(size_t) s], SurfaceButton::mute, s, LampState::off);
        device.showStripText (s, sixBlanks, sixBlanks);
        moveStripFader (s, 0);
    }
    else
    {
        const auto level = levelOfChannel (ch);
        setLampCached (state.muteLamp[(size_t) s], SurfaceButton::mute, s, muteLampOf (*gConsoleRoot, ch, level.on));
        moveStripFader (s, level.position);
        // With an effect unit shown, the upper rows belong to refreshEffectView, so names are not
        // written.
        if (fxUnit() == 0)
            showStripNameOf (*gConsoleRoot, s, ch);
    }

    // These caches are invalidated so that refreshStripVpot sends the ring and switch lamp again.
    state.ring[(size_t) s] = SurfaceState::notSent;
    state.switchLamp[(size_t) s] = SurfaceState::notSent;
    refreshStripVpot (s, ch);
}

void ControlSurface::refreshStripVpot (int s, int ch)
{
    const int mode = encoderMode();
    // DCAs and the effect view have no encoder value here.
    if (fxUnit() != 0 || ch >= StripIndex::count)
    {
        setRingCached (s, blank);
        return;
    }

    const auto* strip = stripOf (gConsoleRoot, ch);
    if (strip == nullptr || strip->mix == nullptr)
    {
        setRingCached (s, blank);
        return;
    }
    // In pan mode, strips below the matrices and the main strip show pan. The switch lamp shows
    // the main assignment, and it is always off for the main strip itself.
    if (mode == panMode && (ch < StripIndex::firstMatrix || ch == StripIndex::mainSt))
    {
        showPan (ch, strip->mix->pan);
        const bool assigned = ch != StripIndex::mainSt && isOn (strip->mix->st);
        setLampCached (state.switchLamp[(size_t) s], SurfaceButton::switchRow, s, lampOf (assigned));
    }
    else if (mode == gainMode && ch < StripIndex::firstFxReturn)
    {
        HeadampControls headamp;
        // The one-based source becomes a zero-based input, or -1 when there is none.
        const int input = strip->config != nullptr && strip->config->source != nullptr ? strip->config->source->getValue() - 1 : -1;
        // When the source has a head amp, its gain and phantom lamp are shown; otherwise the trim
        // is shown and the lamp is off.
        if (findHeadampControls (Croot::rootOf (strip), input, headamp) && headamp.gain != nullptr)
        {
            showGain (ch, headamp.gain);
            setLampCached (state.switchLamp[(size_t) s], SurfaceButton::switchRow, s, lampOf (isOn (headamp.phantom)));
            return;
        }
        if (strip->preamp != nullptr && strip->preamp->trim != nullptr)
            showTrim (ch, strip->preamp->trim);
        else
            setRingCached (s, blank);
        setLampCached (state.switchLamp[(size_t) s], SurfaceButton::switchRow, s, LampState::off);
    }
    else if (mode == panMode)
    {
        setRingCached (s, blank);
        setLampCached (state.switchLamp[(size_t) s], SurfaceButton::switchRow, s, LampState::off);
    }
    else
    {
        // In the remaining modes only the ring is blanked; the switch lamp is left to the EQ or
        // user views.
        setRingCached (s, blank);
    }
}

ControlSurface::StripLevel ControlSurface::levelOfChannel (int ch)
{
    if (ch >= firstDca && ch < firstDca + Croot::dcaCount)
    {
        const auto* dca = gConsoleRoot->dcas[ch - firstDca];
        return { isOn (dca->on), positionOf (dca->fader->getValue(), dca->fader->stepCount()) };
    }

    // While a send is shown on the fader, the fader and mute follow the send instead of the
    // channel's own fader.
    if (const auto* send = sendShownOnFader (ch))
        return { isOn (send->on), positionOf (send->level->getValue(), send->level->stepCount()) };

    const auto* strip = stripOf (gConsoleRoot, ch);
    if (strip == nullptr || strip->mix == nullptr)
        return {};
    return { isOn (strip->mix->on), positionOf (strip->mix->fader->getValue(), strip->mix->fader->stepCount()) };
}

void ControlSurface::refreshFxParams()
{
    if (! enabled)
        return;
    const Lock l (lock);
    // A chosen effect unit overrides the encoder mode.
    if (const int unit = fxUnit(); unit != 0)
    {
        refreshEffectView (unit);
        return;
    }

    // The mode is clamped so it stays within the six mode lamps and codes.
    const int mode = std::clamp (encoderMode(), 0, encoderModes - 1);
    if (mode == eqMode)
        refreshEqView();
    else if (mode % 2 == 1)
        refreshUserView();
    else
        refreshStrips();

    assignment.showModeCode (EncoderModeCodes[mode]);
    for (int m = 0; m < encoderModes; ++m)
        device.setLamp (SurfaceButton::encoderMode, m, lampOf (m == mode));
}

void ControlSurface::refreshEffectView (int unit)
{
    // Units are numbered from 1; 0 means none, so unit u is fxUnits[u - 1].
    const auto* fx = gConsoleRoot != nullptr ? gConsoleRoot->fxUnits[unit - 1] : nullptr;
    const int type = fx != nullptr ? fx->currentType() : -1;
    const int count = type >= 0 ? fxParamCount (type) : 0;
    for (int s = 0; s < strips; ++s)
    {
        state.ring[(size_t) s] = SurfaceState::notSent;
        // Strip s shows parameter window start + s; for example, a start of 8 puts parameter 10 on
        // strip 2.
        const int i = fxWindowStart() + s;
        if (i < count)
            showFxParamOf (fx, i, fx->pars[i]->offsetFromMin(), fx->pars[i]->stepCount());
        else
            blankStrip (s);
        setLampCached (state.switchLamp[(size_t) s], SurfaceButton::switchRow, s, LampState::off);
    }
    assignment.showModeCode (FxUnitCodes[unit]);
    for (int m = 0; m < encoderModes; ++m)
        device.setLamp (SurfaceButton::encoderMode, m, LampState::off);
}

void ControlSurface::refreshEqView()
{
    const int sel = selectedChannel();
    const auto* strip = stripOf (gConsoleRoot, sel);
    const auto* eq = strip != nullptr ? strip->eq : nullptr;
    for (int s = 0; s < strips; ++s)
    {
        state.ring[(size_t) s] = SurfaceState::notSent;
        const int band = eqBandOnStrip (s, sel);
        if (eq != nullptr && band < eq->bandCount)
            showEqBand (s, eq->bands[band]);
        else
            blankStrip (s);
    }
    // A second pass lights the switch lamps with each shown channel's EQ on state.
    for (int s = 0; s < strips; ++s)
        if (const auto* shown = stripOf (gConsoleRoot, channelOnStrip (s)); shown != nullptr && shown->eq != nullptr)
            showEqOn (channelOnStrip (s), isOn (shown->eq->on));
}

void ControlSurface::refreshUserView()
{
    for (int s = 0; s < strips; ++s)
        state.ring[(size_t) s] = SurfaceState::notSent;
    // The user rings are forced to resend, then the pages call back into showUserEncoder for
    // encoders 0-3. Strips 4 and up are blanked because showUserEncoder takes only four encoders.
    state.userRing.fill (SurfaceState::notSent);
    const auto* stat = gConsoleRoot != nullptr ? gConsoleRoot->stat : nullptr;
    pages.refreshUserEncoders (valueOr (stat != nullptr ? stat->userbank : nullptr));
    for (int s = 4; s < strips; ++s)
        blankStrip (s);
    for (int s = 0; s < strips; ++s)
        setLampCached (state.switchLamp[(size_t) s], SurfaceButton::switchRow, s, LampState::off);
}

void ControlSurface::applyEncoderMode()
{
    if (! enabled)
        return;
    {
        const Lock l (lock);
        // A mode change resets every unit's saved parameter window to its start.
        state.fxWindow.fill (0);
    }
    refreshFxParams();
}

void ControlSurface::forgetFaderPositions()
{
    const Lock l (lock);
    state.fader.fill (SurfaceState::notSent);
}

void ControlSurface::setSelectedChannel (int channel)
{
    if (! enabled)
        return;
    const Lock l (lock);
    showAssignment();
    if (encoderMode() == eqMode && fxUnit() == 0)
        refreshEqView();

    const int strip = stripOfChannel (channel);
    // The lamps change only when the strip moves; a selected channel not on the surface turns the
    // old lamp off and stores -1.
    if (strip == state.selectLampStrip)
        return;
    if (state.selectLampStrip >= 0)
        device.setLamp (SurfaceButton::select, state.selectLampStrip, LampState::off);
    if (strip >= 0)
        device.setLamp (SurfaceButton::select, strip, LampState::lit);
    state.selectLampStrip = strip;
}

// --- one channel's controls --------------------------------------------------------------

void ControlSurface::showMute (const Croot& console, int channel, bool channelOn)
{
    const Lock l (lock);
    const int s = stripOfChannel (channel);
    if (s >= 0)
        setLampCached (state.muteLamp[(size_t) s], SurfaceButton::mute, s, muteLampOf (console, channel, channelOn));
}

LampState ControlSurface::muteLampOf (const Croot& console, int channel, bool channelOn)
{
    // A channel that is off lights the lamp regardless of groups.
    if (! channelOn)
        return LampState::lit;
    const auto* root = &console;
    const auto* strip = stripOf (root, channel);
    if (strip == nullptr || strip->grp == nullptr)
        return LampState::off;

    // A channel that is on but silenced by a group blinks.
    bool groupMutes = false;
    // Mute groups count only with the master switch on. For example, a grp->mute of 0b100 with
    // mute[2] on makes the lamp blink.
    if (isOn (root->hardmute) && root->config != nullptr)
        for (int g = 0; g < muteGroups; ++g)
            groupMutes = groupMutes || ((valueOr (strip->grp->mute) >> g & 1) != 0 && isOn (root->config->mute[g]));
    // DCA bit d counts when DCA mute is on and that DCA is switched off.
    if (isOn (root->dcamute))
        for (int d = 0; d < Croot::dcaCount; ++d)
            groupMutes = groupMutes || ((valueOr (strip->grp->dca) >> d & 1) != 0 && root->dcas[d] != nullptr && ! isOn (root->dcas[d]->on));
    return groupMutes ? LampState::blinking : LampState::off;
}

bool ControlSurface::moveFader (int channel, SurfaceLevel level)
{
    const Lock l (lock);
    // Flipped effect parameters own the faders, so channel moves are refused.
    if (isEffectOnFaders())
        return false;
    const int s = stripOfChannel (channel);
    return s >= 0 && moveStripFader (s, positionOf (level.step, level.stepCount));
}

bool ControlSurface::moveStripFader (int s, int position)
{
    auto& cache = state.fader[(size_t) s];
    // The cache is updated even under a finger, so that faderTouched sends this latest position
    // when the fader is released.
    if (cache == position)
        return false;
    cache = position;
    // Under a finger the motor would fight the hand; the fader is set when it is let go.
    if (! state.touched[(size_t) s])
        device.moveFader (s, position);
    return true;
}

void ControlSurface::moveMasterFader (SurfaceLevel level)
{
    const Lock l (lock);
    const int position = positionOf (level.step, level.stepCount);
    if (! enabled || position == state.masterFader)
        return;
    state.masterFader = position;
    if (! state.touched[SurfaceDevice::masterStrip])
        device.moveFader (SurfaceDevice::masterStrip, position);
}

void ControlSurface::faderTouched (int strip, bool touched)
{
    const Lock l (lock);
    // masterStrip is a valid index, so the master fader's touch is tracked too.
    if (strip < 0 || strip > SurfaceDevice::masterStrip)
        return;
    state.touched[(size_t) strip] = touched;
    if (touched || ! enabled)
        return;
    const int position = strip == SurfaceDevice::masterStrip ? state.masterFader : state.fader[(size_t) strip];
    // Only a non-negative cached position is sent back to the motor.
    if (position >= 0)
        device.moveFader (strip, position);
}

bool ControlSurface::showSwitch (int channel, bool lit)
{
    const Lock l (lock);
    const int s = stripOfChannel (channel);
    if (s < 0)
        return false;
    const int before = state.switchLamp[(size_t) s];
    setLampCached (state.switchLamp[(size_t) s], SurfaceButton::switchRow, s, lampOf (lit));
    // Reports whether the lamp actually changed.
    return state.switchLamp[(size_t) s] != before;
}

bool ControlSurface::showMainAssignment (int channel, bool assigned)
{
    // The main assignment lamp shows only in pan mode without an effect unit.
    return fxUnit() == 0 && encoderMode() == panMode && showSwitch (channel, assigned);
}

void ControlSurface::showPhantom (int channel, bool on)
{
    if (fxUnit() == 0 && encoderMode() == gainMode)
        showSwitch (channel, on);
}

void ControlSurface::showEqOn (int channel, bool on)
{
    if (fxUnit() == 0 && encoderMode() == eqMode)
        showSwitch (channel, on);
}

void ControlSurface::showSolo (int channel, bool soloed)
{
    const Lock l (lock);
    const int s = stripOfChannel (channel);
    if (s >= 0)
        setLampCached (state.soloLamp[(size_t) s], SurfaceButton::solo, s, lampOf (soloed));
}

void ControlSurface::showPan (int channel, const Cparam* pan)
{
    const Lock l (lock);
    const int s = stripOfChannel (channel);
    if (pan == nullptr || s < 0 || fxUnit() != 0 || encoderMode() != panMode)
        return;
    setRingCached (s, centredRing (pan->offsetFromMin(), pan->stepCount()));
    // The value text follows changes only while showStripValue has put the strip in value mode.
    if (state.showsValue[(size_t) s])
        showStripValue (s, " PAN ", *pan);
}

void ControlSurface::showGain (int channel, const Cparam* gain)
{
    const Lock l (lock);
    const int s = stripOfChannel (channel);
    if (gain == nullptr || s < 0 || fxUnit() != 0 || encoderMode() != gainMode)
        return;
    setRingCached (s, linearRing (gain->offsetFromMin(), gain->stepCount()));
    if (state.showsValue[(size_t) s])
        showStripValue (s, " GAIN ", *gain);
}

void ControlSurface::showTrim (int channel, const Cparam* trim)
{
    const Lock l (lock);
    const int s = stripOfChannel (channel);
    if (trim == nullptr || s < 0 || fxUnit() != 0 || encoderMode() != gainMode)
        return;
    setRingCached (s, linearRing (trim->offsetFromMin(), trim->stepCount()));
    if (state.showsValue[(size_t) s])
        showStripValue (s, " TRIM ", *trim);
}

void ControlSurface::showEqBand (int s, const Cpeqband* band)
{
    const Lock l (lock);
    if (band == nullptr || s < 0 || s >= strips)
        return;
    // Odd strips show the band's frequency over its Q, even ones its gain over its type.
    if (s % 2 == 1)
    {
        setRingCached (s, linearRing (band->f->offsetFromMin(), band->f->stepCount()));
        device.showStripText (s, valueText (*band->f).c_str(), valueText (*band->q).c_str());
    }
    else
    {
        setRingCached (s, centredRing (band->g->offsetFromMin(), band->g->stepCount()));
        device.showStripText (s, valueText (*band->g).c_str(), valueText (*band->type).c_str());
    }
}

void ControlSurface::showFxParam (const Croot& console, int param, int value, int steps)
{
    const Lock l (lock);
    const int unit = fxUnit();
    showFxParamOf (unit != 0 ? console.fxUnits[unit - 1] : nullptr, param, value, steps);
}

void ControlSurface::showFxParamOf (const Cfxunit* fx, int param, int value, int steps)
{
    // The parameter maps to a strip through the window start; parameters outside the window are
    // ignored.
    const int s = param - fxWindowStart();
    if (! enabled || fx == nullptr || s < 0 || s >= strips || param >= fxMaxParams)
        return;

    const int type = fx->currentType();
    const bool graphicEq = type >= firstGraphicEqType && type <= lastGraphicEqType;
    setRingCached (s, graphicEq ? centredRing (value, steps) : linearRing (value, steps));

    const auto& p = *fx->pars[param];
    // Only unit numbers 0 to 8 get a suffix.
    const auto suffix = p.getUnit() >= 0 && p.getUnit() < 9 ? gUnitSuffixes[p.getUnit()] : "";
    const auto lower = squeeze (valueText (p) + suffix, " ", true);
    const char* upper = type >= 0 ? fxParamName (type, param) : "";
    // When flipped, the value also drives the fader, and the texts go through the lower-row cache;
    // otherwise they are sent at once.
    if (flipped())
    {
        moveStripFader (s, positionOf (value, steps));
        setStripTextCached (s, upper, lower.c_str());
    }
    else
    {
        device.showStripText (s, upper, lower.c_str());
    }
}

void ControlSurface::showUserEncoder (int encoder, const Cparam* param, const char* name, const char* value)
{
    const Lock l (lock);
    if (! enabled || encoder < 0 || encoder >= 4)
        return;
    if (param == nullptr)
    {
        blankStrip (encoder);
        return;
    }
    const int ring = linearRing (param->offsetFromMin(), param->stepCount());
    // userRing keeps its own cache, and ring is updated too, so later setRingCached compares
    // against what the device shows.
    if (state.userRing[(size_t) encoder] != ring)
    {
        state.userRing[(size_t) encoder] = ring;
        state.ring[(size_t) encoder] = ring;
        device.setRing (encoder, ring);
    }
    // Names may lose colons, dots and spaces to fit, while the value loses at most one space.
    const auto upper = squeeze (name != nullptr ? name : "", ":. ", false);
    const auto lower = squeeze (value != nullptr ? value : "", " ", true);
    device.showStripText (encoder, upper.c_str(), lower.c_str());
}

void ControlSurface::showStripValue (int s, const char* label, const Cparam& value)
{
    const Lock l (lock);
    if (s < 0 || s >= strips)
        return;
    // Until showNameAgain is called, showPan, showGain and showTrim keep rewriting this value
    // text, and showChannelName leaves the strip alone.
    state.showsValue[(size_t) s] = true;
    device.showStripText (s, label, valueText (value).c_str());
}

void ControlSurface::showNameAgain (int s)
{
    const Lock l (lock);
    if (s >= 0 && s < strips)
        state.showsValue[(size_t) s] = false;
}

void ControlSurface::setVpotHeld (int s, bool held)
{
    const Lock l (lock);
    if (s >= 0 && s < strips)
        state.vpotHeld[(size_t) s] = held;
}

bool ControlSurface::isVpotHeld (int s)
{
    const Lock l (lock);
    return s >= 0 && s < strips && state.vpotHeld[(size_t) s];
}

void ControlSurface::saveFxWindow (int unit, int start)
{
    const Lock l (lock);
    // Unit 0 (no effect) and out-of-range units are not stored.
    if (unit >= 1 && unit < (int) state.fxWindow.size())
        state.fxWindow[(size_t) unit] = start;
}

int ControlSurface::savedFxWindow (int unit)
{
    const Lock l (lock);
    return unit >= 1 && unit < (int) state.fxWindow.size() ? state.fxWindow[(size_t) unit] : 0;
}

// --- lamps of the whole surface ----------------------------------------------------------

void ControlSurface::showAnySolo (bool anySolo)
{
    if (enabled)
        device.setLamp (SurfaceButton::anySolo, 0, anySolo ? LampState::blinking : LampState::off);
}

void ControlSurface::showFlip (bool on)
{
    if (enabled)
        device.setLamp (SurfaceButton::flip, 0, lampOf (on));
}

void ControlSurface::showMuteGroup (int group, bool on)
{
    if (enabled)
        device.setLamp (SurfaceButton::muteGroup, group, lampOf (on));
}

void ControlSurface::showUserButton (int button, bool lit)
{
    if (enabled)
        device.setLamp (SurfaceButton::userButton, button, lampOf (lit));
}

// --- texts -------------------------------------------------------------------------------

void ControlSurface::showChannelName (const Croot& console, int channel)
{
    const Lock l (lock);
    const int s = stripOfChannel (channel);
    const int mode = encoderMode();
    // Names appear only in gain, pan or EQ mode with no effect unit, and never over a value being
    // shown.
    if (s < 0 || fxUnit() != 0 || (mode != gainMode && mode != panMode && mode != eqMode) || state.showsValue[(size_t) s])
        return;
    showStripNameOf (console, s, channel);
    // The assignment display repeats the selected channel's label, so it is redrawn too.
    if (channel == selectedChannel())
        showAssignment();
}

void ControlSurface::showStripNameOf (const Croot& console, int s, int channel)
{
    const auto* name = nameOf (console, channel);
    const auto lower = name != nullptr ? name->textCopy() : std::string();
    device.showStripText (s, stripLabel (channel).c_str(), lower.c_str());
}

void ControlSurface::blankStrip (int s)
{
    // With flipped effect parameters, a blank strip also parks its fader at 0, unless a finger is
    // on it.
    if (isEffectOnFaders())
    {
        setStripTextCached (s, sixBlanks, sixBlanks);
        state.fader[(size_t) s] = 0;
        if (! state.touched[(size_t) s])
            device.moveFader (s, 0);
    }
    else
    {
        device.showStripText (s, sixBlanks, sixBlanks);
    }
    setRingCached (s, blank);
}

// Fast-changing values of flipped effect parameters: the lower row goes out with the
// thread's next flush, at most ten times a second; only a new name is sent at once.
void ControlSurface::setStripTextCached (int s, const char* upper, const char* lower)
{
    auto& cached = state.upperText[(size_t) s];
    // The name is cut to the strip's width before comparing, so only a change that shows counts as
    // new.
    const std::string newUpper = std::string (upper).substr (0, SurfaceDevice::stripTextLength);
    if (newUpper != cached)
    {
        cached = newUpper;
        device.keepLowerText (s, lower, false);
        device.showStripText (s, upper, lower);
        return;
    }
    device.keepLowerText (s, lower, true);
}

void ControlSurface::showAssignment()
{
    const Lock l (lock);
    if (enabled)
        assignment.showSelection (selectedChannel(), sendsOnFaders());
}

// --- caches --------------------------------------------------------------------------------

void ControlSurface::setRingCached (int s, int position)
{
    auto& cache = state.ring[(size_t) s];
    if (cache == position)
        return;
    cache = position;
    device.setRing (s, position);
}

void ControlSurface::setLampCached (int& cache, SurfaceButton row, int s, LampState lamp)
{
    // The lamp is stored as an int so the cache can also hold SurfaceState::notSent.
    const int value = (int) lamp;
    if (cache == value)
        return;
    cache = value;
    device.setLamp (row, s, lamp);
}
