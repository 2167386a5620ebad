/*
 * Builds the playing page of one user-control set and keeps it in step with the console. A static
 * row table places four encoder columns (scale, fader, value, label), eight buttons and number
 * captions, and the constructor puts the components into those rows. bindRows asks the engine for
 * this set's encoder targets and button states and binds each control to them; update() re-runs
 * parts of that when the set's colour, the selection, a code or a target changes. A button whose
 * code is automix, insert or mute shows its own target, and every other button shows the set's
 * lamp from the local user node. A row whose target is the recorder's time shows a formatted
 * position, and dragging its fader sends a position action. A 50 ms timer runs only while the
 * engine reports blinking buttons.
 */
#include "surface/UserAssigns.h"

#include "controls/look/Palette.h"
#include "controls/look/UiFont.h"
#include "controls/pages/RowTexts.h"
#include "link/usercontrol/UserControlEngine.h"
#include "model/console/Caction.h"
#include "model/console/Croot.h"
#include "model/console/Curechelper.h"
#include "model/core/Cparam.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/seams/SurfaceFeedback.h"
#include "model/settings/Cconfig.h"
#include "model/settings/Cstate.h"
#include "model/settings/UserControlTexts.h"

#include <vector>

namespace
{
using K = ControlKind;
// Row ids shared by makeRows and the constructor's placeComponent calls, so an id here and in the
// table must match.
constexpr const char* faderIds[4] = { "fader1", "fader2", "fader3", "fader4" };
constexpr const char* valueIds[4] = { "value1", "value2", "value3", "value4" };
constexpr const char* labelIds[4] = { "label1", "label2", "label3", "label4" };
constexpr const char* buttonIds[8] = { "button1", "button2", "button3", "button4", "button5", "button6", "button7", "button8" };

// Row order is per column scale, fader, value and label, then buttons, then captions. For example,
// column k = 2 puts its fader at x = 139, and button b = 5 sits in column 1 of the second line at
// x = 68, y = 240.
std::vector<ControlRow> makeRows()
{
    std::vector<ControlRow> rows;
    for (int k = 0; k < 4; ++k)
    {
        const int x = 60 * k;
        // The scale spans y 28..124, inside the fader's 24..128.
        rows.push_back ({ K::scale, nullptr, nullptr, { 19 + x, 28, 32, 96 }, {}, { .number = 11 } });
        rows.push_back ({ K::component, faderIds[k], nullptr, { 19 + x, 24, 32, 104 } });
        rows.push_back ({ K::component, valueIds[k], nullptr, { 11 + x, 8, 50, 18 } });
        rows.push_back ({ K::component, labelIds[k], nullptr, { 7 + x, 138, 54, 38 } });
    }
    for (int b = 0; b < 8; ++b)
        rows.push_back ({ K::component, buttonIds[b], nullptr, { 8 + 60 * (b % 4), b < 4 ? 190 : 240, 52, 32 } });
    // The numbers of the encoders (under their labels) and of the buttons (over each row).
    constexpr RowLook number { .typeface = uiTypefaceName, .ellipsis = true, .justification = juce::Justification::centred };
    // Each column gets three centred number captions 20 wide: encoder numbers 1-4 at y 122 below
    // the labels, and button numbers 5-8 and 9-12 just below the two button lines (which end at
    // 222 and 272).
    for (int k = 0; k < 4; ++k)
    {
        const int x = 25 + 60 * k;
        // For k = 0 the caption "1" spans x 25..45, centred on the label's 7..61.
        rows.push_back ({ K::caption, nullptr, keepRowText (std::to_string (k + 1)), { x, 122, 20, 16 }, {}, number });
        rows.push_back ({ K::caption, nullptr, keepRowText (std::to_string (k + 5)), { x, 222, 20, 16 }, {}, number });
        rows.push_back ({ K::caption, nullptr, keepRowText (std::to_string (k + 9)), { x, 272, 20, 16 }, {}, number });
    }
    return rows;
}

constexpr juce::uint32 colours[8] = { 0xff000000, 0xfffb3333, 0xff63ff67, 0xffe6fb33, 0xff0060ff, 0xfffb33f4, 0xff80e0ff, 0xffffffff };
// showButtonLamp and sendLampsToSurface only reach indexes below this, so only buttons 0..6 are
// sent to the control surface.
constexpr int surfaceButtons = 7; // button 8 has no key on the surface


// Index 0..7 takes its table entry, 8 a fixed colour of its own, and anything above 8 black.
// UserControl's swatch words use the same mapping.
juce::Colour textColourOf (int index)
{
    if (index < 8)
        return juce::Colour (colours[index]);
    return index == 8 ? juce::Colour (0xff808080) : juce::Colours::black;
}
} // namespace

