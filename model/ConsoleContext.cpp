/*
 * Hands out the context set by setConsoleContext, or a built-in default while none or null is set.
 */
#include "model/ConsoleContext.h"

#include <atomic>

namespace
{
ConsoleContext defaultContext;
std::atomic<ConsoleContext*> installed { nullptr };
} // namespace

ConsoleContext& consoleContext()
{
    auto* c = installed.load();
    return c != nullptr ? *c : defaultContext;
}

void setConsoleContext (ConsoleContext* context) { installed.store (context); }
