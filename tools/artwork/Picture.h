// One built-in picture as the artwork generator makes it: its name (resources/images/<name>.png),
// the size of one frame, the number of frames and how they lie, and the function that draws
// one frame into the given area.
#pragma once

#include "controls/images/FrameLayout.h"

#include <juce_graphics/juce_graphics.h>

#include <functional>
#include <string>
#include <vector>

struct Picture
{
    using Draw = std::function<void (juce::Graphics&, juce::Rectangle<float> frame, int frameIndex)>;

    std::string name;
    int frameWidth = 0;
    int frameHeight = 0;
    int frames = 1;
    FrameLayout layout = FrameLayout::across;
    Draw draw;

    int width() const { return layout == FrameLayout::across ? frameWidth * frames : frameWidth; }
    int height() const { return layout == FrameLayout::down ? frameHeight * frames : frameHeight; }
};

// Each group of pictures is one table in a file of its own; later pages add theirs here.
std::vector<Picture> sliderPictures();
std::vector<Picture> mainWindowPictures();
std::vector<Picture> scribblePictures();
std::vector<Picture> eqCurvePictures();
std::vector<Picture> effectFaderPictures();
std::vector<Picture> meterLampPictures();
std::vector<Picture> stripPictures();
std::vector<Picture> channelTabPictures();
std::vector<Picture> consolePictures();
std::vector<Picture> channelPagePictures();
std::vector<Picture> monitorPictures();
std::vector<Picture> assignPictures();
std::vector<Picture> mainSectionPictures();
std::vector<Picture> setupPictures();
std::vector<Picture> effectEditorPictures();
std::vector<Picture> routingPictures();
std::vector<Picture> effectPanelPictures();
std::vector<Picture> showPictures();
std::vector<Picture> effectPictures();
std::vector<Picture> bankButtonPictures();
std::vector<Picture> meterPagePictures();
std::vector<Picture> libraryPictures();
std::vector<Picture> recorderPictures();

/** Every picture the program carries, in a fixed order. */
std::vector<Picture> allPictures();

/** Draws every frame of the picture into one image of its full size. */
juce::Image renderPicture (const Picture& picture);

/** The PNG bytes of a picture: the same bytes on every run. */
juce::MemoryBlock encodePicture (const Picture& picture);
