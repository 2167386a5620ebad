// The channel section's effect pages ("FX1 - 4", "FX5 - 8"): four effect slots side by side,
// each with its type (a list and a rack picture that opens its window), its two input sources
// (slots 1-4) or insert points (slots 5-8) with their lamps, two level meters and the Tap
// button. The page is also the host of its slots' effect windows: it owns each slot's info
// boxes, editor and tap tempo (EffectSlot) and hands them the records of their slot.
#pragma once

#include "controls/buttons/iButton.h"
#include "controls/buttons/xButton.h"
#include "controls/look/Palette.h"
#include "controls/meters/gMeter.h"
#include "controls/text/xCombobox.h"
#include "effects/EffectEditorTable.h"
#include "effects/EffectSlot.h"
#include "controls/pages/ChannelPage.h"

#include <array>
#include <memory>
#include <span>

class Cchanfx : public ChannelPage
{
public:
    static constexpr int slotsPerPage = 4;
    static constexpr int columnWidth = 246;

    /** Bank 0 shows slots 1-4, bank 1 slots 5-8 (the context's effect bank). */
    explicit Cchanfx (const ChannelPageContext& context, EffectSlot::EditorFactory editors = makeEffectEditor);
    /** Closes the windows of its slots before their contents go. */
    ~Cchanfx() override;

    int getBankBase() const noexcept { return bankBase; }

    /** Opens, rebuilds or toggles the window of one of this page's slots. */
    bool openEffectEditor (int slot, bool rebuild) override;

    /** One record the channel section hands here: changes of the slots, their sources,
        inserts and returns, every meter record and the 50 ms tick. */
    void update (const ChangeRecord& record) override;
    /** The page's own, its slots' effect units and local nodes, and what their info boxes
        and editors bind and watch (they get their records through this page). */
    bool watchedNodes (std::vector<const void*>& nodes) const override;

    void paint (juce::Graphics& g) override;

    /** The page's controls and their places, column by column (slots 1-4 or 5-8): the type
        list and its rack button, the rack picture's click area, Tap, the two sources with
        their insert and return lamps, and the two level meters. */
    static std::span<const ControlRow> rows();

    /** The controls of one slot's column (row 0..3). */
    struct Column
    {
        xButton typeButton { "Type", juce::Colour (Palette::accent) };
        juce::TextButton edit;
        xButton tap { "Tap", juce::Colour (Palette::accent).withAlpha ((juce::uint8) 102) };
        xCombobox type;
        xCombobox sideA, sideB;
        iButton insertA, insertB, returnA, returnB;
        gMeter meterA { 0 }, meterB { 0 };
        std::unique_ptr<EffectSlot> slot;
    };
    Column& getColumn (int row) noexcept { return columns[(size_t) (row & 3)]; }
    EffectSlot& getSlot (int row) noexcept { return *getColumn (row).slot; }

private:
    void buildColumn (int row, EffectSlot::EditorFactory editors);
    void sidesChanged (int row);
    void showLabelColours (int row);
    bool concernsLamp (const Column& column, const void* node) const;
    void followEffectsScreen();
    Cparam* insertSlot (int row, int side) const;
    Cparam* sourceOf (int row, int side) const;

    const int bank;
    const int bankBase;
    std::array<Column, slotsPerPage> columns;
    int followedFxPage = 0; // the console's effects screen page (1-8) whose window this page opened

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Cchanfx)
};
