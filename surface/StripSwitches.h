// The small controls the desk's strips and the bus and matrix sections share: the bar-style
// slider of gains, sends and pans, the transparent switch laid over a thumbnail, and what a
// click on a strip's switch or thumbnail does.
#pragma once

#include "controls/buttons/xButton.h"
#include "controls/pages/ChannelTabId.h"
#include "controls/sliders/xFader.h"

#include <memory>

class Croot;
class PageActions;

/** A horizontal bar in the accent colour; with a centre detent its background stays clear. */
std::unique_ptr<xFader> makeBarSlider (bool centreDetent);

/** A switch drawn only by the thumbnail under it: lit text in the accent colour, no fill.
    It shows its parameter (setParam) and leaves its clicks to the owner. */
std::unique_ptr<xButton> makeThumbnailSwitch();

/** A click on a strip's switch or thumbnail: with Ctrl held or the right button down it only
    toggles the switch's parameter; otherwise the channel section shows `tab` and the strip
    becomes the selected strip. */
void clickStripSwitch (juce::Button& button, ChannelTab::Tab tab, int strip, Croot& console, PageActions* actions);
