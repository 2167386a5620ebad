#include "model/seams/ConsoleConnection.h"

#include "model/core/Cparam.h"
#include "model/local/Clocal.h"

namespace
{
const std::atomic<uint8_t> neverConnected { 0 };
void sendNothing() {}
} // namespace

constinit InstalledSeam<const std::atomic<uint8_t>> consoleConnectedSeam { neverConnected };
constinit InstalledSeam<SoloSwitchSender> soloSwitchSenderSeam { sendNothing };

void sendSoloSwitchesToConsole()
{
    if (gLocalRoot != nullptr && gLocalRoot->sendsolo != nullptr)
        gLocalRoot->sendsolo->setValue (1);

    soloSwitchSenderSeam.get()();
}
