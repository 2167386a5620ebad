// One lamp of a lamp meter (see gui_meter_led.h).
#include "controls/meters/gui_meter_led.h"

#include "controls/images/BuiltinImages.h"
#include "controls/images/ImageNames.h"

// Clicks pass through the lamp to whatever lies under it.
gui_meter_led::gui_meter_led (int k, int t) : kind (k), tag (t)
{
    setInterceptsMouseClicks (false, false);
}

void gui_meter_led::setOn (bool shouldBeOn)
{
    if (shouldBeOn == on)
        return;
    on = shouldBeOn;
    repaint();
}

// Kinds 10 to 26 draw one half of a picture holding both frames: a 40-pixel picture gives 20-pixel
// frames, the lit one read from y 20. Kinds above 26 paint nothing.
void gui_meter_led::paint (juce::Graphics& g)
{
    if (kind <= 4)
    {
        g.fillAll (juce::Colour (on ? 0xffff0000u : 0xff4d0000u));
        return;
    }
    if (kind <= 9)
    {
        g.drawImageAt (getBuiltinImage (ImageNames::meterLedName (kind, on).c_str()), 0, 0);
        return;
    }
    if (kind > 26)
        return;
    // Two frames stacked: dark above, lit below.
    const auto image = getBuiltinImage (ImageNames::meterLedName (kind, on).c_str());
    const int frame = image.getHeight() / 2;
    g.drawImage (image, 0, 0, image.getWidth(), frame, 0, on ? frame : 0, image.getWidth(), frame);
}
