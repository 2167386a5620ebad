// The MIDI message each cue of the console's show sends when the console recalls it: the list of
// the 500 cues (number, name, MIDI mode; the console's current cue filled blue while the console
// steps cues), and the mode, channel, number and value of the selected cue. The editors are bound
// to the selected cue when the selection changes; a field the user edits is sent to the console
// at once (the console show's addresses are never sent by the change queue), and only when the
// cue's mode uses it; a field the console reports is shown and never sent back.
#pragma once

#include "controls/pages/TablePage.h"

#include <span>

class Ccueentry;
class rButton;
class xTextbox;

class ScenesMidi : public TablePage,
                   private juce::TableListBoxModel
{
public:
    explicit ScenesMidi (const PageContext& context);
    ~ScenesMidi() override;

    /** The page's controls, captions and panel. */
    static std::span<const ControlRow> rows();
    /** The list's index column: the cue's number by its level, indented one blank per level
        (" 1", "  1.2", "   1.2.3"); empty for an empty cue. */
    static juce::String indexText (int number);

    int getSelectedCue() const noexcept { return selectedCue; }
    int getCurrentCue() const noexcept { return currentCue; }
    juce::TableListBox& getList() noexcept { return list; }
    rButton& getModeButtons() const;
    /** "channel", "number" or "value". */
    xTextbox& getBox (std::string_view id) const;

    /** The text of a cell as the list paints it (column 1 index, 2 name, 3 mode). */
    juce::String cellText (int row, int column) const;

private:
    Ccueentry* cue (int row) const;
    bool hasNumber (int row) const;

    void selectCue (int row);
    void selectQuietly (int row);
    void showMode();
    void followCurrent();
    void fieldEdited (Cparam* field);

    // TableListBoxModel
    int getNumRows() override;
    void paintRowBackground (juce::Graphics&, int row, int width, int height, bool selected) override;
    void paintCell (juce::Graphics&, int row, int column, int width, int height, bool selected) override;
    void cellClicked (int row, int column, const juce::MouseEvent&) override;
    void selectedRowsChanged (int lastRow) override;

    int selectedCue = 0;
    int currentCue = -1;
    bool selectingQuietly = false;
    juce::TableListBox list { "cue list", this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ScenesMidi)
};
