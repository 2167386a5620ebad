// The page of the 500-cue list of one show, the editor's own or the console's: loading, adding,
// inserting with renumbering, copying, renumbering, renaming, skipping and deleting cues, and
// choosing the scene and snippet each cue recalls. The list's operations are the pure
// functions of CueListOps; the show's way of acting (ShowWay) carries them out, rearranging the
// editor's show in place or sending the console's show commands. A load is asked for through
// the page state's "go", which the page answers (its button, Return, a double click and the show
// stepping keys share that path). A record only shows: what the user edits is sent when the
// user makes the edit, never when the change comes back.
#pragma once

#include "controls/buttons/MaskBitButton.h"
#include "controls/buttons/iButton.h"
#include "controls/pages/TablePage.h"
#include "controls/text/xCombobox.h"
#include "controls/text/xTextbox.h"
#include "show/CueListOps.h"
#include "show/ShowWay.h"

#include <array>
#include <memory>
#include <vector>

/** What a picture button of the cue page does (and Return and Delete in its list). */
enum class CueAction
{
    load,
    insert, // the editor's show
    copy,   // the console's show
    undo,
    add,
    remove,
    number,
    name,
    skip,
    scene,
    snippet,
    importShow, // the editor's show
    exportShow,
};

class CuePage : public TablePage,
                private juce::TableListBoxModel,
                private juce::ComboBox::Listener
{
public:
    CuePage (const PageContext& context, bool mixer);
    ~CuePage() override;

    ShowWay& getWay() const noexcept { return *way; }
    int getSelectedRow() const noexcept { return selectedRow; }
    int getCurrentCue() const noexcept { return currentCue; }
    int getCueCount() const { return (int) way->cueNumbers().size(); }
    const cuelist::Choices& getChoices() const noexcept { return choices; }

    juce::TableListBox& getList() noexcept { return list; }
    juce::ComboBox& getNumberSelector() noexcept { return numberCombo; }
    juce::ComboBox& getSceneSelector() noexcept { return sceneCombo; }
    juce::ComboBox& getSnippetSelector() noexcept { return snippetCombo; }
    xTextbox& getNameEditor() noexcept { return nameEditor; }
    xTextbox& getShowNameBox() const;
    MaskBitTick* getSafeToggle (int i) const;

private:
    void buildEditors();

    // What the records concern, run once per delivery.
    void showChanged();
    void positionChanged();
    void showOwnNumbers();
    void goRequested();

    // The user's actions.
    void act (CueAction action);
    void loadCue (int row);
    void addCue (int position, bool copy);
    void insertAt (int row);
    void applyInsert (const cuelist::InsertPlan& plan);
    void askDrops (const cuelist::InsertPlan& plan, std::function<void()> then);
    void renumberTo (int number);
    void deleteCue (int row);
    void toggleSkip (int row);
    void followCurrent (const cuelist::Layout& layout);
    void selectAfterEdit (int row);

    void toggleEditor (juce::Component& editor, int column);
    void openEditor (int column);
    void placeOverCell (juce::Component& editor, int row, int column);
    void fillEntryItems (juce::ComboBox& combo, bool scenes);
    void showChoices();
    void closeEditors();
    void userSelects (int row);
    void selectQuietly (int row);
    void bindSafes();

    juce::String cueText (int row) const; // "#1.2.3: name"
    int numberOf (int row) const;
    int levelParam() const;
    void setLevelParam (int level);
    bool isOn (const Cparam* p) const noexcept { return p != nullptr && p->getValue() != 0; }

    // TableListBoxModel
    int getNumRows() override { return cuelist::maxCues; }
    void paintRowBackground (juce::Graphics&, int row, int width, int height, bool selected) override;
    void paintCell (juce::Graphics&, int row, int column, int width, int height, bool selected) override;
    void cellClicked (int row, int column, const juce::MouseEvent&) override;
    void cellDoubleClicked (int row, int column, const juce::MouseEvent&) override;
    void selectedRowsChanged (int lastRow) override;
    void returnKeyPressed (int) override { act (CueAction::load); }
    void deleteKeyPressed (int) override { act (CueAction::remove); }
    void listWasScrolled() override { closeEditors(); }

    void comboBoxChanged (juce::ComboBox*) override;

    const std::unique_ptr<ShowWay> way;
    const int pageSet;

    int selectedRow = 0;
    int currentCue = -1;
    cuelist::Choices choices;
    bool selectingQuietly = false;

    juce::TableListBox list { "cue list", this };
    xCombobox sceneCombo, snippetCombo, numberCombo;
    xTextbox nameEditor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CuePage)
};
