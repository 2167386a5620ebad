// Page tests on the program's own trees: the control fixture plus a console tree and its Local
// tree installed as gConsoleRoot and gLocalRoot (the rules and the desk read them), and the
// link's connected flag. A derived fixture's page goes before the trees, being its member.
#pragma once

#include "tests/support/ConsoleControlFixture.h"
#include "tests/support/InstalledTrees.h"

#include <memory>

class InstalledTreesFixture : public ControlFixture
{
protected:
    explicit InstalledTreesFixture (bool connected) : link (connected)
    {
        local = installTrees (console);
        takeRecords(); // building the trees is not an edit
    }

    ~InstalledTreesFixture() override
    {
        gLocalRoot = nullptr;
        gConsoleRoot = nullptr;
    }

    Cparam& param (const char* address) { return expectParam (console, address); }

    Croot console;
    std::unique_ptr<Clocal> local;
    ConsoleLinkFlag link;
};
