// What the insert selectors list for each insert selection (0 "OFF", 1..16 the sides of the
// eight effect slots, 17..22 the aux outputs) and which strip already uses a selection.
#pragma once

#include <string>

class Croot;

constexpr int insertChoiceCount = 23;

/** "OFF"; "Fx3R:<type of effect 3>", in brackets when effects 1-4 take that side as a send
    effect (its source is not "INS"); "Aux 2", in brackets when that aux output carries a
    source. Anything outside 0..22 is "". */
std::string insertChoiceText (const Croot& console, int selection);

/** The first strip of 0-31, then 48-71, other than `excluded` whose insert selection is
    `selection`; 72 when there is none. */
int stripUsingInsert (const Croot& console, int excluded, int selection);
