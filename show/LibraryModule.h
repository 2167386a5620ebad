// The library window's module: the channel, effects, routing and personal-monitor pages under
// four tabs. It is made at start-up and lives as long as the program, so its pages keep the
// scope mirrors and hear every record while the window is closed; changing the tab ends the
// marking of several slots. The page the console's library screen shows picks the tab.
#pragma once

#include "controls/pages/TabbedModule.h"

class LibraryModule : public TabbedModule
{
public:
    /** The library window's content size. */
    static constexpr int windowWidth = 680, windowHeight = 570;

    explicit LibraryModule (const PageContext& context);

    /** The module of the library window's row. */
    static std::unique_ptr<Page> make (const PageContext& context);
};