// --- the label --------------------------------------------------------------------------

UserTextField::UserTextField()
{
    // The jButton fills the field (resized) and holds the text that paint draws. It shows "-"
    // until bindRow hands it a label.
    addAndMakeVisible (button);
    button.setButtonText ("-");
}

void UserTextField::setText (const juce::String& text)
{
    // bindRow calls this on every rebind, so the field repaints only when the text really differs.
    if (button.getButtonText() != text)
    {
        button.setButtonText (text);
        repaint();
    }
}

void UserTextField::setColourIndex (int index)
{
    // Clamping keeps colourOf and textColourOf in range: 20 becomes 15, and -3 becomes 0.
    colourIndex = juce::jlimit (0, 15, index);
    repaint();
}

void UserTextField::resized() { button.setBounds (getLocalBounds()); }

void UserTextField::paint (juce::Graphics& g)
{
    // Index 0 gets a fixed fill, 1..7 black, and 8..15 the set colour itself. For example, 12
    // fills with table entry 4 (12 & 7) and textColourOf(12) then gives black text.
    const juce::Colour fill = colourIndex == 0 ? juce::Colour (0xff606060)
                            : colourIndex < 8  ? juce::Colours::black
                                               : UserAssigns::colourOf (colourIndex);
    g.setColour (fill);
    g.fillRect (getLocalBounds().reduced (1));
    if (colourIndex <= 6)
    {
        g.setColour (UserAssigns::colourOf (colourIndex));
        g.drawRect (getLocalBounds(), 1);
    }
    g.setColour (textColourOf (colourIndex));
    g.setFont (uiFont (12.0f));
    // The text is fitted into the field inset by 3 by 2 pixels, on at most two lines.
    g.drawFittedText (button.getButtonText(), getLocalBounds().reduced (3, 2), juce::Justification::centred, 2);
}

// --- the page ---------------------------------------------------------------------------

juce::Colour UserAssigns::colourOf (int index)
{
    // After clamping to 0..15, the low three bits pick the entry, so indexes 8..15 repeat the
    // eight colours: 13 gives entry 5.
    return juce::Colour (colours[juce::jlimit (0, 15, index) & 7]);
}

std::span<const ControlRow> UserAssigns::rows()
{
    // The table is built once and shared by every page. The returned span points into this static
    // vector, so it stays valid for the rest of the program.
    static const std::vector<ControlRow> table = makeRows();
    return table;
}

UserAssigns::UserAssigns (const PageContext& c, int s)
    : TablePage (c, rows()), set (juce::jlimit (0, 2, s)), engine (c.actions.userControlEngine (c.console, c.local))
{
    // Each column's fader and value start unbound (bindControl with null). bindRows, reached
    // through applySetColour below, binds them to the engine's targets.
    setSize (pageWidth, pageHeight);
    for (int k = 0; k < 4; ++k)
    {
        // The fader and the value show while the encoder has a target (bindRow).
        faders[(size_t) k] = std::make_unique<xFader>();
        placeComponent (faderIds[k], *faders[(size_t) k]);
        values[(size_t) k] = std::make_unique<xTextbox>();
        placeComponent (valueIds[k], *values[(size_t) k]);
        values[(size_t) k]->setFont (uiFont (12.0f));
        labels[(size_t) k] = std::make_unique<UserTextField>();
        placeComponent (labelIds[k], *labels[(size_t) k]);
        bindControl (*faders[(size_t) k], nullptr);
        bindControl (*values[(size_t) k], nullptr);
    }
    for (int b = 0; b < 8; ++b)
    {
        auto& button = buttons[(size_t) b];
        // Each button shows "-" until setButtonCaptions writes the caption read from its code.
        button = std::make_unique<xButton> ("-", juce::Colour (Palette::accent));
        placeComponent (buttonIds[b], *button);
        // A click is a press of the engine's button, whatever the button shows (bindButton),
        // except on a MIDI or remote code's button (pressButton).
        button->setTriggeredOnMouseDown (true);
        button->onClick = [this, b] { pressButton (b); };
    }

    // The set must be decoded before applySetColour, because it ends in bindRows, which asks the
    // engine for this set's targets and button states.
    if (engine != nullptr)
        engine->decodeUserControlSet (set);
    applySetColour();
    setButtonCaptions();
    if (console().guiprefs != nullptr && console().guiprefs->tapflash != nullptr)
        console().guiprefs->tapflash->repostValue();
}

