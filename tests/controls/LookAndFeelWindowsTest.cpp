// The look and feel's window parts: title-bar buttons by type, alert window settings, text
// button fonts by height, and the colour table it starts with.
#include "controls/look/DocumentWindowButton.h"
#include "tests/support/ControlFixture.h"

using LookAndFeelWindows = ControlFixture;

// Each of the three title-bar types gives a button named after it. An unknown type such as 99
// gives null.
TEST_F (LookAndFeelWindows, MakesTheThreeTitleBarButtonsAndNoOther)
{
    const std::pair<int, const char*> kinds[] = {
        { juce::DocumentWindow::closeButton, "close" },
        { juce::DocumentWindow::minimiseButton, "minimise" },
        { juce::DocumentWindow::maximiseButton, "maximise" },
    };
    for (auto [type, name] : kinds)
    {
        // The unique_ptr owns each created button, so it is deleted at the end of its iteration.
        std::unique_ptr<juce::Button> button (lookAndFeel.createDocumentWindowButton (type));
        // ASSERT ends the test here, so a null button is never dereferenced below.
        ASSERT_NE (button, nullptr) << name;
        EXPECT_EQ (button->getName(), name);
    }
    EXPECT_EQ (lookAndFeel.createDocumentWindowButton (99), nullptr);
}

TEST_F (LookAndFeelWindows, AlertWindowsAreDarkWithFixedSizes)
{
    EXPECT_EQ (lookAndFeel.getAlertBoxWindowFlags(), 257);
    EXPECT_EQ (lookAndFeel.getAlertWindowButtonHeight(), 28);
    EXPECT_EQ (lookAndFeel.getAlertWindowMessageFont().getHeight(), 15.0f);
    EXPECT_EQ (lookAndFeel.getAlertWindowFont().getHeight(), 12.0f);
    EXPECT_EQ (lookAndFeel.findColour (juce::AlertWindow::backgroundColourId).getARGB(), 0xff111111u);

    // Two buttons, Ok and Cancel; the empty third label and the count of 2 leave no third button.
    std::unique_ptr<juce::AlertWindow> alert (lookAndFeel.createAlertWindow (
        "Title", "Message", "Ok", "Cancel", {}, juce::MessageBoxIconType::WarningIcon, 2, nullptr));
    EXPECT_EQ (alert->getNumButtons(), 2);
    EXPECT_EQ (alert->findColour (juce::AlertWindow::textColourId).getARGB(), 0xffedededu);
}

namespace
{
/** Pixels of `area` of the component, as drawn, brighter than half. */
int lightPixels (juce::Component& c, juce::Rectangle<int> area)
{
    // Renders the area with its children at scale 1, then counts the pixels whose perceived
    // brightness is above 0.5.
    const auto image = c.createComponentSnapshot (area, true, 1.0f);
    int light = 0;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            light += image.getPixelAt (x, y).getPerceivedBrightness() > 0.5f ? 1 : 0;
    return light;
}

// Depth-first search of the descendants, not c itself, for the first Label whose text matches
// exactly; null when none does.
juce::Label* labelSaying (juce::Component& c, const juce::String& text)
{
    for (auto* child : c.getChildren())
    {
        if (auto* label = dynamic_cast<juce::Label*> (child); label != nullptr && label->getText() == text)
            return label;
        if (auto* found = labelSaying (*child, text))
            return found;
    }
    return nullptr;
}
} // namespace

