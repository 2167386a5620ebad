// The section tests: the trees installed as the program's, the link's connected flag, a
// recorder of what the sections ask of the program (tabs, window fitting, the desk they lay
// the strip mover over), meter banks of its own and the "record comes back" step for any page.
#pragma once

#include "controls/pages/Page.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/local/UserBankDefaults.h"
#include "model/settings/Cstate.h"
#include "store/Cfilestore.h"
#include "tests/support/DispatchUntil.h"
#include "tests/support/InstalledTreesFixture.h"

#include <memory>
#include <vector>

/** A button's click as the user's: its (posted) click message handled before this returns. */
inline void clickNow (juce::Button& button)
{
    button.triggerClick();
    auto handled = std::make_shared<bool> (false);
    juce::MessageManager::callAsync ([handled] { *handled = true; });
    dispatchMessagesUntil ([handled] { return *handled; }, patientWaitMs);
}

struct SectionActions : PageActions
{
    void showChannelTab (ChannelTab::Tab tab) override { tabs.push_back (tab); }
    void fitWindowToPage (ToolWindowId id) override { fitted.push_back (id); }
    juce::Component* desk() override { return deskComponent; }
    void subscribeMeterBank (int) override {}
    const MeterBankTable& meterBanks() override { return banks; }
    Cfilestore* showFileStore() override { return files; }

    /** The meter banks the sections read, the test's own. */
    MeterBankTable banks {};
    /** Where the presets' dialogs start (null: the sections save and load none). */
    Cfilestore* files = nullptr;
    std::vector<int> tabs;
    std::vector<ToolWindowId> fitted;
    juce::Component* deskComponent = nullptr;
};

class SectionFixture : public InstalledTreesFixture
{
protected:
    SectionFixture() : InstalledTreesFixture (true)
    {
        for (int bank = 0; bank < builtInUserBankCount; ++bank)
            initUserBank (prefs(), bank);
        takeRecords();
    }

    Clocalprefs& prefs() { return *console.guiprefs; }

    /** Delivers posted records to the page until none are left. */
    int settle (RecordConsumer& page)
    {
        int total = 0;
        for (int n; (n = deliver ([&] (const ChangeRecord& r) { page.update (asShown (r)); })) > 0;)
            total += n;
        if (auto* shown = dynamic_cast<Page*> (&page))
            shown->runPendingReactions();
        return total;
    }

    void setBank (int bank, std::vector<int> entries)
    {
        for (size_t i = 0; i < entries.size(); ++i)
            prefs().banks[bank]->channel[i]->setValue (entries[i]);
        prefs().banks[bank]->count->setValue ((int) entries.size());
    }

    std::vector<int> bankEntries (int bank)
    {
        std::vector<int> entries;
        for (int i = 0; i < prefs().banks[bank]->count->getValue(); ++i)
            entries.push_back (prefs().banks[bank]->channel[i]->getValue());
        return entries;
    }

    SectionActions actions;
    PageContext context { console, *local, actions };
};
