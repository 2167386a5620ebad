// The scrolling view takes the wheel and drags only while Ctrl or Alt is held: plain input
// reaches the controls inside, a modified wheel always stays with the view, and a drag scrolls
// only past its threshold, by the whole offset from the press.
#include "controls/layout/xViewport.h"
#include "tests/support/ControlFixture.h"
#include "tests/support/DesktopMouse.h"

namespace
{
struct WheelCounter : juce::Component
{
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override { ++turns; }
    int turns = 0;
};

// A window holding a 200 x 100 view on 800 x 100 of content that scrolls sideways only, with a
// wheel-taking control (a stand-in for a fader) at the content's left.
struct ScrollingDesk : WheelCounter
{
    ScrollingDesk()
    {
        content.setSize (800, 100);
        fader.setBounds (0, 0, 20, 100);
        content.addAndMakeVisible (fader);
        view.setViewedComponent (&content, false);
        view.setScrollBarsShown (false, true);
        view.setScrollOnDragEnabled (true);
        view.setBounds (0, 0, 200, 100);
        addAndMakeVisible (view);
        setSize (200, 100);
    }

    int viewX() const { return view.getViewPosition().x; }

    xViewport view;
    juce::Component content;
    WheelCounter fader;
};

constexpr juce::Point<int> emptyArea { 100, 40 };
} // namespace

using ViewportTest = ControlFixture;

TEST_F (ViewportTest, APlainWheelTurnGoesToTheControlOrOnToTheParent)
{
    ScrollingDesk desk;
    DesktopMouse mouse (desk);
    mouse.move ({ 10, 40 });
    mouse.wheel ({ 10, 40 }, 0.0f, -0.5f);
    EXPECT_EQ (desk.fader.turns, 1);
    mouse.move (emptyArea);
    mouse.wheel (emptyArea, 0.0f, -0.5f);
    EXPECT_EQ (desk.turns, 1) << "over empty content the turn goes on to the parent";
    EXPECT_EQ (desk.viewX(), 0);
}

TEST_F (ViewportTest, ACtrlWheelTurnScrollsAtLeastOnePixelAndIsAlwaysConsumed)
{
    ScrollingDesk desk;
    DesktopMouse mouse (desk);
    mouse.hold (juce::ModifierKeys::ctrlModifier);
    mouse.move (emptyArea);
    mouse.wheel (emptyArea, 0.0f, -0.01f);
    EXPECT_EQ (desk.viewX(), 2) << "0.01 x 14 x 16 pixels, sideways on a sideways-only view";
    mouse.wheel (emptyArea, 0.0f, -0.001f);
    EXPECT_EQ (desk.viewX(), 3);
    mouse.hold (juce::ModifierKeys::altModifier);
    mouse.wheel (emptyArea, 0.0f, 0.01f);
    EXPECT_EQ (desk.viewX(), 1) << "Alt works as Ctrl does";
    mouse.hold (juce::ModifierKeys::ctrlModifier);

    desk.content.setSize (200, 100); // nothing left to scroll
    mouse.wheel (emptyArea, 0.0f, -0.5f);
    EXPECT_EQ (desk.turns, 0) << "with Ctrl the view keeps the turn even when it cannot move";
}

TEST_F (ViewportTest, ACtrlDragScrollsOnlyPastEightPixelsByTheWholeOffset)
{
    ScrollingDesk desk;
    desk.view.setViewPosition (100, 0);
    DesktopMouse mouse (desk);
    mouse.hold (juce::ModifierKeys::ctrlModifier);
    mouse.move (emptyArea);
    mouse.press (emptyArea);
    mouse.drag (emptyArea + juce::Point<int> (8, 0));
    EXPECT_EQ (desk.viewX(), 100);
    mouse.drag (emptyArea + juce::Point<int> (9, 0));
    EXPECT_EQ (desk.viewX(), 91);
    mouse.release (emptyArea + juce::Point<int> (9, 0));
}

TEST_F (ViewportTest, APlainDragNeverScrolls)
{
    ScrollingDesk desk;
    desk.view.setViewPosition (100, 0);
    DesktopMouse mouse (desk);
    mouse.move (emptyArea);
    mouse.press (emptyArea);
    mouse.drag (emptyArea + juce::Point<int> (40, 0));
    mouse.release (emptyArea + juce::Point<int> (40, 0));
    EXPECT_EQ (desk.viewX(), 100);
}

TEST_F (ViewportTest, KeysNeverScrollAndPositionsStayWithinTheContent)
{
    ScrollingDesk desk;
    for (int key : { juce::KeyPress::rightKey, juce::KeyPress::pageDownKey, juce::KeyPress::endKey })
        EXPECT_FALSE (desk.view.keyPressed (juce::KeyPress (key)));
    EXPECT_FALSE (desk.view.getWantsKeyboardFocus());

    desk.view.setViewPosition (5000, 0);
    EXPECT_EQ (desk.viewX(), 600);
    desk.view.setViewPosition (-20, 0);
    EXPECT_EQ (desk.viewX(), 0);
}
