// "-urec": the SD-card recorder's state and its lists of sessions and markers, and "urec"
// under "-stat": the recorder's transport.
#pragma once

#include "model/core/Cnode.h"

class Cparam;

class Curecsession : public Cnode
{
public:
    /** k 0..99, named "001" .. "100". */
    explicit Curecsession (int k);
    Cparam* name = nullptr;
};

// An entry of the marker list: k runs 0..99, named "001" to "100", and it holds one time in
// milliseconds.
class Curecmarker : public Cnode
{
public:
    explicit Curecmarker (int k);
    Cparam* time = nullptr;
};

// The "-urec" node. Its constructor fills every pointer once, each pointing to one of its own
// children.
class Curechelper : public Cnode
{
public:
    // Sizes both lists, the arrays below and the constructor's loops.
    static constexpr int listSize = 100;

    Curechelper();

    Cparam* sessionlen = nullptr;
    Cparam* sessionpos = nullptr;
    Cparam* sessionmax = nullptr;
    Cparam* markermax = nullptr;
    Cparam* markerpos = nullptr;
    Cparam* batterystate = nullptr;
    Cparam* srate = nullptr;
    Cparam* tracks = nullptr;
    Cparam* sessionspan = nullptr;
    Cparam* sessionoffs = nullptr;
    Cparam* sd1state = nullptr;
    Cparam* sd2state = nullptr;
    Cparam* sd1info = nullptr;
    Cparam* sd2info = nullptr;
    Cparam* errormessage = nullptr;
    Cparam* errorcode = nullptr;
    Curecsession* sessions[listSize] {};
    Curecmarker* markers[listSize] {};
};

// The recorder's transport node "urec": its state uses the four transport texts, and its two times
// share the recorder's longest time.
class Curec : public Cnode
{
public:
    Curec();

    Cparam* state = nullptr;
    Cparam* etime = nullptr;
    Cparam* rtime = nullptr;
};
