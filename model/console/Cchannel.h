// One console strip (input channel, aux input, effect return, mix bus, matrix or a main
// bus): the container of its processing sections, with a pointer to each section the
// strip kind has (null where it has none).
#pragma once

#include "model/core/Cnode.h"

class Cchautomix;
class Cchcomp;
class Cchconfig;
class Cchdelay;
class Cchgate;
class Cchinsert;
class Cchmix;
class Cchpeq;
class Cchpreamp;
class Cgrpmap;
class Cparam;
class Croot;

/** The strip numbering every part of the program shares. */
namespace StripIndex
{
constexpr int firstAuxin = 32;
constexpr int firstFxReturn = 40;
constexpr int firstBus = 48;
constexpr int firstMatrix = 64;
constexpr int mainSt = 70;
constexpr int mainM = 71;
constexpr int count = 72;
} // namespace StripIndex

class Cchannel : public Cnode
{
public:
    /** kind is the strip kind (KindChannel .. KindMatrix), index the strip index 0-71. */
    Cchannel (const char* name, int index, int kind);
    Cchannel (const char* format, int number, int index, int kind);

    Cchconfig* config = nullptr;
    Cchdelay* delay = nullptr;
    Cchpreamp* preamp = nullptr;
    Cchgate* gate = nullptr;
    Cchcomp* dyn = nullptr;
    Cchinsert* insert = nullptr;
    Cchpeq* eq = nullptr;
    Cchmix* mix = nullptr;
    /** The stereo-link switch of the strip's pair, set by the configuration node. */
    Cparam* link = nullptr;
    Cgrpmap* grp = nullptr;
    Cchautomix* automix = nullptr;

    /** The console root the strip hangs in (null for a strip built on its own). */
    Croot* getRoot() const noexcept { return root; }
    void setRoot (Croot* r) noexcept { root = r; }

    /** The strip that directly holds a section, or null (a DCA's config, a lone node). */
    static Cchannel* ofSection (const Cnode* section);

private:
    void buildSections();

    Croot* root = nullptr;
};
