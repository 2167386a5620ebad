/*
 * Default answers for node text and the connect and screen-following questions. Node text is
 * queued on the console tree, and the questions read switches of the Local network and the editor
 * preferences, answering false when those trees are missing.
 */
#include "link/seams/ReplyHandlers.h"

#include "link/LinkModel.h"
#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/console/Croot.h"

namespace osc
{
void ReplyHandlers::queueNodeText (char* text, int length, bool broughtByCopy)
{
    // Without a console tree nothing can take the text, and the handler owns it, so it is freed
    // here.
    if (gConsoleRoot == nullptr)
    {
        delete[] text;
        return;
    }
    gConsoleRoot->queueTextJob (text, length, true, broughtByCopy ? TextSource::ConsoleCopy : TextSource::Console);
}

bool ReplyHandlers::isAwaitingConnectReply()
{
    const auto* network = localNetwork();
    return network != nullptr && isSwitchOn (network->connect) && isSwitchOn (network->status);
}

bool ReplyHandlers::followsConsoleScreen()
{
    auto* prefs = editorPreferences();
    return prefs != nullptr && isSwitchOn (prefs->syncscreen);
}

bool ReplyHandlers::followsConsoleChannel()
{
    auto* prefs = editorPreferences();
    return prefs != nullptr && isSwitchOn (prefs->synchannel);
}
} // namespace osc
