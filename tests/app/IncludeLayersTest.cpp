// Every #include line of the program's folders against the layer table of ARCHITECTURE.md: a
// folder includes its own layer and the layers below it, never one above, and the page
// folders never include one another (what several pages share lives in controls/); and the
// headless layers include no window header, the framework's or the window system's.
#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include <string>
#include <vector>

namespace
{
struct Layer
{
    const char* folder;
    int rank;
};

// Longer folders first, so that "link/midi" is found before "link".
const Layer layers[] = {
    { "platform", 0 }, { "model", 1 }, { "store", 2 }, { "link/midi", 4 }, { "link", 3 }, { "controls", 5 },
    { "surface", 6 },  { "channel", 6 }, { "effects", 6 }, { "show", 6 }, { "setup", 6 },  { "meters", 6 },
    { "app", 7 },
};
constexpr int pageRank = 6;
constexpr int headlessRank = 4; // platform, model, store, link and link/midi

// The framework's modules that make windows and draw, and the window system's own headers.
const char* const windowHeaders[] = { "juce_gui_basics", "juce_gui_extra", "juce_graphics", "juce_opengl", "X11/" };

/** The file named by an #include line (its quotes or angle brackets taken off), empty for any
    other line; `quoted` tells which form it had. */
juce::String includedBy (const juce::String& line, bool& quoted)
{
    auto text = line.trimStart();
    if (! text.startsWithChar ('#'))
        return {};
    text = text.substring (1).trimStart();
    if (! text.startsWith ("include"))
        return {};
    text = text.substring (7).trimStart();
    quoted = text.startsWithChar ('"');
    if (! quoted && ! text.startsWithChar ('<'))
        return {};
    return text.substring (1).upToFirstOccurrenceOf (quoted ? "\"" : ">", false, false);
}

const Layer* layerOf (const juce::String& path)
{
    for (const auto& layer : layers)
        if (path == layer.folder || path.startsWith (juce::String (layer.folder) + "/"))
            return &layer;
    return nullptr;
}
} // namespace

TEST (IncludeLayers, NoFolderIncludesALayerAboveItNorASiblingPageFolderNorAHeadlessOneAWindowHeader)
{
    const juce::File root (ZENTA_SOURCE_DIR);
    std::vector<std::string> wrong;
    int checked = 0;
    for (const auto& layer : layers)
    {
        const auto folder = root.getChildFile (layer.folder);
        for (const auto& entry : juce::RangedDirectoryIterator (folder, true, "*.h;*.cpp"))
        {
            const auto path = entry.getFile().getRelativePathFrom (root).replaceCharacter ('\\', '/');
            const auto* own = layerOf (path);
            if (own != &layer)
                continue; // a file of a deeper layer inside this folder is checked with that layer
            juce::StringArray lines;
            lines.addLines (entry.getFile().loadFileAsString());
            for (const auto& line : lines)
            {
                bool quoted = false;
                const auto included = includedBy (line, quoted);
                if (included.isEmpty())
                    continue;
                if (! quoted)
                {
                    ++checked;
                    for (const auto* header : windowHeaders)
                        if (own->rank <= headlessRank && included.startsWith (header))
                            wrong.push_back ((path + " includes the window header " + included).toStdString());
                    continue;
                }
                const auto* target = layerOf (included);
                if (target == nullptr)
                    continue;
                ++checked;
                const bool above = target->rank > own->rank;
                const bool sibling = own->rank == pageRank && target->rank == pageRank && target != own;
                if (above || sibling)
                    wrong.push_back ((path + " includes " + included).toStdString());
            }
        }
    }
    EXPECT_GT (checked, 1000);
    EXPECT_TRUE (wrong.empty()) << [&] {
        std::string all;
        for (const auto& w : wrong)
            all += w + "\n";
        return all;
    }();
}
