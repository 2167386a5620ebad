// What the model's rules need to know of the console link without including it: whether a
// console is connected (the link's own flag, read lock-free) and who sends the 80 solo
// switches. The link installs both for its lifetime; until then the model works offline.
#pragma once

#include "platform/InstalledSeam.h"

#include <atomic>
#include <cstdint>

/** The link's connected flag; a flag that is never set until the link installs its own. */
extern InstalledSeam<const std::atomic<uint8_t>> consoleConnectedSeam;

/** True while the installed flag is set. */
inline bool isConsoleLinkConnected() noexcept
{
    return consoleConnectedSeam.get().load (std::memory_order_relaxed) != 0;
}

/** Sends the 80 solo switches of the console tree it is handed when connected (the link's
    sendSoloSwitches); nothing until the link installs it. */
class Croot;
using SoloSwitchSender = void (const Croot& console);
extern InstalledSeam<SoloSwitchSender> soloSwitchSenderSeam;

class Clocal;

/** Marks `local`'s sendsolo (the console's next solo report is ours coming back) and hands
    `console`'s switches to the installed sender; offline only the mark is made. */
void sendSoloSwitchesToConsole (const Croot& console, Clocal* local);
