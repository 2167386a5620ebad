/*
 * Answers the two placement questions that the surface's feedback and input both ask, so the
 * displays and the controls agree. Both read the selected strip from the console root.
 */
#include "link/midi/SurfaceLayout.h"

#include "model/console/Cchannel.h"
#include "model/console/Cchmix.h"
#include "model/console/Croot.h"

namespace
{
bool isBus (int channel) { return channel >= StripIndex::firstBus && channel < StripIndex::firstMatrix; }
} // namespace

int eqBandOnStrip (int strip, int selectedChannel) noexcept
{
    if (selectedChannel < StripIndex::firstBus)
        return strip / 2;
    // From the buses on, strips 0-1, 2-3, 4-5 and 6-7 give bands 0, 2, 3 and 5.
    return strip / 2 + (strip < 2 ? 0 : strip < 6 ? 1 : 2);
}

Cchsend* sendShownOnFader (int channel) noexcept
{
    const auto* root = gConsoleRoot;
    if (root == nullptr || root->sendsOnFaderValue() != 1)
        return nullptr;
    const int sel = root->selectedStrip();
    int from = -1;
    int bus = -1;
    // A selected source with a bus fader shows the source's send to that bus; a selected bus with
    // a source fader shows the source's send to the selected bus.
    if (sel >= 0 && sel < StripIndex::firstBus && isBus (channel))
        from = sel, bus = channel - StripIndex::firstBus;
    else if (isBus (sel) && channel >= 0 && channel < StripIndex::firstBus)
        from = channel, bus = sel - StripIndex::firstBus;
    const auto* strip = stripOf (gConsoleRoot, from);
    // Any other pairing leaves from at -1, so stripOf is null and the result is null.
    if (strip == nullptr || strip->mix == nullptr || bus < 0 || bus >= strip->mix->sendCount)
        return nullptr;
    return strip->mix->sends[bus];
}
