/*
 * Installs by default a show link that sends nothing, whose connected flag follows the model's
 * console-link flag.
 */
#include "model/seams/ConsoleShowLink.h"

#include "model/seams/ConsoleConnection.h"

namespace
{
ConsoleShowLink absentLink;
}

constinit InstalledSeam<ConsoleShowLink> consoleShowLinkSeam { absentLink };

bool ConsoleShowLink::isConnected() { return isConsoleLinkConnected(); }
