/*
 * Answers for the OSC reply handlers, read from the global console and local trees; a missing tree
 * or node reads as false.
 */
#include "link/ReplyHandlers.h"

#include "model/Clocal.h"
#include "model/Clocalprefs.h"
#include "model/Croot.h"

namespace
{
Clocalprefs* editorPreferences()
{
    // Null when there is no root or its guiprefs are not a Clocalprefs.
    return gConsoleRoot != nullptr ? dynamic_cast<Clocalprefs*> (gConsoleRoot->guiprefs) : nullptr;
}

// Only a value of exactly 1 counts as on.
bool isOn (const Cparam* param) { return param != nullptr && param->getValue() == 1; }
} // namespace

namespace osc
{
void ReplyHandlers::queueNodeText (char* text, int length)
{
    if (gConsoleRoot == nullptr)
    {
        // The text is owned here either way, so with no tree it is freed unapplied.
        delete[] text;
        return;
    }
    gConsoleRoot->queueTextJob (text, length, true, TextSource::Console);
}

bool ReplyHandlers::isAwaitingConnectReply()
{
    if (gLocalRoot == nullptr || gLocalRoot->setup == nullptr || gLocalRoot->setup->network == nullptr)
        return false;
    const auto* network = gLocalRoot->setup->network;
    return isOn (network->connect) && isOn (network->status);
}

bool ReplyHandlers::followsConsoleScreen()
{
    auto* prefs = editorPreferences();
    return prefs != nullptr && isOn (prefs->syncscreen);
}

bool ReplyHandlers::followsConsoleChannel()
{
    auto* prefs = editorPreferences();
    return prefs != nullptr && isOn (prefs->synchannel);
}
} // namespace osc
