/*
 * Builds a snippet's file text in the store's buffer. The scope's thirteen strip-group bits are
 * first copied into gSnippetScopeFlags, before any strip is dumped. After the header, each chosen
 * part is dumped through Capture in a fixed order: effect units, monitor, talkback, routing
 * blocks, outputs, user routing, the chosen strips, then the DCA parts. Capture moves the text's
 * end forward after every dump and stops at the first failure; on failure the buffer is cut back
 * to the header and -1 is returned.
 */
#include "store/SnippetCapture.h"

#include "model/console/Cchconfig.h"
#include "model/console/Cdca.h"
#include "model/console/Coutputs.h"
#include "model/console/Croot.h"
#include "model/core/NodeText.h"
#include "model/fx/Cfxunit.h"
#include "model/settings/Cconfig.h"
#include "store/Cfilestore.h"
#include "store/Recall.h"

namespace
{
// "eventtyp" bits above the thirteen strip groups.
constexpr int firstEffectBit = 13; // effect units 1..8
constexpr int monitorBit = 21;
constexpr int talkbackBit = 22;
constexpr int routingBit = 23;
constexpr int outPatchBit = 24;
constexpr int userInBit = 25;
constexpr int userOutBit = 26;
constexpr int stripGroupCount = 13;
constexpr int sourceScribbleFlag = 1;
constexpr int faderPanFlag = 6;
constexpr int muteFlag = 7;

// The routing blocks of the banks IN (with its AUX block), AES50A, AES50B, CARD and OUT; not
// the switch between them nor the PLAY bank.
constexpr int capturedRoutingBlocks = 25;
// Main 1-16, aux 1-6, the 16 personal-monitor outputs and the two AES outputs; not the two
// record outputs.
constexpr int capturedOutputs = 40;

// Shifts as unsigned so bit 31 is read like any other; for example mask 0x5 with i 2 gives true.
bool bit (int32_t mask, int i) { return ((uint32_t) mask >> i) & 1u; }

// Appends parts one after another. end starts at the header's size, so the first part follows the
// header line. Once failed is set, later adds do nothing.
struct Capture
{
    Cfilestore& store;
    const Croot& root;
    int end = EntryHeaderSize;
    bool failed = false;

    void add (const Cnode* node)
    {
        if (node == nullptr || failed)
            return;
        // Returns the new end of the text, or dumpTextFailed when the node does not fit.
        const int next = store.dumpNode (*node, end, 0);
        failed = next == dumpTextFailed;
        if (! failed)
            end = next;
    }

    void addStrip (int strip)
    {
        if (failed)
            return;
        const int next = snippetScopeDump (store, root, strip, end);
        failed = next < 0;
        if (! failed)
            end = next;
    }
};
} // namespace

int captureSnippet (Cfilestore& store, Croot& root, const SnippetScope& scope)
{
    for (int flag = 0; flag < stripGroupCount; ++flag)
        gSnippetScopeFlags[flag] = bit (scope.eventtyp, flag) ? 1 : 0;

    // Drops any text left past the header from an earlier capture.
    store.setLength (EntryHeaderSize);
    Capture capture { store, root };
    for (int unit = 0; unit < Croot::fxUnitCount; ++unit)
        if (bit (scope.eventtyp, firstEffectBit + unit))
            capture.add (root.fxUnits[unit]);

    auto* config = root.config;
    if (config != nullptr)
    {
        if (bit (scope.eventtyp, monitorBit))
            capture.add (config->findPath ("solo"));
        if (bit (scope.eventtyp, talkbackBit))
            capture.add (config->findPath ("talk"));
        if (bit (scope.eventtyp, routingBit))
            for (int block = 0; block < capturedRoutingBlocks; ++block)
                capture.add (config->blocks[block]);
    }
    if (bit (scope.eventtyp, outPatchBit))
        for (int output = 0; output < capturedOutputs; ++output)
            capture.add (root.outputs[output]);
    if (config != nullptr)
    {
        if (bit (scope.eventtyp, userInBit))
            capture.add (config->findPath ("userrout/in"));
        if (bit (scope.eventtyp, userOutBit))
            capture.add (config->findPath ("userrout/out"));
    }

    // channels bits 0..31 map to strips 0..31, auxbuses to 32..63 and maingrps bits 0..7 to
    // 64..71; for example maingrps bit 3 is strip 67.
    for (int i = 0; i < 32; ++i)
        if (bit (scope.channels, i))
            capture.addStrip (i);
    for (int i = 0; i < 32; ++i)
        if (bit (scope.auxbuses, i))
            capture.addStrip (32 + i);
    for (int i = 0; i < 8; ++i)
        if (bit (scope.maingrps, i))
            capture.addStrip (64 + i);

    // maingrps bits 8 and up choose DCAs (bit 9 is dcas[1]); eventtyp bits 1, 6 and 7 choose its
    // config, fader and on.
    for (int dca = 0; dca < Croot::dcaCount; ++dca)
    {
        const auto* group = root.dcas[dca];
        if (! bit (scope.maingrps, 8 + dca) || group == nullptr)
            continue;
        if (bit (scope.eventtyp, sourceScribbleFlag))
            capture.add (group->config);
        if (bit (scope.eventtyp, faderPanFlag))
            capture.add (group->fader);
        if (bit (scope.eventtyp, muteFlag))
            capture.add (group->on);
    }

    if (capture.failed)
    {
        store.setLength (EntryHeaderSize);
        return -1;
    }
    // Cuts the buffer to the captured text, which stays at the header's size when nothing was
    // chosen.
    store.setLength (capture.end);
    return capture.end;
}
