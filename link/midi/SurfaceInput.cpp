/*
 * Turns surface gestures into edits of the console model. Each entry point checks that the surface
 * is enabled and the model roots exist. It then picks a target from the encoder mode, the chosen
 * effect unit, the flip setting and the sends-on-faders state, and changes that parameter through
 * its own toggle, step or set operation. The midi node's channel, effect, fxparam, par2fdr and
 * encoder values carry the surface's mode between calls. ControlSurface supplies the mode, the
 * strip-to-channel mapping and the V-pot hold flags.
 */
#include "link/midi/SurfaceInput.h"

#include "link/ConsoleCommands.h"
#include "link/midi/SurfaceLayout.h"
#include "model/console/Caction.h"
#include "model/console/Cchannel.h"
#include "model/console/Cchconfig.h"
#include "model/console/Cchmix.h"
#include "model/console/Cchpeq.h"
#include "model/console/Cchpreamp.h"
#include "model/console/Cdca.h"
#include "model/console/Croot.h"
#include "model/core/Cparam.h"
#include "model/fx/Cfxunit.h"
#include "model/local/Clocal.h"
#include "model/rules/SoloRules.h"
#include "model/seams/HeadampControls.h"
#include "model/settings/ConfigSections.h"
#include "model/settings/Cconfig.h"
#include "model/settings/Cstate.h"

#include <algorithm>

namespace
{
// Encoder modes as EncoderModeCodes orders them; the odd modes 1, 3 and 5 are the user sets.
constexpr int gainMode = 0;
constexpr int panMode = 2;
constexpr int eqMode = 4;
// A fast turn that reports 7 detents moves only 3 steps.
constexpr int maxVpotStep = 3;
constexpr int bankWidth = 8;
// DCAs are numbered after every strip, so channel StripIndex::count is DCA 0.
constexpr int firstDca = StripIndex::count;
constexpr int channelFaderSteps = 1024;
constexpr int fxHomePage = 0;
// The recorder's commands for rewind, forward, stop, play and record, in button order.
constexpr int transportCommands[] = { 2, 3, 0, 1, 4 };

// Only the value 1 counts as on; a null parameter counts as off.
bool isOn (const Cparam* p) { return p != nullptr && p->getValue() == 1; }
Cmidinode* midiNode() { return gLocalRoot != nullptr ? gLocalRoot->midi : nullptr; }
Cstate* consoleState() { return gConsoleRoot != nullptr ? gConsoleRoot->stat : nullptr; }

void toggle (Cparam* p)
{
    if (p != nullptr)
        p->toggle();
}

void step (Cparam* p, int delta)
{
    if (p != nullptr)
        p->stepBy (delta);
}

// The console's own screen and command nodes are not sent by the queue: they go at once.
void setOnConsole (Cparam* p, int value)
{
    if (p == nullptr)
        return;
    p->setValue (value);
    sendNodeNow (p);
}

// Maps fader travel onto a parameter's steps, e.g. position 8192 with 1024 steps gives 512, and
// the top position 16383 gives 1023.
int scaled (int position, int steps) { return position * steps / SurfaceDevice::faderTravel; }

// Null for any channel outside the DCA range, so callers fall through to sends and strips.
Cdca* dcaOf (int channel)
{
    return gConsoleRoot != nullptr && channel >= firstDca && channel < firstDca + Croot::dcaCount ? gConsoleRoot->dcas[channel - firstDca]
                                                                                                  : nullptr;
}

bool headampOf (const Cchannel& strip, HeadampControls& controls)
{
    // Source 0 means no headamp; source n looks up headamp n - 1.
    if (strip.config == nullptr || strip.config->source == nullptr || strip.config->source->getValue() == 0)
        return false;
    return findHeadampControls (Croot::rootOf (&strip), strip.config->source->getValue() - 1, controls);
}
} // namespace

SurfaceInput::SurfaceInput (ControlSurface& s, SurfacePages& p)
    : surface (s), pages (p)
{
}

// --- buttons -----------------------------------------------------------------------------

