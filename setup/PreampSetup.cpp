#include "setup/PreampSetup.h"

#include "controls/images/BuiltinImages.h"
#include "controls/images/ImageNames.h"
#include "model/console/Cheadamp.h"
#include "model/console/Croot.h"
#include "model/core/Cparam.h"
#include "model/local/Clocal.h"
#include "model/local/LocalSetupNodes.h"
#include "model/routing/Aes50DeviceTable.h"
#include "model/settings/Cprefs.h"
#include "model/settings/Cstate.h"
#include "model/startup/ConsoleModels.h"
#include "setup/SetupTables.h"

namespace
{
constexpr int blockCount = 16;
constexpr int firstPortA = 32, firstPortB = 80;

struct OptionQuestion
{
    const char* title;
    const char* message;
};

// Turning an option on: "Lock Stagebox" at once, the others after a question.
const OptionQuestion optionQuestions[PreampSetup::optionCount] = {
    { nullptr, nullptr },
    { "Split preamp gains?", "Trims will be adjusted accordingly!" },
    { "Enable preamp control on AES50 port A?", "Local preamp settings will be overwritten!" },
    { "Enable preamp control on AES50 port B?", "Local preamp settings will be overwritten!" },
};

const char* const aes50Blocks[] = { "AES50 A1-8", "AES50 A9-16", "AES50 A17-24", "AES50 A25-32", "AES50 A33-40",
                                    "AES50 A41-48", "AES50 B1-8", "AES50 B9-16", "AES50 B17-24", "AES50 B25-32",
                                    "AES50 B33-40", "AES50 B41-48" };

constexpr const char* consoleDeviceLetters = "CLMBIHJKa"; // by console model 0..8

bool hasAllLocalInputs (int model) { return model == 0 || model == 1; }
bool hasHalfLocalInputs (int model) { return model == 5 || model == 7 || model == 8; }
} // namespace

juce::StringArray PreampSetup::blockLabels (int model)
{
    juce::StringArray all;
    for (int i = 0; i < 4; ++i)
    {
        const auto text = "Local " + juce::String (8 * i + 1) + "-" + juce::String (8 * i + 8);
        const bool present = hasAllLocalInputs (model) || (hasHalfLocalInputs (model) && i < 2);
        all.add (present ? text : "[" + text + "]");
    }
    for (const char* block : aes50Blocks)
        all.add (block);
    return all;
}

int PreampSetup::shownNumber (int first, int strip) noexcept
{
    const int base = first >= firstPortB ? first - firstPortB : first >= firstPortA ? first - firstPortA : first;
    return base + 1 + strip;
}

PreampSetup::PreampSetup (const PageContext& context) : TablePage (context, SetupTables::preampRows())
{
    takeOnlyWatchedRecords (this);
    setName ("PreampSetup");
    setBackground (SetupTables::pageColour);

    // The captions follow the console model the page was built for.
    labels = blockLabels (actions().consoleModel());
    for (int i = 0; i < blockCount; ++i)
        labelTexts[(size_t) i] = labels[i].toRawUTF8();
    blockSelector = std::make_unique<rButton> (RadioGroupSpec { true, labelTexts.data(), blockCount, 18, SetupTables::captionColour });
    blockSelector->setColumnBreaks (4, 10, 106);
    blockSelector->setBounds (140, 32, 318, 120);
    addAndMakeVisible (*blockSelector);
    bindControl (*blockSelector, local().setup->preampblock);

    for (int bit = 0; bit < optionCount; ++bit)
    {
        auto& option = options[(size_t) bit];
        option.setClickingTogglesState (false);
        option.onClick = [this, bit] { optionClicked (bit); };
        option.setBounds (470, bit < 2 ? 32 + 20 * bit : 102 + 20 * (bit - 2), 120, 20);
        addAndMakeVisible (option);
    }
    watch ({ ParamLocator (console().prefs->haflags) }, [this] { showOptions(); });
    showOptions();

    const auto phantomOff = getBuiltinImage (ImageNames::detailPhantom);
    const auto phantomOn = getBuiltinImage (ImageNames::detailPhantomDown);
    for (int i = 0; i < stripCount; ++i)
    {
        const int x0 = 18 + 71 * i;
        auto scale = std::make_unique<FaderScale> (0);
        scale->setBounds (x0, 208, 42, 106);
        addAndMakeVisible (*scale);
        gainScales.push_back (std::move (scale));

        auto& fader = gainFaders[(size_t) i];
        fader.setColour (juce::Slider::rotarySliderFillColourId, juce::Colour (SetupTables::blue));
        fader.setColour (juce::Slider::trackColourId, juce::Colour (0xff212121));
        fader.setBounds (x0 + 12, 204, 32, 114);
        addAndMakeVisible (fader);

        auto& box = gainBoxes[(size_t) i];
        box.setColour (juce::TextEditor::backgroundColourId, juce::Colour (SetupTables::panelColour));
        box.setColour (juce::TextEditor::outlineColourId, juce::Colour (SetupTables::panelColour));
        box.setColour (juce::TextEditor::textColourId, juce::Colour (SetupTables::blue));
        box.setBounds (x0 + 2, 188, 62, 17);
        addAndMakeVisible (box);

        auto& phantom = phantomButtons[(size_t) i];
        phantom.setImages (phantomOff, phantomOn);
        phantom.setBounds (x0 + 15, 156, 24, 24);
        addAndMakeVisible (phantom);
    }
    bindStrips();
    watch ({ ParamLocator (local().setup->preampblock) }, [this] { bindStrips(); });
    // The devices on the AES50 ports changed: the picture may be another one.
    watch ({ ParamLocator (console().stat->aes50A), ParamLocator (console().stat->aes50B) }, [this] { repaint(); });
}

