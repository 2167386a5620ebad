// The desk's tests: the console and Local trees installed as the program's (the solo rules
// read them), the link's connected flag, a recorder of what the desk asks of the program, and
// the "record comes back" step: settle() hands every posted record to the desk, as the main
// content component's fan-out does, until nothing more is posted.
#pragma once

#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/settings/Cstate.h"
#include "surface/FaderSection.h"
#include "tests/support/InstalledTreesFixture.h"

#include <memory>
#include <vector>

struct RecordingDeskActions : PageActions
{
    void showChannelTab (ChannelTab::Tab tab) override { pages.push_back (tab); }
    void openNameSelector (juce::Component&, int strip) override { nameSelectors.push_back (strip); }
    void subscribeMeterBank (int bank) override { banks.push_back (bank); }
    const MeterBankTable& meterBanks() override { return levels; }

    std::vector<int> pages, nameSelectors, banks;
    MeterBankTable levels {};
};

class DeskFixture : public InstalledTreesFixture
{
protected:
    DeskFixture() : InstalledTreesFixture (true)
    {
        for (int bank = 0; bank < builtInUserBankCount; ++bank)
            initUserBank (prefs(), bank);
        takeRecords();
    }

    Clocalprefs& prefs() { return *console.guiprefs; }

    FaderSection& desk()
    {
        if (section == nullptr)
        {
            section = std::make_unique<FaderSection> (PageContext { console, *local, actions });
            section->showActiveBank();
            takeRecords(); // showing the start bank is not an edit
        }
        return *section;
    }

    /** Delivers posted records to the desk until none are left; returns how many. */
    int settle()
    {
        int total = 0;
        for (int n; (n = deliver ([this] (const ChangeRecord& r) { desk().update (asShown (r)); })) > 0;)
            total += n;
        return total;
    }

    /** The strips the desk shows, by column (-1 for an empty column). */
    std::vector<int> shownColumns()
    {
        std::vector<int> columns ((size_t) desk().getShownCount(), -1);
        for (int s = 0; s < DeskStrips::count; ++s)
            if (desk().getChannelStrip (s).isVisible())
            {
                const int column = desk().getChannelStrip (s).getX() / DeskStrips::columnWidth;
                EXPECT_TRUE (desk().getMixerStrip (s).isVisible()) << s;
                EXPECT_EQ (desk().getMixerStrip (s).getX(), desk().getChannelStrip (s).getX()) << s;
                columns.at ((size_t) column) = s;
            }
        return columns;
    }

    void setBank (int bank, std::vector<int> entries)
    {
        for (size_t i = 0; i < entries.size(); ++i)
            prefs().banks[bank]->channel[i]->setValue (entries[i]);
        prefs().banks[bank]->count->setValue ((int) entries.size());
    }

    RecordingDeskActions actions;
    std::unique_ptr<FaderSection> section;
};
