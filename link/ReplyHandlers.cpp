#include "link/ReplyHandlers.h"

#include "model/Croot.h"

namespace osc
{
void ReplyHandlers::queueNodeText (char* text, int length)
{
    if (gConsoleRoot == nullptr)
    {
        delete[] text;
        return;
    }
    gConsoleRoot->queueTextJob (text, length, true, TextSource::Console);
}
} // namespace osc
