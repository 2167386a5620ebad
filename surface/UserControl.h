// "Assignable Controls Configuration" of one user-control set: the set's colour as sixteen
// swatches and, per encoder and button, up to four choices of what it does. Every choice is
// written at once as the control's code (the code table of model/settings/UserControlCodes)
// and every code, from the console or from here, is read back into the choices. The Edit
// Assigns window shows one per set as its tabs.
#pragma once

#include "controls/buttons/jButton.h"
#include "controls/pages/TablePage.h"

#include <array>
#include <memory>

struct UserCode;

/** One choice of a row: which list it shows and how many of its items. */
class UserComboBox : public juce::ComboBox
{
public:
    UserComboBox (int row, int column);

    const int row;
    int list;
    int count;
};

class UserControl : public TablePage
{
public:
    static constexpr int rows = 12;     // encoders 1-4, then buttons 1-8
    static constexpr int columns = 4;

    UserControl (const PageContext& context, int set);

    /** The page's controls and their places: each row's four choices, then the sixteen colour
        swatches' buttons. */
    static std::span<const ControlRow> controlRows();

    void update (const ChangeRecord& record) override;
    void paint (juce::Graphics& g) override;

    /** Reads the row's code into its choices; a code of a known letter that does not fit its
        form leaves them as they were. */
    void parseTargetCode (int row);
    /** Writes the row's code from its choices; `changed` is the changed box's list - 1. */
    void buildTargetCode (int row, int changed);

    UserComboBox& getBox (int row, int column) { return *boxes[(size_t) row][(size_t) column]; }
    juce::Button& getColourButton (int k) { return *colourButtons[(size_t) k]; }
    int getShownColour() const noexcept { return colour; }
    int getSet() const noexcept { return set; }

private:
    struct Column
    {
        int list = 0, count = 0, selection = 0;
    };
    struct Choice
    {
        int type = 0;
        Column columns[3];
        int shown = 0; // sub-columns shown
    };

    Cparam* codeOf (int row) const;
    /** A code of a one-field type (userSingleChoices) read into its choice; false for others. */
    static bool readSingle (const UserCode& code, bool button, Choice& c);
    bool readEncoder (const std::string& text, Choice& c);
    bool readButton (const std::string& text, Choice& c);
    void show (int row, const Choice& c);
    juce::String rowLabel (int row) const;

    void colourClicked (int k);

    const int set;
    int colour = 0;
    int pageListScreen = 0; // the screen whose pages list 7 shows
    std::array<std::array<std::unique_ptr<UserComboBox>, columns>, rows> boxes;
    std::array<std::unique_ptr<jButton>, 16> colourButtons;
};
