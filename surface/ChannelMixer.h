// The page of the channel section's "Mixer" tab: a 43-pixel column at the left edge beside the
// desk, with the selected strip's name plate, default name and level meter, and three buttons
// that act on the active fader bank: Save and Load store and recall its list as a bank preset,
// Move lays the strip mover over the desk so the bank's strips are reordered by dragging.
// Move mode ends at another of the page's buttons, a tab change and a change of the active
// bank; the spill bank, always rebuilt from its DCA, is never moved or loaded.
#pragma once

#include "controls/buttons/iButton.h"
#include "controls/meters/gMeter.h"
#include "controls/strips/NameField.h"
#include "controls/pages/ChannelPage.h"
#include "surface/MousePad.h"

#include <memory>

class ChannelMixer : public ChannelPage
{
public:
    /** The column its table fills, at the section's left edge. */
    static constexpr int pageWidth = 44;
    static constexpr int spillBank = 8;
    static constexpr int moverHeight = 660;
    static constexpr int selectedStripBank = 6;

    explicit ChannelMixer (const ChannelPageContext& context);
    ~ChannelMixer() override;

    juce::Component& nameAnchor() override { return nameField; }
    void selectedStripChanged (int strip) override;
    /** Deletes the strip mover and releases Move, without a notification. */
    void endMoveMode() override;

    NameField& getNameField() noexcept { return nameField; }
    gMeter& getMeter() noexcept { return meter; }
    iButton& getMoveButton() noexcept { return moveButton; }
    iButton& getSaveButton() noexcept { return saveButton; }
    iButton& getLoadButton() noexcept { return loadButton; }
    MousePad* getMover() const noexcept { return mover.get(); }

private:
    void moveClicked();
    void startMoveMode (int bank);
    int activeBank() const;

    NameField nameField;
    gMeter meter { 0 };
    iButton moveButton, saveButton, loadButton;
    std::unique_ptr<MousePad> mover; // a child of the desk while it exists

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChannelMixer)
};

/** The page's table: its painted column and the places of its controls, for the list of page
    tables. The strip mover is placed by hand: it lies over the desk, as wide as the bank's
    entries. */
std::span<const ControlRow> channelMixerRows();
