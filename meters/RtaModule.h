// The "RTA" window's module: the console's real-time analyser on its display (bars or
// spectrograph) with the analyser preferences around it: the source analysed, pre or post
// fader, peak or RMS, decay, peak hold, display range, gain and auto gain, the overlay
// visibility of the equaliser pages and six option switches; a compact layout shows the display
// alone. It tells the console which source to analyse when the user chooses one, follows the
// selected channel when asked to, and switches to the monitor while a solo is on when solo
// priority is set. While its window is open it shows the source the console analyses, also
// when the console moves its analyser by itself, so the user's next tap click keeps that
// source. Preferences are written and sent only by the user's own edits.
#pragma once

#include "controls/curves/CrtaCurve.h"
#include "controls/pages/TablePage.h"
#include "controls/text/xCombobox.h"
#include "link/SubscriptionTables.h"

#include <array>
#include <optional>
#include <string_view>

class RtaModule : public TablePage,
                  private juce::Timer
{
public:
    static constexpr int analyserBank = 15;
    static constexpr int defaultWidth = 780, defaultHeight = 404;
    /** How long after the page asked the console for a source its status reports may still
        be from before it heard the command: a few of its report intervals. */
    static constexpr int consoleEchoMs = 5 * statusReportMs;

    explicit RtaModule (const PageContext& context);
    ~RtaModule() override;
    /** The maker of the tool-window table. */
    static std::unique_ptr<Page> make (const PageContext& context);

    /** The window opened: a fresh display (no bars, a clear spectrogram) at the preferences'
        range, the console's current source and tap shown (nothing written), and the analyser's
        bank used while it stays open. */
    void windowOpened() override;
    void windowClosed() override;

    /** Asks the console for the source the page shows (the preferences' choice, or the
        console's own since the window opened), when it is not the one it has. */
    void sendSource();

    CrtaCurve& getCurve() noexcept { return curve; }
    xCombobox& getSourceBox() noexcept { return sourceBox; }
    const std::array<int16_t, CrtaCurve::bandCount>& getFrame() const noexcept { return frame; }
    bool isCompact() const;

    void paint (juce::Graphics& g) override;
    void resized() override;

    /** Where the row `id` sits in a page of w by h, in the full or the compact layout; empty:
        not in that layout (the compact one is the display and its switch alone). */
    static juce::Rectangle<int> placeOf (std::string_view id, int w, int h, bool compact = false);

private:
    void applyRange();
    void rangeChanged();
    void modeChanged();
    void soloChanged();
    void selectionChanged();
    void compactChanged();
    void sourceChosen();
    void gainMoved (juce::Slider& slider);
    void sendNow (Cparam* param);
    void showConsolesSource();
    /** The console's source changed: shown when it is not the one the page stands on. */
    void followConsolesSource();
    void timerCallback() override;
    /** The console's source the page asks for: its choice as shown, at the tap shown. */
    int wantedSource() const;
    /** The choice of -prefs/rta/source the page acts on: the one it shows. */
    int chosenSource() const;
    void paintFrequencies (juce::Graphics& g, bool compact);

    CrtaCurve curve;
    xCombobox sourceBox;
    std::array<int16_t, CrtaCurve::bandCount> frame {};
    bool soloRestore = false; // a solo took the analyser from the page's own source
    bool open = false;
    /** The console's source and tap as shown since the window opened, while the user has
        chosen neither (the preferences are not written for a look). */
    struct Shown
    {
        int choice; // as -prefs/rta/source counts; -1 none of the box's items
        bool post;
    };
    std::optional<Shown> shown;
    int standsOn = 0; // the console's source the page last asked for, or took as shown

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RtaModule)
};

/** The page's table, for the program's list of tables. */
std::span<const ControlRow> rtaModuleRows();
