// The "GUI Prefs" tab of the setup window: the editor's own preferences ("-guiprefs", never sent
// to the console): the computer's show-control and transport modes, handling options, window
// behaviour, the always-on-top flag of each tool window, reduced update rates, whether the
// editor follows the console's screen and channel; the shortcut-key editor, and putting every
// tool window back to its first state.
#pragma once

#include "controls/buttons/xButton.h"
#include "controls/pages/TablePage.h"

class GuiSetup : public TablePage
{
public:
    explicit GuiSetup (const PageContext& context);

    xButton& getShortcutKeysButton() const;
    xButton& getInitializeButton() const;

    void paint (juce::Graphics& g) override;

private:
    void initializeWindows();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GuiSetup)
};