bool UserAssigns::watchedNodes (std::vector<const void*>& nodes) const
{
    // When the base page reports no list, nothing is added. Otherwise the page appends the nodes
    // update() reacts to.
    if (! TablePage::watchedNodes (nodes))
        return false;
    auto& c = console();
    nodes.push_back (c.selidx);
    if (c.config != nullptr)
        nodes.push_back (c.config->colours[set]);
    if (auto* stat = c.stat)
    {
        nodes.push_back (stat->userbank);
        if (stat->urec != nullptr)
            nodes.push_back (stat->urec->etime);
    }
    if (auto* urec = c.urec)
        nodes.insert (nodes.end(), { urec->sessionlen, urec->markermax, urec->sessionmax });
    // rowTargets change on every bindRow; update() calls watchesChanged() after a rebind so this
    // list follows them.
    nodes.insert (nodes.end(), rowTargets.begin(), rowTargets.end());
    if (engine != nullptr)
        engine->addWatchedNodes (set, nodes);
    return true;
}

UserAssigns::~UserAssigns()
{
    stopTimer();
}

void UserAssigns::paint (juce::Graphics& g)
{
    // The background and a 2-pixel frame are painted first; the table's rows are drawn over them.
    g.fillAll (juce::Colour (Palette::panel));
    g.setColour (juce::Colour (Palette::windowFrame));
    g.drawRect (getLocalBounds(), 2);
    TablePage::paint (g);
}

void UserAssigns::applySetColour()
{
    // Without a config, colour index 0 is used. The colour goes to the four labels and the fader
    // fills, then every row and button is rebound.
    const int colour = console().config != nullptr ? valueOr (console().config->colours[set]) : 0;
    for (int k = 0; k < 4; ++k)
    {
        labels[(size_t) k]->setColourIndex (colour);
        faders[(size_t) k]->setColour (juce::Slider::rotarySliderFillColourId, colourOf (colour));
    }
    bindRows();
}

void UserAssigns::bindRows()
{
    for (int e = 0; e < 4; ++e)
        bindRow (e);
    for (int b = 0; b < 8; ++b)
        bindButton (b);
}

// Only automix, insert and mute codes give the button its own switch. For any other kind, or with
// no engine, the target stays null and the lamp is used.
void UserAssigns::bindButton (int b)
{
    // The engine lights a mute key while the strip is muted, as the console's keys do; the page
    // shows the switch itself, lit while it is 1 (for a channel's On: while it plays). A MIDI or
    // remote value runs to 127, and its lamp (lit from 64 on) stays the engine's.
    Cparam* target = nullptr;
    if (const auto* state = engine != nullptr ? engine->buttonState (set, b) : nullptr)
    {
        using Kind = UserCodeKind;
        const auto kind = state->code.kind;
        if (kind == Kind::automix || kind == Kind::insert || kind == Kind::mute)
            target = state->target;
    }
    // The lamp node is per set and button: set 1, button 3 reads buttonstate[11].
    auto* lamp = local().user != nullptr ? local().user->buttonstate[8 * set + b] : nullptr;
    // The comparison is made before the stored target is overwritten, so the surface is refreshed
    // only when the source the button shows has changed.
    const bool changed = target != buttonTargets[(size_t) b];
    buttonTargets[(size_t) b] = target;
    bindControl (*buttons[(size_t) b], target != nullptr ? target : lamp, true);
    if (changed)
        showButtonLamp (b);
}

// A target is lit only at exactly 1, while a lamp is lit at any non-zero value. A lamp at 127 is
// lit; a target at 2 is not.
bool UserAssigns::isLit (int b) const
{
    if (auto* target = buttonTargets[(size_t) b])
        return target->getValue() == 1;
    auto* lamp = local().user != nullptr ? local().user->buttonstate[8 * set + b] : nullptr;
    return lamp != nullptr && lamp->getValue() != 0;
}

