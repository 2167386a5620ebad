// Every built-in picture is compiled in at its stated size and frame count, and the compiled-in
// bytes are exactly what the artwork generator makes today, run after run.
#include "controls/images/BuiltinImages.h"
#include "controls/images/EffectEditorNames.h"
#include "controls/images/ImageNames.h"
#include "controls/images/ScribbleIcons.h"
#include "tools/artwork/Picture.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <set>

namespace
{
// Sizes the pictures' users rely on: name, frame size, frames.
struct Stated
{
    const char* name;
    int width, height, frames;
};

const Stated stated[] = {
    { ImageNames::faderCap, 46, 80, 1 },
    { ImageNames::faderKnob, 56, 30, 1 },
    { ImageNames::sliderThumb, 30, 48, 1 },
    { ImageNames::headerButton, 72, 72, 1 },
    { ImageNames::headerButtonDown, 72, 72, 1 },
    { ImageNames::mainToggle, 28, 52, 1 },
    { ImageNames::mainToggleDown, 28, 52, 1 },
    { ImageNames::eqLabelLowCut, 32, 32, 1 },
    { "eq_label_1", 32, 32, 1 },
    { "eq_label_6", 32, 32, 1 },
    { ImageNames::fxFader3Track, 19, 126, 1 },
    { ImageNames::fxFader3Thumb, 18, 26, 1 },
    { ImageNames::fxFader5Back, 49, 114, 1 },
    { ImageNames::fxFader6Back, 49, 114, 1 },
    { ImageNames::fxFader7Back, 49, 114, 1 },
    { ImageNames::fxFader5Thumb, 47, 18, 1 },
    { ImageNames::fxFader8Track, 41, 185, 1 },
    { ImageNames::fxFader8Thumb, 23, 32, 1 },
    { ImageNames::fxFader9Track, 41, 157, 1 },
    { ImageNames::fxFader11Track, 20, 145, 1 },
    { ImageNames::fxFader11Thumb, 20, 36, 1 },
    { "meter_led_5_off", 13, 5, 1 },
    { "meter_led_9_on", 13, 5, 1 },
    { "meter_led_10", 8, 8, 2 },
    { "meter_led_23", 8, 8, 2 },
    { "meter_led_24", 11, 6, 2 },
};

class BuiltinPictures : public ::testing::Test
{
protected:
    juce::ScopedJuceInitialiser_GUI juce;
    std::vector<Picture> pictures = allPictures();

