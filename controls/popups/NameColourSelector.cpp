// The name and colour selector (see NameColourSelector.h).
#include "controls/popups/NameColourSelector.h"

#include "controls/buttons/jButton.h"
#include "controls/look/Palette.h"
#include "controls/look/UiFont.h"
#include "controls/pages/RowPlacement.h"
#include "controls/popups/ChannelNameSuggestions.h"
#include "controls/strips/StripColours.h"
#include "model/console/Cchconfig.h"
#include "model/core/Cparam.h"

#include <string>

namespace
{
constexpr juce::uint32 markFrame = Palette::accent;
constexpr int nameBoxFontHeight = 14;

using K = ControlKind;
// clang-format off
const ControlRow rowTable[] = {
    // kind          id             text    bounds
    { K::component, "name",        nullptr, { 10, 10, 100, 20 } },
    { K::component, "suggestions", nullptr, { 10, 33, 100, 20 } },
    // The colours 0-15, one under the other.
    { K::component, "colour",      nullptr, { 10, 60, 104, 16 } },
    { K::component, "colour",      nullptr, { 10, 76, 104, 16 } },
    { K::component, "colour",      nullptr, { 10, 92, 104, 16 } },
    { K::component, "colour",      nullptr, { 10, 108, 104, 16 } },
    { K::component, "colour",      nullptr, { 10, 124, 104, 16 } },
    { K::component, "colour",      nullptr, { 10, 140, 104, 16 } },
    { K::component, "colour",      nullptr, { 10, 156, 104, 16 } },
    { K::component, "colour",      nullptr, { 10, 172, 104, 16 } },
    { K::component, "colour",      nullptr, { 10, 188, 104, 16 } },
    { K::component, "colour",      nullptr, { 10, 204, 104, 16 } },
    { K::component, "colour",      nullptr, { 10, 220, 104, 16 } },
    { K::component, "colour",      nullptr, { 10, 236, 104, 16 } },
    { K::component, "colour",      nullptr, { 10, 252, 104, 16 } },
    { K::component, "colour",      nullptr, { 10, 268, 104, 16 } },
    { K::component, "colour",      nullptr, { 10, 284, 104, 16 } },
    { K::component, "colour",      nullptr, { 10, 300, 104, 16 } },
    // Painted for each colour, from the first colour's row down: its field, its word, and
    // around the current colour a frame.
    { K::panel,     "field",       nullptr, { 10, 60, 100, 16 } },
    { K::caption,   "word",        "NAME",  { 40, 60, 40, 17 } },
    { K::frame,     "current",     nullptr, { 7, 57, 106, 22 } },
};
// clang-format on

// A name is bytes, not UTF-8: each byte stands for one character of the box and goes back as
// the same byte, so a name the console wrote with bytes outside the typed set survives an edit.
juce::String textOfBytes (const std::string& bytes)
{
    juce::String text;
    for (unsigned char byte : bytes)
        text += (juce::juce_wchar) byte;
    return text;
}

std::string bytesOfText (const juce::String& text)
{
    std::string bytes;
    for (auto c : text)
        if (c > 0 && c < 256)
            bytes += (char) c;
    return bytes;
}

/** How colour row i shows its word: the plate's fill and ink for the colour value i. */
struct RowLook
{
    juce::Colour frame, fill, ink;
    bool filled; // rows 8-15: the whole row in the colour, the word in the dark ink
};

RowLook rowLook (int i)
{
    const auto c = juce::Colour (stripColour (i & 7));
    if (i < 8)
        return { c, juce::Colour (i == 0 ? 0xff606060 : 0xff000000), c, false };
    return { c, c, juce::Colour (i == 8 ? 0xff808080 : 0xff000000), true };
}
} // namespace

std::span<const ControlRow> NameColourSelector::rows() { return rowTable; }

juce::Rectangle<int> NameColourSelector::colourRow (int i) { return findRow (rowTable, "colour", i).bounds; }

NameColourSelectTextbox::NameColourSelectTextbox()
{
    setName ("xBox");
    setColour (juce::TextEditor::textColourId, juce::Colour (Palette::buttonText));
    setColour (juce::TextEditor::backgroundColourId, juce::Colour (0xff000000));
    setColour (juce::TextEditor::outlineColourId, juce::Colour (Palette::outline));
    setColour (juce::TextEditor::focusedOutlineColourId, juce::Colour (Palette::outline));
    setColour (juce::TextEditor::highlightedTextColourId, juce::Colour (Palette::caption));
    setColour (juce::TextEditor::highlightColourId, juce::Colour (Palette::accent));
    setColour (juce::CaretComponent::caretColourId, juce::Colour (Palette::accent));
    setIndents (4, 0);
}