void SurfaceInput::buttonPressed (SurfaceButton row, int number)
{
    auto* midi = midiNode();
    auto* stat = consoleState();
    // Presses are dropped while the surface is off or before the model exists.
    if (! surface.isEnabled() || midi == nullptr || gConsoleRoot == nullptr)
        return;

    switch (row)
    {
        case SurfaceButton::switchRow:
        case SurfaceButton::solo:
        case SurfaceButton::mute:
        case SurfaceButton::select:
            pressStripButton (row, number);
            break;
        case SurfaceButton::vpotPush:       pressVpot (number); break;
        case SurfaceButton::encoderMode:    chooseEncoderMode (number); break;
        // Bank keys move the first shown channel by eight, channel keys by one.
        case SurfaceButton::bankLeft:       step (midi->channel, -bankWidth); break;
        case SurfaceButton::bankRight:      step (midi->channel, bankWidth); break;
        case SurfaceButton::channelLeft:    step (midi->channel, -1); break;
        case SurfaceButton::channelRight:   step (midi->channel, 1); break;
        case SurfaceButton::flip:           toggle (midi->par2fdr); break;
        case SurfaceButton::homeScreen:
            if (gConsoleRoot->action != nullptr)
                setOnConsole (gConsoleRoot->action->homescreen, 1);
            break;
        case SurfaceButton::paramWindowLeft: step (midi->fxparam, -bankWidth); break;
        case SurfaceButton::paramWindowRight:
        {
            const int unit = midi->effect->getValue();
            const auto* fx = unit != 0 ? gConsoleRoot->fxUnits[unit - 1] : nullptr;
            // Only moves on while a full window of eight remains past the current start, e.g. 20
            // parameters and start 8 gives 16, but start 16 stays.
            if (fx != nullptr && fx->currentType() >= 0 && midi->fxparam->getValue() < fxParamCount (fx->currentType()) - bankWidth)
                step (midi->fxparam, bankWidth);
            break;
        }
        // The buttons count from 0, units and screens from 1: F1 chooses unit 1.
        case SurfaceButton::effectUnit:     pressEffectUnit (number + 1); break;
        case SurfaceButton::consoleScreen:  pressConsoleScreen (number + 1); break;
        case SurfaceButton::muteGroup:
            if (gConsoleRoot->config != nullptr && number >= 0 && number < 6)
                toggle (gConsoleRoot->config->mute[number]);
            break;
        case SurfaceButton::userButton:     pages.pressUserButton (valueOr (stat != nullptr ? stat->userbank : nullptr), number); break;
        case SurfaceButton::transport:
            // Button 3 (play) sends the recorder's command 1.
            if (number >= 0 && number < (int) std::size (transportCommands))
                pages.transport (transportCommands[number]);
            break;
        case SurfaceButton::cursor:
            cursorKey (number, false);
            // Zoom also shows the effect parameters and strip names again.
            if (number == 4)
            {
                surface.refreshFxParams();
                for (int s = 0; s < SurfaceDevice::stripCount; ++s)
                    surface.showNameAgain (s);
            }
            break;
        case SurfaceButton::sendsOnFaders:
            if (stat != nullptr)
                toggle (stat->sendsonfader);
            break;
        default:
            break;
    }
}

void SurfaceInput::buttonReleased (SurfaceButton row, int number)
{
    // Only EQ mode holds V-pots, so only there does a release clear the hold.
    if (row == SurfaceButton::vpotPush && surface.isEnabled() && surface.encoderMode() == eqMode)
        surface.setVpotHeld (number, false);
}

void SurfaceInput::pressStripButton (SurfaceButton row, int strip)
{
    const int ch = surface.channelOnStrip (strip);
    // Strips without a channel ignore their buttons.
    if (ch >= ControlSurface::noChannel)
        return;
    if (row == SurfaceButton::switchRow)
        pressSwitch (ch);
    else if (row == SurfaceButton::solo)
    {
        if (gConsoleRoot != nullptr)
            soloSwitchAndSelect (*gConsoleRoot, gLocalRoot, ch);
    }
    else if (row == SurfaceButton::mute)
        pressMute (ch);
    else
        pressSelect (ch);
}

