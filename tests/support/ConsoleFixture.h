// A console tree for one test, installed as gConsoleRoot while the test runs, with the
// console settings the strips' hooks read. Settings whose nodes the tree does not have
// (yet) are added to their containers so the hooks can be driven.
#pragma once

#include "model/core/Cparam.h"
#include "model/console/Croot.h"
#include "tests/support/NodeProbes.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

struct ConsoleFixture
{
    std::unique_ptr<Croot> root = std::make_unique<Croot>();
    Croot* previous = gConsoleRoot;

    ConsoleFixture()
    {
        ensureParam ("-prefs/remote/enable");
        ensureParam ("-prefs/hardmute");
        ensureParam ("-prefs/dcamute");
        ensureParam ("-stat/selidx", 71);
        ensureParam ("-stat/sendsonfader");
        root->buildPaths();
        root->resolveSettings();
        gConsoleRoot = root.get();
    }

    ~ConsoleFixture() { gConsoleRoot = previous; }

    Cparam* param (const char* path) const { return paramAt (root.get(), path); }

    Cnode* node (const char* path) const { return root->findPath (path[0] == '/' ? path + 1 : path); }

private:
    void ensureParam (const char* path, int max = 1)
    {
        if (root->findPath (path) != nullptr)
            return;

        Cnode* container = root.get();
        std::string rest = path;
        for (auto slash = rest.find ('/'); slash != std::string::npos; slash = rest.find ('/'))
        {
            const auto segment = rest.substr (0, slash);
            auto* next = container->findPath (segment.c_str());
            if (next == nullptr)
                next = container->add (new Cnode (keep (segment), KindGroup, 0));
            container = next;
            rest = rest.substr (slash + 1);
        }
        container->add (new Cparam (keep (rest), 0, 0, max));
    }

    // Node names are not copied by the nodes.
    const char* keep (const std::string& text)
    {
        names.push_back (std::make_unique<char[]> (text.size() + 1));
        std::memcpy (names.back().get(), text.c_str(), text.size() + 1);
        return names.back().get();
    }

    std::vector<std::unique_ptr<char[]>> names;
};
