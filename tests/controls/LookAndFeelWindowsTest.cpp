// The look and feel's window parts: title-bar buttons by type, alert window settings, text
// button fonts by height, and the colour table it starts with.
#include "controls/look/DocumentWindowButton.h"
#include "tests/support/ControlFixture.h"

using LookAndFeelWindows = ControlFixture;

TEST_F (LookAndFeelWindows, MakesTheThreeTitleBarButtonsAndNoOther)
{
    const std::pair<int, const char*> kinds[] = {
        { juce::DocumentWindow::closeButton, "close" },
        { juce::DocumentWindow::minimiseButton, "minimise" },
        { juce::DocumentWindow::maximiseButton, "maximise" },
    };
    for (auto [type, name] : kinds)
    {
        std::unique_ptr<juce::Button> button (lookAndFeel.createDocumentWindowButton (type));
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

    std::unique_ptr<juce::AlertWindow> alert (lookAndFeel.createAlertWindow (
        "Title", "Message", "Ok", "Cancel", {}, juce::MessageBoxIconType::WarningIcon, 2, nullptr));
    EXPECT_EQ (alert->getNumButtons(), 2);
    EXPECT_EQ (alert->findColour (juce::AlertWindow::textColourId).getARGB(), 0xffedededu);
}

TEST_F (LookAndFeelWindows, TextButtonFontsGrowWithTheButtonUpToTheirLimit)
{
    juce::TextButton button;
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
    juce::Image image (juce::Image::ARGB, 200, 20, true);
    {
        juce::Graphics g (image);
        lookAndFeel.drawScrollbar (g, bar, 0, 0, 200, 20, false, 50, 100, false, false);
    }
    // Thumb from x 52 to 148 and from y 3 to 17 (15 % of 20 is 3).
    EXPECT_GT (image.getPixelAt (100, 10).getAlpha(), 200);
    EXPECT_EQ (image.getPixelAt (50, 10).getAlpha(), 0);
    EXPECT_EQ (image.getPixelAt (149, 10).getAlpha(), 0);
    EXPECT_EQ (image.getPixelAt (100, 1).getAlpha(), 0);
    EXPECT_GT (image.getPixelAt (100, 4).getAlpha(), 0);
}