void SurfaceInput::pressSwitch (int ch)
{
    auto* strip = stripOf (gConsoleRoot, ch);
    if (strip == nullptr)
        return;
    const int mode = surface.encoderMode();
    HeadampControls headamp;
    // The switch row changes phantom power in gain mode (channels with a headamp source only), the
    // mix's st in pan mode and the equaliser in EQ mode.
    if (mode == gainMode && ch < StripIndex::firstFxReturn && headampOf (*strip, headamp))
        toggle (headamp.phantom);
    else if (mode == panMode && ch < StripIndex::firstMatrix && strip->mix != nullptr)
        toggle (strip->mix->st);
    else if (mode == eqMode && strip->eq != nullptr)
        toggle (strip->eq->on);
}

Cparam* SurfaceInput::sendShownOn (int ch, bool level)
{
    auto* send = sendShownOnFader (ch);
    return send == nullptr ? nullptr : level ? send->level : send->on;
}

void SurfaceInput::pressMute (int ch)
{
    // A DCA strip mutes the DCA; with sends on the faders the shown send is switched; otherwise
    // the channel's own mix.
    if (auto* dca = dcaOf (ch))
    {
        toggle (dca->on);
        return;
    }
    if (auto* send = sendShownOn (ch, false))
    {
        toggle (send);
        return;
    }
    if (auto* strip = stripOf (gConsoleRoot, ch); strip != nullptr && strip->mix != nullptr)
        toggle (strip->mix->on);
}

void SurfaceInput::pressSelect (int ch)
{
    auto* stat = consoleState();
    auto* solo = gConsoleRoot->config != nullptr ? gConsoleRoot->config->solo : nullptr;
    if (stat == nullptr)
        return;
    // With solo following selection and solo active, selecting also solos the channel.
    if (solo != nullptr && isOn (solo->followsel) && isOn (stat->solo) && ch < soloSwitchCount)
        stat->solosw[ch]->setValue (1);
    // DCA channels are never written as the selected strip.
    if (ch < StripIndex::count && stat->selidx != nullptr)
        stat->selidx->setValue (ch);
}

void SurfaceInput::pressVpot (int strip)
{
    auto* midi = midiNode();
    const int unit = midi->effect->getValue();
    // In EQ mode without an effect unit, pressing holds the V-pot so turns change type and Q
    // instead of gain and frequency.
    if (surface.encoderMode() == eqMode && unit == 0)
    {
        surface.setVpotHeld (strip, true);
        return;
    }
    if (unit == 0)
    {
        surface.showNameAgain (strip);
        surface.refreshFxParams();
        return;
    }
    // With an effect unit, a press resets the parameter to its minimum plus half its step count.
    if (auto* p = fxParam (unit, midi->fxparam->getValue() + strip))
        p->setValue (p->getMinValue() + p->stepCount() / 2);
}

void SurfaceInput::chooseEncoderMode (int mode)
{
    auto* midi = midiNode();
    // A new mode leaves effect editing and takes parameters off the faders.
    midi->effect->setValue (0);
    midi->par2fdr->setValue (0);
    midi->encoder->setValue (mode);
    // Odd modes choose the user set: 1, 3 and 5 give sets 0, 1 and 2.
    if (mode % 2 == 1)
        if (auto* stat = consoleState(); stat != nullptr && stat->userbank != nullptr)
            stat->userbank->setValue ((mode - 1) / 2);
}

