/*
 * Keeps the single command manager and its key listener as globals created together on first use;
 * the listener is built on the manager's key mappings, and deletion removes the listener first.
 */
#include "app/commands/CommandManager.h"

#include "app/commands/CommandKeys.h"

namespace
{
std::unique_ptr<juce::ApplicationCommandManager> gCommandManager;
std::unique_ptr<CommandKeyListener> gCommandKeys; // listens to the manager's mappings
}

juce::ApplicationCommandManager* getCommandManager()
{
    if (gCommandManager == nullptr)
    {
        gCommandManager = std::make_unique<juce::ApplicationCommandManager>();
        gCommandKeys = std::make_unique<CommandKeyListener> (*gCommandManager->getKeyMappings());
    }
    return gCommandManager.get();
}

juce::KeyListener* getCommandKeys()
{
    getCommandManager();
    return gCommandKeys.get();
}

juce::ApplicationCommandManager* existingCommandManager()
{
    return gCommandManager.get();
}

void deleteCommandManager()
{
    // The listener holds a reference into the manager's key mappings, so it must go before the
    // manager does.
    gCommandKeys = nullptr;
    gCommandManager = nullptr;
}
