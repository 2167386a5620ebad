#include "controls/strips/ChannelInputfield.h"

#include "controls/look/Palette.h"
#include "controls/meters/MeterBankWords.h"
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
constexpr int meterY = 70, meterWidth = 41, meterHeight = 205;
} // namespace

ChannelInputfield::ChannelInputfield (Croot& consoleRoot)
    : console (consoleRoot)
{
    nameField = std::make_unique<NameField> (console, 0, true, false);
    addAndMakeVisible (*nameField);
    const auto name = ownName();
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
    if (strip < 0 || strip >= Croot::stripCount)
        return;
    channel = strip;
    nameField->setChannel (strip);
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
    nameField->setBounds (3, 3, 74, 54);
    inputMeter.setBounds (2, meterY, meterWidth, meterHeight);
    outputMeter.setBounds (getWidth() / 2 - 4, meterY, meterWidth, meterHeight);
}

void ChannelInputfield::paint (juce::Graphics& g)
{
    const int w = getWidth(), h = getHeight();
    g.setColour (juce::Colour (panelColour));
    g.fillRect (2, 2, w - 4, h - 6);

    g.setColour (juce::Colour (captionColour));
    g.setFont (juce::Font ("Arial", captionHeight, juce::Font::plain));
    g.drawText ("In", 4, h - 28, w / 2, 20, juce::Justification::centred, true);
    g.drawText ("Out", w / 2 - 4, h - 28, w / 2, 20, juce::Justification::centred, true);
    if (ownName().isNotEmpty())
        g.drawText (stripLabel (channel), 0, 57, w, 18, juce::Justification::centred, true);
}