void PreampSetup::bindStrips()
{
    firstHeadamp = juce::jlimit (0, blockCount - 1, local().setup->preampblock->getValue()) * stripCount;
    for (int i = 0; i < stripCount; ++i)
    {
        auto* headamp = console().headamps[firstHeadamp + i];
        auto* gain = headamp != nullptr ? headamp->gain : nullptr;
        bindControl (gainFaders[(size_t) i], gain);
        bindControl (gainBoxes[(size_t) i], gain);
        bindControl (phantomButtons[(size_t) i], headamp != nullptr ? headamp->phantom : nullptr);
    }
    repaint();
}

void PreampSetup::showOptions()
{
    const int flags = console().prefs->haflags->getValue();
    for (int bit = 0; bit < optionCount; ++bit)
        options[(size_t) bit].setToggleState (((flags >> bit) & 1) != 0, juce::dontSendNotification);
}

void PreampSetup::optionClicked (int bit)
{
    auto* haflags = console().prefs->haflags;
    const int mask = 1 << bit;
    const bool turningOn = (haflags->getValue() & mask) == 0;
    auto write = [this, haflags, mask, turningOn] {
        // The preference as it is now, with this one bit changed.
        const int now = haflags->getValue();
        haflags->setValue (juce::jlimit (haflags->getMinValue(), haflags->getMaxValue(), turningOn ? (now | mask) : (now & ~mask)));
        actions().sendNodeNow (*haflags);
    };
    if (! turningOn || optionQuestions[bit].title == nullptr)
        write();
    else
        ask ({ optionQuestions[bit].title, optionQuestions[bit].message }, [write] (int answer) {
            if (answer == 0)
                write();
        });
    // After Cancel the option shows the preference again, which is still off.
    showOptions();
}

char PreampSetup::deviceLetter() const
{
    const int block = firstHeadamp / stripCount;
    const int model = actions().consoleModel();
    auto firstOf = [] (const Cparam* device) {
        const auto text = device != nullptr ? device->textCopy() : std::string();
        return text.empty() ? '\0' : text[0];
    };
    if (block >= 10)
        return firstOf (console().stat->aes50B);
    if (block >= 4)
        return firstOf (console().stat->aes50A);
    const bool own = block < 2 ? ! hasHalfLocalInputs (model) : hasAllLocalInputs (model);
    return own && model >= 0 && model < 9 ? consoleDeviceLetters[model] : '\0';
}

void PreampSetup::paint (juce::Graphics& g)
{
    TablePage::paint (g);
    g.setColour (juce::Colour (SetupTables::captionColour));
    g.setFont (juce::Font ("Arial", 14.0f, juce::Font::bold));
    for (int i = 0; i < stripCount; ++i)
        g.drawText (juce::String (shownNumber (firstHeadamp, i)), 30 + 71 * i, 312, 32, 20, juce::Justification::centred);
    // The device that holds the block, at a third of its picture's size inside the grey panel.
    if (const auto* device = aes50DeviceOf (deviceLetter()); device != nullptr && device->pictureCode != 0)
    {
        const auto picture = getBuiltinImage (ImageNames::aes50DevicePicture (device->pictureCode).c_str());
        const juce::Rectangle<float> area (20.0f, 42.0f, (float) picture.getWidth() / 3.0f, (float) picture.getHeight() / 3.0f);
        if (picture.isValid() && g.clipRegionIntersects (area.getSmallestIntegerContainer()))
            g.drawImage (picture, area);
    }
}
