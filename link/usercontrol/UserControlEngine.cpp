/*
 * Decodes each set's user-control code texts into the console or local parameters that its buttons
 * and encoders act on, and keeps the button lamps and encoder display in line with the console.
 * Decoding a code resets its control's state, resolves `target` (and `second`, whose change also
 * refreshes it), then refreshes the lamp or the encoder. The change hook matches changed nodes
 * against those targets and the console's view; addWatchedNodes lists the same nodes. Presses and
 * turns write parameters or call the services, and jump presses remember the console's previous
 * screen page in screenPages for the return.
 */
#include "link/usercontrol/UserControlEngine.h"

#include "model/console/Caction.h"
#include "model/console/Cchannel.h"
#include "model/console/Cdca.h"
#include "model/console/Croot.h"
#include "model/console/Curechelper.h"
#include "model/core/Cparam.h"
#include "model/fx/Cfxunit.h"
#include "model/fx/FxCatalogue.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/settings/Cconfig.h"
#include "model/settings/Cprefs.h"
#include "model/settings/Cstate.h"
#include "model/settings/Cuserpar.h"
#include "model/show/Cshow.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

namespace
{
using K = UserCodeKind;

// The change-hook category whose indices are user-control code nodes: encoder codes from index 0,
// button codes from buttonIndexBase.
constexpr int userCtrlCategory = 36;
constexpr int buttonIndexBase = 256;
// Lamp blinks after a tap writes a tempo; with tapflash on, blinksLeft is -1 instead, which the
// blink tick never counts down to 0.
constexpr int blinksAfterTap = 6;
// Applied per turn with integer division: a delta of 1 moves 1024/161 = 6 steps, a delta of 3
// moves 3072/161 = 19, and -1 moves -6.
constexpr int fadersPerDetent = 1024; // a detent moves a fader 1024/161 steps (about 6)
constexpr int detentsPerFaderTurn = 161;

bool isOn (const Cparam* p) { return valueOr (p) != 0; }

// Null parameters are skipped, so a node missing from the tree is ignored rather than written.
void write (Cparam* p, int v)
{
    if (p != nullptr)
        p->setValue (v);
}

// Null when the path is missing or names a node that is not a parameter.
Cparam* paramAt (Cnode& root, const char* path)
{
    auto* node = root.findPath (path);
    return node != nullptr && node->isParam() ? static_cast<Cparam*> (node) : nullptr;
}

bool validSet (int s) { return s >= 0 && s < UserControlEngine::setCount; }
bool validButton (int b) { return b >= 0 && b < UserControlEngine::buttonCount; }
bool validEncoder (int e) { return e >= 0 && e < UserControlEngine::encoderCount; }
} // namespace

// The console and local nodes the engine reads and writes, looked up once.
struct UserControlEngine::Nodes
{
    // Any of these may be null when the tree lacks the path. The code that uses them checks for
    // null or reads them through valueOr.
    explicit Nodes (Croot& c)
        : urecPlayback (paramAt (c, "-prefs/card/URECplayb")),
          showControl (paramAt (c, "-prefs/show_control")),
          viewReturn (paramAt (c, "-prefs/viewrtn")),
          tapFlash (paramAt (c, "-guiprefs/tapflash")),
          showCurrent (paramAt (c, "-show/prepos/current")),
          tapeState (paramAt (c, "-stat/tape/state")),
          urecState (paramAt (c, "-stat/urec/state")),
          urecTime (paramAt (c, "-stat/urec/etime")),
          setPosition (paramAt (c, "-action/setposition"))
    {
    }

    Cparam* urecPlayback;
    Cparam* showControl;
    Cparam* viewReturn;
    Cparam* tapFlash;
    Cparam* showCurrent;
    Cparam* tapeState;
    Cparam* urecState;
    Cparam* urecTime;
    Cparam* setPosition;
};

// `nodes` refers to the object owned by `nodesHeld`, so it stays valid for the engine's life.
UserControlEngine::UserControlEngine (Croot& c, Clocal& l, UserControlServices& s)
    : console (c), local (l), services (s), nodesHeld (std::make_unique<Nodes> (c)), nodes (*nodesHeld)
{
}

UserControlEngine::~UserControlEngine() = default;

// --- reading codes ---------------------------------------------------------------------

int UserControlEngine::currentSet() const
{
    // A missing stat node or an out-of-range userbank falls back to set 0.
    const int s = console.stat != nullptr ? valueOr (console.stat->userbank) : 0;
    return validSet (s) ? s : 0;
}

