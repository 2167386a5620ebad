// The channel-preset pop-ups: the paste for a file offers only the sections the file holds and
// Select All sets just those flags of the scope mask, the paste after a copy names its source,
// the load pop-up is its two buttons; Select All keeps a pop-up open, every other button closes it.
#include "controls/popups/ChannelPresetPopups.h"
#include "model/console/Croot.h"
#include "model/local/LocalPageNodes.h"
#include "store/ChannelPresetScope.h"
#include "tests/support/PopupFixture.h"

#include <string>

namespace
{
// The fixture's scope() gives the channel scope mask parameter that the paste and save pop-ups
// read and write.
class ChannelPresetPopupsTest : public PopupTest
{
protected:
    Cparam& scope() { return *local.lib->chanscope; }
};

TEST_F (ChannelPresetPopupsTest, APasteFromAFileOffersOnlyTheSectionsItHolds)
{
    // The file text holds only "/eq" lines and sixteen "/mix/NN" lines, so only toggles 4 and 5
    // (eq and sends) should be offered.
    std::string text = std::string (127, ' ') + "\n/eq ON\n/eq/1 PEQ 1k 0 2\n";
    for (int i = 1; i <= 16; ++i)
        text += "/mix/" + juce::String (i).paddedLeft ('0', 2).toStdString() + " ON -10 ON +0 POST\n";
    // Starting from an empty mask, every toggle begins off.
    scope().setValue (0);

    auto& paste = open<PasteSelect> (console, local, -1, text);
    EXPECT_EQ ("Load", paste.getActionButton().getButtonText());
    EXPECT_EQ (juce::Rectangle<int> (0, 0, 120, 246), paste.getLocalBounds());
    for (int i = 0; i < ChannelScopeToggles::count; ++i)
    {
        const bool offered = i == 4 || i == 5;
        EXPECT_EQ (offered, paste.getScopes().toggle (i).isEnabled()) << i;
        EXPECT_FALSE (paste.getScopes().toggle (i).getToggleState()) << i;
    }

    click ("Select All");
    EXPECT_EQ (ScopeEq | ScopeSends, scope().getValue()) << "only the offered sections";
    EXPECT_TRUE (isOpen()) << "Select All keeps the pop-up open";
    EXPECT_TRUE (paste.getScopes().toggle (4).getToggleState());
    EXPECT_FALSE (paste.getScopes().toggle (0).getToggleState()) << "what the file lacks stays off";

    click ("Select All");
    EXPECT_EQ (0, scope().getValue());
    click ("Load");
    EXPECT_FALSE (isOpen());
}

TEST_F (ChannelPresetPopupsTest, APasteAfterACopyNamesItsSourceAndEveryToggleIsAFlagOfTheMask)
{
    scope().setValue (ScopeAll);
    auto& paste = open<PasteSelect> (console, local, 3, std::string());
    EXPECT_EQ ("Paste", paste.getActionButton().getButtonText());
    for (int i = 0; i < ChannelScopeToggles::count; ++i)
        EXPECT_TRUE (paste.getScopes().toggle (i).isEnabled() && paste.getScopes().toggle (i).getToggleState()) << i;

    // Toggle 2 maps to ScopeGate: clearing it from a full mask leaves every other flag set.
    click (paste.getScopes().toggle (2));
    EXPECT_EQ (ScopeAll & ~ScopeGate, scope().getValue());
    EXPECT_TRUE (isOpen());
    snapshot ("paste_select");
    click ("Paste");
    EXPECT_FALSE (isOpen());
}

TEST_F (ChannelPresetPopupsTest, TheLoadPopUpIsItsTwoButtonsAndTheSavePopUpHasTheScopes)
{
    auto& load = open<PresetSelect> (console, local, 1, owner);
    EXPECT_EQ (68, load.getHeight());
    EXPECT_EQ (nullptr, load.getScopes());
    EXPECT_EQ ("Load scene", load.getSceneButton().getButtonText());
    EXPECT_EQ ("Load preset", load.getPresetButton().getButtonText());
    snapshot ("preset_select_load");
    click ("Load preset"); // asks for a file: nobody answers
    EXPECT_FALSE (isOpen());
    // Closes the remaining box before the save pop-up opens.
    closeBox();

    auto& save = open<PresetSelect> (console, local, 0, owner);
    EXPECT_EQ (246, save.getHeight());
    ASSERT_NE (nullptr, save.getScopes());
    EXPECT_EQ ("Save as scene", save.getSceneButton().getButtonText());
    click ("Select All");
    EXPECT_TRUE (isOpen());
    snapshot ("preset_select_save");
    click ("Save as scene");
    EXPECT_FALSE (isOpen());
}

} // namespace