    const Picture* find (const std::string& name) const
    {
        for (auto& p : pictures)
            if (p.name == name)
                return &p;
        return nullptr;
    }
};

TEST_F (BuiltinPictures, HaveTheSizeAndFrameCountTheirUsersRelyOn)
{
    for (auto& s : stated)
    {
        const auto* picture = find (s.name);
        ASSERT_NE (picture, nullptr) << s.name;
        EXPECT_EQ (picture->frameWidth, s.width) << s.name;
        EXPECT_EQ (picture->frameHeight, s.height) << s.name;
        EXPECT_EQ (picture->frames, s.frames) << s.name;
    }
}

TEST_F (BuiltinPictures, AreCompiledInAtTheirFullSize)
{
    std::set<std::string> compiledIn;
    for (auto* entry = builtinImageTable(); entry->name != nullptr; ++entry)
        compiledIn.insert (entry->name);

    for (auto& picture : pictures)
    {
        const auto image = getBuiltinImage (picture.name.c_str());
        ASSERT_TRUE (image.isValid()) << picture.name << " is not compiled in: run zenta_make_artwork";
        EXPECT_EQ (image.getWidth(), picture.width()) << picture.name;
        EXPECT_EQ (image.getHeight(), picture.height()) << picture.name;
        compiledIn.erase (picture.name);
    }
    EXPECT_TRUE (compiledIn.empty()) << "a picture no drawing makes any more: " << *compiledIn.begin();
}

TEST_F (BuiltinPictures, AreWhatTheGeneratorMakesByteForByte)
{
    for (auto& picture : pictures)
    {
        const auto first = encodePicture (picture);
        EXPECT_EQ (first, encodePicture (picture)) << picture.name << " differs between two runs";
        const auto* entry = findBuiltinImage (picture.name.c_str());
        ASSERT_NE (entry, nullptr) << picture.name;
        EXPECT_TRUE (first.matches (entry->data, entry->size))
            << picture.name << " is out of date: run zenta_make_artwork";
    }
}

// The graphic equaliser's band labels, as the program carries them: the last one ("20k", under
// a fader near the strip's end) is drawn whole inside the strip, as wide as "10k" in the other
// row, and stops short of the strip's last column.
TEST_F (BuiltinPictures, TheEqualisersLastBandLabelLiesWholeInsideItsStrip)
{
    const auto strip = getBuiltinImage (EffectEditorNames::geqFrequencies);
    ASSERT_EQ (strip.getWidth(), 640);
    ASSERT_EQ (strip.getHeight(), 29);
    // The labels' light ink, not the darker ticks under them.
    const auto inkSpan = [&] (int fromX, int toX, int fromY, int toY)
    {
        juce::Range<int> span;
        bool any = false;
        for (int x = fromX; x <= toX; ++x)
            for (int y = fromY; y <= toY; ++y)
                if (const auto c = strip.getPixelAt (x, y); c.getAlpha() > 96 && c.getBrightness() > 0.5f)
                {
                    span = any ? span.getUnionWith (juce::Range<int> (x, x + 1)) : juce::Range<int> (x, x + 1);
                    any = true;
                }
        return span;
    };
    const auto last = inkSpan (612, 639, 0, 14);  // "20k", the upper row's last
    const auto other = inkSpan (548, 598, 15, 28); // "10k", the lower row's, between "6k3" and "16k"
    ASSERT_FALSE (other.isEmpty());
    EXPECT_LT (last.getEnd(), 640) << "the label stops short of the strip's end, ink up to " << last.getEnd() - 1;
    EXPECT_GE (last.getLength(), other.getLength() - 1) << "\"20k\" is drawn whole";
}

TEST_F (BuiltinPictures, ScribbleIconsAre73OfEachSetAt72PixelsWithEmptyEnds)
{
    for (auto* get : { getScribbleIcon, getScribbleIconInverted })
    {
        for (int index = 1; index <= 73; ++index)
        {
            const auto icon = get (index);
            EXPECT_EQ (icon.getWidth(), 72) << index;
            EXPECT_EQ (icon.getHeight(), 72) << index;
            EXPECT_TRUE (icon.hasAlphaChannel()) << index;
        }
        for (int index : { 0, 74, 75, 1000 })
            EXPECT_FALSE (get (index).isValid()) << index;
    }
    EXPECT_NE (getScribbleIcon (1).getPixelAt (36, 36), getScribbleIconInverted (1).getPixelAt (36, 36));
}

TEST_F (BuiltinPictures, AnUnknownNameOrAFrameOutsideTheStripGivesNoImage)
{
    EXPECT_FALSE (getBuiltinImage ("no_such_picture").isValid());
    const auto strip = getBuiltinImage (ImageNames::faderCap);
    EXPECT_FALSE (getImageFrame (strip, 2, 2, FrameLayout::across).isValid());
    EXPECT_EQ (getImageFrame (strip, 2, 1, FrameLayout::down).getHeight(), 40);
}

// A picture is decoded the first time its pixels are needed, not when a control takes it; it
// has its size and format before that, and its pixels are then the file's own, whole or cut
// into frames.
TEST_F (BuiltinPictures, AreDecodedWhenFirstDrawnAsTheFileHasThem)
{
    int checked = 0;
    for (auto* entry = builtinImageTable(); entry->name != nullptr; ++entry)
    {
        const auto image = getBuiltinImage (entry->name);
        juce::MemoryInputStream in (entry->data, (size_t) entry->size, false);
        const auto file = juce::PNGImageFormat().decodeImage (in);
        ASSERT_TRUE (file.isValid()) << entry->name;
        EXPECT_EQ (image.getWidth(), file.getWidth()) << entry->name;
        EXPECT_EQ (image.getHeight(), file.getHeight()) << entry->name;
        EXPECT_EQ (image.getFormat(), file.getFormat()) << entry->name;
        if (isBuiltinImageDecoded (image))
            continue; // drawn by an earlier test of this run
        ++checked;

        const auto lowerHalf = image.getClippedImage (image.getBounds().withTrimmedTop (image.getHeight() / 2));
        const int top = image.getHeight() / 2;
        for (int y = 0; y < image.getHeight(); y += 3)
            for (int x = 0; x < image.getWidth(); x += 3)
            {
                ASSERT_EQ (image.getPixelAt (x, y), file.getPixelAt (x, y)) << entry->name << " at " << x << "," << y;
                if (y >= top)
                {
                    ASSERT_EQ (lowerHalf.getPixelAt (x, y - top), file.getPixelAt (x, y)) << entry->name;
                }
            }
        EXPECT_TRUE (isBuiltinImageDecoded (image)) << entry->name;
        EXPECT_EQ (getBuiltinImage (entry->name), image) << "one picture, decoded once";
    }
    EXPECT_GT (checked, 0);
}

} // namespace
