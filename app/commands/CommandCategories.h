// The categories the key-mapping editor groups the commands under, by number.
#pragma once

namespace CommandCategory
{
enum : int
{
    mainWindow,
    settings,
    channel,
    effects,
    showControl,
    recorder,
    utilities,
    assign,
    general,
    count
};

inline constexpr const char* names[count] = { "Main window", "Settings", "Channel (selected)", "Effects", "Show control",
                                              "Recorder control", "Utilities", "Assign", "General" };
} // namespace CommandCategory
