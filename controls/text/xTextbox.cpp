// A one-line text box bound to one parameter (see xTextbox.h).
#include "controls/text/xTextbox.h"

#include "controls/look/Palette.h"
#include "controls/look/UiFont.h"
#include "controls/text/TextFocusRelease.h"
#include "model/core/Cparam.h"

#include <algorithm>
#include <vector>

namespace
{
// How far a value's font may narrow before it gets smaller, and how small it may get.
constexpr float narrowestScale = 0.8f;
constexpr float smallestHeight = 6.0f;
// The editor keeps this much free at the right of a line.
constexpr int editorRightEdge = 2;
} // namespace

xTextbox::xTextbox() : juce::TextEditor ("xBox")
{
    setColour (juce::TextEditor::textColourId, juce::Colour (Palette::buttonText));
    setColour (juce::TextEditor::backgroundColourId, juce::Colour (0xff000000));
    setColour (juce::TextEditor::outlineColourId, juce::Colour (Palette::outline));
    setColour (juce::TextEditor::highlightedTextColourId, juce::Colour (Palette::caption));
    setColour (juce::TextEditor::highlightColourId, juce::Colour (Palette::accent));
    setColour (juce::CaretComponent::caretColourId, juce::Colour (Palette::accent));
    setSelectAllWhenFocused (true);
    setCaretVisible (false);
    addListener (this);
    setJustification (juce::Justification::centred);
    chosenFont = getFont();
}

xTextbox::~xTextbox()
{
    removeListener (this);
}

void xTextbox::setConversion (Conversion newConversion)
{
    conversion = std::move (newConversion);
    update();
}

xTextbox::Conversion xTextbox::inUnitsOf (const Cparam& units)
{
    const Cparam* shown = &units;
    return {
        [shown] (const Cparam& p) {
            char text[Cparam::valueTextCapacity] {};
            shown->formatValueAt (p.getValue(), text, sizeof (text));
            juce::String result = juce::String (text).trim();
            if (const int unit = shown->getUnit(); unit > 0 && unit < 9)
                result += gUnitSuffixes[unit];
            return result;
        },
        [shown] (const juce::String& typed, const Cparam&) -> std::optional<int> {
            const auto text = typed.trim();
            if (! text.containsAnyOf ("0123456789"))
                return std::nullopt;
            return shown->indexFromFloat (text.getDoubleValue());
        },
    };
}

juce::String xTextbox::displayText (const Cparam& p) const
{
    if (conversion.show)
        return conversion.show (p);

    // A string is shown whole, however long its parameter allows it to be.
    const size_t capacity = p.getKind() == KindString ? (size_t) std::max (p.stepCount(), 0) + 2 : 32;
    std::vector<char> text (capacity);
    p.formatValue (text.data(), text.size());
    juce::String shown (juce::CharPointer_UTF8 (text.data()));
    const int unit = p.getUnit();
    if (showUnit && unit > 0 && unit < 9)
        shown += gUnitSuffixes[unit];
    return shown;
}

void xTextbox::show (const Cparam& p)
{
    showText (displayText (p));
}

void xTextbox::showText (const juce::String& text)
{
    // Always quietly: a change message would arrive after this returns and be taken for
    // the user's typing, which holds every later refresh back.
    shownText = text;
    const juce::ScopedValueSetter<bool> setting (settingText, true);
    setText (shownText, false);
    fitWholeText();
}

void xTextbox::setFont (const juce::Font& font)
{
    chosenFont = font;
    juce::TextEditor::setFont (font);
    fitWholeText();
}

int xTextbox::textRoom() const
{
    return getWidth() - getBorder().getLeftAndRight() - getLeftIndent() - editorRightEdge;
}

void xTextbox::fitWholeText()
{
    // While the user types, the text and its font are theirs.
    if (typing)
        return;

    const auto font = fittedFont (chosenFont, getText(), (float) textRoom(), narrowestScale, smallestHeight);
    if (font != getFont())
        applyFontToAllText (font, true);
    scrollToStart();
}

void xTextbox::scrollToStart()
{
    // The editor keeps its caret in view, so a text that fills the box is scrolled to show
    // its end (and "-12.0 dB" showed as "2.0 dB"). A box nobody types into shows the start.
    if (! hasKeyboardFocus (true))
        setCaretPosition (0);
    if (getFont().getStringWidthFloat (getText()) <= (float) textRoom())
        if (auto* view = dynamic_cast<juce::Viewport*> (getChildComponent (0)))
            view->setViewPosition (0, view->getViewPositionY());
}

