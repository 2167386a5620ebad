/*
 * Builds the automix tab from meterAutomixRows, then looks up each channel's fader, weight slider
 * and reduction meter by id and keeps raw pointers to them. It makes the X and Y group buttons
 * itself, owns them in groupButtons, and places them into the table's component rows. Watches on
 * every channel's automix group and colour parameters relight the buttons and recolour the
 * controls, and a reaction on banks 0 and 16 feeds the fader levels and reduction meters.
 * runAllReactions runs once at the end so the page shows current values before any change arrives.
 */
#include "meters/MeterAutomix.h"

#include "controls/images/BuiltinImages.h"
#include "controls/images/ImageNames.h"
#include "controls/look/Palette.h"
#include "controls/meters/MeterBankWords.h"
#include "controls/meters/gMeter.h"
#include "controls/sliders/mFader.h"
#include "controls/sliders/xFader.h"
#include "controls/strips/StripColours.h"
#include "controls/text/xTextbox.h"
#include "model/console/Cchautomix.h"
#include "model/console/Cchconfig.h"
#include "model/console/Cchannel.h"
#include "model/console/Croot.h"
#include "model/core/Cparam.h"

namespace
{
// The frame colour fills the whole page, and the grey panel covers everything except a 5-pixel
// border.
constexpr juce::uint32 frameColour = Palette::tab, panelColour = 0xff808080;
// These are the group values the automix/group parameter holds (0 means no group); groupButtons is
// indexed by group minus one.
constexpr int groupX = 1, groupY = 2;

// Turns a zero-based channel into a 1-based, two-digit path: c = 0 with "config/color" gives
// "/ch/01/config/color".
std::string channelPath (int c, const char* what)
{
    char path[40];
    std::snprintf (path, sizeof (path), "/ch/%02d/%s", c + 1, what);
    return path;
}
} // namespace

MeterAutomix::MeterAutomix (const PageContext& context) : TablePage (context, meterAutomixRows())
{
    setName ("Automix");
    setOpaque (true);
    infoIcon = getBuiltinImage (ImageNames::infoIcon);

    for (int c = 0; c < channels; ++c)
    {
        // Ids are zero-based ("fader0" to "fader7"), matching the ids that meterAutomixRows
        // builds.
        const auto n = std::to_string (c);
        // Any of these lookups may leave a null entry; the loops in colourControls, feedMeters and
        // resetMeters check each pointer before using it.
        faders[(size_t) c] = get<mFader> ("fader" + n);
        weights[(size_t) c] = get<xFader> ("weight" + n);
        reductions[(size_t) c] = get<gMeter> ("gr" + n);
        // A double click, or a click with Alt, puts the weight back to 0 dB (its middle step).
        if (auto* weight = weights[(size_t) c]; weight != nullptr && weight->getParam() != nullptr)
            weight->setDoubleClickReturnValue (true, (double) (weight->getParam()->stepCount() / 2), juce::ModifierKeys::altModifier);
        if (auto* box = get<xTextbox> ("weightText" + n))
        {
            box->setColour (juce::TextEditor::outlineColourId, juce::Colour (Palette::panel));
            box->setColour (juce::TextEditor::backgroundColourId, juce::Colours::transparentBlack);
            box->setFont (juce::Font (12.0f));
        }
        for (int group : { groupX, groupY })
        {
            // Row 0 holds the X buttons and row 1 holds the Y buttons.
            auto& button = groupButtons[(size_t) group - 1][(size_t) c];
            button = std::make_unique<gButton>();
            button->setButtonText (group == groupX ? "X" : "Y");
            button->setColour (juce::TextButton::buttonColourId, juce::Colour (0xff515050));
            button->setColour (juce::TextButton::textColourOffId, juce::Colour (0xffa0a5ab));
            button->setColour (juce::TextButton::textColourOnId, juce::Colour (Palette::panel));
            button->setColour (juce::TextButton::buttonOnColourId, juce::Colour (groupColours[group]));
            // Captures the channel and group by value, so each button keeps its own pair after the
            // loop ends.
            button->onClick = [this, c, group] { groupClicked (c, group); };
            // The placement name must match the table's component ids; for example, c = 3 with X
            // gives "groupX3".
            placeComponent ((group == groupX ? "groupX" : "groupY") + n, *button);
        }
    }
    // The enable switches come from the table and are only recoloured here; a name the table lacks
    // is skipped.
    for (const char* name : { "enableX", "enableY" })
        if (auto* enable = find (name))
        {
            enable->setColour (juce::TextButton::buttonColourId, juce::Colour (Palette::panel));
            enable->setColour (juce::TextButton::textColourOffId, juce::Colour (Palette::buttonText));
        }

    std::vector<ParamLocator> groups, colours;
    for (int c = 0; c < channels; ++c)
    {
        groups.emplace_back (channelPath (c, "automix/group"));
        colours.emplace_back (channelPath (c, "config/color"));
    }
    // A group change also recolours the controls, because a weight slider's fill colour follows
    // its channel's group.
    watch (std::move (groups), [this] { showGroups(); colourControls(); });
    watch (std::move (colours), [this] { colourControls(); });
    // Levels come from bank 0 and reductions from bank 16; a single callback feeds both.
    onMeters ({ levelsBank, reductionBank }, [this] { feedMeters(); });
    runAllReactions();
}

