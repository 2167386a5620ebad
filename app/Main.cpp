// Zenta-Edit's entry point. The command line is checked before JUCE or a display is
// touched, so "--help" and a wrong option answer on any terminal, with no window and no file.
#include "app/CommandLine.h"
#include "app/KorvoEditApplication.h"

#include <iostream>

JUCE_CREATE_APPLICATION_DEFINE (KorvoEditApplication)

int main (int argc, char* argv[])
{
    juce::StringArray args;
    for (int i = 1; i < argc; ++i)
        args.add (juce::String::fromUTF8 (argv[i]));

    const auto verdict = checkCommandLine (args, std::cout);
    if (verdict != CommandLineVerdict::start)
        return exitStatusFor (verdict);

    juce::JUCEApplicationBase::createInstance = &juce_CreateApplication;
    return juce::JUCEApplicationBase::main (argc, const_cast<const char**> (argv));
}
