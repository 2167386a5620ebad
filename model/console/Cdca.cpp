#include "model/console/Cdca.h"
#include "model/core/SwitchItems.h"

#include "model/console/Cchannel.h"
#include "model/console/Cchconfig.h"
#include "model/console/Cchmix.h"
#include "model/console/Cgrpmap.h"
#include "model/console/Croot.h"
#include "model/seams/ConsoleContext.h"

namespace
{
using SwitchItems::offOn;
// The DCA groups follow the 72 strips in the surface's one numbering.
constexpr int firstDcaStrip = 72;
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
    // The strips of this DCA's own console tree that belong to it follow its level.
    const auto* console = Croot::rootOf (this);
    if (console != nullptr)
        for (int strip = 0; strip < Croot::stripCount; ++strip)
            if (auto* s = stripOf (console, strip); s != nullptr && s->grp != nullptr && s->grp->dca != nullptr && s->mix != nullptr
                                                     && ((s->grp->dca->getValue() >> index) & 1))
                s->mix->changed();

    consoleContext().dcaChanged (console, index, on->getValue(), fader->getValue());
}
