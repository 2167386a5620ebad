// The program's answer to what pages ask of it (PageActions): the tool windows by id, the
// channel section's tabs, the fader section's stepping, the effect editors, the selection
// pop-ups (name and colour, scribble icon) and the main-section toggle's focus. The main content
// component owns it and tells it where each part is as it builds them; a part not built yet (no
// model) does nothing. The channel-preset and paste pop-ups open here, pointing at the main
// section's button.
//
// It is the one place that hands the pages the process's own objects: the trees and show
// manager (taken as they are when it is made, told again as the main content component builds
// them), the user-control engine on those trees, the link's meter banks, direct sends and connection, the console model, the show
// pages' copy buffers, the channel preset in memory and the program's file store. A test that
// drives a page against the fake console with the process's trees uses it as it is.
#pragma once

#include "controls/pages/PageActions.h"
#include "model/console/Croot.h"
#include "model/local/Clocal.h"
#include "store/Preset.h"

#include <functional>

class ChannelSection;
class FaderSection;
class ToolWindows;
class UserControlEngine;

class ProgramActions : public PageActions
{
public:
    void showWindow (ToolWindowId id) override;
    void toggleWindow (ToolWindowId id) override;
    void closeWindow (ToolWindowId id) override;
    bool isWindowOpen (ToolWindowId id) override;
    int windowSlot (ToolWindowId id) override;
    int windowUserBank (ToolWindowId id) override;
    void fitWindowToPage (ToolWindowId id) override;
    void toggleRtaCompact() override;
    void resetWindowSizes() override;
    void cardRecorderTransport (int command) override;

    void showChannelTab (ChannelTab::Tab tab) override;
    ChannelTab::Tab currentChannelTab() override;
    void stepSelectedChannel (int step) override;
    bool openEffectEditor (int slot, bool rebuild) override;
    bool showEffectWindow (int slot, juce::Component& content, const juce::String& title) override;
    void focusMainSectionToggle() override;
    juce::Component* desk() override;

    void openNameSelector (juce::Component& anchor, int strip) override;
    void openIconSelector (juce::Component& anchor, int strip) override;
    void openChannelPresetSelect (juce::Component& anchor, int mode, int tab) override;
    void openPasteSelect (juce::Component& anchor, int channel) override;

    void openKeyMapEditor (juce::Component& anchor) override;
    void openScaleSelect (juce::Component& anchor) override;
    MidiSurface* getMidiSurface() override { return midiSurface; }
    void followRemoteSetting() override;
    bool copyFromConsole() override;
    bool isTransferRunning() override;
    /** The program's engine, for the process's trees only. */
    UserControlEngine* userControlEngine (const Croot& console, const Clocal& local) override;

    // The process's own objects.
    void subscribeMeterBank (int bank) override;
    void useMeterBank (int bank) override;
    void endMeterBank (int bank) override;
    const MeterBankTable& meterBanks() override;
    void sendNodeNow (Cparam& param) override;
    int consoleModel() override;
    void setConsoleModel (int model) override;
    void consoleConnected() override;
    void disconnectConsole() override;
    void subscribeMainMeters() override;
    uint32_t connectionInUse() override;
    bool connectAnswerOnItsWay() override;
    Preset* getShowManager() override { return showManager; }
    /** The show manager's store, or the program's while there is no show manager. */
    Cfilestore* showFileStore() override;
    Cnode* entryCopyBuffer (bool scene) override;
    ChannelPresetBuffer* channelPresetBuffer() override;

    // Where the parts are (null: not built, or gone).
    ToolWindows* windows = nullptr;
    ChannelSection* channelSection = nullptr;
    FaderSection* faderSection = nullptr;
    Croot* console = gConsoleRoot;
    MidiSurface* midiSurface = nullptr;
    Preset* showManager = gPreset;
    /** The main content, whose size the scale pop-up fits to, and the main window's return to
        the design size. */
    juce::Component* mainContent = nullptr;
    std::function<void()> returnToDesignSize;
    Clocal* local = gLocalRoot;
    std::function<juce::Component*()> mainSectionToggle;
    /** The effect host's opener of an editor window; false while there is none. */
    std::function<bool (int slot, bool rebuild)> effectEditors;
    /** The user-control engine, on the trees above. */
    UserControlEngine* userControls = nullptr;

protected:
    Croot* consoleTree() override { return console; }
    Clocal* localTree() override { return local; }
};
