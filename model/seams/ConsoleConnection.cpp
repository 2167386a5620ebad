/*
 * Provides the offline defaults: a connected flag that stays zero and a sender that does nothing.
 * sendSoloSwitchesToConsole marks local's sendsolo, then calls whichever sender is installed.
 */
#include "model/seams/ConsoleConnection.h"

#include "model/core/Cparam.h"
#include "model/local/Clocal.h"

namespace
{
const std::atomic<uint8_t> neverConnected { 0 };
void sendNothing (const Croot&) {}
} // namespace

constinit InstalledSeam<const std::atomic<uint8_t>> consoleConnectedSeam { neverConnected };
constinit InstalledSeam<SoloSwitchSender> soloSwitchSenderSeam { sendNothing };

void sendSoloSwitchesToConsole (const Croot& console, Clocal* local)
{
    if (local != nullptr && local->sendsolo != nullptr)
        local->sendsolo->setValue (1);

    soloSwitchSenderSeam.get() (console);
}