// Indices below stripCount are strips searched by path. The next dcaCount indices are DCAs, which
// answer only "mix/fader" and "mix/on": stripCount + 2 gives dcas[2]. Any other index or path
// gives null.
Cparam* UserControlEngine::stripParam (int strip, const char* path) const
{
    if (strip >= 0 && strip < Croot::stripCount)
    {
        auto* node = console.strips[strip] != nullptr ? console.strips[strip]->findPath (path) : nullptr;
        return node != nullptr && node->isParam() ? static_cast<Cparam*> (node) : nullptr;
    }
    if (strip >= Croot::stripCount && strip < Croot::stripCount + Croot::dcaCount)
    {
        auto* dca = console.dcas[strip - Croot::stripCount];
        if (dca == nullptr)
            return nullptr;
        if (std::strcmp (path, "mix/fader") == 0)
            return dca->fader;
        if (std::strcmp (path, "mix/on") == 0)
            return dca->on;
    }
    return nullptr;
}

// Number indexes the table: 0 is the fader, 1-5 are the gate and 6-12 the dynamics. For example, 7
// on strip 50 gives "dyn/ratio", and 7 on strip 40 gives null.
Cparam* UserControlEngine::selectedStripParam (int number) const
{
    static const char* const paths[] = {
        "mix/fader",  "gate/thr",   "gate/range", "gate/attack", "gate/hold",   "gate/release", "dyn/thr",
        "dyn/ratio",  "dyn/knee",   "dyn/mgain",  "dyn/attack",  "dyn/hold",    "dyn/release",
    };
    const int strip = console.selectedStrip();
    if (number < 0 || number >= (int) std::size (paths) || strip < 0 || strip >= Croot::stripCount)
        return nullptr;
    if (number >= 1 && number <= 5 && strip >= 32)
        return nullptr; // only input channels have a gate
    if (number >= 6 && strip >= 32 && strip < 48)
        return nullptr; // aux inputs and effect returns have no dynamics
    return stripParam (strip, paths[number]);
}

Cparam* UserControlEngine::userParamValue (bool isButton, int set, int slot) const
{
    // Null when the control maps to no user parameter or the stat tree lacks it.
    const int u = userParameterOfControl (isButton, set, slot);
    if (u < 0 || console.stat == nullptr || console.stat->userpar[u] == nullptr)
        return nullptr;
    auto* userpar = console.stat->userpar[u];
    return userpar->value;
}

void UserControlEngine::decodeUserControl (bool isButton, int set, int slot)
{
    // A set outside range or a missing config does nothing, and a slot outside range for its kind
    // is ignored.
    if (! validSet (set) || console.config == nullptr)
        return;
    if (isButton && validButton (slot))
        decodeButton (set, slot);
    else if (! isButton && validEncoder (slot))
        decodeEncoder (set, slot);
}

void UserControlEngine::decodeUserControlSet (int set)
{
    for (int e = 0; e < encoderCount; ++e)
        decodeUserControl (false, set, e);
    for (int b = 0; b < buttonCount; ++b)
        decodeUserControl (true, set, b);
}

// Target and type are left untouched when the slot is out of range or the unit is missing; the
// decoders set both to null before calling.
void UserControlEngine::fxTargets (int slot, int param, Cparam*& target, Cparam*& type) const
{
    // The parameter acts; the unit's type changes what it is, so it refreshes the control too.
    auto* unit = slot >= 0 && slot < Croot::fxUnitCount ? console.fxUnits[slot] : nullptr;
    if (unit == nullptr)
        return;
    target = param >= 0 && param < fxMaxParams ? unit->pars[param] : nullptr;
    type = unit->type;
}

void UserControlEngine::decodeButton (int set, int button)
{
    // All resolved fields are reset before the switch, so a changed code leaves no stale target.
    // Tap and blink state is not reset here.
    auto& b = buttons[(size_t) set][(size_t) button];
    b.code = parseUserCode (console.config->btn[buttonCount * set + button]->textCopy(), true);
    b.pageLit = false;
    b.target = nullptr;
    b.second = nullptr;

    const auto& f = b.code.fields;
    switch (b.code.kind)
    {
        case K::mute:
            // Fields below 80 name a strip's "mix/on"; 80 and above index the config's mute
            // groups: 83 gives mute[3].
            if (f[0] < 80)
                b.target = stripParam (f[0], "mix/on");
            else
                b.target = console.config->mute[f[0] - 80];
            break;
        case K::insert: b.target = stripParam (f[0], "insert/on"); break;
        case K::fxButton: fxTargets (f[0], f[1], b.target, b.second); break;
        case K::midiButton:
        case K::remoteButton:
            // The code's fields are decoded into its user parameter first; the button then acts on
            // that parameter's value.
            decodeUserControlFields (*console.config, *console.stat, true, set, button);
            b.target = userParamValue (true, set, button);
            break;
        case K::sdRecorder:
            // Only functions 12 and 13 have a target. The other SD functions light from the
            // recorder state alone.
            if (f[0] == 12)
                b.target = nodes.urecPlayback;
            else if (f[0] == 13)
                b.target = console.config->routswitch;
            break;
        case K::automix: b.target = f[0] == 0 ? console.config->amixX : console.config->amixY; break;
        default: break;
    }
    // The lamp follows the new code at once.
    refreshUserButton (set, button);
}

