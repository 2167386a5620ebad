// The Edit Assigns window's module: the configuration pages of the three user-control sets as
// the tabs "Set A", "Set B" and "Set C", each with the same icon pair, lit for the current tab.
// It lives from start-up and hands every record to its three pages; Shift with the left or
// right arrow steps through the tabs, and the set the console's assign screen shows picks one.
#pragma once

#include "controls/pages/TabbedModule.h"
#include "surface/UserAssigns.h"
#include "surface/UserControl.h"

#include <array>

class AssignModule : public TabbedModule
{
public:
    static constexpr int pageWidth = 800;
    static constexpr int pageHeight = 470;

    explicit AssignModule (const PageContext& context);

    static constexpr int setCount = 3;

    UserControl& getSetPage (int set) const { return *setPages[(size_t) set]; }

private:
    std::array<UserControl*, setCount> setPages {}; // owned by their tabs
};

/** The tool windows' page makers. */
std::unique_ptr<Page> makeAssignModule (const PageContext& context);
template <int Set>
std::unique_ptr<Page> makeUserAssigns (const PageContext& context)
{
    return std::make_unique<UserAssigns> (context, Set);
}