void SurfaceInput::pressEffectUnit (int unit)
{
    auto* midi = midiNode();
    auto* stat = consoleState();
    Cparam* screen = stat != nullptr ? stat->screen : nullptr;
    Cparam* fxPage = stat != nullptr ? stat->pages[ScreenFx] : nullptr;

    const int current = midi->effect->getValue();
    // The current unit's window start is saved before any switch, so returning to it restores
    // where it was.
    surface.saveFxWindow (current, midi->fxparam->getValue());
    // Pressing the unit already chosen deselects it and shows the effect screen's home page.
    if (unit == current)
    {
        midi->effect->setValue (0);
        midi->par2fdr->setValue (0);
        setOnConsole (fxPage, fxHomePage);
        setOnConsole (screen, ScreenFx);
        return;
    }
    setOnConsole (fxPage, unit);
    setOnConsole (screen, ScreenFx);
    midi->effect->setValue (unit);
    midi->fxparam->setValue (surface.savedFxWindow (unit));
    // The library's active effect counts from 0.
    if (gLocalRoot->lib != nullptr)
        gLocalRoot->lib->actfx->setValue (unit - 1);
}

void SurfaceInput::pressConsoleScreen (int screen)
{
    auto* stat = consoleState();
    if (stat == nullptr || stat->screen == nullptr)
        return;
    // Pressing the screen that is shown goes back to the channel screen.
    setOnConsole (stat->screen, stat->screen->getValue() == screen ? ScreenChan : screen);
}

// --- V-pots, cursor and jog --------------------------------------------------------------

void SurfaceInput::vpotTurned (int strip, int delta)
{
    auto* midi = midiNode();
    if (! surface.isEnabled() || midi == nullptr || strip < 0 || strip >= SurfaceDevice::stripCount)
        return;
    // Delta is clamped before any target sees it.
    delta = std::clamp (delta, -maxVpotStep, maxVpotStep);

    const int mode = surface.encoderMode();
    // A chosen effect unit takes all eight V-pots, whatever the encoder mode.
    if (const int unit = midi->effect->getValue(); unit != 0)
        step (fxParam (unit, midi->fxparam->getValue() + strip), delta);
    else if (mode == eqMode)
        turnEqVpot (strip, delta);
    else if (mode % 2 == 1)
    {
        // A user set has four encoders, so strips 4-7 do nothing there.
        if (strip < 4)
            pages.turnUserEncoder (valueOr (consoleState() != nullptr ? consoleState()->userbank : nullptr), strip, delta);
    }
    else
        turnStripVpot (strip, surface.channelOnStrip (strip), delta);
}

void SurfaceInput::turnStripVpot (int s, int ch, int delta)
{
    auto* strip = stripOf (gConsoleRoot, ch);
    if (strip == nullptr)
        return;
    const int mode = surface.encoderMode();
    HeadampControls headamp;
    // Gain mode turns the headamp gain when the channel's source is a headamp, else the preamp
    // trim, and writes the new value on the strip's display.
    if (mode == gainMode && ch < StripIndex::firstFxReturn)
    {
        if (headampOf (*strip, headamp) && headamp.gain != nullptr)
        {
            headamp.gain->stepBy (delta);
            surface.showStripValue (s, " GAIN ", *headamp.gain);
        }
        else if (strip->preamp != nullptr && strip->preamp->trim != nullptr)
        {
            strip->preamp->trim->stepBy (delta);
            surface.showStripValue (s, " TRIM ", *strip->preamp->trim);
        }
    }
    else if (mode == panMode && (ch < StripIndex::firstMatrix || ch == StripIndex::mainSt) && strip->mix->pan != nullptr)
    {
        strip->mix->pan->stepBy (delta);
        surface.showStripValue (s, " PAN ", *strip->mix->pan);
    }
}

void SurfaceInput::turnEqVpot (int s, int delta)
{
    const int sel = gConsoleRoot != nullptr ? gConsoleRoot->selectedStrip() : -1;
    const auto* strip = stripOf (gConsoleRoot, sel);
    if (strip == nullptr || strip->eq == nullptr)
        return;
    // Six-band strips can map to band 5, past a four-band equaliser's end; such turns do nothing.
    const int band = eqBandOnStrip (s, sel);
    if (band >= strip->eq->bandCount)
        return;
    auto* b = strip->eq->bands[band];
    const bool held = surface.isVpotHeld (s);
    // Each band spans two strips: the even one turns gain (held: type), the odd one frequency
    // (held: Q).
    step (s % 2 == 1 ? (held ? b->q : b->f) : (held ? b->type : b->g), delta);
}

