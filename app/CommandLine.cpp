/*
 * Checks the arguments before any window exists. Each argument is looked up in the option table,
 * and the value after it is tested by the option's kind. The first unknown option, bad value or
 * help request ends the walk with one printed line or the usage.
 */
#include "app/CommandLine.h"

#include "app/CommandLineOptions.h"
#include "app/UsageText.h"
#include "platform/LocalAddresses.h"

#include <climits>
#include <cstdlib>
#include <iostream>

// findCommandLineOption answers "-?" with the table's last entry, so help has to stay last.
static_assert (std::size (commandLineOptions) > 0
               && commandLineOptions[std::size (commandLineOptions) - 1].kind == OptionKind::help);

namespace
{
// leadingInteger also gives 0 for text with no number, so zero passes only as the exact text "0":
// "00" and "x" fail, while "12abc" reads as 12 and passes.
bool isSceneIndex (const juce::String& value)
{
    const int index = leadingInteger (value);
    return value == "0" || (index >= 1 && index <= 99);
}

// The leading decimal number in single precision, 0 when there is none.
float leadingFactor (const juce::String& value)
{
    return std::strtof (value.toRawUTF8(), nullptr);
}

// A value with no number reads as 0.0 and fails; "1.5x" reads as 1.5 and passes.
bool isSizeFactor (const juce::String& value)
{
    const float factor = leadingFactor (value);
    return factor >= 0.5f && factor <= 3.0f;
}
} // namespace

int leadingInteger (const juce::String& text)
{
    const long value = std::strtol (text.toRawUTF8(), nullptr, 10);
    // strtol's long can be wider than int; clamping keeps, say, "99999999999" at INT_MAX instead
    // of a wrapped value that could land in 1..99.
    return (int) juce::jlimit ((long) INT_MIN, (long) INT_MAX, value);
}

CommandLineVerdict checkCommandLine (const juce::StringArray& args, std::ostream& out)
{
    for (int i = 0; i < args.size(); ++i)
    {
        const auto* option = findCommandLineOption (args[i]);
        if (option == nullptr)
        {
            out << "Unrecognised command: " << args[i] << std::endl;
            return CommandLineVerdict::invalid;
        }

        const auto value = args[i + 1]; // empty past the end
        switch (option->kind)
        {
            case OptionKind::help:
                printUsage (out);
                return CommandLineVerdict::help;
            case OptionKind::sceneIndex:
                // A missing scene or size value is the empty string, reads as 0 and is refused; a
                // missing free value passes.
                if (! isSceneIndex (value))
                {
                    out << "Invalide scene number: " << value << std::endl;
                    return CommandLineVerdict::invalid;
                }
                break;
            case OptionKind::sizeFactor:
                if (! isSizeFactor (value))
                {
                    out << "Invalide size parameter: " << value << std::endl;
                    return CommandLineVerdict::invalid;
                }
                break;
            case OptionKind::ipAddress:
                // The address becomes the console's address and a stored setting; as the last
                // argument (no value) it is left to the second pass, like the other values.
                if (i + 1 < args.size() && ! platform::isDottedIPv4 (value))
                {
                    out << "Invalid IP address: " << value << std::endl;
                    return CommandLineVerdict::invalid;
                }
                break;
            case OptionKind::freeValue:
            case OptionKind::flag:
                break;
        }
        // Consuming the value here keeps it from being looked up as an option, so "-f -h" names a
        // file rather than asking for help.
        if (takesValue (option->kind))
            ++i;
    }
    return CommandLineVerdict::start;
}

bool validateCommandLine (const juce::StringArray& args)
{
    return checkCommandLine (args, std::cout) == CommandLineVerdict::start;
}

void printUsage (std::ostream& out)
{
    for (const char* line : usageLines)
        out << line << '\n';
    // Lines end with '\n' only, so the flush makes sure the usage is out before the caller ends
    // the program.
    out.flush();
}

void printUsage() { printUsage (std::cout); }

int exitStatusFor (CommandLineVerdict verdict)
{
    // Help and start both give 0.
    return verdict == CommandLineVerdict::invalid ? 2 : 0;
}
