// The routing window's module: eleven tabs (inputs, AES50, card, XLR, outputs, output delay,
// aux outputs, personal-monitor outputs, loudspeakers, user inputs, user outputs), made at
// start-up and kept for the program's lifetime, so every page follows the console while the
// window is closed. It follows the console's routing screen: the page the console shows picks
// the tab. A change of tab sets the default signal tap back to "keep active tap".
#pragma once

#include "controls/pages/TabbedModule.h"

class RoutingModule : public TabbedModule
{
public:
    static constexpr int tabCount = 11;
    static constexpr int width = 1002;
    static constexpr int height = 570;

    explicit RoutingModule (const PageContext& context);

    /** The program's page maker for the routing window's row. */
    static std::unique_ptr<Page> make (const PageContext& context);

    /** The tab of a console routing page ("HOME" .. "USER", 0..8); -1 for none. */
    static int tabOfConsolePage (int page) noexcept;

protected:
    void tabChanged (int tab) override;
};