void SurfaceInput::cursorKey (int key, bool fromJog)
{
    auto* stat = consoleState();
    if (stat == nullptr || stat->screen == nullptr)
        return;
    const int screen = stat->screen->getValue();
    Cparam* page = screen >= 0 && screen < screenCount ? stat->pages[screen] : nullptr;
    enum { up, down, left, right };
    // Left and right step the shown screen's page and send it at once.
    if (key == left || key == right)
    {
        if (page != nullptr)
        {
            page->stepBy (key == left ? -1 : 1);
            sendNodeNow (page);
        }
        return;
    }
    // Zoom (4) ends here.
    if (key != up && key != down)
        return;
    const int direction = key == up ? -1 : 1;
    const int fxPage = valueOr (page);
    // On the effect screen, pages 1 to effectSlotCount are effect slots, and up or down steps that
    // slot's layer.
    if (screen == ScreenFx && fxPage >= 1 && fxPage <= Clocal::effectSlotCount)
        step (gLocalRoot->effects[fxPage - 1]->fxlayer, direction);
    else if (screen == ScreenUsb && fromJog && gLocalRoot->rec != nullptr)
        step (gLocalRoot->rec->usb->dirpos, direction);
}

void SurfaceInput::jogTurned (bool clockwise)
{
    if (surface.isEnabled() && gLocalRoot != nullptr)
        cursorKey (clockwise ? 1 : 0, true);
}

// --- faders --------------------------------------------------------------------------------

void SurfaceInput::faderTouched (int strip, bool touched)
{
    // Touches pass to the feedback even while the surface is off.
    surface.faderTouched (strip, touched);
}

void SurfaceInput::faderMoved (int strip, int position)
{
    auto* midi = midiNode();
    if (! surface.isEnabled() || midi == nullptr || gConsoleRoot == nullptr)
        return;
    position = std::clamp (position, 0, SurfaceDevice::faderTravel - 1);

    // The master fader always drives the main fader, whatever the mode.
    if (strip == SurfaceDevice::masterStrip)
    {
        if (auto* main = gConsoleRoot->mainSt; main != nullptr && main->mix != nullptr)
            main->mix->fader->setValue (scaled (position, channelFaderSteps));
        return;
    }
    if (strip < 0 || strip >= SurfaceDevice::stripCount)
        return;

    // With flip on and an effect unit chosen, the faders set effect parameters across their full
    // step range.
    if (const int unit = midi->effect->getValue(); unit != 0 && midi->par2fdr->getValue() == 1)
    {
        if (auto* p = fxParam (unit, midi->fxparam->getValue() + strip))
            p->setValue (p->getMinValue() + scaled (position, p->stepCount()));
        return;
    }

    const int ch = surface.channelOnStrip (strip);
    // Same order as mute: DCA, then the shown send, then the channel's own fader.
    if (auto* dca = dcaOf (ch))
        dca->fader->setValue (scaled (position, channelFaderSteps));
    else if (auto* send = sendShownOn (ch, true))
        send->setValue (scaled (position, send->stepCount()));
    else if (auto* s = stripOf (gConsoleRoot, ch); s != nullptr && s->mix != nullptr)
        s->mix->fader->setValue (scaled (position, channelFaderSteps));
}

Cparam* SurfaceInput::fxParam (int unit, int param)
{
    // Unit must be 1-8 and param below fxMaxParams before the array is read.
    if (gConsoleRoot == nullptr || unit < 1 || unit > Croot::fxUnitCount || param < 0 || param >= fxMaxParams)
        return nullptr;
    auto* fx = gConsoleRoot->fxUnits[unit - 1];
    const int type = fx != nullptr ? fx->currentType() : -1;
    // Null when the unit has no type or the type has fewer parameters.
    return type >= 0 && param < fxParamCount (type) ? fx->pars[param] : nullptr;
}