void UserControlEngine::decodeEncoder (int set, int encoder)
{
    auto& e = encoders[(size_t) set][(size_t) encoder];
    e.code = parseUserCode (console.config->enc[encoderCount * set + encoder]->textCopy(), false);
    e.target = nullptr;
    e.second = nullptr;
    // A partial turn of the old code must not count toward the new one.
    e.turnAccumulator = 0;

    const auto& f = e.code.fields;
    switch (e.code.kind)
    {
        case K::fader: e.target = stripParam (f[0], "mix/fader"); break;
        case K::pan: e.target = stripParam (f[0], "mix/pan"); break;
        case K::send:
        {
            char path[24]; // room for any number, though a code's send has two digits
            // The code's send number is zero-based: 3 gives "mix/04/level".
            std::snprintf (path, sizeof (path), "mix/%02d/level", f[1] + 1);
            e.target = stripParam (f[0], path);
            break;
        }
        case K::fxParam: fxTargets (f[0], f[1], e.target, e.second); break;
        case K::midiEncoder:
            decodeUserControlFields (*console.config, *console.stat, false, set, encoder);
            e.target = userParamValue (false, set, encoder);
            break;
        // Fields are decoded, but no target is set, so turnEncoder ignores this kind.
        case K::remoteEncoder:
            decodeUserControlFields (*console.config, *console.stat, false, set, encoder);
            break;
        case K::selectedParam: break; // resolved against the selection when it is used
        case K::sdEncoder:
            // Function 0 keeps the console's elapsed time as its target, so the change hook sees
            // it. encoderTarget shows and turns step the local copy instead.
            e.target = f[0] == 0 ? nodes.urecTime : f[0] == 1 ? local.urec->marker : local.urec->session;
            break;
        default: break;
    }
    // This refreshes the encoder with the same number in the current set, which is the set the
    // surface shows.
    updateEncoderTarget (encoder);
}

Cparam* UserControlEngine::encoderTarget (int set, int encoder) const
{
    if (! validSet (set) || ! validEncoder (encoder))
        return nullptr;
    const auto& e = encoders[(size_t) set][(size_t) encoder];
    // A selected-parameter code is resolved live, so it follows a new selection.
    if (e.code.kind == K::selectedParam)
        return selectedStripParam (e.code.fields[0]);
    if (e.code.kind == K::sdEncoder)
        return e.code.fields[0] == 0 ? local.urec->etime : e.target;
    return e.target;
}

void UserControlEngine::updateEncoderTarget (int encoder)
{
    if (! validEncoder (encoder))
        return;
    const int set = currentSet();
    auto& e = encoders[(size_t) set][(size_t) encoder];
    // The cached target lets the change hook match the selected strip's parameter.
    if (e.code.kind == K::selectedParam)
        e.target = selectedStripParam (e.code.fields[0]);
    // Shown only while the console's remote is on and bit 0 of the Local MIDI encoder setting is
    // set.
    if (console.remoteOn() && local.midi != nullptr && (valueOr (local.midi->encoder) & 1) != 0)
        services.showUserEncoder (encoder, encoderTarget (set, encoder));
}

// --- the change hook -------------------------------------------------------------------

