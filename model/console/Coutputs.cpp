/*
 * Builds the outputs and their family layout. Every output takes a source and a tap point, and its
 * index decides what else it gets: an invert switch below 40, a delay below 16, and a loudspeaker
 * model from 22 to 37. buildOutputs puts the five families under one group in index order and
 * numbers each family's outputs from 01.
 */
#include "model/console/Coutputs.h"
#include "model/core/SwitchItems.h"

#include "model/console/Cchdelay.h"
#include "model/core/Cparam.h"

namespace
{
using SwitchItems::offOn;
const char* const tapItems[] = { "IN/LC", "IN/LC+M", "<-EQ", "<-EQ+M", "EQ->", "EQ->+M", "PRE", "PRE+M", "POST" };
const char* const speakerGroups[] = { "OFF", "A", "B" };
const char* const speakerTypes[] = { "none", "Sonex8", "Sonex10", "Sonex12", "Sonex15", "Sonex15B", "Sonex18B" };
const char* const speakerEqs[] = { "Linear", "Live", "Speech", "Playback", "User" };
} // namespace

// Indexed like speakerTypes, one count per speaker type, starting with "none".
const int SpeakerModelCounts[7] = { 1, 6, 5, 8, 8, 4, 5 };

// Each family starts where the previous one ends (0+16=16, 16+6=22, 22+16=38, 38+2=40), and the
// last ends at 42, which is Coutputs::count.
const OutputFamily OutputFamilies[5] = {
    { "main", 0, 16 },
    { "aux", 16, 6 },
    { "tessel", 22, 16 },
    { "aes", 38, 2 },
    { "rec", 40, 2 },
};

SONEXspeaker::SONEXspeaker (int speakerIndex)
    : Cnode ("sonex", KindSpeaker, speakerIndex)
{
    group = add (new Cparam ("group", 0, 3, speakerGroups));
    speaker = add (new Cparam ("speaker", 1, 7, speakerTypes));
    eq = add (new Cparam ("eq", 2, 5, speakerEqs));
    model = add (new Cparam ("model", 3, 0, 7));
}

Coutputs::Coutputs (int outputIndex, int number)
    : Cnode ("%02d", number, KindOutput, outputIndex)
{
    src = add (new Cparam ("src", outputIndex, 0, 76));
    pos = add (new Cparam ("pos", outputIndex, 9, tapItems));
    if (outputIndex < 40)
        invert = add (new Cparam ("invert", outputIndex, 2, offOn));
    if (outputIndex < 16)
        delay = add (new Cchdelay (80 + outputIndex));
    // Personal-monitor output 22 gets speaker index 0, and output 37 gets index 15.
    if (outputIndex >= 22 && outputIndex < 38)
        speaker = add (new SONEXspeaker (outputIndex - 22));
}

void buildOutputs (Cnode& group, Coutputs* outputs[Coutputs::count])
{
    for (const auto& family : OutputFamilies)
    {
        auto* container = group.addChild (new Cnode (family.name, KindGroup, 0));
        // For the aux family, k = 0 fills output 16, named "01".
        for (int k = 0; k < family.count; ++k)
            outputs[family.first + k] = container->add (new Coutputs (family.first + k, k + 1));
    }
}
