/*
 * Finds a built-in text by scanning the generated table up to its -1 end entry.
 */
#include "platform/BuiltinResources.h"

namespace platform
{
std::string_view findBuiltinText (int number)
{
    for (auto* e = builtinTable(); e->number >= 0; ++e)
        if (e->number == number)
            return { reinterpret_cast<const char*> (e->data), e->size };

    return {};
}
} // namespace platform