void UserAssigns::bindRow (int e)
{
    auto& fader = *faders[(size_t) e];
    auto& value = *values[(size_t) e];
    // The row's code is enc[4 * set + e], so set 2, row 1 reads enc[9]. An empty label leaves the
    // field's previous text in place.
    const auto code = console().config != nullptr ? console().config->enc[4 * set + e]->textCopy() : std::string();
    if (const auto label = userEncoderLabel (code, console()); ! label.empty())
        labels[(size_t) e]->setText (label);

    Cparam* target = engine != nullptr ? engine->encoderTarget (set, e) : nullptr;
    rowTargets[(size_t) e] = target;
    auto* urec = local().urec;
    // A row shows the position when its target is the local recorder's time node. Its fader is
    // then driven by showRecorderTime and read in sliderValueChanged instead of being bound.
    showsPosition[(size_t) e] = target != nullptr && urec != nullptr && target == urec->etime;
    if (showsPosition[(size_t) e])
    {
        // The recorder's position: the fader moves it on the console; it is bound to nothing.
        bindControl (fader, nullptr);
        bindControl (value, nullptr);
        const int length = console().urec != nullptr ? valueOr (console().urec->sessionlen) : 0;
        // The range runs 0..length in steps of 1. A length of 0 or less gives a top of 0.1 so the
        // range is never empty.
        fader.setRange (0.0, length > 0 ? length : 0.1, 1.0);
        fader.addListener (this);
    }
    else
    {
        // Only position rows listen, so moving a bound fader never sends a recorder position.
        fader.removeListener (this);
        bindControl (fader, target);
        bindControl (value, target);
        // Marker and session targets take their range top from markermax or sessionmax, with the
        // same 0.1 floor.
        if (urec != nullptr && console().urec != nullptr && target != nullptr && (target == urec->marker || target == urec->session))
        {
            const int top = valueOr (target == urec->marker ? console().urec->markermax : console().urec->sessionmax);
            fader.setRange (0.0, top > 0 ? top : 0.1, 1.0);
        }
    }
    // The fader and value are hidden while the encoder has no target.
    setRowShown (faderIds[e], target != nullptr);
    setRowShown (valueIds[e], target != nullptr);
    if (showsPosition[(size_t) e])
        showRecorderTime();
    // After each rebind the engine gets the label and value texts the row now shows.
    storeEncoderTexts (e);
}

void UserAssigns::storeEncoderTexts (int e)
{
    if (engine != nullptr)
        engine->setEncoderTexts (set, e, labels[(size_t) e]->getText().toStdString(), values[(size_t) e]->getText().toStdString());
}

void UserAssigns::showRecorderTime()
{
    const int t = console().stat != nullptr && console().stat->urec != nullptr ? valueOr (console().stat->urec->etime) : 0;
    // t is in milliseconds: 3723000 gives "01:02:03". Hours wrap at 100.
    const auto text = juce::String::formatted ("%02d:%02d:%02d", t / 3600000 % 100, t / 60000 % 60, t / 1000 % 60);
    for (int e = 0; e < 4; ++e)
        if (showsPosition[(size_t) e])
        {
            // dontSendNotification keeps the fader move from reaching sliderValueChanged, which
            // would send the position back to the console.
            values[(size_t) e]->setText (text, juce::dontSendNotification);
            faders[(size_t) e]->setValue ((double) t, juce::dontSendNotification);
            storeEncoderTexts (e);
        }
}

void UserAssigns::setButtonCaptions()
{
    for (int b = 0; b < 8; ++b)
    {
        // Captions come from btn[8 * set + b], and a button is only relabelled when its text
        // differs.
        const auto code = console().config != nullptr ? console().config->btn[8 * set + b]->textCopy() : std::string();
        const juce::String caption (userButtonCaption (code, console()));
        if (buttons[(size_t) b]->getButtonText() != caption)
            buttons[(size_t) b]->setButtonText (caption);
    }
}

void UserAssigns::showButtonLamp (int b)
{
    // Three pages exist, one per set. Only the page whose set equals the surface's current
    // userbank writes lamps, and only for buttons below surfaceButtons.
    if (b >= surfaceButtons || console().stat == nullptr || valueOr (console().stat->userbank) != set)
        return;
    // From the parameter: the button itself shows a record's value only when its delivery ends.
    getSurfaceFeedback().showUserButton (b, isLit (b));
}

void UserAssigns::sendLampsToSurface()
{
    // Called when the surface's userbank changes: the page for the new set pushes all seven lamps,
    // and the others return early in showButtonLamp.
    for (int b = 0; b < surfaceButtons; ++b)
        showButtonLamp (b);
}

bool UserAssigns::sdRangeChanged (Cnode* node)
{
    auto* urec = console().urec;
    // Returns true only for the recorder's length and its two range maxima. Any of them rebinds
    // every row, so the fader ranges are set again.
    if (urec == nullptr || (node != urec->sessionlen && node != urec->markermax && node != urec->sessionmax))
        return false;
    bindRows();
    return true;
}

