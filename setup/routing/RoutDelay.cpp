/*
 * Builds and runs the "Out Delay" page as one control table made by a single layout rule for all
 * sixteen main outputs. addOutput places each output's seven rows: on switch, three value boxes,
 * fader, scale and caption. rows() builds the table once and keeps its strings alive for the
 * program. The constructor then finds the made controls by their idOf names, gives the feet and
 * metres boxes a unit conversion from the local tree, and colours the boxes and faders. paint
 * fills the page panel before the table draws its controls.
 */
#include "setup/routing/RoutDelay.h"

#include "controls/images/ImageNames.h"
#include "controls/look/Palette.h"
#include "controls/sliders/xFader.h"
#include "model/local/Clocal.h"
#include "controls/text/xTextbox.h"
#include "setup/routing/RoutRoutingTables.h"

#include <deque>
#include <string>
#include <vector>

namespace
{
using K = ControlKind;
constexpr int outputs = 16;
constexpr juce::uint32 lit = Palette::accent;
constexpr juce::uint32 boxColour = Palette::panel;
constexpr juce::uint32 track = 0xff212121;

/** Column k (0..7) of either row of eight outputs. */
int columnX (int k) { return 60 + 116 * k; }

/** The rows of one output: its place in the upper (1-8) or lower (9-16) row of the page. */
void addOutput (std::vector<ControlRow>& rows, std::deque<std::string>& texts, int output)
{
    // Outputs 0-7 take the upper row. Outputs 8-15 take the lower row, shifted 240 pixels down,
    // reusing columns 0-7.
    const int k = output % 8;
    const int x = columnX (k);
    const int dy = output < 8 ? 0 : 240;
    // A deque keeps its elements in place on emplace_back, so each c_str() handed to a row stays
    // valid while later strings are added.
    auto keep = [&texts] (std::string s) { return texts.emplace_back (std::move (s)).c_str(); };
    // Zero-pads to two digits: output 0 gives "01", output 8 gives "09", output 9 gives "10",
    // matching the tree's "/outputs/main/NN" paths.
    const auto number = std::string (output < 9 ? "0" : "") + std::to_string (output + 1);
    const auto base = "/outputs/main/" + number + "/delay/";
    const char* on = keep (base + "on");
    const char* time = keep (base + "time");
    // Control ids carry the one-based output number, as idOf builds it, for example "fader16" for
    // output 15.
    auto id = [&] (const char* what) { return keep (RoutDelay::idOf (what, output).toStdString()); };

    rows.push_back ({ K::pictureSwitch, id ("on"), nullptr, { x + 14, 16 + dy, 24, 24 }, on,
                      { .picture = ImageNames::detailDelay, .picture2 = ImageNames::detailDelayDown } });
    // The feet, metres and time boxes all bind the same delay-time parameter. The constructor
    // turns the first two into unit views.
    rows.push_back ({ K::valueText, id ("feet"), nullptr, { x, 50 + dy, 62, 17 }, time });
    rows.push_back ({ K::valueText, id ("metres"), nullptr, { x, 70 + dy, 62, 17 }, time });
    rows.push_back ({ K::valueText, id ("time"), nullptr, { x, 90 + dy, 62, 17 }, time });
    rows.push_back ({ K::fader, id ("fader"), nullptr, { x + 10, 106 + dy, 32, 114 }, time, { .colour = lit } });
    // The scale sits 4 pixels inside the fader's vertical span so its ticks line up with the
    // fader's travel.
    rows.push_back ({ K::scale, nullptr, nullptr, { x + 10, 110 + dy, 32, 106 }, time, { .number = 11 } });
    rows.push_back ({ K::caption, nullptr, keep ("Output " + std::to_string (output + 1)),
                      { 50 + 116 * k, 216 + dy, 75, 18 }, {}, { .justification = juce::Justification::centred } });
}
} // namespace

std::span<const ControlRow> RoutDelay::rows()
{
    // Sixteen outputs laid out by one rule: the rows, their paths and captions are made once
    // and kept for the program.
    static std::deque<std::string> kept;
    // A function-local static, so the sixteen outputs' rows are built exactly once, on the first
    // call.
    static const std::vector<ControlRow> table = []
    {
        std::vector<ControlRow> made;
        for (int o = 0; o < outputs; ++o)
            addOutput (made, kept, o);
        return made;
    }();
    return table;
}

juce::String RoutDelay::idOf (const char* what, int output)
{
    // Example: ("metres", 0) gives "metres1".
    return juce::String (what) + juce::String (output + 1);
}

RoutDelay::RoutDelay (const PageContext& c) : TablePage (c, rows())
{
    for (int o = 0; o < outputs; ++o)
    {
        // The distances share the time's index: shown in their units, never written back.
        if (auto* box = get<xTextbox> (idOf ("feet", o).toStdString()); box != nullptr && c.local.outputdelay_ft[o] != nullptr)
            box->setConversion (xTextbox::inUnitsOf (*c.local.outputdelay_ft[o]));
        if (auto* box = get<xTextbox> (idOf ("metres", o).toStdString()); box != nullptr && c.local.outputdelay_mt[o] != nullptr)
            box->setConversion (xTextbox::inUnitsOf (*c.local.outputdelay_mt[o]));
        for (const char* what : { "feet", "metres", "time" })
            if (auto* box = get<xTextbox> (idOf (what, o).toStdString()))
            {
                // Outline and focus outline match the panel fill, so the boxes show no frame.
                box->setColour (juce::TextEditor::outlineColourId, juce::Colour (boxColour));
                box->setColour (juce::TextEditor::focusedOutlineColourId, juce::Colour (boxColour));
                // Only the time box gets a filled background and accent text. The distance boxes
                // are transparent with caption-coloured text.
                const bool isTime = juce::String (what) == "time";
                box->setColour (juce::TextEditor::backgroundColourId, isTime ? juce::Colour (boxColour) : juce::Colours::transparentBlack);
                const auto text = juce::Colour (isTime ? lit : Palette::caption);
                box->setColour (juce::TextEditor::textColourId, text);
                // The text-colour id only affects newly inserted text in a juce TextEditor, so the
                // text already in the box is recoloured as well.
                box->applyColourToAllText (text);
            }
        if (auto* fader = get<xFader> (idOf ("fader", o).toStdString()))
            fader->setColour (juce::Slider::trackColourId, juce::Colour (track));
    }
    setSize (routingPageWidth, routingPageHeight);
}

RoutDelay::~RoutDelay() = default;

void RoutDelay::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (boxColour));
    // Filled before TablePage::paint so the table's controls draw over the panel, inset 5 pixels
    // from the page edge.
    g.fillRect (getLocalBounds().reduced (5));
    TablePage::paint (g);
}
