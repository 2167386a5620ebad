#include "model/seams/ConsoleConnection.h"

#include "model/local/Clocal.h"
#include "model/core/Cparam.h"

namespace
{
std::atomic<const std::atomic<uint8_t>*> connectedFlag { nullptr };
std::atomic<SoloSwitchSender> soloSwitchSender { nullptr };
} // namespace

void setConsoleConnectedFlag (const std::atomic<uint8_t>* flag) noexcept { connectedFlag.store (flag); }

void releaseConsoleConnectedFlag (const std::atomic<uint8_t>* flag) noexcept
{
    connectedFlag.compare_exchange_strong (flag, nullptr);
}

bool isConsoleLinkConnected() noexcept
{
    const auto* flag = connectedFlag.load();
    return flag != nullptr && flag->load (std::memory_order_relaxed) != 0;
}

void setSoloSwitchSender (SoloSwitchSender sender) noexcept { soloSwitchSender.store (sender); }

void sendSoloSwitchesToConsole()
{
    if (gLocalRoot != nullptr && gLocalRoot->sendsolo != nullptr)
        gLocalRoot->sendsolo->setValue (1);

    if (auto sender = soloSwitchSender.load())
        sender();
}
