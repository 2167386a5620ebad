// The program's console context answers each DCA and effect unit for the tree the unit belongs
// to: a tree beside the process's (as the model's start-up makes them) tests its own remote
// switch and writes the node request of the Local tree built for it, never the process's.
#include "model/console/Cdca.h"
#include "model/core/NodeRequests.h"
#include "model/fx/Cfxunit.h"
#include "model/local/Clocal.h"
#include "model/seams/ConsoleConnection.h"
#include "model/startup/ModelStartup.h"
#include "tests/support/RecordingSurface.h"
#include "tests/support/TreesBeside.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

namespace console_context_test
{
/** The process's trees as the model's start-up makes them, a second pair beside them, and
    the control surface a recorder showing the DCA groups on its strips. */
struct ConsoleContextTrees : ::testing::Test
{
    ConsoleContextTrees()
    {
        createModelTrees();
        std::copy (std::begin (dcaBank), std::end (dcaBank), surface.bank);
    }

    ~ConsoleContextTrees() override
    {
        clearNodeRequests();
        releaseModelTrees();
    }

    /** A call the surface heard begins so. */
    bool called (const std::string& start) const
    {
        return std::any_of (surface.calls.begin(), surface.calls.end(), [&] (const std::string& c) { return c.rfind (start, 0) == 0; });
    }

    static constexpr int dcaBank[8] = { 72, 73, 74, 75, 76, 77, 78, 79 };
    RecordingSurface surface;
    TreesBeside other;
    Croot& process() const { return *gConsoleRoot; }
    Clocal& processLocal() const { return *gLocalRoot; }
};

TEST_F (ConsoleContextTrees, AnEffectUnitAsksForItsParametersInTheLocalTreeOfItsOwnTree)
{
    std::atomic<uint8_t> connected { 1 };
    InstalledSeam<const std::atomic<uint8_t>>::Installer online { consoleConnectedSeam, connected };

    other.console.fxUnits[2]->type->setValue (6);
    EXPECT_STREQ (other.local->nodereqeuest->textValue(), "fx/3/par");
    EXPECT_STREQ (processLocal().nodereqeuest->textValue(), "") << "the process's Local tree asked for another tree's unit";

    process().fxUnits[4]->type->setValue (3);
    EXPECT_STREQ (processLocal().nodereqeuest->textValue(), "fx/5/par");
    EXPECT_STREQ (other.local->nodereqeuest->textValue(), "fx/3/par");
}

TEST_F (ConsoleContextTrees, ACopyAnswersTheRequestOfTheTreeItBrings)
{
    other.local->nodereqeuest->parseText ("fx/3/par");
    processLocal().nodereqeuest->parseText ("fx/3/par");

    Cnode* context = nullptr;
    ASSERT_TRUE (other.console.applyTextLine ("/fx/3/par 1 2", &context, TextSource::ConsoleCopy));
    EXPECT_STREQ (other.local->nodereqeuest->textValue(), "") << "the request the copy answered is still asked";
    EXPECT_STREQ (processLocal().nodereqeuest->textValue(), "fx/3/par") << "another tree's copy answered the process's request";
}

TEST_F (ConsoleContextTrees, ADcaDrivesTheSurfaceByTheRemoteSwitchOfItsOwnTree)
{
    other.console.remoteEnable->setValue (1);
    process().remoteEnable->setValue (0);
    other.console.dcas[1]->fader->setValue (300);
    EXPECT_TRUE (called ("showMute 73 "));
    EXPECT_TRUE (called ("moveFader 73 300 1024"));
    EXPECT_EQ (surface.tree, &other.console) << "the surface was not handed the DCA's own tree";

    surface.calls.clear();
    other.console.remoteEnable->setValue (0);
    process().remoteEnable->setValue (1);
    other.console.dcas[1]->fader->setValue (400);
    EXPECT_TRUE (surface.calls.empty()) << "a tree without remote control drove the surface";
}

TEST_F (ConsoleContextTrees, AnEffectParameterReachesTheSurfaceWhileItsOwnLocalTreeShowsTheUnit)
{
    auto* unit = other.console.fxUnits[1];
    unit->type->setValue (0);
    ASSERT_GT (fxParamCount (unit->currentType()), 3);
    other.console.remoteEnable->setValue (1);
    other.local->midi->effect->setValue (2);
    process().remoteEnable->setValue (0);
    processLocal().midi->effect->setValue (0);

    surface.calls.clear();
    unit->pars[3]->setValue (unit->pars[3]->getMinValue() + 1);
    ASSERT_EQ (surface.calls.size(), 1u) << "the unit's own tree shows it on the surface";
    EXPECT_EQ (surface.calls[0].rfind ("showFxParam 3 ", 0), 0u) << surface.calls[0];
    EXPECT_EQ (surface.tree, &other.console);

    surface.calls.clear();
    other.local->midi->effect->setValue (3);
    processLocal().midi->effect->setValue (2);
    process().remoteEnable->setValue (1);
    unit->pars[3]->setValue (unit->pars[3]->getMinValue() + 2);
    EXPECT_TRUE (surface.calls.empty()) << "the process's Local tree chose what another tree shows";
}
} // namespace console_context_test
