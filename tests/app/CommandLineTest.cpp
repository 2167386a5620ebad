// The first look at the command line: which arguments start the program, which end it with
// their message line or the usage, and that the real program then opens no window (it
// runs here without a display) and writes nothing.
#include "app/CommandLine.h"
#include "app/UsageText.h"
#include "tests/app/ProgramProcess.h"
#include "tests/support/TempAppData.h"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>

namespace
{
// Joins every usage line with a newline after each, giving the text that the help cases expect in
// full.
std::string usage()
{
    std::string text;
    for (const char* line : usageLines)
        text += std::string (line) + "\n";
    return text;
}

struct FirstPassCase
{
    std::vector<std::string> args;
    CommandLineVerdict verdict;
    std::string output; // "usage" stands for the whole usage text
};

// The table fixes the rules case by case: a scene number is read from its leading digits ("7x"
// starts as 7), yet "00", 100 and a missing value are refused; the size is accepted from 0.5 to 3
// inclusive; "-i" or "-n" with no value still starts; "-h" stops before the bad argument that
// follows it.
const FirstPassCase firstPassCases[] = {
    { {}, CommandLineVerdict::start, "" },
    { { "-s", "0" }, CommandLineVerdict::start, "" },
    { { "--scene", "99" }, CommandLineVerdict::start, "" },
    { { "-c", "7x" }, CommandLineVerdict::start, "" },
    { { "-s", "00" }, CommandLineVerdict::invalid, "Invalide scene number: 00\n" },
    { { "-c", "100" }, CommandLineVerdict::invalid, "Invalide scene number: 100\n" },
    { { "--console", "five" }, CommandLineVerdict::invalid, "Invalide scene number: five\n" },
    { { "-s" }, CommandLineVerdict::invalid, "Invalide scene number: \n" },
    { { "-z", "0.5" }, CommandLineVerdict::start, "" },
    { { "--size", "3" }, CommandLineVerdict::start, "" },
    { { "-z", "0.49" }, CommandLineVerdict::invalid, "Invalide size parameter: 0.49\n" },
    { { "-z", "3.01" }, CommandLineVerdict::invalid, "Invalide size parameter: 3.01\n" },
    { { "-z", "big" }, CommandLineVerdict::invalid, "Invalide size parameter: big\n" },
    { { "-i", "127.0.0.5", "-n", "desk", "-f", "x.scn", "-x", "-p", "-e", "-d", "-l", "-t", "-m", "-g", "-u" },
      CommandLineVerdict::start, "" },
    // A value is taken unchecked even when it looks like an option.
    { { "-n", "-bogus" }, CommandLineVerdict::start, "" },
    { { "-n" }, CommandLineVerdict::start, "" },
    { { "-?" }, CommandLineVerdict::help, "usage" },
    { { "--help" }, CommandLineVerdict::help, "usage" },
    { { "-h", "-bogus" }, CommandLineVerdict::help, "usage" },
    { { "-help" }, CommandLineVerdict::invalid, "Unrecognised command: -help\n" },
    { { "-X" }, CommandLineVerdict::invalid, "Unrecognised command: -X\n" },
    { { "-x", "--Name", "a" }, CommandLineVerdict::invalid, "Unrecognised command: --Name\n" },
    // The console's address must be one: it is stored and sent to.
    { { "-i", "300.1.1.1" }, CommandLineVerdict::invalid, "Invalid IP address: 300.1.1.1\n" },
    { { "--ipaddress", "console.local" }, CommandLineVerdict::invalid, "Invalid IP address: console.local\n" },
    { { "-i", "1.2.3" }, CommandLineVerdict::invalid, "Invalid IP address: 1.2.3\n" },
    { { "-i", "" }, CommandLineVerdict::invalid, "Invalid IP address: \n" },
    { { "-i" }, CommandLineVerdict::start, "" },
    // The first wrong argument ends the walk.
    { { "-s", "200", "--help" }, CommandLineVerdict::invalid, "Invalide scene number: 200\n" },
};

// Swaps the "usage" marker for the full usage text; any other expected output is compared as
// written.
std::string expectedOutput (const FirstPassCase& c) { return c.output == "usage" ? usage() : c.output; }

// Keeps only the help and invalid cases, because a case that starts would open the program's
// window in the process test.
std::vector<FirstPassCase> casesThatEndTheProgram()
{
    std::vector<FirstPassCase> result;
    for (const auto& c : firstPassCases)
        if (c.verdict != CommandLineVerdict::start)
            result.push_back (c);
    return result;
}

// Builds a case name from "Args" plus every argument character, with each one that is not a letter
// or digit turned into '_', and adds the case's index to keep the names unique; for example "-z",
// "0.5" at index 8 becomes "Args_z0_5_8".
std::string caseName (const ::testing::TestParamInfo<FirstPassCase>& info)
{
    std::string name = "Args";
    for (const auto& a : info.param.args)
        for (char ch : a)
            name += std::isalnum ((unsigned char) ch) ? ch : '_';
    return name + "_" + std::to_string (info.index);
}

// Each argument is decoded as UTF-8 into the array that checkCommandLine reads.
juce::StringArray toStringArray (const std::vector<std::string>& args)
{
    juce::StringArray result;
    for (const auto& a : args)
        result.add (juce::String::fromUTF8 (a.c_str()));
    return result;
}

// In the case's own namespace, where the test framework's printer looks for it.
void PrintTo (const FirstPassCase& c, std::ostream* os)
{
    // Prints the arguments, each in quotes, so a failing case shows the command line that caused
    // it.
    for (const auto& a : c.args)
        *os << "'" << a << "' ";
}

class FirstPass : public ::testing::TestWithParam<FirstPassCase>
{
};

class FirstPassEnds : public FirstPass
{
};

TEST_P (FirstPass, VerdictAndMessage)
{
    std::ostringstream out;
    // The verdict is returned, and any message line or usage text is written to the stream that is
    // passed in.
    EXPECT_EQ (checkCommandLine (toStringArray (GetParam().args), out), GetParam().verdict);
    EXPECT_EQ (out.str(), expectedOutput (GetParam()));
}

TEST_P (FirstPassEnds, TheProgramBeforeAnyWindowOrFile)
{
    TempAppData home;
    // DISPLAY is set empty and HOME points at an empty temporary folder, so any window or settings
    // file the program made before ending would show up.
    ProgramProcess program (GetParam().args, { { "HOME", home.folder.getFullPathName().toStdString() }, { "DISPLAY", "" } });
    ASSERT_TRUE (program.started());
    const int status = program.waitForExit (std::chrono::milliseconds (programWaitMs));

    // Help ends with status 0 and every invalid command line with status 2.
    EXPECT_EQ (status, GetParam().verdict == CommandLineVerdict::help ? 0 : 2);
    EXPECT_EQ (program.getOutput(), expectedOutput (GetParam()));
    // Hidden entries are left out of this count, so the hidden settings folder is checked
    // separately on the next line.
    EXPECT_EQ (home.folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories + juce::File::ignoreHiddenFiles, "*"), 0);
    EXPECT_FALSE (home.file (".config").exists());
}

INSTANTIATE_TEST_SUITE_P (Table, FirstPass, ::testing::ValuesIn (firstPassCases), caseName);
INSTANTIATE_TEST_SUITE_P (Table, FirstPassEnds, ::testing::ValuesIn (casesThatEndTheProgram()), caseName);

TEST (FirstPassNumbers, LeadingIntegerReadsLikeTheCLibrary)
{
    // Leading spaces are skipped and reading stops at the first non-digit; with no digits the
    // result is 0, and a number too large for int becomes INT_MAX.
    EXPECT_EQ (leadingInteger ("7x"), 7);
    EXPECT_EQ (leadingInteger (" 12"), 12);
    EXPECT_EQ (leadingInteger ("x7"), 0);
    EXPECT_EQ (leadingInteger ("99999999999999999999"), INT_MAX);
}

} // namespace
