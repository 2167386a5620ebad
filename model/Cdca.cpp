/*
 * Builds one DCA group: an on switch, a fader and a name plate, each numbered after the surface's
 * 72 strips. On a change it re-runs the mix of each strip assigned to the group, then reports the
 * group's on state and fader to the console context.
 */
#include "model/Cdca.h"

#include "model/ConsoleContext.h"

namespace
{
const char* const offOn[] = { "OFF", "ON" };
const char* const colours[] = { "OFF",  "RD",  "GN",  "YE",  "BL",  "MG",  "CY",  "WH",
                                "OFFi", "RDi", "GNi", "YEi", "BLi", "MGi", "CYi", "WHi" };

// The DCA groups follow the 72 strips in the surface's one numbering.
constexpr int firstDcaStrip = 72;
constexpr int stripCount = 72;

// The name plate of a group: as a strip's "config" without "source".
Cnode* makeConfig (int paramIndex)
{
    auto* config = new Cnode ("config", KindChConfig, paramIndex);
    config->add (new Cparam ("name", paramIndex, 12))->lock();
    config->add (new Cparam ("icon", paramIndex, 1, 74))->lock();
    config->add (new Cparam ("color", paramIndex, (int) std::size (colours), colours));
    return config;
}
} // namespace

// Named by its 1-based number, so dca 2 is "3", and its parameters take index 74.
Cdca::Cdca (int dca)
    : Cnode ("%d", dca + 1, KindDca, dca)
{
    on = add (new Cparam ("on", firstDcaStrip + dca, 2, offOn));
    fader = add (new Cparam ("fader", firstDcaStrip + dca, 0.0f, 0.0f, 1024, "#f"));
    config = add (makeConfig (firstDcaStrip + dca));
}

void Cdca::changed()
{
    auto& context = consoleContext();
    // Bit `index` of a strip's mask marks membership: mask 5 puts a strip in groups 0 and 2.
    for (int strip = 0; strip < stripCount; ++strip)
        if ((context.stripDcaMask (strip) >> index) & 1)
            context.rerunStripMix (strip);

    context.dcaChanged (index, on->getValue(), fader->getValue());
}
