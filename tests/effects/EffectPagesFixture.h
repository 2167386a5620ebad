// The effect pages' tests: the program's trees installed, the channel section with the real
// effect pages (their editors from a probe factory), and actions that stand in for the effect
// windows: a window is "open" from the host's showEffectWindow to its closing, shows the
// content the host gave it, and the keys reach the section's effect pages as in the program.
// settle() hands every posted record to the section until nothing more is posted.
#pragma once

#include "controls/pages/ChannelPageMakers.h"
#include "controls/sliders/xRotary.h"
#include "effects/Cchanfx.h"
#include "model/fx/Cfxunit.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "surface/ChannelSection.h"
#include "tests/support/InstalledTreesFixture.h"
#include "tests/support/DispatchUntil.h"

#include <array>
#include <memory>

/** An editor that keeps what it is told: every attach and every record. */
struct ProbeEditor : CEffectContent
{
    explicit ProbeEditor (const PageContext& context) : CEffectContent (context)
    {
        ++alive;
        addAndMakeVisible (knob);
        takeRecordsOf ({ "/-stat/keysolo" }); // a piece of console state, as an editor watches some
    }
    ~ProbeEditor() override { --alive; }

    void attach (int slot, int page, int type) override
    {
        CEffectContent::attach (slot, page, type);
        attaches.push_back ({ slot, page, type });
        bindControl (knob, effectParam (page * 2));
    }
    void update (const ChangeRecord& record) override
    {
        CEffectContent::update (record);
        records.push_back (record);
    }
    bool received (const void* node) const
    {
        for (const auto& r : records)
            if (r.pointer == node)
                return true;
        return false;
    }

    struct Attach
    {
        int slot, page, type;
    };
    std::vector<Attach> attaches;
    std::vector<ChangeRecord> records;
    xRotary knob;
    static inline int alive = 0;
};

/** Every type has a probe editor but the peak ceiling, which shows the window without one. */
inline constexpr int typeWithoutEditor = 30;
inline std::unique_ptr<CEffectContent> probeEditors (int type, const PageContext& context)
{
    if (type < 0 || type >= fxTypeCount || type == typeWithoutEditor)
        return nullptr;
    return std::make_unique<ProbeEditor> (context);
}

/** The effect windows as the program's actions keep them. */
struct EffectWindowActions : PageActions
{
    struct Window
    {
        bool open = false;
        juce::String title;
        juce::Component* content = nullptr;
        int openings = 0;
    };

    bool openEffectEditor (int slot, bool rebuild) override
    {
        return section != nullptr && section->openEffectEditor (slot, rebuild);
    }
    bool showEffectWindow (int slot, juce::Component& content, const juce::String& title) override
    {
        auto& w = windows[(size_t) slot];
        w.openings += w.open ? 0 : 1;
        w.open = true;
        w.title = title;
        if (w.content != &content)
        {
            holder.removeAllChildren();
            holder.addAndMakeVisible (content);
        }
        w.content = &content;
        return true;
    }
    void closeWindow (ToolWindowId id) override
    {
        auto& w = windows[(size_t) id - (size_t) ToolWindowId::fx1];
        if (id >= ToolWindowId::fx1 && w.open)
        {
            w.open = false;
            w.content = nullptr;
            ++closings;
        }
    }
    bool isWindowOpen (ToolWindowId id) override
    {
        return id >= ToolWindowId::fx1 && id < ToolWindowId::count && windows[(size_t) id - (size_t) ToolWindowId::fx1].open;
    }
    void subscribeMeterBank (int) override {}

    ChannelSection* section = nullptr;
    std::array<Window, 8> windows;
    juce::Component holder;
    int closings = 0;
};

inline ChannelSection::TabTable probeEffectTabs()
{
    auto table = channelTabs;
    for (int tab : { (int) ChannelTab::fx1to4, (int) ChannelTab::fx5to8 })
        table[(size_t) tab].makePage = [] (const ChannelPageContext& context) -> std::unique_ptr<ChannelPage>
        { return std::make_unique<Cchanfx> (context, probeEditors); };
    return table;
}

class EffectPagesFixture : public InstalledTreesFixture
{
protected:
    EffectPagesFixture() : InstalledTreesFixture (false)
    {
        section = std::make_unique<ChannelSection> (PageContext { console, *local, actions }, probeEffectTabs());
        actions.section = section.get();
        actions.holder.setSize (854, 242);
        settle();
    }

    ~EffectPagesFixture() override
    {
        actions.holder.removeAllChildren();
        section = nullptr;
    }

    /** Delivers posted records (as the console's come back) and runs the pages' reactions. */
    void settle()
    {
        for (int round = 0; round < 100; ++round)
        {
            const int delivered = deliver ([this] (const ChangeRecord& r) { section->update (asShown (r)); });
            for (int tab : { (int) ChannelTab::fx1to4, (int) ChannelTab::fx5to8 })
                section->getPage (tab).runPendingReactions();
            if (delivered == 0)
                return;
        }
        ADD_FAILURE() << "records keep coming";
    }

    Cchanfx& page (int slot) { return dynamic_cast<Cchanfx&> (section->getPage (slot < 4 ? ChannelTab::fx1to4 : ChannelTab::fx5to8)); }
    EffectSlot& slot (int s) { return page (s).getSlot (s & 3); }
    Cchanfx::Column& column (int s) { return page (s).getColumn (s & 3); }
    Cfxunit& unit (int s) { return *console.fxUnits[s]; }
    EffectWindowActions::Window& window (int s) { return actions.windows[(size_t) s]; }
    ProbeEditor* editor (int s) { return dynamic_cast<ProbeEditor*> (slot (s).getEditor()); }

    /** The slot's list position of catalogue type `type` (-1: not offered). */
    static int positionOf (int s, int type)
    {
        for (int position = 0; position < fxUnitTypeCount (s); ++position)
            if (fxUnitTypeAt (s, position) == type)
                return position;
        return -1;
    }
    /** The console sets the slot's type; its records come back. */
    void consoleSetsType (int s, int type)
    {
        unit (s).type->setValueIncoming (positionOf (s, type));
        settle();
    }
    /** A click as the framework delivers it: the button's listeners, from the message loop. */
    static void click (juce::Button& button)
    {
        button.triggerClick();
        dispatchPostedMessages();
    }

    EffectWindowActions actions;
    std::unique_ptr<ChannelSection> section;
};
