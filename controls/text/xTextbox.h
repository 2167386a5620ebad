// A one-line text box bound to one parameter: it shows the parameter's text with its unit and
// parses what the user types back into it on Return or when the focus leaves. Once clicked into,
// it keeps the keys until a click elsewhere: Return commits and Escape drops the typed text, and
// both leave the whole value selected, so typing on replaces it (a box that pops up for one entry,
// hideOnExit, goes instead). A text that does not parse, or that was not changed, changes
// nothing; the box always ends showing the parameter's own text. Typing is a gesture: a change
// that arrives meanwhile does not replace the typed text, and is shown when the typing ends. A
// shown value is always whole: its font narrows, then shrinks, until the text fits the box, and
// it is shown from its start.
#pragma once

#include "controls/binding/BoundControl.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <optional>

class xTextbox : public juce::TextEditor, public BoundControl, private juce::TextEditor::Listener
{
public:
    xTextbox();
    ~xTextbox() override;

    void attachParam (Cparam* p) override;
    /** Shows the bound parameter's text again (an unbound box keeps its text). */
    void update();
    /** Parses the typed text into the parameter (unless locked) and shows its text again. */
    void commitText();
    /** A read-only readout: nothing typed, nothing committed. */
    void setDisplayOnly();

    /** A value shown in other units than the parameter's own (a delay in metres): `show`
        makes the text from the parameter, `parse` turns typed text into the parameter's value
        (nothing when it does not read). Only a commit writes, so the shown units are never
        written back from a refresh. */
    struct Conversion
    {
        std::function<juce::String (const Cparam&)> show;
        std::function<std::optional<int> (const juce::String&, const Cparam&)> parse;
    };
    void setConversion (Conversion conversion);
    /** The conversion of a value whose index `units` shares, shown and typed in the units of
        `units` (a delay in feet or metres of a delay time): `units` is only read, never written. */
    static Conversion inUnitsOf (const Cparam& units);

    ParamBinding& getBinding() noexcept override { return binding; }

    /** The font values are shown in when they fit (hides the editor's own: the box fits
        each shown value to its width from this one). */
    void setFont (const juce::Font& font);
    /** The font the owner chose; getFont() is the one the shown text fits in. */
    const juce::Font& getChosenFont() const noexcept { return chosenFont; }

    void resized() override;
    void focusGained (FocusChangeType cause) override;
    void focusLost (FocusChangeType cause) override;
    bool keyPressed (const juce::KeyPress& key) override;

    /** Runs after a commit wrote the user's typed text into the parameter (Return or focus
        loss); never for a refresh. A page acts on the user's own edit here (a rename sent to
        the console) instead of on the change record, which the console's reports bring too. */
    std::function<void()> onCommit;

    bool commitLocked = true;
    bool showUnit = true;
    bool hideOnExit = false;

private:
    // The caret blinks on a timer of its own, focused or not: with hundreds of boxes made at
    // start-up that woke an idle program hundreds of times a second, so it exists only
    // while the box has the focus.
    bool caretWanted = true;

    juce::String displayText (const Cparam& p) const;
    void show (const Cparam& p);
    void showText (const juce::String& text);
    void endTyping();
    /** Return or Escape ended the user's edit: the box goes, or selects its value for the next. */
    void endEditing();
    /** The shown text whole and from its start: a font that fits, the view at the left. */
    void fitWholeText();
    void scrollToStart();
    int textRoom() const;

    void textEditorTextChanged (juce::TextEditor&) override;
    void textEditorReturnKeyPressed (juce::TextEditor&) override;
    void textEditorEscapeKeyPressed (juce::TextEditor&) override;
    void textEditorFocusLost (juce::TextEditor&) override;

    ParamBinding binding { [this] (const Cparam& p) { show (p); } };
    Conversion conversion;
    juce::Font chosenFont;
    juce::String shownText;
    bool typing = false;
    bool settingText = false;
};
