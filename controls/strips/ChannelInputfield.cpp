/*
 * Builds the header at a page's left edge from a static row table, where each row gives a part's
 * id, kind, text and bounds, and both layout and painting look parts up by id. The constructor
 * makes the name plate in icon mode, not as a button, and wires it to the page actions. setChannel
 * moves the plate to a strip and resets both meters. feedMeters then pushes bank 6 values 0 and 3
 * into the input and output meters on each meter step. paint draws the panel, the two captions
 * and, only when the strip has a name of its own, its default label.
 */
#include "controls/strips/ChannelInputfield.h"

#include "controls/look/Palette.h"
#include "controls/meters/MeterBankWords.h"
#include "controls/pages/RowPlacement.h"
#include "model/console/Cchconfig.h"
#include "model/console/Croot.h"
#include "model/console/StripLabels.h"
#include "model/core/Cparam.h"
#include "controls/strips/NameField.h"

namespace
{
constexpr juce::uint32 panelColour = Palette::panel;
constexpr juce::uint32 captionColour = Palette::caption;
constexpr float captionHeight = 14.0f;

using K = ControlKind;
// clang-format off
const ControlRow rowTable[] = {
    // kind          id             text     bounds
    { K::panel,     "panel",       nullptr, { 2, 2, 76, 300 } },
    { K::component, "name",        nullptr, { 3, 3, 74, 54 } },
    // The strip's default name, under the plate while the strip has a name of its own.
    { K::caption,   "label",       nullptr, { 0, 57, 80, 18 } },
    { K::component, "inMeter",     nullptr, { 2, 70, 41, 205 } },
    { K::component, "outMeter",    nullptr, { 36, 70, 41, 205 } },
    { K::caption,   "inCaption",   "In",    { 4, 278, 40, 20 } },
    { K::caption,   "outCaption",  "Out",   { 36, 278, 40, 20 } },
};
// clang-format on
} // namespace

// Gives callers the same placement table the header uses for its own layout and painting.
std::span<const ControlRow> ChannelInputfield::rows() { return rowTable; }

ChannelInputfield::ChannelInputfield (Croot& consoleRoot, PageActions* actions)
    : console (consoleRoot)
{
    nameField = std::make_unique<NameField> (console, 0, true, false);
    nameField->setActions (actions);
    addAndMakeVisible (*nameField);
    const auto name = ownName();
    // channel is still 0 here, so this reads strip 0's name; an empty name is shown as a single
    // space.
    nameField->setText (name.isNotEmpty() ? name : juce::String (" "));
    nameField->setColourIndex (0);
    nameField->repaint();
    addAndMakeVisible (inputMeter);
    addAndMakeVisible (outputMeter);
}

ChannelInputfield::~ChannelInputfield() = default;

juce::String ChannelInputfield::ownName() const
{
    auto* config = NameField::configOf (console, channel);
    if (config == nullptr || config->name == nullptr)
        return {};
    return juce::String (config->name->textCopy());
}

void ChannelInputfield::setChannel (int strip)
{
    // A strip outside 0..Croot::stripCount-1 leaves the header on the strip it already shows.
    if (strip < 0 || strip >= Croot::stripCount)
        return;
    channel = strip;
    nameField->setChannel (strip);
    // Resetting both meters keeps the old strip's levels off the new one until the next feedMeters
    // call.
    for (auto* meter : { &inputMeter, &outputMeter })
    {
        meter->reset();
        meter->resized();
    }
    repaint();
}

void ChannelInputfield::feedMeters (const MeterBankWords& words)
{
    inputMeter.setLevel (words.level (meterBank, inputValue), 0);
    outputMeter.setLevel (words.level (meterBank, outputValue), 0);
}

void ChannelInputfield::resized()
{
    // Only these three rows are child components; the panel, captions and label rows are painted
    // instead.
    placeParts (rowTable, { { "name", nameField.get() }, { "inMeter", &inputMeter }, { "outMeter", &outputMeter } });
}

void ChannelInputfield::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (panelColour));
    g.fillRect (findRow (rowTable, "panel").bounds);

    g.setColour (juce::Colour (captionColour));
    g.setFont (juce::Font ("Arial", captionHeight, juce::Font::plain));
    for (const char* id : { "inCaption", "outCaption" })
    {
        const auto& caption = findRow (rowTable, id);
        g.drawText (caption.text, caption.bounds, juce::Justification::centred, true);
    }
    // The model is read again on every paint, so the default label appears or disappears as the
    // strip's name changes.
    if (ownName().isNotEmpty())
        g.drawText (stripLabel (channel), findRow (rowTable, "label").bounds, juce::Justification::centred, true);
}