bool UserControlEngine::onUserControlNodeChanged (int set, int category, int index, Cnode* node)
{
    if (! validSet (set))
        return false;
    if (category == userCtrlCategory)
    {
        // The masks take groups of four encoder indices and eight button indices. With
        // encoderCount 4, index 10 in set 2 gives encoder 10 & 3 = 2, and index 256 + 8*set + 5
        // gives button 5.
        if ((index & 0x3fc) == encoderCount * set)
            decodeUserControl (false, set, index & 3);
        else if ((index & 0x3f8) == buttonIndexBase + buttonCount * set)
            decodeUserControl (true, set, index & 7);
        else
            return false;
        return true;
    }
    if (node == nullptr)
        return false;
    if (node == nodes.tapFlash)
    {
        // Every button of the set restarts its blink count, whether or not it is blinking; no lamp
        // is refreshed.
        for (auto& b : buttons[(size_t) set])
            b.blinksLeft = isOn (nodes.tapFlash) ? -1 : blinksAfterTap;
        return false;
    }
    if (node == nodes.showCurrent || node == nodes.tapeState || node == nodes.urecState)
    {
        // Show-position and recorder lamps depend on these values, so every button of the set is
        // refreshed.
        for (int b = 0; b < buttonCount; ++b)
            refreshUserButton (set, b);
        return true;
    }
    if (node == nodes.urecTime)
    {
        // Keeps the local elapsed-time copy equal to the console's, which the SD encoder shows and
        // turns.
        write (local.urec->etime, valueOr (nodes.urecTime));
        return false;
    }
    if (isConsoleView (node))
    {
        // The jump and sends-on-fader lamps say where the console is: they follow it.
        refreshPageButtons (set);
        return false;
    }

    // One node can be the target of several controls, so every match is refreshed rather than only
    // the first.
    bool matched = false;
    for (int e = 0; e < encoderCount; ++e)
    {
        const auto& state = encoders[(size_t) set][(size_t) e];
        if (node == state.target || node == state.second)
        {
            updateEncoderTarget (e);
            matched = true;
        }
    }
    for (int b = 0; b < buttonCount; ++b)
    {
        const auto& state = buttons[(size_t) set][(size_t) b];
        if (node == state.target || node == state.second)
        {
            refreshUserButton (set, b);
            matched = true;
        }
    }
    return matched;
}

// --- lamps -----------------------------------------------------------------------------

void UserControlEngine::setLed (int set, int button, bool lit)
{
    // Lamp states sit in one flat array, buttonCount per set; without the local user tree nothing
    // is lit.
    if (local.user != nullptr)
        write (local.user->buttonstate[buttonCount * set + button], lit ? 1 : 0);
}

void UserControlEngine::refreshUserButton (int set, int button)
{
    if (! validSet (set) || ! validButton (button))
        return;
    auto& b = buttons[(size_t) set][(size_t) button];
    const int n = b.code.fields[0];
    const int tape = valueOr (nodes.tapeState);
    const int sd = valueOr (nodes.urecState);
    bool lit = false;
    switch (b.code.kind)
    {
        case K::pageJump:
        // Page lamps depend on the console's view for every set, so all sets are refreshed and no
        // lamp is set here.
        case K::sendsOnFader: refreshUserPageButtons(); return;
        // A mute button is lit while what it mutes is off, and a mute group while it is on.
        case K::mute: lit = b.target != nullptr && (n < 80 ? valueOr (b.target) == 0 : isOn (b.target)); break;
        case K::insert: lit = isOn (b.target); break;
        case K::midiButton:
        // The lamp is lit for values from 64 upward.
        case K::remoteButton: lit = valueOr (b.target) >= 64; break;
        case K::automix: lit = valueOr (b.target) > 0; break;
        case K::showRecall:
        {
            // The show-control mode chooses the offset. In mode 2 with current position 5, the
            // button with code 205 is lit.
            static const int offsets[] = { 400, 0, 200 }; // cues, scenes, snippets
            const int mode = std::clamp (valueOr (nodes.showControl), 0, 2);
            lit = nodes.showCurrent != nullptr && n == valueOr (nodes.showCurrent) + offsets[mode];
            break;
        }
        case K::usbRecorder:
            switch (n)
            {
                case 0: lit = tape == 0; break;
                // Functions 4 and 5 light like 1, and 6 and 7 like 2, matching the states
                // pressTape moves between.
                case 1: case 4: case 5: lit = tape == 2; break;
                case 2: case 6: case 7: lit = tape == 4; break;
                case 3: lit = tape == 1 || tape == 3; break;
                default: break;
            }
            break;
        case K::sdRecorder:
            switch (n)
            {
                case 0: lit = sd == 0; break;
                case 1: case 4: case 5: case 9: lit = sd == 2; break;
                case 2: lit = sd == 3; break;
                case 3: lit = sd == 1; break;
                case 12: case 13: lit = valueOr (b.target) > 0; break;
                default: break;
            }
            break;
        // Tap buttons are lit by the tempo lamp, which may keep the lamp as the blink left it.
        case K::fxButton: refreshTapButton (b, set, button); return;
        default: break;
    }
    setLed (set, button, lit);
}

void UserControlEngine::refreshTapButton (UserButtonState& b, int set, int button)
{
    if (b.target == nullptr)
        return;
    const auto lamp = TapTempo::lampOf (*b.target);
    b.tappable = lamp.takesTaps;
    b.blinkPeriod = lamp.period;
    // Clearing onTicks drops a pending lamp-off from the blink tick.
    if (b.target->stepCount() == 2)
        b.onTicks = 0;
    if (lamp.led != TapTempo::Lamp::Led::keep)
        setLed (set, button, lamp.led == TapTempo::Lamp::Led::on);
}

