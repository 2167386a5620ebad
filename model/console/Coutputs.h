// The console's outputs: main XLR outputs, aux outputs, personal-monitor outputs with their
// loudspeaker model, AES outputs and recorder outputs. Each takes a source (an output
// source value) at a tap point; main outputs also carry a delay.
#pragma once

#include "model/core/Cnode.h"

class Cchdelay;
class Cparam;

/** The loudspeaker model of a personal-monitor output; grouped speakers follow each other
    through the mixer rules. */
class SONEXspeaker : public Cnode
{
public:
    /** `index`: the personal-monitor output 0..15. */
    explicit SONEXspeaker (int index);

    Cparam* group = nullptr;
    Cparam* speaker = nullptr;
    Cparam* eq = nullptr;
    Cparam* model = nullptr;
};

/** Number of loudspeaker models of each "speaker" type, by type. */
extern const int SpeakerModelCounts[7];

class Coutputs : public Cnode
{
public:
    /** Output `outputIndex` 0..41, named by its `number` within its family. */
    Coutputs (int outputIndex, int number);

    void changed() override {}

    Cparam* src = nullptr;
    Cparam* pos = nullptr;
    Cparam* invert = nullptr;      // null for the recorder outputs
    Cchdelay* delay = nullptr;       // main outputs only
    SONEXspeaker* speaker = nullptr; // personal-monitor outputs only

    static constexpr int count = 42;
};

/** The five output families in output-index order. */
struct OutputFamily
{
    const char* name;
    int first;
    int count;
};

extern const OutputFamily OutputFamilies[5];

/** Builds the families under `group` and the 42 outputs into `outputs` (owned by the tree). */
void buildOutputs (Cnode& group, Coutputs* outputs[Coutputs::count]);
