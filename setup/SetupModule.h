// The setup window's module: the connection page and the five setup pages under tabs
// ("Connection", "Mixer", "GUI Prefs", "Midi Control", "Preamps", "Card"). It is the one place
// every change record reaches the setup pages through, and it shows the tab of the page the
// console's own setup screen shows, also while its window is closed.
#pragma once

#include "controls/pages/TabbedModule.h"

class ConnectPage;

class SetupModule : public TabbedModule
{
public:
    enum Tab
    {
        connectionTab,
        mixerTab,
        guiTab,
        midiTab,
        preampTab,
        cardTab,
    };

    /** `connect`: the program's connection page, shown in the first tab and never owned (it
        exists before the model and outlives the module); null for none. */
    SetupModule (const PageContext& context, ConnectPage* connect);

    /** The tab for a page of the console's setup screen (0 "GLOB" .. 6 "CARD"); -1 for none. */
    static int tabOfScreenPage (int page) noexcept;

    /** The setup window's page maker: the module around the program's connection page. */
    static std::unique_ptr<Page> make (const PageContext& context);

    void update (const ChangeRecord& record) override;

private:
    Cparam* screenPage = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SetupModule)
};
