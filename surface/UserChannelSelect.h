// The user fader bank editor: a plate per strip, lit while the strip is in the bank; a click
// appends the strip to the bank's list or takes it out. Banks 1-8 also get "Blank" (a gap),
// "Init Bank" (built-in contents and name; "Init Name" for the two user banks), "Clear All"
// and the bank's name. In the DCA-spill bank the plates assign strips to the active DCA
// instead. The box stays open; while it is, the fader section keeps the editor's order.
#pragma once

#include "controls/buttons/xButton.h"
#include "controls/pages/ControlRow.h"
#include "controls/popups/PopupPanel.h"
#include "controls/text/xTextbox.h"
#include "controls/strips/NameField.h"

#include <span>

class Clocal;
class Croot;
class Cuserbank;

class UserChannelSelect : public PopupPanel
{
public:
    static constexpr int spillBank = 8;
    static constexpr int plateWidth = 43;
    static constexpr int plateHeight = 32;
    /** The editor's size; the spill bank's has no bank buttons and is lower. */
    static constexpr int width = 722, height = 212, spillHeight = 176;

    /** bankIndex 0..8 (bank number - 1). */
    UserChannelSelect (Croot& console, Clocal& local, int bankIndex);

    /** Ends the sorting the editor started (the model is still there; at the program's end
        the editor itself may go after it, so its destructor leaves the model alone). */
    void popupClosing() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    /** Where its parts sit: the k-th "plate" row is strip k's plate. */
    static std::span<const ControlRow> rows();
    int getBankIndex() const noexcept { return bankIndex; }
    int plateCount() const noexcept { return (int) plates.size(); }
    /** The click area of strip s's plate, lit while the strip is in the bank. */
    juce::Button& getPlate (int strip) { return *plates.at ((size_t) strip)->getButton(); }

private:
    Cuserbank& bank() const;
    void addPlates();
    void addBankButtons();
    void showBank();
    void plateClicked (int strip);
    /** Every click of the editor: the sorting has begun, and the plates show the bank after it. */
    void edit (const std::function<void()>& change);
    void assignToActiveDca (int strip, bool member);
    void restoreBank();

    Croot& console;
    Clocal& local;
    const int bankIndex;
    std::vector<std::unique_ptr<NameField>> plates;
    std::vector<std::unique_ptr<xButton>> bankButtons; // blank, init, clear; none for the spill bank
    xButton* blankButton = nullptr;
    xButton* initButton = nullptr;
    xButton* clearButton = nullptr;
    std::unique_ptr<xTextbox> nameBox;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (UserChannelSelect)
};