int UserControlEngine::fxLayerOf (int slot) const
{
    // Slots are 1-based; a slot out of range or without effects returns layer 0.
    if (slot < 1 || slot > Clocal::effectSlotCount || local.effects[slot - 1] == nullptr)
        return 0;
    return valueOr (local.effects[slot - 1]->fxlayer);
}

// The button's argument packs x << 16 | page << 8 | screen. With channel screen page 5 and strip 3
// selected, x is 3. On the effects screen, x is the slot's layer + 1 only when the button's first
// field is nonzero; otherwise it is 0.
bool UserControlEngine::pageLitOf (const UserButtonState& b) const
{
    auto* stat = console.stat;
    if (stat == nullptr)
        return false;
    const int s = valueOr (stat->screen);
    const int p = s >= 0 && s < screenCount ? valueOr (stat->pages[s]) : 0;
    const int selected = console.selectedStrip();
    if (b.code.kind == K::sendsOnFader)
        return b.code.fields[0] == selected && isOn (stat->sendsonfader);
    int x = 0;
    if (s == ScreenFx && p != 0 && b.code.fields[0] != 0)
        x = fxLayerOf (p) + 1;
    else if (s == ScreenChan)
        x = selected;
    return b.code.argument() == (x << 16 | p << 8 | s);
}

void UserControlEngine::refreshUserPageButtons()
{
    for (int set = 0; set < setCount; ++set)
        refreshPageButtons (set);
}

void UserControlEngine::refreshPageButtons (int set)
{
    for (int button = 0; button < buttonCount; ++button)
    {
        auto& b = buttons[(size_t) set][(size_t) button];
        if (b.code.kind != K::pageJump && b.code.kind != K::sendsOnFader)
            continue;
        b.pageLit = pageLitOf (b);
        setLed (set, button, b.pageLit);
    }
}

// Lists config code nodes, view nodes and the current targets of one set. Entries can be null
// where nodes are missing or controls have no target.
void UserControlEngine::addWatchedNodes (int set, std::vector<const void*>& watched) const
{
    if (! validSet (set))
        return;
    if (auto* config = console.config)
    {
        for (int e = 0; e < encoderCount; ++e)
            watched.push_back (config->enc[encoderCount * set + e]);
        for (int b = 0; b < buttonCount; ++b)
            watched.push_back (config->btn[buttonCount * set + b]);
    }
    watched.insert (watched.end(), { nodes.tapFlash, nodes.showCurrent, nodes.tapeState, nodes.urecState, nodes.urecTime });
    // The console's view (isConsoleView).
    watched.insert (watched.end(), { console.selidx, console.sendsonfader });
    if (auto* stat = console.stat)
    {
        watched.push_back (stat->screen);
        watched.insert (watched.end(), std::begin (stat->pages), std::end (stat->pages));
    }
    for (const auto* effects : local.effects)
        if (effects != nullptr)
            watched.push_back (effects->fxlayer);
    for (const auto& e : encoders[(size_t) set])
        watched.insert (watched.end(), { e.target, e.second });
    for (const auto& b : buttons[(size_t) set])
        watched.insert (watched.end(), { b.target, b.second });
}

// True for the screen, the selection, sends on fader, any screen's page or any slot's effects
// layer; these drive the page lamps.
bool UserControlEngine::isConsoleView (const Cnode* node) const
{
    auto* stat = console.stat;
    if (stat == nullptr || node == nullptr)
        return false;
    if (node == stat->screen || node == console.selidx || node == console.sendsonfader)
        return true;
    if (std::find (std::begin (stat->pages), std::end (stat->pages), node) != std::end (stat->pages))
        return true;
    // An effects screen's page lights by the layer the slot shows.
    return std::any_of (std::begin (local.effects), std::end (local.effects),
                        [node] (const auto* effects) { return effects != nullptr && node == effects->fxlayer; });
}

// True while some tap button still has blinks to run or a lamp waiting to go off, so the caller
// keeps ticking.
bool UserControlEngine::hasBlinkingButtons (int set) const
{
    if (! validSet (set))
        return false;
    for (const auto& b : buttons[(size_t) set])
        if (b.code.kind == K::fxButton && b.blinkPeriod != 0 && (b.blinksLeft != 0 || b.onTicks != 0))
            return true;
    return false;
}

