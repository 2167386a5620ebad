// Every option the program knows, by its short and long name, with what the first pass
// does with it; the second pass looks options up here too.
#pragma once

#include <juce_core/juce_core.h>

enum class OptionKind
{
    sceneIndex,  // value: "0" or 1..99
    freeValue,   // value taken unchecked
    ipAddress,   // value: a dotted IPv4 address "a.b.c.d"
    flag,        // no value
    sizeFactor,  // value: 0.5..3.0
    help,
};

enum class OptionId
{
    scene, console, file, ipaddress, name,
    syncMixerToPc, syncPcToMixer, minimized, defaultSize, fullScreen,
    standard, medium, high, ultra, size, help,
};

struct CommandLineOption
{
    OptionId id;
    const char* shortName;
    const char* longName;
    OptionKind kind;
};

inline constexpr CommandLineOption commandLineOptions[] = {
    { OptionId::scene,         "-s", "--scene",         OptionKind::sceneIndex },
    { OptionId::console,       "-c", "--console",       OptionKind::sceneIndex },
    { OptionId::file,          "-f", "--file",          OptionKind::freeValue },
    { OptionId::ipaddress,     "-i", "--ipaddress",     OptionKind::ipAddress },
    { OptionId::name,          "-n", "--name",          OptionKind::freeValue },
    { OptionId::syncMixerToPc, "-x", "--sync_mixer2pc", OptionKind::flag },
    { OptionId::syncPcToMixer, "-p", "--sync_pc2mixer", OptionKind::flag },
    { OptionId::minimized,     "-e", "--minimized",     OptionKind::flag },
    { OptionId::defaultSize,   "-d", "--default",       OptionKind::flag },
    { OptionId::fullScreen,    "-l", "--full",          OptionKind::flag },
    { OptionId::standard,      "-t", "--standard",      OptionKind::flag },
    { OptionId::medium,        "-m", "--medium",        OptionKind::flag },
    { OptionId::high,          "-g", "--high",          OptionKind::flag },
    { OptionId::ultra,         "-u", "--ultra",         OptionKind::flag },
    { OptionId::size,          "-z", "--size",          OptionKind::sizeFactor },
    { OptionId::help,          "-h", "--help",          OptionKind::help },
};

/** The option an argument names (exact, case matters; "-?" is help too), or null. */
inline const CommandLineOption* findCommandLineOption (const juce::String& argument)
{
    if (argument == "-?")
        return &commandLineOptions[std::size (commandLineOptions) - 1];
    for (const auto& option : commandLineOptions)
        if (argument == option.shortName || argument == option.longName)
            return &option;
    return nullptr;
}

inline bool takesValue (OptionKind kind)
{
    return kind == OptionKind::sceneIndex || kind == OptionKind::freeValue || kind == OptionKind::ipAddress
           || kind == OptionKind::sizeFactor;
}
