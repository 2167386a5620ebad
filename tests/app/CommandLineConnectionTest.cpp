// The firmware the editor connects to: a first digit of 4 or more, then a minor version of
// 05 or more (read character by character, as the console writes it).
#include "app/CommandLineConnection.h"

#include <gtest/gtest.h>

TEST (FirmwareTest, TheVersionsTheEditorSpeaksTo)
{
    for (const char* good : { "4.06", "4.10", "4.05", "4.2", "9.99" })
        EXPECT_TRUE (CommandLineConnection::isCompatibleFirmware (good)) << good;
    for (const char* bad : { "4.00", "3.99", "5.00", "10.0", "4.0", "4", "" })
        EXPECT_FALSE (CommandLineConnection::isCompatibleFirmware (bad)) << bad;
}
