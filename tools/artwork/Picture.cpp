// Renders pictures frame by frame with the software renderer and encodes them as PNG.
#include "tools/artwork/Picture.h"

using namespace juce;

// Each group function is called once, in the order listed, and its pictures are moved onto the end
// of the result. This order is the order in which the generator writes the files and lays out the
// preview sheet.
std::vector<Picture> allPictures()
{
    std::vector<Picture> all;
    for (auto group : { sliderPictures, mainWindowPictures, scribblePictures, eqCurvePictures, effectFaderPictures, meterLampPictures,
                         stripPictures, channelTabPictures, consolePictures, channelPagePictures, monitorPictures, mainSectionPictures, effectEditorPictures, routingPictures, effectPanelPictures, showPictures, effectPictures, bankButtonPictures, setupPictures, meterPagePictures, libraryPictures, recorderPictures, assignPictures })
        for (auto& picture : group())
            all.push_back (std::move (picture));
    return all;
}

Image renderPicture (const Picture& picture)
{
    // The image starts cleared, so any pixel a draw function leaves untouched stays fully
    // transparent in the PNG.
    Image image (Image::ARGB, picture.width(), picture.height(), true, SoftwareImageType());
    Graphics g (image);
    for (int i = 0; i < picture.frames; ++i)
    {
        const bool across = picture.layout == FrameLayout::across;
        // Frame i sits at x = i * frameWidth across or at y = i * frameHeight down. For example, a
        // 184 x 42 picture laid down puts frame 2 at y = 84.
        const Rectangle<int> frame (across ? i * picture.frameWidth : 0, across ? 0 : i * picture.frameHeight,
                                    picture.frameWidth, picture.frameHeight);
        // Clipping can only shrink, so the saved state restores the full clip after each frame;
        // otherwise every later frame's area would be cut away.
        Graphics::ScopedSaveState state (g);
        g.reduceClipRegion (frame);
        picture.draw (g, frame.toFloat(), i);
    }
    return image;
}

MemoryBlock encodePicture (const Picture& picture)
{
    MemoryOutputStream out;
    // The picture is rendered again on each call; nothing is cached between calls.
    PNGImageFormat().writeImageToStream (renderPicture (picture), out);
    return out.getMemoryBlock();
}
