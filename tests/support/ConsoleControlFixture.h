// Control tests on the real console tree: the fixture of the control tests plus a console root
// (whose "-guiprefs" and "-prefs" the controls obey), and a switch for the link's connected
// flag that meters read.
#pragma once

#include "model/console/Croot.h"
#include "model/seams/ConsoleConnection.h"
#include "tests/support/ControlFixture.h"
#include "tests/support/NodeProbes.h"

#include <atomic>

/** The link's connected flag for the lifetime of the object. */
class ConsoleLinkFlag
{
public:
    explicit ConsoleLinkFlag (bool connected) : flag (connected ? 1 : 0) {}
    void set (bool connected) { flag = connected ? 1 : 0; }

private:
    std::atomic<uint8_t> flag;
    InstalledSeam<const std::atomic<uint8_t>>::Installer installed { consoleConnectedSeam, flag };
};

/** The parameter at `address` below `root`; the check names the address when there is none. */
inline Cparam& expectParam (Cnode& root, const char* address)
{
    auto* p = paramAt (&root, address);
    EXPECT_NE (p, nullptr) << address;
    return *p;
}

class ConsoleControlFixture : public ControlFixture
{
protected:
    ConsoleControlFixture()
    {
        console.buildPaths();
        takeRecords(); // building the tree is not an edit
    }

    Cparam& param (const char* address) { return expectParam (console, address); }

    Croot console;
};
