/*
 * Carries a console model's synchronised node state into a FakeConsole and compares the two. Each
 * helper walks gSyncNodePaths; synchronisedLine renders one node as the first line of its text
 * dump, and the console stores that line under the path without its leading "/".
 * loadConsoleStateWith builds a fresh Croot, parses the given parameter texts into it, settles it
 * through text, then loads it. changeOnConsole brings a scratch model's node up to the console's
 * line before changing one value.
 */
#include "tests/fakeconsole/FakeConsoleState.h"

#include "link/SyncNodePaths.h"
#include "model/console/Croot.h"
#include "model/core/Cnode.h"
#include "model/core/Cparam.h"

#include <cstring>

std::string synchronisedLine (const Cnode& root, const char* path)
{
    // findPath takes paths without the leading "/"; an unknown path yields an empty string.
    auto* node = const_cast<Cnode&> (root).findPath (path[0] == '/' ? path + 1 : path);
    if (node == nullptr)
        return {};
    std::string text;
    node->dumpText (text, 0);
    // With no newline, find returns npos and the whole dump is kept.
    return text.substr (0, text.find ('\n'));
}

void settleThroughText (Cnode& root)
{
    // Each pass renders every synchronised node and applies that line back, so the model ends as
    // its own node text describes it.
    for (int pass = 0; pass < 3; ++pass)
        for (const auto& path : gSyncNodePaths)
        {
            const auto line = synchronisedLine (root, path.c_str());
            Cnode* context = &root;
            root.applyTextLine (line.c_str(), &context);
        }
}

void loadSynchronisedState (FakeConsole& console, const Cnode& root)
{
    for (const auto& path : gSyncNodePaths)
    {
        const auto line = synchronisedLine (root, path.c_str());
        // Paths with no node are skipped, so the console keeps what it held for them.
        if (! line.empty())
            console.setNodeText (juce::String (path.substr (1)), juce::String (line));
    }
}

void loadConsoleStateWith (FakeConsole& console, std::initializer_list<std::pair<const char*, const char*>> texts)
{
    Croot state;
    state.buildPaths();
    state.resolveSettings();
    // Paths that are not parameters are ignored.
    for (auto [path, text] : texts)
        if (auto* param = dynamic_cast<Cparam*> (state.findPath (path)))
            param->parseText (text, (int) std::strlen (text));
    settleThroughText (state);
    loadSynchronisedState (console, state);
}

std::string synchronisedStateOf (const FakeConsole& console)
{
    std::string all;
    for (const auto& path : gSyncNodePaths)
        all += console.getNodeText (juce::String (path.substr (1))).toStdString() + "\n";
    return all;
}

std::string synchronisedStateOf (const Cnode& root)
{
    std::string all;
    for (const auto& path : gSyncNodePaths)
        all += synchronisedLine (root, path.c_str()) + "\n";
    return all;
}

std::vector<std::string> nodesDiffering (const FakeConsole& console, const Cnode& root)
{
    std::vector<std::string> paths;
    for (const auto& path : gSyncNodePaths)
        if (console.getNodeText (juce::String (path.substr (1))).toStdString() != synchronisedLine (root, path.c_str()))
            paths.push_back (path);
    return paths;
}

bool changeOnConsole (FakeConsole& console, Croot& scratch, const char* paramPath, int value)
{
    auto* param = dynamic_cast<Cparam*> (scratch.findPath (paramPath));
    if (param == nullptr || param->getParent() == nullptr)
        return false;
    const juce::String nodePath = juce::String (param->getParent()->getPath()).trimCharactersAtStart ("/");
    const auto held = console.getNodeText (nodePath);
    Cnode* context = &scratch;
    // Applying the console's held line first keeps the node's other parameters as the console has
    // them.
    scratch.applyTextLine (held.toRawUTF8(), &context);
    param->setValue (value);
    char report[Cparam::oscBufferSize];
    const int size = param->buildOscMessage (report);
    // False when no message was built or no client asked for changes.
    return size > 0
           && console.changeOnConsole (nodePath, juce::String (synchronisedLine (scratch, param->getParent()->getPath())), report, size);
}
