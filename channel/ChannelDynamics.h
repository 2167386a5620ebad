// The "Gate" and "Dyn" tabs of the channel section: one page that edits a strip's gate or its
// compressor/expander from a table of controls, with the processor's transfer curve, its
// envelope and its key filter's response, and a "Solo" that listens to the key signal and turns
// the console's screen to the processor's page. What differs between the two is data
// (DynamicsPageLayout).
#pragma once

#include "controls/curves/Cdyngraph.h"
#include "controls/curves/CenvCurve.h"
#include "controls/curves/CtimeCurve.h"
#include "controls/pages/ChannelPage.h"

#include <span>
#include <string>

/** What a gate page and a dynamics page do not share. */
struct DynamicsPageLayout
{
    const char* section;              // the strip's node: "gate" or "dyn"
    std::span<const ControlRow> rows;
    int curveKind;                    // 0 gate, 1 dynamics (Cdyngraph, CtimeCurve, CenvCurve)
    int consolePage;                  // the console's channel-screen page of the processor
    std::span<const char* const> curveShape;  // parameters of the section that shape the curve
    std::span<const char* const> timingRows;  // rows hidden while the timing is automatic
    const char* autoTime;             // the section's automatic-timing switch, or null
};

extern const DynamicsPageLayout gatePageSpec;
extern const DynamicsPageLayout compPageSpec;
/** The two tables, for the program's list of tables. */
std::span<const ControlRow> gatePageRows();
std::span<const ControlRow> compPageRows();

class ChannelDynamics : public ChannelPage
{
public:
    static constexpr int curvePoints = 110;

    ChannelDynamics (const ChannelPageContext& context, const DynamicsPageLayout& layout);

    /** Shows strip 0..71; a strip without the processor hides the page and binds nothing. */
    void bind (int strip) override;

    /** True while the bound strip has the processor (the page is shown). */
    bool hasProcessor() const;
    /** True while the timing controls are hidden (dynamics with automatic timing). */
    bool isAutoTime() const noexcept { return autoTime; }

    Cdyngraph& getTransferCurve() noexcept { return transfer; }
    CtimeCurve& getEnvelope() noexcept { return envelope; }
    CenvCurve& getKeyCurve() noexcept { return keyCurve; }

private:
    std::string path (const char* name) const { return std::string (layout.section) + "/" + name; }
    /** The key solo's one writer: the button only shows it. */
    void keySoloClicked();
    void reshapeTransferCurve();
    void redrawKeyCurve();
    void showTiming();
    /** With the key solo on, the console's screen turns to this processor's page of the bound
        strip, once for each strip and page it was not yet told of. */
    void followKeySolo();
    /** Writes the console's channel screen to this page and sends the selection and screen. */
    void moveConsoleScreen();

    const DynamicsPageLayout& layout;
    Cdyngraph transfer;
    CtimeCurve envelope;
    CenvCurve keyCurve;
    bool autoTime = false;
    int toldStrip = -1; // the strip the console's screen was last turned to, -1 none

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChannelDynamics)
};
