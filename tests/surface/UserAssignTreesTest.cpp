// An assign set's page drives the user-control engine of the trees it is handed: beside the
// process's trees and their engine, a second pair with its own engine, and a page of each.
#include "link/usercontrol/UserControlEngine.h"
#include "model/settings/Cconfig.h"
#include "surface/UserAssigns.h"
#include "tests/support/ClickButton.h"
#include "tests/support/InstalledTreesFixture.h"
#include "tests/support/TreesBeside.h"

#include <vector>

namespace user_assign_trees_test
{
/** Hands a page the engine of the trees it names, of those it holds. */
struct EnginesByTrees : PageActions
{
    std::vector<UserControlEngine*> engines;
    UserControlEngine* userControlEngine (const Croot& console, const Clocal& local) override
    {
        for (auto* e : engines)
            if (&e->getConsole() == &console && &e->getLocal() == &local)
                return e;
        return nullptr;
    }
};

class AssignSetTrees : public InstalledTreesFixture
{
protected:
    AssignSetTrees() : InstalledTreesFixture (true) { actions.engines = { &processEngine, &otherEngine }; }

    TreesBeside other;
    UserControlServices services;
    UserControlEngine processEngine { console, *local, services };
    UserControlEngine otherEngine { other.console, *other.local, services };
    EnginesByTrees actions;
};

TEST_F (AssignSetTrees, ThePagePressesTheEngineOfTheTreesItIsHanded)
{
    other.console.config->btn[2]->parseText ("O80"); // set A button 3: mute group 1
    console.config->btn[2]->parseText ("O81");       // the process's: mute group 2
    processEngine.decodeUserControlSet (0);

    UserAssigns page (PageContext { other.console, *other.local, actions }, 0);
    EXPECT_EQ (page.getButton (2).getButtonText(), "Grp1: ON");
    ASSERT_TRUE (clickFromMessageLoop (page.getButton (2)));
    EXPECT_EQ (other.console.config->mute[0]->getValue(), 1) << "the page's own trees were not pressed";
    EXPECT_EQ (console.config->mute[0]->getValue(), 0);
    EXPECT_EQ (console.config->mute[1]->getValue(), 0) << "the process's engine was pressed";

    UserAssigns processPage (PageContext { console, *local, actions }, 0);
    ASSERT_TRUE (clickFromMessageLoop (processPage.getButton (2)));
    EXPECT_EQ (console.config->mute[1]->getValue(), 1);
    EXPECT_EQ (other.console.config->mute[1]->getValue(), 0);
}

TEST_F (AssignSetTrees, WithoutAnEngineOfItsTreesThePagePressesNothing)
{
    actions.engines = { &processEngine };
    other.console.config->btn[2]->parseText ("O80");
    console.config->btn[2]->parseText ("O80");
    processEngine.decodeUserControlSet (0);

    UserAssigns page (PageContext { other.console, *other.local, actions }, 0);
    EXPECT_EQ (page.getButton (2).getButtonText(), "Grp1: ON") << "the codes still show";
    ASSERT_TRUE (clickFromMessageLoop (page.getButton (2)));
    EXPECT_EQ (other.console.config->mute[0]->getValue(), 0);
    EXPECT_EQ (console.config->mute[0]->getValue(), 0) << "the process's engine was pressed";
}
} // namespace user_assign_trees_test
