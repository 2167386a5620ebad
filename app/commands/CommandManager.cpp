#include "app/commands/CommandManager.h"

namespace
{
std::unique_ptr<juce::ApplicationCommandManager> gCommandManager;
}

juce::ApplicationCommandManager* getCommandManager()
{
    if (gCommandManager == nullptr)
        gCommandManager = std::make_unique<juce::ApplicationCommandManager>();
    return gCommandManager.get();
}

juce::ApplicationCommandManager* existingCommandManager()
{
    return gCommandManager.get();
}

void deleteCommandManager()
{
    gCommandManager = nullptr;
}
