// The show control window's module: the cue, scene and snippet pages of the editor's own show,
// the console show's safes, and while a console is connected the cue, scene and snippet pages of
// the console's show and the cue MIDI page. It is made at start-up and lives as long as the
// program, so the show stepping keys are answered while its window is closed; a connect or a
// disconnect only offers or withdraws the console's tabs, every page keeps its state. The start
// tab is the list the show-control selection steps, chosen again whenever that selection (the
// console's own arrives after the connection) changes until a tab is picked. While connected,
// the page the console's show screen shows picks the tab. The current tab is kept in the local
// scene state's "tabidx".
#pragma once

#include "controls/pages/TabbedModule.h"

class ShowControlModule : public TabbedModule
{
public:
    explicit ShowControlModule (const PageContext& context);

    /** The module of the show control window's row. */
    static std::unique_ptr<Page> make (const PageContext& context);

    /** Tabs offered while no console is connected (the console's pages follow them). */
    static int offlineTabCount();
    /** The console's cue page; its scene and snippet pages follow it. */
    static constexpr int firstConsoleTab = 4;
    /** The area under the tabs its pages' tables lie in: the window's 880 x 570 less the
        module's frame and tab bar. */
    static constexpr int pageWidth = 876, pageHeight = 530;

private:
    void connectionChanged (bool building);
    void showStartTab();
    void tabChanged (int index) override;
    int startTab() const;
    bool connected() const;

    bool tabPicked = false; // a tab was chosen (the user's, the console's screen) since the start tab
};
