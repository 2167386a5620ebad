// The monitor module: the "Monitor", "Talkback A", "Talkback B" and "Oscillator" pages in tabs,
// made at start-up and kept for the program's lifetime; the "Monitor" tool window only shows it.
// It follows the console's monitor screen: the page the console shows becomes the current tab.
#pragma once

#include "controls/pages/TabbedModule.h"

class MonitorModule : public TabbedModule
{
public:
    static constexpr int tabCount = 4;

    explicit MonitorModule (const PageContext& context);

    /** The program's page maker for the monitor window's row. */
    static std::unique_ptr<Page> make (const PageContext& context);
};
