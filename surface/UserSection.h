// A user fader bank in a tool window of its own: "User 1" (bank 7 of the editor, index 6),
// "User 2" (index 7) or the DCA spill bank (index 8, "DCA Spill"). It shows the desk's strip
// pairs its bank lists, with or without their upper strips, and three picture buttons: Edit
// (the bank's channel selector), Move (the strip mover over the columns) or, on the spill
// bank, DCA (which DCA spills), and the show-mixer switch. The window fits the section
// whenever its columns or height change, keeping its right edge.
//
// Made at start-up; its pairs are made when the bank first lists them, and it takes records
// only while its window is open (it shows the bank afresh at every opening).
#pragma once

#include "controls/buttons/iButton.h"
#include "controls/pages/TablePage.h"
#include "surface/FaderBankLayout.h"
#include "surface/MousePad.h"
#include "surface/StripPairs.h"

#include <memory>

class Cuserbank;

class UserSection : public TablePage
{
public:
    static constexpr int spillBank = 8;
    static constexpr int columnWidth = 47;
    static constexpr int heightWithMixer = 684, heightWithout = 378;
    static constexpr int narrowestWidth = 128;
    static constexpr int meterBanks[] = { 0, 2, 5, 16 };

    /** bankIndex 6, 7 or 8; `window` is the tool window that shows the section. */
    UserSection (const PageContext& context, int bankIndex, ToolWindowId window);
    ~UserSection() override;

    /** Rebinds every pair made and shows those the bank lists (the spill bank rebuilt first). */
    void rebuildStrips();

    void windowOpened() override;
    void windowClosed() override;
    void update (const ChangeRecord& record) override;

    void paint (juce::Graphics&) override;
    void resized() override;

    int getBankIndex() const noexcept { return bankIndex; }
    /** Columns the section is wide: the bank's count, or on the spill bank the largest DCA
        with its own strip. */
    int getColumnCount() const noexcept;
    bool showsMixer() const noexcept { return showMixer; }
    const FaderBankLayout& getLayout() const noexcept { return layout; }
    MixerStrip* getMixerStrip (int strip) const noexcept { return pairs.upperOf (strip); }
    ChannelStrip* getChannelStrip (int strip) const noexcept { return pairs.lowerOf (strip); }
    iButton& getEditButton() noexcept { return editButton; }
    /** Move on banks 6 and 7, DCA on the spill bank. */
    iButton& getMoveButton() noexcept { return moveButton; }
    iButton& getShowMixerButton() noexcept { return showMixerButton; }
    MousePad* getMover() const noexcept { return mover.get(); }

    /** The size the section takes for `columns` columns, with or without the upper strips. */
    static juce::Point<int> sizeFor (int columns, bool withMixer) noexcept;

    /** The section's buttons as they sit in the narrowest section: a wider one moves them
        right with its edge. The strip pairs are placed by hand, in the columns the bank's
        list gives them, and so is the strip mover, as wide as the bank's entries. */
    static std::span<const ControlRow> rows();

private:
    Cuserbank& bank() const;
    void setMoveMode (bool on);
    void countSpillColumns();
    /** The section's new size, the window fitted to it, a strip mover kept on top. */
    void relayout();

    const int bankIndex;
    const ToolWindowId window;
    StripPairs pairs;
    FaderBankLayout layout;
    int spillColumns = 1;
    bool showMixer = true;
    iButton editButton, moveButton, showMixerButton;
    std::unique_ptr<MousePad> mover;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (UserSection)
};

/** The pages of the user and spill windows, for the tool-window table. */
std::unique_ptr<Page> makeUserSection1 (const PageContext& context);
std::unique_ptr<Page> makeUserSection2 (const PageContext& context);
std::unique_ptr<Page> makeDcaSpillSection (const PageContext& context);
