#include "model/console/Cdca.h"
#include "model/core/SwitchItems.h"

#include "model/console/Cchconfig.h"
#include "model/seams/ConsoleContext.h"

namespace
{
using SwitchItems::offOn;
// The DCA groups follow the 72 strips in the surface's one numbering.
constexpr int firstDcaStrip = 72;
constexpr int stripCount = 72;
} // namespace

Cdca::Cdca (int dca)
    : Cnode ("%d", dca + 1, KindDca, dca)
{
    on = add (new Cparam ("on", firstDcaStrip + dca, 2, offOn));
    fader = add (new Cparam ("fader", firstDcaStrip + dca, 0.0f, 0.0f, 1024, "#f"));
    config = add (new Cchconfig (firstDcaStrip + dca));
}

void Cdca::changed()
{
    auto& context = consoleContext();
    for (int strip = 0; strip < stripCount; ++strip)
        if ((context.stripDcaMask (strip) >> index) & 1)
            context.rerunStripMix (strip);

    context.dcaChanged (index, on->getValue(), fader->getValue());
}
