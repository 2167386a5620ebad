// Every control of the library on one dark panel, in its usual states: a check that they all
// paint together, and (with ZENTA_SNAPSHOT_DIR set) a picture of the whole look to judge by eye.
#include "controls/buttons/FxButton.h"
#include "controls/buttons/gButton.h"
#include "controls/buttons/iButton.h"
#include "controls/buttons/rButton.h"
#include "controls/buttons/tButton.h"
#include "controls/buttons/xButton.h"
#include "controls/images/BuiltinImages.h"
#include "controls/images/ImageNames.h"
#include "controls/images/ScribbleIcons.h"
#include "controls/look/Palette.h"
#include "tests/support/ControlFixture.h"

namespace
{
// Labels for the four-child horizontal radio group built further down.
const char* const busLabels[] = { "Pre", "Post", "Sub", "Grp" };

// Owns every control in owned and places each at a fixed rectangle on a 480 by 340 panel filled
// with Palette::panel.
struct Gallery : juce::Component
{
    Gallery()
    {
        // Each entry is text, text colour when on, text colour when off, and whether the button is
        // lit.
        const std::tuple<const char*, juce::uint32, juce::uint32, bool> texts[] = {
            { "Off", 0xffe0e0e0, 0xffe0e0e0, false }, { "On", 0xff63a9ff, 0xffe0e0e0, true },
            { "Mute", 0xffe0e0e0, Palette::Marker::redOff, false }, { "Solo", Palette::Marker::yellowOn, 0xffe0e0e0, true },
            { "Sel", Palette::Marker::greenOn, 0xffe0e0e0, true }, { "Plain", Palette::Marker::none, 0xffe0e0e0, false },
        };
        // Each button is 70 wide and the next starts 78 further on, so the sixth ends at 10 + 5 ×
        // 78 + 70 = 470.
        int x = 10;
        for (auto& [text, on, off, lit] : texts)
        {
            auto& b = add (std::make_unique<xButton> (text, juce::Colour (0xff63a9ff)), { x, 10, 70, 26 });
            b.setColour (juce::TextButton::textColourOnId, juce::Colour (on));
            b.setColour (juce::TextButton::textColourOffId, juce::Colour (off));
            b.setToggleState (lit, juce::dontSendNotification);
            x += 78;
        }
        // An xButton with empty text and only 8 pixels tall, shown as a thin strip.
        add (std::make_unique<xButton> ("", juce::Colour (0xff63a9ff)), { 10, 44, 460, 8 });

        auto& t1 = add (std::make_unique<tButton> ("Link"), { 10, 62, 80, 20 });
        auto& t2 = add (std::make_unique<tButton> ("Phase"), { 90, 62, 80, 20 });
        t2.setToggleState (true, juce::dontSendNotification);
        (void) t1;
        auto& radio = add (std::make_unique<rButton> (RadioGroupSpec { false, busLabels, 4, 70, 0xffededed }), { 180, 62, 290, 20 });
        // Lights child 1, the "Post" label.
        radio.select (1);

        auto& g1 = add (std::make_unique<gButton>(), { 10, 92, 26, 26 });
        g1.setButtonText ("1");
        auto& g2 = add (std::make_unique<gButton>(), { 40, 92, 26, 26 });
        g2.setButtonText ("2");
        g2.setToggleState (true, juce::dontSendNotification);
        for (int i = 0; i < 2; ++i)
        {
            // Added with an empty rectangle, so add skips setBounds; bounds are set after the
            // images.
            auto& ib = add (std::make_unique<iButton>(), {});
            ib.setImages (getBuiltinImage (ImageNames::headerButton), getBuiltinImage (ImageNames::headerButtonDown));
            ib.setBounds (80 + 40 * i, 88, 36, 36);
            ib.setToggleState (i == 1, juce::dontSendNotification);
            auto& toggle = add (std::make_unique<iButton>(), {});
            toggle.setImages (getBuiltinImage (ImageNames::mainToggle), getBuiltinImage (ImageNames::mainToggleDown));
            toggle.setBounds (164 + 18 * i, 93, 14, 26);
            toggle.setToggleState (i == 1, juce::dontSendNotification);
        }
        for (int i = 0; i < 10; ++i)
        {
            auto& icon = add (std::make_unique<iButton>(), {});
            // The same icon serves both states; icon numbers run 1, 8, 15 and so on up to 64.
            icon.setImages (getScribbleIcon (1 + i * 7), getScribbleIcon (1 + i * 7));
            icon.setBounds (220 + 38 * i, 88, 36, 36);
        }

        // Each fader has a range of 0 to 100, no text box and the given starting value.
        fader ("main", juce::Slider::LinearVertical, { 10, 130, 40, 200 }, 70);
        fader ("knob", juce::Slider::LinearVertical, { 60, 130, 32, 200 }, 40);
        fader ("lcr", juce::Slider::LinearVertical, { 100, 130, 24, 200 }, 55);
        fader ("", juce::Slider::LinearVertical, { 130, 130, 16, 200 }, 60);
        // A vertical bar slider with a green thumb, drawn as a level bar.
        auto& level = fader ("", juce::Slider::LinearBarVertical, { 160, 130, 8, 200 }, 95);
        level.setColour (juce::Slider::thumbColourId, juce::Colour (0xff22cc44));
        auto& reduction = fader ("", juce::Slider::LinearBarVertical, { 174, 130, 8, 200 }, 70);
        reduction.setColour (juce::Slider::thumbColourId, juce::Colour (Palette::BarThumb::hangingRed));
        fader ("Gain", juce::Slider::LinearHorizontal, { 210, 140, 200, 16 }, 60);
        auto& pan = fader ("", juce::Slider::LinearBar, { 210, 170, 120, 14 }, 30);
        // A fully transparent background, so only the bar's thumb shows.
        pan.setColour (juce::Slider::backgroundColourId, juce::Colour (0x00000000));
        fader ("", juce::Slider::LinearBar, { 340, 170, 120, 14 }, 70);
        fader ("", juce::Slider::Rotary, { 210, 200, 48, 48 }, 35);
        fader ("", juce::Slider::Rotary, { 270, 200, 48, 48 }, 80);

        tabs.addTab ("Home", juce::Colour (Palette::tab), nullptr, false);
        tabs.addTab ("Gate", juce::Colour (Palette::tab), nullptr, false);
        tabs.addTab ("Dyn", juce::Colour (Palette::tab), nullptr, false);
        tabs.setBounds (210, 260, 260, 70);
        addAndMakeVisible (tabs);
        // Sets the size last, after every child is placed.
        setSize (480, 340);
    }

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (Palette::panel)); }

    // Takes ownership of c and returns a reference to it; the reference stays valid after the
    // vector grows, because the vector moves only the unique_ptr, not the object it points to.
    template <typename C>
    C& add (std::unique_ptr<C> c, juce::Rectangle<int> bounds)
    {
        auto& ref = *c;
        // An empty rectangle means the caller sets the bounds itself later.
        if (! bounds.isEmpty())
            ref.setBounds (bounds);
        addAndMakeVisible (ref);
        owned.push_back (std::move (c));
        return ref;
    }

    juce::Slider& fader (const char* name, juce::Slider::SliderStyle style, juce::Rectangle<int> bounds, double value)
    {
        auto& s = add (std::make_unique<juce::Slider> (style, juce::Slider::NoTextBox), bounds);
        s.setName (name);
        s.setRange (0.0, 100.0);
        s.setValue (value, juce::dontSendNotification);
        return s;
    }

    std::vector<std::unique_ptr<juce::Component>> owned;
    juce::TabbedComponent tabs { juce::TabbedButtonBar::TabsAtTop };
};
} // namespace

using ControlsGallery = ControlFixture;

TEST_F (ControlsGallery, EveryControlPaintsOnTheDarkPanel)
{
    Gallery gallery;
    // At scale 2 the image is 960 by 680; pixel (470, 670) is panel point (235, 335), below the
    // tabs, which end at y 330, and pixel (100, 40) is point (50, 20), inside the first xButton.
    const auto image = gallery.createComponentSnapshot (gallery.getLocalBounds(), true, 2.0f);
    EXPECT_EQ (image.getPixelAt (470, 670).getARGB(), Palette::panel) << "the panel";
    EXPECT_NE (image.getPixelAt (100, 40).getARGB(), Palette::panel) << "the lit button";

    // With the variable unset, the test only checks the pixels and writes no file.
    const auto folder = juce::SystemStats::getEnvironmentVariable ("ZENTA_SNAPSHOT_DIR", {});
    if (folder.isNotEmpty())
    {
        juce::FileOutputStream out (juce::File (folder).getChildFile ("controls.png"));
        // Truncating the stream keeps stale bytes of a longer earlier file from trailing the new
        // PNG.
        ASSERT_TRUE (out.openedOk() && out.truncate().wasOk());
        juce::PNGImageFormat().writeImageToStream (image, out);
    }
}
