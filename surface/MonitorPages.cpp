/*
 * Builds the three monitor-module pages on top of TablePage. Each constructor hands its row table
 * from MonitorTables to TablePage, then looks the created controls up by id to recolour them and
 * to wire what a row cannot express. All three subscribe to meter bank 11 through onMeters. The
 * monitor page feeds its stereo meter itself, while the talkback and oscillator pages hand the
 * update to TablePage's feedMeterRows. The talk keys and the tone switch are marked ownerClicks in
 * the tables, so their presses arrive here: talk keys go to actions().talk, and the tone switch is
 * toggled and then sent at once.
 */
#include "surface/MonitorPages.h"

#include "controls/look/Palette.h"
#include "controls/meters/MeterBankWords.h"
#include "controls/meters/gMeter.h"
#include "controls/sliders/xFader.h"
#include "controls/text/xCombobox.h"
#include "controls/text/xTextbox.h"
#include "model/console/Croot.h"
#include "model/core/Cparam.h"
#include "model/local/Clocal.h"
#include "model/settings/Cstate.h"
#include "surface/MonitorTables.h"

namespace
{
// The meter bank all three pages listen to. The talkback and oscillator rows in MonitorTables name
// the same bank 11 in their meter looks, so the two must change together.
constexpr int monitorBank = 11;
// Used as the faders' track colour, and as the fill of the dim-attenuation fader, whose colours
// are swapped.
constexpr juce::uint32 dark = 0xff212121;
constexpr juce::uint32 boxColour = Palette::panel;

// Sets the fill and the track colour. A null fader, meaning an id the table does not create, is
// skipped.
void colourFader (xFader* fader, juce::uint32 fill, juce::uint32 track)
{
    if (fader == nullptr)
        return;
    fader->setColour (juce::Slider::rotarySliderFillColourId, juce::Colour (fill));
    fader->setColour (juce::Slider::trackColourId, juce::Colour (track));
}

// Always sets the outline to the panel colour, and fills the background with it only on request:
// the monitor page passes false, while the talkback and oscillator pages pass true.
void colourBox (xTextbox* box, bool background)
{
    if (box == nullptr)
        return;
    box->setColour (juce::TextEditor::outlineColourId, juce::Colour (boxColour));
    if (background)
        box->setColour (juce::TextEditor::backgroundColourId, juce::Colour (boxColour));
}

/** The combo boxes on these pages float on the panel: no fill, light text. */
void colourCombo (xCombobox* box)
{
    if (box == nullptr)
        return;
    box->setColour (juce::ComboBox::backgroundColourId, juce::Colour (0x00000000));
    box->setColour (juce::ComboBox::outlineColourId, juce::Colour (Palette::outline));
    box->setColour (juce::ComboBox::textColourId, juce::Colour (Palette::buttonText));
    box->setColour (juce::ComboBox::arrowColourId, juce::Colour (Palette::buttonText));
}

// Draws in the caption colour, in Arial at the given size, with no ellipsis when the text is too
// long for the area.
void caption (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area, float size, bool bold,
              juce::Justification justification)
{
    g.setColour (juce::Colour (Palette::caption));
    g.setFont (juce::Font ("Arial", size, bold ? juce::Font::bold : juce::Font::plain));
    g.drawText (text, area, justification, false);
}
} // namespace

// ---- Monitor ----------------------------------------------------------------------------

MonitorControl::MonitorControl (const PageContext& context) : TablePage (context, MonitorTables::monitorRows())
{
    setName ("Monitor");
    colourCombo (get<xCombobox> ("source"));
    for (const char* id : { "delaytime", "sourcetrim", "level" })
        colourFader (get<xFader> (id), Palette::accent, dark);
    // Reversed colours: a dark fill on an accent track, unlike the other three monitor faders.
    colourFader (get<xFader> ("dimatt"), dark, Palette::accent);
    for (const char* id : { "delayFeet", "delayMetres", "delaytimeText", "dimattText", "sourcetrimText", "levelText" })
        colourBox (get<xTextbox> (id), false);
    // Only the off-state text colour changes; find gives null when there is no such control, and
    // the step is then skipped.
    if (auto* mute = find ("mute"))
        mute->setColour (juce::TextButton::textColourOffId, juce::Colour (Palette::caption));

    // The delay also in feet and metres: the delay time's own index, never a copy of it.
    get<xTextbox> ("delayFeet")->setConversion (xTextbox::inUnitsOf (*local().mondel_ft));
    get<xTextbox> ("delayMetres")->setConversion (xTextbox::inUnitsOf (*local().mondel_mt));

    if (auto* meter = get<gMeter> ("meter"))
        meter->setStereo (true);
    // The monitor meter's row names no meter bank or value, only number 0, so this page reads bank
    // 11 itself on each update instead of leaving it to the table.
    onMeters ({ monitorBank }, [this] { feedMeter(); });
}

