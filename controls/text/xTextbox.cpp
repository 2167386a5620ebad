// A one-line text box bound to one parameter (see xTextbox.h).
#include "controls/text/xTextbox.h"

#include <vector>

xTextbox::xTextbox() : juce::TextEditor ("xBox")
{
    setColour (juce::TextEditor::textColourId, juce::Colour (0xffe0e0e0));
    setColour (juce::TextEditor::backgroundColourId, juce::Colour (0xff000000));
    setColour (juce::TextEditor::outlineColourId, juce::Colour (0xff4b4b4b));
    setColour (juce::TextEditor::highlightedTextColourId, juce::Colour (0xffededed));
    setColour (juce::TextEditor::highlightColourId, juce::Colour (0xff63a9ff));
    setColour (juce::CaretComponent::caretColourId, juce::Colour (0xff63a9ff));
    setSelectAllWhenFocused (true);
    addListener (this);
    setJustification (juce::Justification::centred);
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
    showText (displayText (p), false);
}

void xTextbox::showText (const juce::String& text, bool notify)
{
    shownText = text;
    const juce::ScopedValueSetter<bool> setting (settingText, true);
    setText (shownText, notify);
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
    setCaretVisible (true);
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
    if (typed != shownText && conversion.parse)
    {
        if (const auto value = conversion.parse (typed, *p))
            binding.write (*value);
    }
    else if (typed != shownText)
    {
        const auto utf8 = typed.toUTF8();
        binding.writeText (utf8.getAddress(), (int) utf8.sizeInBytes() - 1);
    }
    endTyping();
    showText (displayText (*p), true);
}

void xTextbox::setDisplayOnly()
{
    setReadOnly (true);
    commitLocked = true;
    setCaretVisible (false);
    setSelectAllWhenFocused (false);
    setColour (juce::TextEditor::highlightedTextColourId, juce::Colour (0xff63a9ff));
    setColour (juce::TextEditor::highlightColourId, juce::Colour (0x00000000));
}

void xTextbox::textEditorReturnKeyPressed (juce::TextEditor&)
{
    commitText();
    if (hideOnExit)
        setVisible (false);
    else
        selectAll();
}

void xTextbox::textEditorEscapeKeyPressed (juce::TextEditor&)
{
    endTyping();
    update();
    if (hideOnExit)
        setVisible (false);
}

void xTextbox::textEditorFocusLost (juce::TextEditor&)
{
    commitText();
    if (hideOnExit)
        setVisible (false);
    else
        setHighlightedRegion ({});
}
