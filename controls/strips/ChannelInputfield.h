// The header at the left edge of every page that shows one strip: the strip's scribble strip
// (name, colour and icon; a click on it opens the icon choice), its default name under it when
// the strip has a name of its own, and the "In" and "Out" level meters of the selected channel.
#pragma once

#include "controls/meters/gMeter.h"
#include "controls/pages/ControlRow.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <span>

class Croot;
class MeterBankWords;
class NameField;
class PageActions;

class ChannelInputfield : public juce::Component
{
public:
    /** Its size on a page. */
    static constexpr int width = 80, height = 306;
    /** The meter bank of the selected channel and its input and output values. */
    static constexpr int meterBank = 6, inputValue = 0, outputValue = 3;

    /** `actions` open what a click on the plate asks for (the icon choice); null opens nothing. */
    explicit ChannelInputfield (Croot& console, PageActions* actions = nullptr);
    ~ChannelInputfield() override;

    /** Shows strip 0..71 (a page's bind); both meters drop to their floor at once. */
    void setChannel (int strip);
    int getChannel() const noexcept { return channel; }

    /** One meter step: the meters take the selected channel's latest input and output levels. */
    void feedMeters (const MeterBankWords& words);

    NameField& getNameField() { return *nameField; }
    gMeter& getInputMeter() { return inputMeter; }
    gMeter& getOutputMeter() { return outputMeter; }

    void paint (juce::Graphics& g) override;
    void resized() override;

    /** Where its parts sit: the name plate, the two meters, and what it paints (its panel, the
        meters' captions, the default name). */
    static std::span<const ControlRow> rows();

private:
    /** The strip's own name, empty when it has none (or the strip is outside the tree). */
    juce::String ownName() const;

    Croot& console;
    std::unique_ptr<NameField> nameField;
    gMeter inputMeter { 0 };
    gMeter outputMeter { 0 };
    int channel = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChannelInputfield)
};