TEST_F (LookAndFeelWindows, TheFileChooserDrawsItsTitleAndLabelsLightOnItsDarkBackground)
{
    juce::FileBrowserComponent browser (juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles,
                                        juce::File::getSpecialLocation (juce::File::tempDirectory), nullptr, nullptr);
    const auto background = lookAndFeel.findColour (juce::AlertWindow::backgroundColourId);
    // Built with the look and feel's own alert background, so light pixels can only come from the
    // title and labels drawn on it.
    juce::FileChooserDialogBox box ("Save as scene file...", {}, browser, false, background);
    box.centreWithDefaultSize (nullptr);
    auto& content = *box.getContentComponent();
    EXPECT_GT (lightPixels (content, content.getLocalBounds().removeFromTop (30)), 50) << "the title";

    auto* fileLabel = labelSaying (browser, "file:");
    ASSERT_NE (fileLabel, nullptr);
    // Maps the label's bounds into content's coordinates so the snapshot covers the label where it
    // sits on screen.
    const auto labelArea = content.getLocalArea (fileLabel, fileLabel->getLocalBounds());
    EXPECT_GT (lightPixels (content, labelArea), 10) << "the \"file:\" label";
    // Writes a PNG of the whole box for inspection only when the snapshot-folder environment
    // variable is set. setPosition and truncate overwrite an existing file instead of appending to
    // it.
    if (const auto* folder = std::getenv ("ZENTA_SNAPSHOT_DIR"))
    {
        juce::FileOutputStream out (juce::File (folder).getChildFile ("FileChooser.png"));
        out.setPosition (0);
        out.truncate();
        juce::PNGImageFormat().writeImageToStream (box.createComponentSnapshot (box.getLocalBounds()), out);
    }
}

TEST_F (LookAndFeelWindows, TextButtonFontsGrowWithTheButtonUpToTheirLimit)
{
    juce::TextButton button;
    // The font grows from 9 at height 10 to 20 at height 54, but at 60 it is back to 14, so it
    // does not grow past its limit.
    const std::pair<int, float> heights[] = { { 10, 9.0f }, { 20, 14.0f }, { 54, 20.0f }, { 60, 14.0f } };
    for (auto [height, expected] : heights)
    {
        const auto font = lookAndFeel.getTextButtonFont (button, height);
        EXPECT_FLOAT_EQ (font.getHeight(), expected) << height;
        EXPECT_TRUE (font.isBold());
    }
}

TEST_F (LookAndFeelWindows, StartsWithTheTrackColourSetLast)
{
    EXPECT_EQ (lookAndFeel.findColour (juce::Slider::trackColourId).getARGB(), 0xff000000u);
    EXPECT_EQ (lookAndFeel.findColour (juce::TextButton::buttonOnColourId).getARGB(), 0xff63a9ffu);
    EXPECT_EQ (lookAndFeel.findColour (juce::Slider::textBoxOutlineColourId).getARGB(), 0x00ffffffu);
}

TEST_F (LookAndFeelWindows, ScrollBarThumbsAreInsetTwoPixelsAlongAndFifteenPercentAcross)
{
    juce::ScrollBar bar (false);
    bar.setColour (juce::ScrollBar::thumbColourId, juce::Colours::white);
    // Cleared at creation, so any pixel the scrollbar does not paint keeps alpha 0.
    juce::Image image (juce::Image::ARGB, 200, 20, true);
    {
        // The Graphics context is scoped so it ends before the image is read.
        juce::Graphics g (image);
        // Horizontal, thumb starting at 50 with length 100 on a 200 x 20 track, neither hovered
        // nor pressed.
        lookAndFeel.drawScrollbar (g, bar, 0, 0, 200, 20, false, 50, 100, false, false);
    }
    // Thumb from x 52 to 148 and from y 3 to 17 (15 % of 20 is 3).
    EXPECT_GT (image.getPixelAt (100, 10).getAlpha(), 200);
    // x 50 and 149 fall inside the two-pixel insets at each end, and y 1 lies above the three-row
    // inset.
    EXPECT_EQ (image.getPixelAt (50, 10).getAlpha(), 0);
    EXPECT_EQ (image.getPixelAt (149, 10).getAlpha(), 0);
    EXPECT_EQ (image.getPixelAt (100, 1).getAlpha(), 0);
    EXPECT_GT (image.getPixelAt (100, 4).getAlpha(), 0);
}
