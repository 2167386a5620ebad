// A strip's (or a DCA group's) scribble strip: name, icon, colour and, for the strips
// that take an input, its source.
#pragma once

#include "model/core/Cnode.h"

class Cparam;

class Cchconfig : public Cnode
{
public:
    /** index: strip index 0-71, or 72-79 for the DCA groups. */
    explicit Cchconfig (int index);

    Cparam* name = nullptr;
    Cparam* icon = nullptr;
    Cparam* color = nullptr;
    /** Strips 0-39 only. */
    Cparam* source = nullptr;

    void changed() override;
};
