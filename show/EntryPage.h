// The page of the 100 scenes or the 100 snippets of one show, the editor's own or the console's:
// the list, saving, loading, copying, pasting, deleting, naming and marking entries, and on the
// editor's show importing and exporting them; for scenes their notes and safes, for snippets
// the parameter filter that chooses what a snippet captures. Scenes and snippets differ only in
// their texts, their list's columns and the panel beside it (EntryPageTables); the show's way
// of acting (ShowWay) carries each action out on files or with the console's commands.
//
// A load is always asked for through the page state's load request, which the page answers, so
// its buttons, double clicks, Return and the show stepping keys share one path (and the keys
// work while the window is closed). A record only shows: a rename or a safe is acted on when the
// user commits it, so a change the console reports is never sent back.
//
// What the page shows of its highlighted entry follows that entry from the start, also when its
// data arrives after the page was built: the scene's safes are bound to it. The snippet filter's
// ticks are the page's own: the highlighted snippet's scope, taken when the page is first shown,
// when the selection moves and when that snippet's scope arrives or changes, and what the user
// ticked since. Both snippet pages show their ticks through one filter (the local "savebits", the
// editor's own state, never sent), which holds the ticks of the page shown: a page hidden keeps
// what the filter held, and shown again puts it back, so the other page's ticks never show on it
// and its Save never writes them. A scope taken once is not taken again, so the user's own edits
// stay until the highlighted snippet changes.
#pragma once

#include "controls/buttons/MaskBitButton.h"
#include "controls/buttons/iButton.h"
#include "controls/buttons/tButton.h"
#include "controls/buttons/xButton.h"
#include "controls/pages/TablePage.h"
#include "controls/text/xTextbox.h"
#include "show/EntryPageTables.h"
#include "show/ShowWay.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

class Cparam;

class EntryPage : public TablePage,
                  private juce::TableListBoxModel
{
public:
    EntryPage (const PageContext& context, EntryKind kind, bool mixer);
    ~EntryPage() override;

    EntryKind getKind() const noexcept { return kind; }
    ShowWay& getWay() const noexcept { return *way; }
    int getSelectedRow() const noexcept { return selectedRow; }
    int getCurrentEntry() const noexcept { return currentEntry; }
    bool isMarked (int row) const noexcept { return row >= 0 && row < entryCount && marked[(size_t) row] != 0; }

    juce::TableListBox& getList() noexcept { return list; }
    xTextbox& getNameEditor() noexcept { return nameEditor; }
    xTextbox& getNotesEditor() noexcept { return notesEditor; }
    /** Scenes: the eight safe toggles ("Routing I/O" .. "Talkback"). */
    MaskBitTick* getSafeToggle (int i) const;
    /** Snippets: the filter toggle of bit `bit` of field 0..3, and the "All" button of column k. */
    tButton* getFilterToggle (int field, int bit) const;
    xButton* getAllButton (int column) const;

private:
    static constexpr int entryCount = 100;

    void buildEditors();
    void buildSafeToggles();
    void buildFilter();

    // What the records concern, run once per delivery.
    void showChanged();
    void positionChanged();
    void showPosition();
    void showSelectedScope();
    void loadRequested();
    void selectModeChanged();

    // The user's actions.
    void act (EntryAction action);
    void saveClicked (int row);
    void loadClicked (int row);
    void copyEntry (int row);
    void pasteClicked (int row);
    void deleteClicked (int row);
    void exportEntries();
    void saveEntry (int row);
    void loadEntry (int row);
    void openNameEditor (int row);
    void openNotesEditor (int row);
    void nameCommitted();
    void closeEditors();
    void userSelects (int row);
    void toggleMark (int row);
    void takeFilterOf (int row);

    /** The four masks of a snippet's scope ("eventtyp", "channels", "auxbuses", "maingrps"),
        as the filter's ticks pack them. */
    using FilterMasks = std::array<int, snippetFilterFields>;
    /** A snippet's scope: its row and its masks; none for a snippet without data. */
    struct Scope
    {
        int row = -1;
        FilterMasks masks {};
        bool operator== (const Scope&) const = default;
    };
    std::optional<Scope> scopeOf (int row) const;
    FilterMasks filterShown() const;
    void showTicks (const FilterMasks& masks);

    bool hasData (int row) const { return way->hasData (kind, row); }
    juce::String nameText (int row) const;
    Cparam* pageState (bool load) const;
    Cparam* newName() const;
    bool isOn (const Cparam* p) const noexcept { return p != nullptr && p->getValue() != 0; }
    void placeEditor (xTextbox& editor, int row, int column);
    void selectQuietly (int row);

    // TableListBoxModel
    int getNumRows() override { return entryCount; }
    void paintRowBackground (juce::Graphics&, int row, int width, int height, bool selected) override;
    void paintCell (juce::Graphics&, int row, int column, int width, int height, bool selected) override;
    void cellClicked (int row, int column, const juce::MouseEvent&) override;
    void cellDoubleClicked (int row, int column, const juce::MouseEvent&) override;
    void selectedRowsChanged (int lastRow) override;
    void returnKeyPressed (int lastRow) override;
    void deleteKeyPressed (int lastRow) override;
    void listWasScrolled() override { closeEditors(); }

    void visibilityChanged() override;

    const EntryKind kind;
    const EntryPageLayout& layout;
    const std::unique_ptr<ShowWay> way;
    const int pageSet; // 0 the editor's show, 1 the console's

    int selectedRow = 0;
    int currentEntry = -1;
    int editRow = -1;     // the entry the open editor names
    std::array<char, entryCount> marked {};
    CopiedEntry copied;
    bool selectingQuietly = false;
    std::optional<Scope> scopeTaken; // the highlighted snippet's scope the ticks last took
    FilterMasks ownTicks {};         // the page's ticks, kept here while the filter shows another's

    juce::TableListBox list { "entry table", this };
    xTextbox nameEditor, notesEditor;
    juce::Image safeMark, sceneZeroMark;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EntryPage)
};

/** The list the show-control selection steps, as a page of a show sees it: 0 cues, 1 scenes,
    2 snippets; -1 when the selection steps the other show (the editor's pages while it is set
    to the console's show and a console is connected). */
int effectiveShowMode (const PageContext& context, bool mixer);