void UserControlEngine::tickUserButtonBlink (int set)
{
    if (! validSet (set))
        return;
    // The unsigned subtraction below still measures the period correctly when the clock wraps.
    const uint32_t now = services.now();
    for (int button = 0; button < buttonCount; ++button)
    {
        auto& b = buttons[(size_t) set][(size_t) button];
        if (b.code.kind != K::fxButton || b.blinkPeriod == 0 || b.blinksLeft == 0)
            continue;
        if (now - b.lastBlink >= b.blinkPeriod)
        {
            b.lastBlink = now;
            setLed (set, button, true);
            b.onTicks = ledTicks;
        }
        // The lamp goes off after ledTicks ticks. Only a positive count is decremented, so -1
        // blinks until reset.
        if (b.onTicks != 0 && --b.onTicks == 0)
        {
            setLed (set, button, false);
            if (b.blinksLeft > 0)
                --b.blinksLeft;
        }
    }
}

// --- presses ---------------------------------------------------------------------------

void UserControlEngine::pressUserButton (int set, int button)
{
    // Presses on unset or unknown codes do nothing.
    if (! validSet (set) || ! validButton (button))
        return;
    auto& b = buttons[(size_t) set][(size_t) button];
    const int n = b.code.fields[0];
    switch (b.code.kind)
    {
        case K::mute:
        case K::insert:
        case K::automix:
            if (b.target != nullptr)
                b.target->toggle();
            break;
        case K::midiButton:
            if (b.target != nullptr)
            {
                // Codes of type 'c' or 'n' toggle between 0 and 127 (at 100 a press writes 0);
                // other types always write 127.
                const bool toggles = b.code.type == 'c' || b.code.type == 'n';
                b.target->setValue (toggles && b.target->getValue() >= 64 ? 0 : 127);
            }
            break;
        case K::showRecall:
            // Codes 0-99 load scenes, 200-299 snippets and 400-899 cues, each relative to its
            // base. 100-199, 300-399 and higher do nothing.
            if (n <= 99)
                services.loadScene (console, local, n);
            else if (n >= 200 && n <= 299)
                services.loadSnippet (console, local, n - 200);
            else if (n >= 400 && n <= 899)
                services.loadCue (console, local, n - 400);
            break;
        case K::sdSelect:
            // Codes 0-99 select session n + 1; codes 100-199 locate marker n - 99, so 100 gives
            // marker 1.
            if (n <= 99)
                services.selectSession (console, local, n + 1);
            else if (n <= 199)
                services.locateMarker (console, local, n - 99);
            break;
        case K::usbRecorder: pressTape (n); break;
        case K::sdRecorder: pressSdRecorder (n); break;
        case K::fxButton: tap (b); break;
        case K::sendsOnFader:
            pressSendsOnFader (n);
            refreshUserPageButtons(); // lit at once, not only when the console's view comes back
            break;
        case K::pageJump:
            pressPageJump (b.code.argument());
            refreshUserPageButtons();
            break;
        default: break;
    }
}

void UserControlEngine::pressTape (int function)
{
    // Each function's new state depends on the current one, and -1 means no change. Function 4 at
    // state 2 goes to 0. A state equal to the current one is not sent.
    const int e = valueOr (nodes.tapeState);
    int n = -1;
    switch (function)
    {
        case 0: n = 0; break;
        case 1: if (e < 2) n = 2; break;
        case 2: if (e == 0 || e == 3) n = 4; break;
        case 3: if (e == 2) n = 1; else if (e == 4) n = 3; break;
        case 4: if (e < 2) n = 2; else if (e == 2) n = 0; break;
        case 5: if (e < 2) n = 2; else if (e == 2) n = 1; break;
        case 6: if (e == 0 || e == 3) n = 4; else if (e == 4) n = 0; break;
        case 7: if (e == 0 || e == 3) n = 4; else if (e == 4) n = 3; break;
        default: break; // previous and next track: nothing
    }
    if (n >= 0 && n != e)
        services.sendTapeState (n);
}

void UserControlEngine::setUrecState (int state)
{
    // Missing node or unchanged state: nothing is written or sent.
    if (nodes.urecState == nullptr || state == valueOr (nodes.urecState))
        return;
    nodes.urecState->setValue (state);
    services.sendNow (*nodes.urecState);
}

