// Effect editor tests on the program's trees: a slot set to a type, its editor made and
// attached as the effect host does, the console's changes delivered as the host hands them on,
// the records the editor's own edits wrote (what the queue would send), and meter words put
// into the actions' banks for one meter step.
#pragma once

#include "controls/pages/PageActions.h"
#include "effects/CEffectContent.h"
#include "link/OscSub.h"
#include "model/fx/Cfxunit.h"
#include "tests/support/InstalledTreesFixture.h"

#include <bit>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

struct RecordingEditorActions : PageActions
{
    void subscribeMeterBank (int bank) override { banks.push_back (bank); }
    void useMeterBank (int bank) override { banks.push_back (bank); }
    void endMeterBank (int bank) override { ended.push_back (bank); }
    void sendNodeNow (Cparam& param) override { sent.push_back (&param); }
    const MeterBankTable& meterBanks() override { return levels; }
    std::vector<int> banks, ended;
    std::vector<Cparam*> sent;
    MeterBankTable levels {};
};

class EffectEditorFixture : public InstalledTreesFixture
{
protected:
    EffectEditorFixture() : InstalledTreesFixture (false) {}

    PageContext context() { return { console, *local, actions }; }

    /** Sets the slot's unit to a type and makes and attaches an editor of class E for it. */
    template <typename Editor>
    std::unique_ptr<Editor> open (int slot, int type, int page = 0)
    {
        setType (slot, type);
        auto editor = std::make_unique<Editor> (context());
        editor->setVisible (true);
        editor->attach (slot, page, type);
        shown = editor.get();
        takeRecords();
        return editor;
    }

    void setType (int slot, int type)
    {
        for (int position = 0; position < fxUnitTypeCount (slot); ++position)
            if (fxUnitTypeAt (slot, position) == type)
                console.fxUnits[slot]->type->setValue (position);
        takeRecords();
    }

    /** A change made by the console reaches the editor as the host hands it on. */
    void fromConsole (const std::function<void()>& change)
    {
        change();
        deliver ([&] (const ChangeRecord& r) { shown->update (asShown (r)); });
        shown->runPendingReactions();
    }

    /** What the editor's own edits wrote, handed back to it as the program does. */
    std::vector<ChangeRecord> written()
    {
        auto records = takeRecords();
        for (const auto& r : records)
            shown->update (r);
        shown->runPendingReactions();
        return records;
    }

    void setWord (int bank, int index, float value) { actions.levels[bank][index] = std::bit_cast<int32_t> (value); }

    Cfxpar& par (int slot, int number) { return *console.fxUnits[slot]->pars[number]; }

    RecordingEditorActions actions;
    CEffectContent* shown = nullptr;
};
