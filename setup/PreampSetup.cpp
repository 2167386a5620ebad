/*
 * Builds the "Preamps" tab from the rows of SetupTables::preampRows, renames the sixteen block
 * buttons for the console model, and points each of the eight strips at the head amplifier at
 * firstHeadamp plus its index. bindStrips works out firstHeadamp from local/setup/preampblock and
 * rebinds the strip rows whenever that parameter changes. The chooser lambdas read firstHeadamp
 * each time they run, so rebinding alone moves the strips to a new block. A click on an option
 * flips one bit of /-prefs/haflags and sends it, sometimes only after a question. paint draws the
 * picture of the device that deviceLetter finds for the current block.
 */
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
// Sixteen blocks of stripCount (8) head amplifiers give slots 0..127, so firstHeadamp is always
// one of 0, 8, ..., 120.
constexpr int blockCount = 16;
// The head-amplifier indices where the port A and port B blocks start: 32 is block 4 and 80 is
// block 10, the same limits deviceLetter uses.
constexpr int firstPortA = 32, firstPortB = 80;

// A null title means the bit is written at once, with no question.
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

// Indexed by console model; deviceLetter checks that the model is in 0..8 before it reads a
// letter.
constexpr const char* consoleDeviceLetters = "CLMBIHJKa"; // by console model 0..8

// Models 0 and 1 have all four local blocks, models 5, 7 and 8 have only the first two, and any
// other model has none.
bool hasAllLocalInputs (int model) { return model == 0 || model == 1; }
bool hasHalfLocalInputs (int model) { return model == 5 || model == 7 || model == 8; }
} // namespace

// Blocks 4..15 (the AES50 ports) always show plainly, while a local block 0..3 the model lacks is
// put in brackets. For example, model 5 gives blocks 0 and 1 plain and 2 and 3 bracketed, and
// model 2 brackets all four.
juce::StringArray PreampSetup::blockLabels (int model)
{
    juce::StringArray all;
    for (int i = 0; i < blockCount; ++i)
    {
        const juce::String text (SetupTables::preampBlocks[i]);
        const bool present = i >= 4 || hasAllLocalInputs (model) || (hasHalfLocalInputs (model) && i < 2);
        all.add (present ? text : "[" + text + "]");
    }
    return all;
}

// Port blocks count from their own port's first preamp, and local blocks count straight on. For
// example, first 88 (block 11), strip 3 gives 88 - 80 + 1 + 3 = 12, and first 16, strip 0 gives
// 17.
int PreampSetup::shownNumber (int first, int strip) noexcept
{
    const int base = first >= firstPortB ? first - firstPortB : first >= firstPortA ? first - firstPortA : first;
    return base + 1 + strip;
}

PreampSetup::PreampSetup (const PageContext& context) : TablePage (context, SetupTables::preampRows())
{
    setName ("PreampSetup");
    setBackground (SetupTables::pageColour);

    // The captions follow the console model the page was built for.
    const auto labels = blockLabels (actions().consoleModel());
    // The labels are set after TablePage has built the buttons from the table's plain captions.
    auto& blocks = getBlockSelector();
    for (int i = 0; i < blockCount; ++i)
        blocks.getButton (i)->setButtonText (labels[i]);
    // The breaks at 4 and 10 match the block limits where port A and port B begin.
    blocks.setColumnBreaks (4, 10, 106);

    // The tick boxes are marked ownerClicks in the table, so a click comes here and changes
    // nothing by itself.
    for (int bit = 0; bit < optionCount; ++bit)
        onAction (SetupTables::preampOptionIds[bit], [this, bit] { optionClicked (bit); });

    for (int i = 0; i < stripCount; ++i)
    {
        auto& fader = getGainFader (i);
        fader.setColour (juce::Slider::trackColourId, juce::Colour (0xff212121));
        auto& box = getGainBox (i);
        box.setColour (juce::TextEditor::backgroundColourId, juce::Colour (SetupTables::panelColour));
        box.setColour (juce::TextEditor::outlineColourId, juce::Colour (SetupTables::panelColour));
        box.setColour (juce::TextEditor::textColourId, juce::Colour (SetupTables::blue));
        // Each strip shows the head amplifier its place in the chosen block holds.
        auto headamp = [this, i] { return console().headamps[firstHeadamp + i]; };
        chooseParam (SetupTables::preampGainIds[i], [headamp] (const PageTarget&) { return headamp() != nullptr ? headamp()->gain : nullptr; });
        chooseParam (SetupTables::preampGainTextIds[i], [headamp] (const PageTarget&) { return headamp() != nullptr ? headamp()->gain : nullptr; });
        chooseParam (SetupTables::preampPhantomIds[i], [headamp] (const PageTarget&) { return headamp() != nullptr ? headamp()->phantom : nullptr; });
    }
    for (int i = 0; i < stripCount; ++i)
        setCaptionText (SetupTables::preampNumberIds[i], [this, i] { return juce::String (shownNumber (firstHeadamp, i)); });
    // Must run after the chooseParam calls above, since it rebinds the rows they registered.
    bindStrips();
    watch ({ ParamLocator (local().setup->preampblock) }, [this] { bindStrips(); });
    // The devices on the AES50 ports changed: the picture may be another one.
    watch ({ ParamLocator (console().stat->aes50A), ParamLocator (console().stat->aes50B) }, [this] { repaint(); });
}