void UserControlEngine::pressSdRecorder (int function)
{
    const int g = valueOr (nodes.urecState);
    switch (function)
    {
        case 0: setUrecState (0); break;
        case 1: if (g < 2) setUrecState (2); break;
        case 2: if (g == 0) setUrecState (3); break;
        case 3: if (g == 2) setUrecState (1); break;
        case 4: if (g < 2) setUrecState (2); else if (g == 2) setUrecState (0); break;
        case 5: if (g < 2) setUrecState (2); else if (g == 2) setUrecState (1); break;
        case 6: services.addMarker (console, local); break;
        case 7: if (g <= 2) services.previousMarker (console, local); break;
        case 8: if (g <= 2) services.nextMarker (console, local); break;
        // In state 2, the stored marker time is sent as the position and the state goes to 1.
        // Otherwise, the console's current time is stored, and from states 0 or 1 the state goes
        // to 2.
        case 9:
            if (g == 2)
            {
                if (nodes.setPosition != nullptr)
                {
                    nodes.setPosition->setValue (valueOr (local.urec->mktime));
                    services.sendNow (*nodes.setPosition);
                }
                setUrecState (1);
            }
            else
            {
                write (local.urec->mktime, valueOr (nodes.urecTime));
                if (g < 2)
                    setUrecState (2);
            }
            break;
        case 10: if (g <= 2) services.locateMarker (console, local, valueOr (local.urec->marker)); break;
        case 11: if (g <= 2) services.selectSession (console, local, valueOr (local.urec->session)); break;
        case 12: if (g <= 2 && nodes.urecPlayback != nullptr) nodes.urecPlayback->toggle(); break;
        case 13: if (g <= 2 && console.config->routswitch != nullptr) console.config->routswitch->toggle(); break;
        default: break;
    }
}

void UserControlEngine::tap (UserButtonState& b)
{
    // An ignored tap changes nothing. Otherwise lastBlink 0 restarts the blink timing, and a
    // written tempo also restarts the blink count.
    const auto result = b.taps.tap (b.target, services.now(), b.tappable);
    if (result == TapTempo::Taps::Result::ignored)
        return;
    b.lastBlink = 0;
    if (result == TapTempo::Taps::Result::wrote)
        b.blinksLeft = isOn (nodes.tapFlash) ? -1 : blinksAfterTap;
}

void UserControlEngine::setOnConsole (Cparam* p, int value)
{
    // The queue keeps "/-" paths in the editor; the console's view and selection are sent here.
    if (p == nullptr)
        return;
    p->setValue (value);
    services.sendNow (*p);
}

void UserControlEngine::pressSendsOnFader (int strip)
{
    auto* stat = console.stat;
    if (stat == nullptr)
        return;
    // Pressing the strip that already has sends on fader turns it off.
    if (console.selectedStrip() == strip && isOn (stat->sendsonfader))
    {
        setOnConsole (stat->sendsonfader, 0);
        return;
    }
    // Strip 70 only switches it off and never turns it on.
    if (strip == 70)
        return;
    setOnConsole (stat->selidx, strip);
    // Channels below 48 show the channel screen page 5, with bus master 16. Strips 48-63 give bus
    // master strip - 48 (50 gives 2). Above that, 71 gives 17 and any other gives 16. The
    // selection goes first, and sends on fader is turned on last.
    if (strip < 48)
    {
        setOnConsole (stat->pages[ScreenChan], 5);
        setOnConsole (stat->screen, ScreenChan);
        write (local.busmaster, 16);
    }
    else if (strip < 64)
    {
        write (local.busmaster, strip - 48);
    }
    else
    {
        write (local.busmaster, strip == 71 ? 17 : 16);
    }
    setOnConsole (stat->sendsonfader, 1);
}

void UserControlEngine::pressPageJump (int argument)
{
    auto* stat = console.stat;
    if (stat == nullptr)
        return;
    // For example, 0x030501 gives nn 3, page 5, screen 1. A screen code of 10 or more becomes 0.
    const int nn = argument >> 16;
    const int p = (argument >> 8) & 0xff;
    const int s = (argument & 0xff) < 10 ? argument & 0xff : 0;
    const bool fxLayer = s == ScreenFx && p >= 1 && p <= 8 && nn != 0;

    // With view return on, pressing a jump to exactly where the console already is goes back to
    // the remembered screen page instead.
    const bool goesBack = isOn (nodes.viewReturn) && valueOr (stat->screen) == s
                          && ! (s == ScreenChan && isOn (stat->sendsonfader)) && valueOr (stat->pages[s]) == p
                          && (s != ScreenChan || console.selectedStrip() == nn) && (! fxLayer || fxLayerOf (p) == nn - 1);
    if (goesBack)
    {
        restoreConsoleScreenPage (s);
        return;
    }
    setConsoleScreenPage (s, p);
    if (s == ScreenChan)
    {
        setOnConsole (stat->selidx, nn);
        setOnConsole (stat->sendsonfader, 0);
    }
    else if (fxLayer && local.effects[p - 1] != nullptr)
    {
        write (local.effects[p - 1]->fxlayer, nn - 1);
    }
}

