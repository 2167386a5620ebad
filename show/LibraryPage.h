// A library page: the 100 slots of one library (channels, effects or routing) in a list, and
// saving the console's strip, effect unit or routing into a slot, recalling a slot (within the
// chosen scope, or into the chosen effect unit), naming, renaming, deleting, marking several
// slots, importing and exporting preset files. The three pages differ only by their row of
// LibraryPageFamily.
//
// A slot's name changes only with its file: a rename is typed into the library's name for new
// presets and acted on when the user commits it, so an import or a refresh that renames a slot
// never asks anything, and a rename that is cancelled leaves the slot alone.
//
// The scope toggles are flags of the scope masks themselves (chanscope, routscope), which the
// main section's channel-preset pop-ups show and write too, so both always agree.
#pragma once

#include "controls/pages/TablePage.h"
#include "controls/text/xTextbox.h"
#include "show/LibraryPageFamily.h"

#include <array>

class Clibpreset;

class LibraryPage : public TablePage,
                    private juce::TableListBoxModel
{
public:
    static constexpr int slotCount = 100;

    LibraryPage (const PageContext& context, const LibraryFamily& family);
    ~LibraryPage() override;

    const LibraryFamily& getFamily() const noexcept { return family; }
    int getSelectedRow() const noexcept { return selectedRow; }
    bool isMarked (int row) const noexcept { return row >= 0 && row < slotCount && marks[(size_t) row] != 0; }

    juce::TableListBox& getList() noexcept { return list; }
    xTextbox& getNameEditor() noexcept { return nameEditor; }

    /** True when the row's preset cannot be recalled into the active effect unit (drawn grey). */
    bool isUnavailable (int row) const;

    void paint (juce::Graphics& g) override;

private:
    // The user's actions.
    /** Runs one of the page's buttons (or keys): the open name editor closes first. */
    void act (void (LibraryPage::*action)());
    void saveClicked();
    void loadClicked();
    void deleteClicked();
    void importClicked();
    void exportSelection();
    void store (int row, const juce::String& name);
    void recallSlot (int row);
    void showNameEditor (int row);
    void nameCommitted();
    void closeEditor();
    void userSelects (int row);
    void toggleMark (int row);
    void selectModeChanged();

    Clibpreset* slot (int row) const;
    bool hasData (int row) const;
    juce::String slotName (int row) const;
    juce::String message (int row, const juce::String& name) const { return juce::String (row + 1) + ": " + name; }
    bool prefOn (Cparam* p) const { return p != nullptr && p->getValue() != 0; }

    void paintFlags (juce::Graphics& g, int row);
    /** The effect type of the slot the effects library acts on, -1 for none. */
    int activeEffectType() const;
    void paintActiveEffect (juce::Graphics& g);

    // TableListBoxModel
    int getNumRows() override { return slotCount; }
    void paintRowBackground (juce::Graphics&, int row, int width, int height, bool selected) override;
    void paintCell (juce::Graphics&, int row, int column, int width, int height, bool selected) override;
    void cellClicked (int row, int column, const juce::MouseEvent&) override;
    void cellDoubleClicked (int row, int column, const juce::MouseEvent&) override;
    void selectedRowsChanged (int lastRow) override;
    void returnKeyPressed (int) override { act (&LibraryPage::loadClicked); }
    void deleteKeyPressed (int) override { act (&LibraryPage::deleteClicked); }
    void listWasScrolled() override { closeEditor(); }


    const LibraryFamily& family;
    int selectedRow = 0;
    int saveTarget = -1;  // the empty slot a name typed now is saved to; -1 renames
    int editRow = -1;     // the slot the open editor names
    juce::String nameBefore;
    std::array<char, slotCount> marks {};
    bool selectingQuietly = false;

    juce::TableListBox list { "preset list table", this };
    xTextbox nameEditor;
    std::array<juce::Image, 12> sectionIcons; // unlit and lit per section
    juce::Image effectRack;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LibraryPage)
};
