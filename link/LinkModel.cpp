/*
 * Resolves addresses to parameters in the console or Local tree and writes values into them. Every
 * lookup and setter accepts a missing node and answers with null or nothing.
 */
#include "link/LinkModel.h"

#include "model/local/Clocal.h"
#include "model/local/Clocalprefs.h"
#include "model/console/Croot.h"

#include <atomic>
#include <cstring>

namespace
{
Cparam* asParam (Cnode* node)
{
    // A node that is not a parameter, such as a group, gives null just as a missing one does.
    return node != nullptr && node->isParam() ? static_cast<Cparam*> (node) : nullptr;
}
} // namespace

Cparam* findModelParam (const char* path)
{
    if (path == nullptr)
        return nullptr;
    // "/ch/01" looks up "ch/01" in the console tree; "local/x" looks up "x" in the Local tree; any
    // other form gives null.
    if (path[0] == '/')
        return gConsoleRoot != nullptr ? asParam (gConsoleRoot->findPath (path + 1)) : nullptr;
    if (std::strncmp (path, "local/", 6) == 0)
        return gLocalRoot != nullptr ? asParam (gLocalRoot->findPath (path + 6)) : nullptr;
    return nullptr;
}

Csetnetwork* localNetwork()
{
    return gLocalRoot != nullptr && gLocalRoot->setup != nullptr ? gLocalRoot->setup->network : nullptr;
}

Clocalprefs* editorPreferences()
{
    // dynamic_cast gives null when guiprefs is absent or is not a Clocalprefs.
    return gConsoleRoot != nullptr ? dynamic_cast<Clocalprefs*> (gConsoleRoot->guiprefs) : nullptr;
}


void setParamValue (Cparam* param, int value)
{
    if (param != nullptr)
        param->setValue (value);
}

void setParamText (Cparam* param, const char* text, int maxLength)
{
    if (param == nullptr || text == nullptr)
        return;
    int length = 0;
    // Length stops at the first zero or at maxLength, so an unterminated text is read for no more
    // than maxLength bytes.
    while (length < maxLength && text[length] != 0)
        ++length;
    param->parseText (text, length);
}