void UserAssigns::update (const ChangeRecord& record)
{
    TablePage::update (record);
    // Only local records that carry a node are handled below.
    if (record.kind != ChangeLocal || record.pointer == nullptr)
        return;
    auto* node = static_cast<Cnode*> (record.pointer);
    auto* stat = console().stat;

    // The checks run in order, and the colour, selection and userbank cases end the update early.
    if (console().config != nullptr && node == console().config->colours[set])
    {
        applySetColour();
        return;
    }
    if (node == console().selidx)
    {
        applySetColour();
        setButtonCaptions();
        // The selected-strip encoders of the console's set follow the selection on the surface too.
        if (engine != nullptr && engine->currentSet() == set)
            for (int e = 0; e < 4; ++e)
                engine->updateEncoderTarget (e);
        // So do the lamps of the jumps to a strip.
        if (engine != nullptr)
            engine->onUserControlNodeChanged (set, record.category, record.index, node);
        watchesChanged(); // the selected strip's parameters are the targets now
        return;
    }
    if (stat != nullptr && node == stat->userbank)
    {
        sendLampsToSurface();
        return;
    }
    // A button's own switch changed, so its lamp goes to the surface.
    for (int b = 0; b < 8; ++b)
        if (buttonTargets[(size_t) b] != nullptr && node == buttonTargets[(size_t) b])
            showButtonLamp (b);
    // The engine returns true when it read a code again. The targets may then differ, so the watch
    // list, all bindings, captions and the blink are redone.
    if (engine != nullptr && engine->onUserControlNodeChanged (set, record.category, record.index, node))
    {
        watchesChanged(); // a code read again: other targets
        applySetColour();
        setButtonCaptions();
        updateBlinking();
        return;
    }
    if (stat != nullptr && stat->urec != nullptr && node == stat->urec->etime)
        showRecorderTime();
    sdRangeChanged (node);
    // A bound value box shows the target's new value, so the engine gets the texts again.
    for (int e = 0; e < 4; ++e)
        if (rowTargets[(size_t) e] != nullptr && node == rowTargets[(size_t) e])
            storeEncoderTexts (e);
    // Lamp nodes matter only for buttons without a switch of their own.
    for (int b = 0; b < 8; ++b)
        if (buttonTargets[(size_t) b] == nullptr && local().user != nullptr && node == local().user->buttonstate[8 * set + b])
            showButtonLamp (b);
    updateBlinking();
}

void UserAssigns::pressButton (int b)
{
    if (engine == nullptr)
        return;
    // A MIDI or remote code's value runs to 127, more than a click's on and off: a click on
    // the page changes nothing (the control surface's keys still press the engine).
    if (const auto* state = engine->buttonState (set, b);
        state != nullptr && (state->code.kind == UserCodeKind::midiButton || state->code.kind == UserCodeKind::remoteButton))
        return;
    // A press can start or end a blink, so the timer is checked right after it.
    engine->pressUserButton (set, b);
    updateBlinking();
}

void UserAssigns::sliderValueChanged (juce::Slider* slider)
{
    auto* stat = console().stat;
    auto* action = console().action;
    // Nothing is sent unless the recorder state and the position action both exist.
    if (stat == nullptr || stat->urec == nullptr || action == nullptr || action->setposition == nullptr)
        return;
    for (int e = 0; e < 4; ++e)
        if (slider == faders[(size_t) e].get() && showsPosition[(size_t) e])
        {
            const int t = (int) slider->getValue();
            stat->urec->etime->setValue (t);
            // The recorder time is written first. The action gets at least 1, so dragging to 0
            // sends 1.
            action->setposition->setValue (std::max (t, 1));
            actions().sendNodeNow (*action->setposition);
        }
}

void UserAssigns::updateBlinking()
{
    // The tap buttons' lamps blink on a 50 ms step of the page's own, only while one blinks.
    const bool blinking = engine != nullptr && engine->hasBlinkingButtons (set);
    // The timer is started only when not running, so each record does not restart the 50 ms
    // interval.
    if (blinking && ! isTimerRunning())
        startTimer (50);
    else if (! blinking && isTimerRunning())
        stopTimer();
}

void UserAssigns::timerCallback()
{
    // After each tick the timer is checked again, and it stops once the engine reports no blinking
    // button.
    if (engine != nullptr)
        engine->tickUserButtonBlink (set);
    updateBlinking();
}
