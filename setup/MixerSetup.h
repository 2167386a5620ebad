// The "Mixer" tab of the setup window: the console's sample rate, synchronisation, show control,
// panning, general, mute and link preferences, the editor's confirmation and view preferences,
// the initialisation of the console, the show data or the libraries, the custom boot file, and
// the console's clock. Console preferences the console keeps ("/-prefs") go to the console when
// the user clicks them; a report from the console is only shown.
#pragma once

#include "controls/buttons/tButton.h"
#include "controls/buttons/xButton.h"
#include "controls/look/Palette.h"
#include "controls/pages/TablePage.h"
#include "controls/text/xCombobox.h"

class MixerSetup : public TablePage,
                   private juce::Timer
{
public:
    /** The item ids of the "Initialize..." box. */
    enum InitialiseChoice
    {
        InitMixer = 1,
        InitShowData = 2,
        InitLibraries = 3,
    };

    /** How long the console gets to reset itself before the copy from it starts. */
    static constexpr int initialiseWaitMs = 500;

    explicit MixerSetup (const PageContext& context);

    /** Carries out a confirmed initialisation. */
    void initialise (InitialiseChoice what);
    /** The scene file of the console's state to boot from, through the save dialog. */
    void createCustomBootFile();

    /** The time shown and stored in the boot file: 24 or 12 hours by /-prefs/clockmode. */
    juce::String timeText() const;

    xButton& getSyncClockButton() const;
    xButton& getCreateBootButton() const;
    tButton& getNoPopUpToggle() const;
    tButton& getInvertMutesToggle() const;
    xCombobox& getInitialiseCombo() const;

    void update (const ChangeRecord& record) override;
    void windowOpened() override;
    void windowClosed() override;

private:
    void syncClock();
    void timerCallback() override;
    void sendWhenClicked (const char* id);
    void initialiseChosen();
    void copyInitialisedConsole();

    juce::String shownTime;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MixerSetup)
};
