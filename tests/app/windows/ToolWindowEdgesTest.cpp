// Every tool window whole at its edges, as it first opens: each tab of its modules lies inside
// the window with room to spare at the right and shows its name whole and legible, and its
// title fits the title bar beside the buttons, legible and uncut. The window is painted
// through a look and feel that notes the room each text is given and the font it is drawn in.
#include "app/windows/ToolWindows.h"
#include "controls/look/DefaultLookAndFeel.h"
#include "model/local/Clocal.h"
#include "tests/app/RestartableProgram.h"

#include <functional>
#include <vector>

namespace
{
using Id = ToolWindowId;

/** The program's look, noting what it draws each window title and tab name in. */
class NotingLookAndFeel : public DefaultLookAndFeel
{
public:
    struct Text
    {
        juce::String text;
        int room;
        juce::Font font;
    };

    void drawDocumentWindowTitleBar (juce::DocumentWindow& window, juce::Graphics& g, int w, int h, int titleSpaceX,
                                     int titleSpaceW, const juce::Image* icon, bool onLeft) override
    {
        DefaultLookAndFeel::drawDocumentWindowTitleBar (window, g, w, h, titleSpaceX, titleSpaceW, icon, onLeft);
        titles.push_back ({ window.getName(), titleSpaceW, g.getCurrentFont() });
    }

    void drawTabButtonText (juce::TabBarButton& button, juce::Graphics& g, bool over, bool down) override
    {
        DefaultLookAndFeel::drawTabButtonText (button, g, over, down);
        tabNames.push_back ({ button.getButtonText().trim(), button.getTextArea().getWidth(), g.getCurrentFont() });
    }

    std::vector<Text> titles, tabNames;
};

class ToolWindowEdges : public RestartableProgram
{
protected:
    // A text drawn narrower or smaller than this is no longer easy to read.
    static constexpr float smallestLegible = 10.0f, narrowestLegible = 0.8f;

    ToolWindows& windows() { return content().getToolWindows(); }

    void SetUp() override
    {
        RestartableProgram::SetUp();
        if (IsSkipped())
            return;
        start();
        // As with a console: the show control window offers the console's tabs too.
        gLocalRoot->setup->network->status->setValue (2);
        ASSERT_TRUE (settleRecords());
    }

    /** Opens each window for the first time and paints it through `look` (which lays it out
        anew), then closes it; `first` sees it as it opened. */
    void paintEveryWindow (NotingLookAndFeel& look, const std::function<void (ToolWindow&)>& check,
                           const std::function<void (ToolWindow&)>& first = nullptr)
    {
        for (int i = 0; i < toolWindowCount; ++i)
        {
            const auto id = (Id) i;
            if (id >= Id::fx1 && id <= Id::fx8)
                windows().openEffectEditor (i - (int) Id::fx1, false);
            else
                windows().show (id);
            ASSERT_TRUE (drain());
            auto& window = *windows().get (id);
            SCOPED_TRACE (window.getName());
            if (first)
                first (window);
            window.setLookAndFeel (&look);
            window.createComponentSnapshot (window.getLocalBounds());
            check (window);
            window.setLookAndFeel (nullptr);
            windows().close (id);
            ASSERT_TRUE (drain());
        }
    }

    static void findTabs (juce::Component& c, std::vector<juce::TabbedComponent*>& found)
    {
        if (auto* tabs = dynamic_cast<juce::TabbedComponent*> (&c); tabs != nullptr && tabs->isShowing())
            found.push_back (tabs);
        for (auto* child : c.getChildren())
            findTabs (*child, found);
    }
};

TEST_F (ToolWindowEdges, EveryTabLiesInsideItsWindowWithItsNameWhole)
{
    constexpr int roomAtTheEnd = 4; // between the last tab and the window's inner edge
    NotingLookAndFeel look;
    int tabsChecked = 0;
    const auto tabsOf = [] (ToolWindow& window) {
        std::vector<juce::TabBarButton*> buttons;
        std::vector<juce::TabbedComponent*> found;
        findTabs (*window.getContentComponent(), found);
        for (auto* tabs : found)
            for (int i = 0; i < tabs->getTabbedButtonBar().getNumTabs(); ++i)
                buttons.push_back (tabs->getTabbedButtonBar().getTabButton (i));
        return buttons;
    };
    std::vector<juce::Rectangle<int>> shownAtFirst;
    const auto beforePainting = [&] (ToolWindow& window) {
        shownAtFirst.clear();
        for (auto* button : tabsOf (window))
            shownAtFirst.push_back (window.getLocalArea (button, button->getLocalBounds()));
    };
    paintEveryWindow (look, [&] (ToolWindow& window) {
        const auto inside = window.getLocalArea (window.getContentComponent(), window.getContentComponent()->getLocalBounds());
        const auto buttons = tabsOf (window);
        ASSERT_EQ (buttons.size(), shownAtFirst.size());
        for (size_t i = 0; i < buttons.size(); ++i)
        {
            auto& button = *buttons[i];
            const auto area = window.getLocalArea (&button, button.getLocalBounds());
            ++tabsChecked;
            // Painting through the noting look laid the bar out anew: what the user saw first
            // must be that same layout, not one left from before its tabs were complete.
            EXPECT_EQ (area.toString(), shownAtFirst[i].toString()) << button.getButtonText() << " was laid out for other tabs";
            EXPECT_TRUE (button.isVisible()) << button.getButtonText() << " is only in the bar's menu";
            EXPECT_TRUE (inside.contains (area)) << button.getButtonText() << " at " << area.toString() << " in "
                                                 << inside.toString();
            EXPECT_GE (inside.getRight() - area.getRight(), roomAtTheEnd) << button.getButtonText() << " reaches the edge";
        }
    }, beforePainting);
    for (const auto& name : look.tabNames)
    {
        EXPECT_LE (name.font.getStringWidthFloat (name.text), (float) name.room) << name.text << " cut short";
        EXPECT_GE (name.font.getHeight(), smallestLegible) << name.text;
        EXPECT_GE (name.font.getHorizontalScale(), narrowestLegible) << name.text;
    }
    EXPECT_GT (tabsChecked, 0);
    EXPECT_EQ ((int) look.tabNames.size(), tabsChecked) << "each tab's name was drawn";
}

TEST_F (ToolWindowEdges, EveryTitleFitsItsTitleBarLegibleAndWhole)
{
    // The narrowest windows are a user section of one strip (its bank's name, "User 1") and
    // the spill window before anything is spilled.
    NotingLookAndFeel look;
    paintEveryWindow (look, [&] (ToolWindow& window) {
        ASSERT_FALSE (look.titles.empty());
        const auto& title = look.titles.back();
        EXPECT_EQ (title.text, window.getName());
        EXPECT_LE (title.font.getStringWidthFloat (title.text), (float) title.room)
            << "cut short in a window " << window.getWidth() << " wide";
        EXPECT_GE (title.font.getHeight(), smallestLegible);
        EXPECT_GE (title.font.getHorizontalScale(), narrowestLegible);
        look.titles.clear();
    });
}

} // namespace