void xTextbox::resized()
{
    juce::TextEditor::resized();
    fitWholeText();
}

void xTextbox::focusGained (FocusChangeType cause)
{
    TextFocusRelease::boxTookKeys (*this);
    setCaretVisible (caretWanted);
    // Keys handed to the box, not clicked into it (its window activated again, a page opening
    // it) select its whole value as a click's would, and the click that may come with them (the
    // one that activated the window) leaves it so: typing replaces it.
    juce::TextEditor::focusGained (cause == focusChangedDirectly ? focusChangedByMouseClick : cause);
    scrollToStart(); // all of it selected, all of it seen
}

bool xTextbox::keyPressed (const juce::KeyPress& key)
{
    WindowKeys::userActed (*this);
    const auto before = getText();
    const bool used = juce::TextEditor::keyPressed (key);
    // The editor tells the box of the change only later, by a message, and a refresh handled
    // before it (the console's report of the value, the record of a commit just made) would
    // replace what the key typed: the typing begins with the key.
    if (getText() != before)
        textEditorTextChanged (*this);
    return used;
}

void xTextbox::focusLost (FocusChangeType cause)
{
    juce::TextEditor::focusLost (cause);
    setCaretVisible (false);
    WindowKeys::boxLostKeys (*this);
}

void xTextbox::textEditorTextChanged (juce::TextEditor&)
{
    if (typing || settingText || ! binding.isBound())
        return;
    typing = true;
    binding.beginGesture();
}

void xTextbox::endTyping()
{
    if (! typing)
        return;
    typing = false;
    binding.endGesture();
}

void xTextbox::attachParam (Cparam* p)
{
    binding.bind (p);
    if (p == nullptr)
        return;
    setVisible (true);
    setMultiLine (false);
    setReturnKeyStartsNewLine (false);
    setReadOnly (false);
    setScrollbarsShown (false);
    caretWanted = true;
    setCaretVisible (hasKeyboardFocus (false));
    setPopupMenuEnabled (false);
    commitLocked = false;
}

void xTextbox::update()
{
    binding.refresh();
}

void xTextbox::commitText()
{
    auto* p = binding.getParam();
    if (p == nullptr || commitLocked)
        return endTyping();
    // Text the user did not change is not read back: the shown text is rounded, and reading it
    // would move the value to the rounded one.
    const auto typed = getText();
    bool written = false;
    if (typed != shownText && conversion.parse)
    {
        if (const auto value = conversion.parse (typed, *p))
            written = binding.write (*value);
    }
    else if (typed != shownText)
    {
        const auto utf8 = typed.toUTF8();
        written = binding.writeText (utf8.getAddress(), (int) utf8.sizeInBytes() - 1);
    }
    endTyping();
    showText (displayText (*p));
    if (written && onCommit)
        onCommit();
}

void xTextbox::setDisplayOnly()
{
    setReadOnly (true);
    commitLocked = true;
    caretWanted = false;
    setCaretVisible (false);
    setSelectAllWhenFocused (false);
    setColour (juce::TextEditor::highlightedTextColourId, juce::Colour (Palette::accent));
    setColour (juce::TextEditor::highlightColourId, juce::Colour (0x00000000));
}

void xTextbox::textEditorReturnKeyPressed (juce::TextEditor&)
{
    commitText();
    endEditing();
}

void xTextbox::textEditorEscapeKeyPressed (juce::TextEditor&)
{
    endTyping();
    update();
    endEditing();
}

void xTextbox::endEditing()
{
    // The box keeps the keys: what the user types on replaces the value, and never reaches
    // the desk as a command.
    if (hideOnExit)
        return setVisible (false);
    selectAll();
    scrollToStart();
}

void xTextbox::textEditorFocusLost (juce::TextEditor&)
{
    // Told after the event: keys that went and came back (a window's activation handing them
    // elsewhere first) leave the box as the user has it.
    if (hasKeyboardFocus (false))
        return;
    commitText();
    if (hideOnExit)
        setVisible (false);
    else
        setHighlightedRegion ({});
}
