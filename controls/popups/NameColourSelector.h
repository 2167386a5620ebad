// The small pop-up in which a strip gets its scribble-strip name and colour: a name box that
// takes the typed name at once (at most 12 characters of the console's set), a list of name
// suggestions and the sixteen colours as rows. A pick, Return or Escape writes and closes it;
// the name box losing the focus writes a typed name and leaves it open, and a click outside
// that closes the box writes it too. It lives in a call-out box pointing at the name plate that
// asked, which owns and deletes it.
#pragma once

#include "controls/pages/ControlRow.h"
#include "controls/popups/PopupPanel.h"
#include "controls/text/xCombobox.h"

#include <array>
#include <memory>
#include <span>

class Cchconfig;

/** The name box: a plain text editor in the program's colours. */
class NameColourSelectTextbox : public juce::TextEditor
{
public:
    NameColourSelectTextbox();
};

class NameColourSelector : public PopupPanel,
                           private juce::ComboBox::Listener,
                           private juce::TextEditor::Listener,
                           private juce::Timer
{
public:
    static constexpr int width = 120, height = 328;
    static constexpr int colourCount = 16;
    static constexpr int maxNameLength = 12;
    /** The characters a typed name may hold (any other typed character is dropped). */
    static constexpr const char* allowedCharacters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz0123456789.:_-,!#$%&'()*+[]?";

    /** For one strip's (or DCA group's) scribble strip, which outlives the pop-up. */
    explicit NameColourSelector (Cchconfig& config);
    ~NameColourSelector() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void parentHierarchyChanged() override;
    /** A click outside closes the box: a name typed and not yet written is written now, while
        the strip is there (the name box's focus-loss message may come after the box is gone). */
    void popupClosing() override;

    juce::TextEditor& getNameBox() noexcept { return nameBox; }
    juce::ComboBox& getSuggestions() noexcept { return suggestions; }
    juce::Button& getColourButton (int i) { return *colourButtons[(size_t) i]; }
    int getCurrentColour() const noexcept { return currentColour; }

    /** Where its parts sit: the name box, the suggestions, the i-th "colour" row colour i's
        button; the colour's painted field and word and the frame of the current colour are
        the first colour's, moved down to the colour's row. */
    static std::span<const ControlRow> rows();
    /** Where colour row i (0..15) lies. */
    static juce::Rectangle<int> colourRow (int i);

private:
    void colourClicked (int colour);
    void comboBoxChanged (juce::ComboBox*) override;
    void textEditorReturnKeyPressed (juce::TextEditor&) override;
    void textEditorEscapeKeyPressed (juce::TextEditor&) override;
    void textEditorFocusLost (juce::TextEditor&) override;
    /** Writes the name box's text into the strip's name, when the user changed it. */
    void commitName();
    void takeFocusOnce();
    void timerCallback() override;

    Cchconfig& config;
    std::array<std::unique_ptr<juce::Button>, colourCount> colourButtons;
    xCombobox suggestions;
    NameColourSelectTextbox nameBox;
    juce::String shownName; // the name as the box showed it on opening
    int currentColour = 0;
    bool focusTaken = false;
    int focusTries = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NameColourSelector)
};
