// What the model's rules need to know of the console link without including it: whether a
// console is connected (the link's own flag, read lock-free) and who sends the 80 solo
// switches. The link installs both for its lifetime; until then the model works offline.
#pragma once

#include <atomic>
#include <cstdint>

/** The link's connected flag (null: never connected). The flag must outlive the install. */
void setConsoleConnectedFlag (const std::atomic<uint8_t>* flag) noexcept;
/** Uninstalls the flag if it is still the installed one (its owner is going away). */
void releaseConsoleConnectedFlag (const std::atomic<uint8_t>* flag) noexcept;

/** True while the installed flag is set. */
bool isConsoleLinkConnected() noexcept;

/** Sends the 80 solo switches to the console when connected (the link's sendSoloSwitches). */
using SoloSwitchSender = void (*)();
void setSoloSwitchSender (SoloSwitchSender sender) noexcept;

/** Marks local/sendsolo (the console's next solo report is ours coming back) and hands the
    switches to the installed sender; offline only the mark is made. */
void sendSoloSwitchesToConsole();