NameColourSelector::NameColourSelector (Cchconfig& strip) : config (strip)
{
    addAndMakeVisible (suggestions);
    for (int i = 0; i < channelNameSuggestionCount; ++i)
        suggestions.addItem (ChannelNameSuggestions[(size_t) i], i + 1);
    suggestions.setSelectedId (1, juce::dontSendNotification);
    suggestions.addListener (this);

    addAndMakeVisible (nameBox);
    nameBox.setInputRestrictions (maxNameLength, allowedCharacters);
    // Typing replaces the name at once: the box takes the focus when the pop-up shows.
    nameBox.setSelectAllWhenFocused (true);
    if (config.name != nullptr)
        shownName = textOfBytes (config.name->textCopy());
    nameBox.setText (shownName, false);
    nameBox.addListener (this);

    for (int i = 0; i < colourCount; ++i)
    {
        auto& button = colourButtons[(size_t) i];
        button = std::make_unique<jButton>();
        addAndMakeVisible (*button);
        button->onClick = [this, i] { colourClicked (i); };
    }

    currentColour = config.color != nullptr ? juce::jlimit (0, colourCount - 1, config.color->getValue()) : 0;
    setSize (width, height);
}

NameColourSelector::~NameColourSelector()
{
    nameBox.removeListener (this);
    suggestions.removeListener (this);
}

void NameColourSelector::parentHierarchyChanged()
{
    takeFocusOnce();
}

void NameColourSelector::takeFocusOnce()
{
    if (focusTaken || getParentComponent() == nullptr)
        return;
    focusTaken = true;
    // The call-out box takes its modal state (which moves the focus itself) and its window
    // may not be on screen yet, which refuses a focus grab: ask again until the name box has
    // the keys. The two seconds of asking count from when the pop-up is on screen: on a busy
    // machine its window can take longer than that to appear.
    startTimer (50);
}

void NameColourSelector::timerCallback()
{
    if (nameBox.hasKeyboardFocus (false))
        return stopTimer();
    if (! isShowing())
        return;
    if (++focusTries > 40)
        return stopTimer();
    nameBox.grabKeyboardFocus();
}

void NameColourSelector::resized()
{
    placeParts (rowTable, { { "name", &nameBox }, { "suggestions", &suggestions } });
    nameBox.applyFontToAllText (uiFont ((float) nameBoxFontHeight));
    for (int i = 0; i < colourCount; ++i)
        placeParts (rowTable, { { "colour", colourButtons[(size_t) i].get(), i } });
}

void NameColourSelector::paint (juce::Graphics& g)
{
    PopupPanel::paint (g);
    g.setFont (uiFont (12.0f, juce::Font::bold));
    const auto& field = findRow (rowTable, "field");
    const auto& word = findRow (rowTable, "word");
    for (int i = 0; i < colourCount; ++i)
    {
        const int down = colourRow (i).getY() - colourRow (0).getY();
        const auto row = field.bounds.translated (0, down);
        const auto look = rowLook (i);
        g.setColour (look.frame);
        g.fillRect (row);
        if (! look.filled)
        {
            g.setColour (look.fill);
            g.fillRect (row.reduced (1));
        }
        g.setColour (look.ink);
        g.drawText (word.text, word.bounds.translated (0, down), juce::Justification::centredLeft, false);
    }
    g.setColour (juce::Colour (markFrame));
    const int current = currentColour & 15;
    g.drawRect (findRow (rowTable, "current").bounds.translated (0, colourRow (current).getY() - colourRow (0).getY()), 4);
}

void NameColourSelector::colourClicked (int i)
{
    currentColour = i;
    if (config.color != nullptr)
        config.color->setValue (i);
    dismiss();
}

void NameColourSelector::comboBoxChanged (juce::ComboBox*)
{
    const int i = suggestions.getSelectedItemIndex();
    if (i <= 0 || i >= channelNameSuggestionCount)
        return;
    if (config.name != nullptr)
    {
        const std::string name (ChannelNameSuggestions[(size_t) i]);
        config.name->parseText (name.c_str(), (int) name.size());
    }
    dismiss();
}

void NameColourSelector::commitName()
{
    // Only a name the user changed is written: a box left as it opened would otherwise put an
    // old name back over one the console gave the strip meanwhile.
    const auto text = nameBox.getText();
    if (config.name == nullptr || text == shownName)
        return;
    shownName = text;
    const auto bytes = bytesOfText (text);
    config.name->parseText (bytes.c_str(), (int) bytes.size());
}

void NameColourSelector::textEditorReturnKeyPressed (juce::TextEditor&)
{
    commitName();
    dismiss();
}

void NameColourSelector::textEditorEscapeKeyPressed (juce::TextEditor&)
{
    // Escape keeps a typed name too: it only closes the box.
    commitName();
    dismiss();
}

void NameColourSelector::textEditorFocusLost (juce::TextEditor&)
{
    commitName();
}

void NameColourSelector::popupClosing() { commitName(); }
