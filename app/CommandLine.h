// The first look at the command line, before any window or file exists: which options the
// program knows, which values it accepts, and the usage text.
#pragma once

#include <juce_core/juce_core.h>

#include <ostream>

enum class CommandLineVerdict
{
    start,   // every argument is known and every value acceptable
    help,    // the usage was asked for and printed
    invalid, // one line saying what is wrong was printed
};

/** Checks the arguments (program name not included) in order and stops at the first that
    is wrong or asks for help, writing its message line or the usage to `out`. */
CommandLineVerdict checkCommandLine (const juce::StringArray& args, std::ostream& out);

/** The first pass as the application object asks it: true when the program may start.
    Messages go to standard output. */
bool validateCommandLine (const juce::StringArray& args);

void printUsage (std::ostream& out);
void printUsage();

/** The exit status for a verdict that ends the program before it starts: 0 after the
    usage, 2 for an argument that is wrong. */
int exitStatusFor (CommandLineVerdict verdict);

/** The leading decimal integer of a text as the C library reads it (0 when there is none). */
int leadingInteger (const juce::String& text);