void UserControlEngine::setConsoleScreenPage (int s, int p)
{
    auto* stat = console.stat;
    if (stat == nullptr)
        return;
    // Utils is cleared even when the screen is out of range.
    setOnConsole (stat->utils, 0);
    if (s < 0 || s >= screenCount)
        return;
    // Jumping to screen 0 page 0 forgets every remembered page.
    if (s == 0 && p == 0)
    {
        screenPages.fill (0);
    }
    else if (const int c = valueOr (stat->screen); c != s && c >= 0 && c < screenCount)
    {
        // Remembers where the console came from, packed page << 8 | screen: from screen 2 page 3,
        // the entry becomes 3 << 8 | 2 = 770.
        screenPages[(size_t) s] = valueOr (stat->pages[c]) << 8 | c;
    }
    setOnConsole (stat->pages[s], p);
    setOnConsole (stat->screen, s);
}

void UserControlEngine::restoreConsoleScreenPage (int s)
{
    auto* stat = console.stat;
    if (stat == nullptr)
        return;
    setOnConsole (stat->utils, 0);
    if (s < 0 || s >= screenCount)
        return;
    // An entry of 770 returns to screen 2 page 3; an entry never set returns to screen 0 page 0.
    const int c = screenPages[(size_t) s];
    const int screen = std::clamp (c & 0xff, 0, screenCount - 1);
    setOnConsole (stat->pages[screen], c >> 8);
    setOnConsole (stat->screen, screen);
}

// --- turns -----------------------------------------------------------------------------

void UserControlEngine::turnEncoder (int set, int encoder, int delta)
{
    if (! validSet (set) || ! validEncoder (encoder))
        return;
    auto& e = encoders[(size_t) set][(size_t) encoder];
    // Page 0 of a selected-parameter code is the fader, so it moves like a fader code.
    const bool fader = e.code.kind == K::fader || (e.code.kind == K::selectedParam && e.code.fields[0] == 0);
    Cparam* target = e.code.kind == K::selectedParam ? selectedStripParam (e.code.fields[0]) : e.target;

    switch (e.code.kind)
    {
        case K::sdEncoder:
        {
            const int n = e.code.fields[0];
            // Function 0 steps the local elapsed-time copy, not the console's node.
            if (auto* p = n == 0 ? local.urec->etime : n == 1 ? local.urec->marker : local.urec->session)
                p->stepBy (delta);
            return;
        }
        case K::fader:
        case K::pan:
        case K::send:
        case K::fxParam:
        case K::midiEncoder:
        case K::selectedParam: break;
        default: return;
    }
    if (target == nullptr)
        return;
    if (fader)
    {
        target->stepBy (delta * fadersPerDetent / detentsPerFaderTurn);
        return;
    }

    const int steps = target->stepCount();
    // Below the threshold, detents accumulate per step. Two steps need 96/3 + 1 = 33 detents, and
    // 47 steps need 3. With 100 steps the threshold is 1, so each delta steps directly. A
    // parameter of one step or none needs 96.
    const int threshold = steps > 1 ? 96 / (steps + 1) + 1 : 96;
    e.turnAccumulator += delta;
    if (steps > 1 && threshold < 2)
    {
        target->stepBy (delta);
        return;
    }
    if (std::abs (e.turnAccumulator) >= threshold)
    {
        // The direction comes from the latest delta, not from the accumulated sign, and the
        // remainder is dropped.
        target->stepBy (delta > 0 ? 1 : -1);
        e.turnAccumulator = 0;
    }
}

// --- what the pages read ---------------------------------------------------------------

const UserButtonState* UserControlEngine::buttonState (int set, int button) const
{
    // Out-of-range requests return null rather than an element.
    return validSet (set) && validButton (button) ? &buttons[(size_t) set][(size_t) button] : nullptr;
}

const UserEncoderState* UserControlEngine::encoderState (int set, int encoder) const
{
    return validSet (set) && validEncoder (encoder) ? &encoders[(size_t) set][(size_t) encoder] : nullptr;
}

int UserControlEngine::rememberedScreenPage (int screen) const
{
    // Screens out of range read as 0, which means screen 0 page 0.
    return screen >= 0 && screen < screenCount ? screenPages[(size_t) screen] : 0;
}

void UserControlEngine::setEncoderTexts (int set, int encoder, const std::string& label, const std::string& value)
{
    if (! validSet (set) || ! validEncoder (encoder))
        return;
    // Both texts are cut to 31 characters.
    labels[(size_t) set][(size_t) encoder] = label.substr (0, 31);
    values[(size_t) set][(size_t) encoder] = value.substr (0, 31);
}

std::string UserControlEngine::encoderLabel (int set, int encoder) const
{
    return validSet (set) && validEncoder (encoder) ? labels[(size_t) set][(size_t) encoder] : std::string();
}

std::string UserControlEngine::encoderValue (int set, int encoder) const
{
    return validSet (set) && validEncoder (encoder) ? values[(size_t) set][(size_t) encoder] : std::string();
}
