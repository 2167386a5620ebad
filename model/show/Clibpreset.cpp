/*
 * Builds one library slot record. Its five parameters are attached in slot header order, then pos
 * is set to the number, name to the text (null as empty) and type to the kind, with flags and
 * hasdata at 0.
 */
#include "model/show/Clibpreset.h"

#include "model/core/Cparam.h"

#include <cstring>

Clibpreset::Clibpreset (int number, const char* presetName, int kind)
    : Cnode ("%03d", number, KindLibs, 0)
{
    // Attached in the order of the values of a slot header line.
    pos = add (new Cparam ("pos", 0, 1, 100));
    name = add (new Cparam ("name", 0, 16));
    type = add (new Cparam ("type", 0, 0, 3));
    flags = add (new Cparam ("flags", 0, 0, 65535, "%%%016b"));
    hasdata = add (new Cparam ("hasdata", 0, 0, 1));

    pos->setValue (number);
    name->parseText (presetName != nullptr ? presetName : "");
    type->setValue (kind);
    hasdata->setValue (0);
    flags->setValue (0);
}
