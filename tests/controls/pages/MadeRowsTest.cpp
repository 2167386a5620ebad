// A made table's ids found by their kind and place: what the editors ask for each knob, switch,
// picture and display they place, whatever kinds were named before it.
#include "controls/pages/MadeRows.h"

#include <gtest/gtest.h>

TEST (MadeRows, ARowsIdIsFoundByItsKindAndPlaceAndNoneBeyondTheKind)
{
    MadeRows made;
    made.name ("knob", 3);
    made.name ("switch", 2);
    made.name ("picture", 0);
    made.name ("display", 1);

    EXPECT_STREQ (made.idOf ("knob", 0), "knob1");
    EXPECT_STREQ (made.idOf ("knob", 2), "knob3");
    EXPECT_STREQ (made.idOf ("switch", 0), "switch1");
    EXPECT_STREQ (made.idOf ("switch", 1), "switch2");
    EXPECT_STREQ (made.idOf ("display", 0), "display1");
    EXPECT_EQ (made.idOf ("knob", 3), nullptr) << "the switch after the last knob is no knob";
    EXPECT_EQ (made.idOf ("picture", 0), nullptr);
    EXPECT_EQ (made.idOf ("layer", 0), nullptr);
    EXPECT_EQ (made.idOf ("switch", 1), made.ids[4].c_str()) << "the id a row points at, not a copy";
}