rButton& PreampSetup::getBlockSelector() const { return *get<rButton> ("blocks"); }
MaskBitTick& PreampSetup::getOption (int bit) const { return *get<MaskBitTick> (SetupTables::preampOptionIds[bit]); }
xFader& PreampSetup::getGainFader (int strip) const { return *get<xFader> (SetupTables::preampGainIds[strip]); }
xTextbox& PreampSetup::getGainBox (int strip) const { return *get<xTextbox> (SetupTables::preampGainTextIds[strip]); }
iButton& PreampSetup::getPhantomButton (int strip) const { return *get<iButton> (SetupTables::preampPhantomIds[strip]); }

void PreampSetup::bindStrips()
{
    // The block value is clamped before it is scaled, so an out-of-range value such as 20 turns
    // into block 15, giving 120.
    firstHeadamp = juce::jlimit (0, blockCount - 1, local().setup->preampblock->getValue()) * stripCount;
    for (int i = 0; i < stripCount; ++i)
        for (const char* id : { SetupTables::preampGainIds[i], SetupTables::preampGainTextIds[i], SetupTables::preampPhantomIds[i] })
            rebindRow (id);
    // The repaint picks up the new strip numbers and the new block's device picture.
    repaint();
}

void PreampSetup::optionClicked (int bit)
{
    auto* haflags = console().prefs->haflags;
    const int mask = 1 << bit;
    // Whether the bit goes on is decided at the click, but the mask itself is read again in write,
    // so changes that arrive while the question is open are kept.
    const bool turningOn = (haflags->getValue() & mask) == 0;
    auto write = [this, haflags, mask, turningOn] {
        // The preference as it is now, with this one bit changed.
        const int now = haflags->getValue();
        // Kept inside the parameter's own range before it is set and sent.
        haflags->setValue (juce::jlimit (haflags->getMinValue(), haflags->getMaxValue(), turningOn ? (now | mask) : (now & ~mask)));
        // Sent at once; the whole mask goes, not only the changed bit.
        actions().sendNodeNow (*haflags);
    };
    // Turning a bit off, or turning on bit 0 (whose question title is null), writes straight away.
    if (! turningOn || optionQuestions[bit].title == nullptr)
        write();
    else
        ask ({ optionQuestions[bit].title, optionQuestions[bit].message }, [write] (int answer) {
            // Only answer 0 writes; any other answer leaves the mask as it was.
            if (answer == 0)
                write();
        });
}

char PreampSetup::deviceLetter() const
{
    // Recovers the block from firstHeadamp, e.g. 80 / 8 = block 10.
    const int block = firstHeadamp / stripCount;
    const int model = actions().consoleModel();
    auto firstOf = [] (const Cparam* device) {
        // A null parameter or an empty text both give '\0'.
        const auto text = device != nullptr ? device->textCopy() : std::string();
        return text.empty() ? '\0' : text[0];
    };
    // Blocks 10..15 are port B and blocks 4..9 are port A; each returns the first letter of the
    // device text that the console reports for that port.
    if (block >= 10)
        return firstOf (console().stat->aes50B);
    if (block >= 4)
        return firstOf (console().stat->aes50A);
    // For local blocks 0..3 the letter depends only on the console model.
    const bool own = block < 2 ? ! hasHalfLocalInputs (model) : hasAllLocalInputs (model);
    // The range check keeps the index inside the nine letters of consoleDeviceLetters.
    return own && model >= 0 && model < 9 ? consoleDeviceLetters[model] : '\0';
}

void PreampSetup::paint (juce::Graphics& g)
{
    TablePage::paint (g);
    // The device that holds the block, at a third of its picture's size inside the grey panel.
    if (const auto* device = aes50DeviceOf (deviceLetter()); device != nullptr && device->pictureCode != 0)
    {
        const auto picture = getBuiltinImage (ImageNames::aes50DevicePicture (device->pictureCode).c_str());
        const auto place = rowBounds ("device");
        // The area's top-left is the "device" place, and its size is a third of the picture's,
        // e.g. a 300x210 picture fills 100x70.
        const juce::Rectangle<float> area ((float) place.getX(), (float) place.getY(), (float) picture.getWidth() / 3.0f,
                                           (float) picture.getHeight() / 3.0f);
        // Skips a picture that failed to load and skips drawing when the area is outside the
        // region being repainted.
        if (picture.isValid() && g.clipRegionIntersects (area.getSmallestIntegerContainer()))
            g.drawImage (picture, area);
    }
}