MeterAutomix::~MeterAutomix() = default;

// Returns null when the strip or its automix section is missing, and callers then treat the
// channel as being in no group.
Cparam* MeterAutomix::groupOf (int channel) const
{
    auto* strip = console().strips[channel];
    return strip != nullptr && strip->automix != nullptr ? strip->automix->group : nullptr;
}

// Toggles membership: with the channel in group 1, clicking X sets 0 and clicking Y sets 2.
void MeterAutomix::groupClicked (int channel, int group)
{
    // A second click on the lit group leaves it.
    if (auto* p = groupOf (channel))
        p->setValue (p->getValue() == group ? 0 : group);
}

void MeterAutomix::showGroups()
{
    for (int c = 0; c < channels; ++c)
    {
        // A missing parameter counts as group 0, which leaves both buttons unlit.
        const int group = groupOf (c) != nullptr ? groupOf (c)->getValue() : 0;
        for (int g : { groupX, groupY })
            groupButtons[(size_t) g - 1][(size_t) c]->setToggleState (group == g, juce::dontSendNotification);
    }
}

void MeterAutomix::colourControls()
{
    for (int c = 0; c < channels; ++c)
    {
        auto* strip = console().strips[c];
        if (auto* fader = faders[(size_t) c]; fader != nullptr && strip != nullptr && strip->config != nullptr)
        {
            const juce::Colour colour (stripColour (strip->config->color->getValue()));
            fader->getMainSlider().setColour (juce::Slider::rotarySliderFillColourId, colour);
            fader->setThumbColour (colour);
        }
        // Clamps the group to 0..2 so it always indexes groupColours; a stored value of 5 uses the
        // Y colour.
        const int group = groupOf (c) != nullptr ? juce::jlimit (0, 2, groupOf (c)->getValue()) : 0;
        if (auto* weight = weights[(size_t) c])
            weight->setColour (juce::Slider::rotarySliderFillColourId, juce::Colour (groupColours[group]));
    }
    // Repaints because paint draws each strip's colour bar from the same colour parameters.
    repaint();
}

// Channel c's level is value c of bank 0, and its reduction is value 88 + c of bank 16, read as a
// signed half word: channel 0 reads value 88 and channel 7 reads value 95.
void MeterAutomix::feedMeters()
{
    for (int c = 0; c < channels; ++c)
    {
        if (auto* fader = faders[(size_t) c])
            fader->setLevel (meterWords().level (levelsBank, c), 0);
        if (auto* meter = reductions[(size_t) c])
            meter->setGainReduction (meterWords().signedHalfWord (reductionBank, firstReductionValue + c));
    }
}

// Resets only the reduction meters; the faders' levels are left as they are.
void MeterAutomix::resetMeters()
{
    for (auto* meter : reductions)
        if (meter != nullptr)
            meter->reset();
}

void MeterAutomix::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (frameColour));
    g.setColour (juce::Colour (panelColour));
    g.fillRect (getLocalBounds().reduced (5));
    // The sign's picture is twice as large as its place.
    if (infoIcon.isValid())
        g.drawImage (infoIcon, rowBounds ("info").toFloat());
    // The colour bars are drawn after the table, so they sit on top of anything the rows paint in
    // those places.
    TablePage::paint (g);
    // Each channel's colour under its fader.
    for (int c = 0; c < channels; ++c)
        if (auto* strip = console().strips[c]; strip != nullptr && strip->config != nullptr)
        {
            g.setColour (juce::Colour (stripColour (strip->config->color->getValue())));
            g.fillRect (rowBounds ("colour" + std::to_string (c)));
        }
}
