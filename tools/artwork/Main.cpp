// The artwork generator: draws every built-in picture and writes resources/images/<name>.png.
// A file is rewritten only when its bytes change, and the bytes are the same on every run, so
// re-running it leaves the tree untouched.
//   zenta_make_artwork [output folder]
//   zenta_make_artwork --preview sheet.png    every picture on a panel, as shown and doubled
#include "tools/artwork/Picture.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <iostream>

namespace
{
// A contact sheet for judging the artwork: each picture at the size it is shown (half its
// pixels) and at its full size, on the dark panel it sits on.
int writePreview (const juce::File& file)
{
    const auto pictures = allPictures();
    constexpr int columns = 16, cell = 80;
    const int rows = ((int) pictures.size() + columns - 1) / columns;
    juce::Image sheet (juce::Image::ARGB, columns * cell * 3 / 2, rows * cell, true, juce::SoftwareImageType());
    juce::Graphics g (sheet);
    g.fillAll (juce::Colour (0xff111111));
    for (int i = 0; i < (int) pictures.size(); ++i)
    {
        const auto image = renderPicture (pictures[(size_t) i]);
        const int x = (i % columns) * cell * 3 / 2, y = (i / columns) * cell;
        const int w = image.getWidth(), h = image.getHeight();
        // Pictures for lit (inverted) scribble strips are judged on a lit strip.
        if (juce::String (pictures[(size_t) i].name).startsWith ("scribble_inv_"))
        {
            g.setColour (juce::Colour (0xff80e0ff));
            g.fillRect (x, y, cell * 3 / 2 - 2, cell - 2);
        }
        const float scale = juce::jmin (1.0f, (float) (cell - 4) / (float) juce::jmax (w, h));
        g.drawImage (image, x + 2, y + 2, juce::roundToInt (w * scale), juce::roundToInt (h * scale), 0, 0, w, h);
        g.drawImage (image, x + cell - 4, y + 2, w / 2, h / 2, 0, 0, w, h);
    }
    juce::FileOutputStream out (file);
    return out.openedOk() && out.setPosition (0) && out.truncate().wasOk() && juce::PNGImageFormat().writeImageToStream (sheet, out) ? 0 : 1;
}
} // namespace

int main (int argc, char** argv)
{
    const juce::ScopedJuceInitialiser_GUI juce;
    if (argc > 2 && juce::String (argv[1]) == "--preview")
        return writePreview (juce::File::getCurrentWorkingDirectory().getChildFile (argv[2]));
    const juce::File folder (argc > 1 ? juce::File::getCurrentWorkingDirectory().getChildFile (argv[1])
                                      : juce::File (ZENTA_SOURCE_DIR).getChildFile ("resources/images"));
    if (! folder.createDirectory())
    {
        std::cerr << "cannot create " << folder.getFullPathName() << "\n";
        return 1;
    }

    int written = 0;
    for (const auto& picture : allPictures())
    {
        const auto bytes = encodePicture (picture);
        const auto file = folder.getChildFile (juce::String (picture.name) + ".png");
        juce::MemoryBlock old;
        if (file.loadFileAsData (old) && old == bytes)
            continue;
        if (! file.replaceWithData (bytes.getData(), bytes.getSize()))
        {
            std::cerr << "cannot write " << file.getFullPathName() << "\n";
            return 1;
        }
        ++written;
    }
    std::cout << written << " pictures written to " << folder.getFullPathName() << "\n";
    return 0;
}
