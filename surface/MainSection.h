// The column at the main window's right edge: buttons that open the tool windows and pop-ups,
// the channel-preset buttons, show stepping with its display, the recorder's transport with its
// title and position, automix, Clear Solo, talkback and the mute groups, the selector of the bus
// whose sends go on the faders, and one channel strip for that bus (or the main bus) with small
// equaliser and dynamics pictures. Full (188 pixels) or compact (51) by the maincompact
// preference; the main content component sets its width.
//
// The page's target is the shown strip: its equaliser and dynamics pictures redraw once per
// delivery of that strip's records. A refresh never writes: the show display only shows the
// current entry, and the mute-group lamps reach the control surface as the surface's feedback.
#pragma once

#include "controls/buttons/iButton.h"
#include "controls/buttons/xButton.h"
#include "controls/curves/Cdyngraph.h"
#include "controls/curves/CeqCurve.h"
#include "controls/look/Palette.h"
#include "controls/meters/gMeter.h"
#include "controls/pages/ChannelTabId.h"
#include "controls/pages/Page.h"
#include "controls/pages/TablePage.h"
#include "controls/pages/ToolWindowId.h"
#include "controls/sliders/xFader.h"
#include "controls/text/xTextbox.h"
#include "surface/ChannelStrip.h"
#include "surface/ChannelStripLayout.h"
#include "surface/MainSectionLayout.h"

#include <array>
#include <memory>

/** What the section shows of its strip beside the channel strip: the equaliser and dynamics
    pictures with their switches laid over them (a click opens that channel tab), the gain
    reduction meter and the pan fader. A page of its own whose target is the shown strip, so
    the pictures redraw once per delivery of that strip's records. */
class ShownStripControls : public TablePage
{
public:
    static constexpr int width = MainSectionLayout::shownStripWidth, height = MainSectionLayout::shownStripHeight;

    explicit ShownStripControls (const PageContext& context);
    ~ShownStripControls() override;

    /** Binds everything to strip 48..71. */
    void showStrip (int strip);

    xButton& getEqOverlay() noexcept { return eqOverlay; }
    xButton& getDynOverlay() noexcept { return dynOverlay; }
    xFader& getPanFader() noexcept { return panFader; }
    CeqCurve& getEqCurve() noexcept { return eqCurve; }
    Cdyngraph& getDynGraph() noexcept { return dynGraph; }

private:
    /** Shows channel tab `tab` for the shown strip, which becomes the selected one. */
    void openTab (ChannelTab::Tab tab);
    void refreshEqCurve();
    void refreshDynGraph();

    CeqCurve eqCurve;
    Cdyngraph dynGraph;
    gMeter grMeter { 5 };
    xButton eqOverlay;
    xButton dynOverlay;
    xFader panFader { 1 };
};

/** Every control but the strip's is a row of the section's table (MainSectionLayout::rows),
    found by its id: the tool and channel-preset buttons, the show display and its steps, the
    recorder's title, position and transport, the mute groups, Auto Mix, the talk keys, Clear
    Solo and the bus selectors. */
class MainSection : public TablePage
{
public:
    explicit MainSection (const PageContext& context);
    ~MainSection() override;

    void update (const ChangeRecord& record) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

    bool isCompact() const noexcept { return compact; }
    /** 48..63 a mix bus, 70 the main stereo bus, 71 mono/centre. */
    int getShownStrip() const noexcept { return shownStrip; }
    /** The channel the last successful Copy took, -1 none. */
    int getCopiedChannel() const noexcept { return copiedChannel; }
    /** True while the recording card drives the recorder controls. */
    bool isCardMode() const;
    /** The width the section wants in its current form. */
    int wantedWidth() const noexcept;

    iButton& getStepButton (int i) { return *get<iButton> (MainSectionLayout::stepIds[(size_t) i]); }
    iButton& getTransportButton (int k) { return *get<iButton> (MainSectionLayout::transportIds[(size_t) k]); }
    xButton& getSelectButton (int j) { return *get<xButton> (MainSectionLayout::selectIds[(size_t) j]); }
    xButton& getMuteGroupButton (int k) { return *get<xButton> (MainSectionLayout::muteGroupIds[(size_t) k]); }
    xButton& getAutomixButton (int i) { return *get<xButton> (MainSectionLayout::automixIds[(size_t) i]); }
    xButton& getClearSolo() { return *get<xButton> ("clearSolo"); }
    talkButton& getTalkKey (int i) { return *get<talkButton> (MainSectionLayout::talkKeyIds[(size_t) i]); }
    ShownStripControls& getStripControls() noexcept { return stripControls; }
    xTextbox& getShowDisplay() { return *get<xTextbox> ("showDisplay"); }
    xTextbox& getRecorderTitle() { return *get<xTextbox> ("recorderTitle"); }
    xFader& getRecorderPosition() { return *get<xFader> ("recorderPosition"); }
    ChannelStrip& getMainStrip() noexcept { return mainStrip; }
    /** The shown picture names of a transport button (normal); for tests of the lit states. */
    const juce::String& getTransportPicture (int k) const noexcept { return transportPictures[(size_t) k]; }

private:
    // Building.
    void bindTools();
    void buildShowAndRecorder();
    void buildSwitches();
    void watchConsole();

    // The shown strip.
    void showStrip (int selector);
    void relabelBusButton (int bus);

    // Reactions.
    void applyCompactMode();
    void refreshClearSolo();
    void refreshConnection();
    void refreshResize();
    void refreshUndo();
    void sendsOnFaderChanged();
    void changeRecord (const ChangeRecord& record);
    void feedMeters();

    // Displays (MainSectionDisplays.cpp).
    /** The painted rows follow the model: which box, outline and clock frame, the status texts. */
    void showPaintedRows();
    void paintFull (juce::Graphics& g);
    void paintLamps (juce::Graphics& g);
    void paintToolCaptions (juce::Graphics& g);
    juce::String showCaption() const;
    void refreshShowDisplay();
    void refreshShowControlButton();
    void refreshRecorderMode();
    void refreshTransport();
    void setTransportState (int state);
    void refreshCardSessionTitle();
    void refreshTapeTitle();
    void refreshRecorderPosition();
    /** The effective list of the show display: 0 cues, 1 scenes, 2 snippets, 3 none. */
    int showMode() const;

    // Clicks.
    void toggleToolWindow (ToolWindowId window);
    /** Save (mode 0) or Load (1): the channel-preset pop-up for the current tab. */
    void openPresetSelect (const char* id, int mode);
    void copyClicked();
    void pasteClicked();
    void selectClicked (int j);
    void clearSoloClicked();
    void transportClicked (int k);
    void setPresetScope();
    void setPasteLit (bool lit);

    bool compact = false;
    bool connected = false;
    int shownStrip = 70;
    int copiedChannel = -1;
    /** The sends-on-fader bus kept while the console's sends-on-fader mode is on (16: none). */
    int savedBusmaster = ChannelStrip::sendsOnFaderOff;

    std::array<juce::String, MainSectionLayout::transportCount> transportPictures;

    ChannelStrip mainStrip;
    ShownStripControls stripControls;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainSection)
};