void MonitorControl::feedMeter()
{
    if (auto* meter = get<gMeter> ("meter"))
    {
        // Word 0 of bank 11 goes to bar 0 and word 1 to bar 1, the stereo pair; the talkback and
        // oscillator meters use words 2, 3 and 4.
        meter->setLevel (meterWords().level (monitorBank, 0), 0);
        meter->setLevel (meterWords().level (monitorBank, 1), 1);
    }
}

// ---- Talkback ---------------------------------------------------------------------------

TalkbackControl::TalkbackControl (const PageContext& context, int path)
    : TablePage (context, MonitorTables::talkbackRows()), which (path == 0 ? 0 : 1)
{
    // Any path other than 0 is held as 1, so which is always 0 or 1 and picks A or B here and
    // below.
    setName (which == 0 ? "Talkback A" : "Talkback B");
    colourBox (get<xTextbox> ("levelText"), true);
    colourFader (get<xFader> ("level"), Palette::accent, dark);

    // Both talk keys sit on each talkback page; path is captured by value, so each key talks on
    // its own path whichever page it is on.
    for (int path = 0; path < 2; ++path)
        onPress (path == 0 ? "talkA" : "talkB", [this, path] (bool pressed) { actions().talk (path, pressed); });

    // The path's node becomes the page's target, which is what the table's relative parameters
    // ("level", "dim", "latch", "destmap") resolve against.
    setTarget ({ locate (which == 0 ? "/config/talk/A" : "/config/talk/B"), which });
    onMeters ({ monitorBank }, [this] { feedMeterRows(); });
}

talkButton& TalkbackControl::getTalkKey (int path) const { return *get<talkButton> (path == 0 ? "talkA" : "talkB"); }

void TalkbackControl::paint (juce::Graphics& g)
{
    // The table draws first, so the captions painted below appear on top of it.
    TablePage::paint (g);
    const auto left = juce::Justification::centredLeft;
    caption (g, which == 0 ? "Microphone  A" : "Microphone B", { 186, 200, 100, 20 }, 15.0f, true, left);
    caption (g, which == 0 ? "Talkback Destination A" : "Talkback Destination B", { 430, 8, 200, 20 }, 15.0f, true, left);
    // Only the models with an external talkback input name the Ext switch's two choices.
    if (const int model = actions().consoleModel(); model == 0 || model == 3)
    {
        caption (g, "External", { 182, 270, 100, 20 }, 14.0f, false, juce::Justification::centred);
        caption (g, "Microphone", { 182, 290, 100, 20 }, 14.0f, false, juce::Justification::centred);
    }
}

// ---- Oscillator -------------------------------------------------------------------------

OscControl::OscControl (const PageContext& context) : TablePage (context, MonitorTables::oscillatorRows())
{
    setName ("Oscillator");
    colourCombo (get<xCombobox> ("dest"));
    for (const char* id : { "level", "f1", "f2" })
        colourFader (get<xFader> (id), Palette::accent, dark);
    for (const char* id : { "levelText", "f1Text", "f2Text" })
        colourBox (get<xTextbox> (id), true);

    onAction ("tone", [this] {
        // Console state: the queue never sends it, so the click does, once.
        auto& tone = getTone();
        // With no bound parameter the click does nothing.
        auto* on = tone.getParam();
        if (on == nullptr)
            return;
        // Toggled before sending, so the node sent carries the new state.
        tone.toggleParam();
        actions().sendNodeNow (*on);
    });
    // The oscillator's meter row names bank 11, value 4, so TablePage's feedMeterRows can drive
    // it.
    onMeters ({ monitorBank }, [this] { feedMeterRows(); });
}

xButton& OscControl::getTone() const { return *get<xButton> ("tone"); }
