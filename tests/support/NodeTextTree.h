// A small console-shaped tree holding every parameter kind, hidden subtrees, a dynamics
// section and parameters that follow a container, for node-text tests and benchmarks.
#pragma once

#include "model/core/Cnode.h"
#include "model/core/Cparam.h"
#include "tests/support/NodeProbes.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace nodetexttest
{
// Label tables for the list parameters below; each is passed with its entry count, as in (2,
// offOn) or (8, colours).
inline const char* const offOn[] = { "OFF", "ON" };
inline const char* const colours[] = { "OFF", "RD", "GN", "YE", "BL", "MG", "CY", "WH" };
inline const char* const dynModes[] = { "COMP", "EXP" };

struct TestTree
{
    // Owns the whole tree. The three pointers below point into it and stay valid only while root
    // holds it.
    std::unique_ptr<Cnode> root = std::make_unique<Cnode> ("/", KindRoot, 0);
    Cnode* guiprefs = nullptr;
    Cnode* insert = nullptr;
    Cnode* stat = nullptr;

    /** `strips` channels under "ch"; each has config, preamp, dyn (with a key filter), mix. */
    explicit TestTree (int strips = 2)
    {
        // Every strip hangs under this group, so strip parameters have addresses of the form
        // ch/NN/section/name.
        auto* ch = root->addChild (new Cnode ("ch", KindGroup, 0));
        for (int i = 0; i < strips; ++i)
            addStrip (*ch, i);

        // Here "a" and "c" come on either side of a container, so "c" is a parameter that follows
        // a subtree in tree order.
        auto* mixed = root->addChild (new Cnode ("mixed", KindGroup, 0));
        mixed->addChild (new Cparam ("a", 0, 0, 10));
        auto* sub = mixed->addChild (new Cnode ("sub", KindGroup, 0));
        sub->addChild (new Cparam ("b", 0, -5, 5));
        mixed->addChild (new Cparam ("c", 0, 0, 10));

        stat = root->addChild (new Cnode ("-stat", KindGroup, 0));
        stat->addChild (new Cparam ("selidx", 0, 0, 71));
        insert = root->addChild (new Cnode ("-insert", KindGroup, 0));
        insert->addChild (new Cparam ("fx1L", 0, 0, 56));

        root->addChild (new Cparam ("top", 0, 0, 10));

        guiprefs = root->addChild (new Cnode ("-guiprefs", KindGuiPrefs, 0));
        guiprefs->addChild (new Cparam ("guiscale", 0, 0.5f, 3.0f, 25001, "%5.3f"));
        guiprefs->addChild (new Cparam ("sendslink", 0, 2, offOn));
        auto* ip = guiprefs->addChild (new Cnode ("ipaddress", KindGuiPrefs, 0));
        ip->addChild (new Cparam ("ipaddr", 0, 16));

        // This runs once, after every node has been added, so the paths cover the whole tree.
        root->buildPaths();
    }

    static void addStrip (Cnode& group, int i)
    {
        // The name comes from the format and i + 1, so strip 0 is the one addressed as ch/01 in
        // paramAt's example.
        auto* strip = group.addChild (new Cnode ("%02d", i + 1, KindChannel, i));

        auto* config = strip->addChild (new Cnode ("config", KindChConfig, i));
        config->addChild (new Cparam ("name", i, 12));
        config->addChild (new Cparam ("icon", i, 1, 74));
        config->addChild (new Cparam ("color", i, 8, colours));
        config->addChild (new Cparam ("source", i, 0, 64));

        auto* preamp = strip->addChild (new Cnode ("preamp", KindChPreamp, i));
        preamp->addChild (new Cparam ("trim", i, -18.0f, 18.0f, 145, "%+.1f"));
        preamp->addChild (new Cparam ("invert", i, 2, offOn));
        preamp->addChild (new Cparam ("hpf", i, 20.0f, 400.0f, -101, "%.0f"));

        auto* dyn = strip->addChild (new Cnode ("dyn", KindChDyn, i));
        dyn->addChild (new Cparam ("on", i, 2, offOn));
        dyn->addChild (new Cparam ("mode", i, 2, dynModes));
        dyn->addChild (new Cparam ("thr", i, -60.0f, 0.0f, 121, "%.1f"));
        dyn->addChild (new Cparam ("mix", i, 0.0f, 100.0f, 21, "%.0f"));
        auto* filter = dyn->addChild (new Cnode ("filter", KindChDyn, i));
        filter->setNotifyTransparent();
        filter->addChild (new Cparam ("on", i, 2, offOn));
        filter->addChild (new Cparam ("f", i, 20.0f, 20000.0f, -201, "%.0f"));

        auto* mix = strip->addChild (new Cnode ("mix", KindChMix, i));
        mix->addChild (new Cparam ("on", i, 2, offOn));
        mix->addChild (new Cparam ("fader", i, 0.0f, 0.0f, 1024, "#f"));
        mix->addChild (new Cparam ("level", i, 0.0f, 0.0f, 161, "#l"));
        mix->addChild (new Cparam ("dca", i, 0, 255, "%%%08b"));
    }

    // paramAt accepts the address with or without a leading slash. It returns null for a container
    // or an unknown address.
    Cparam* param (const char* address) const { return paramAt (root.get(), address); }

    /** Gives every parameter of the tree a value of its own, derived from `seed`. */
    void setDistinctValues (int seed) const
    {
        // This works on a copy, so the method stays const in its seed, and setDistinct advances
        // the counter through the whole recursion.
        int counter = seed;
        setDistinct (*root, counter);
    }

    static void setDistinct (Cnode& node, int& seed)
    {
        // The child list loops back to its parent, so the walk ends when nextSibling returns the
        // node itself.
        for (auto* c = node.firstChild(); c != &node; c = c->nextSibling())
        {
            if (! c->isParam())
            {
                setDistinct (*c, seed);
                continue;
            }
            auto* p = static_cast<Cparam*> (c);
            // The counter goes up before each use, in depth-first tree order, so each parameter
            // gets its own number.
            ++seed;
            if (p->getKind() == KindString)
            {
                char text[16];
                // The text varies with the number and carries a non-ASCII byte. n is its length as
                // snprintf reports it.
                const int n = std::snprintf (text, sizeof (text), "n%d \xe9x", seed);
                p->parseText (text, n);
            }
            else
            {
                // The span is taken in long long so that max - min + 1 cannot overflow int. For
                // "b" (-5..5) the span is 11; with seed 3, 3*7919 % 11 = 8, which gives the value
                // 3.
                const long long span = (long long) p->getMaxValue() - p->getMinValue() + 1;
                // std::max keeps the modulus at 1 or more when the span is zero or negative, so
                // there is no modulo by zero.
                p->setValue (p->getMinValue() + (int) ((seed * 7919LL) % std::max (1LL, span)));
            }
        }
    }
};
} // namespace nodetexttest
