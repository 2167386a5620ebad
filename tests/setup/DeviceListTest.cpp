/*
 * Tests the list of consoles that answered a search and the firmware version check.
 * `DeviceList::add` reports whether an address is new and which row it holds, and a repeat address
 * updates that row's texts in place. Rows read back by column index or by column name, findRow and
 * rename look a row up by its address, and the list has a fixed bound.
 */
#include "setup/ConsoleFirmware.h"
#include "setup/DeviceList.h"

#include <gtest/gtest.h>

TEST (DeviceList, ASecondAnswerKeepsTheRowAndItsNumberWithTheNewTexts)
{
    DeviceList list;
    EXPECT_TRUE (list.add ("192.168.1.62", "Stage", "Zenta", "4.06").isNew);
    EXPECT_TRUE (list.add ("192.168.1.70", "Foh", "KorvoC", "4.10").isNew);
    const auto again = list.add ("192.168.1.62", "Stage left", "ZentaC", "4.10");
    EXPECT_FALSE (again.isNew);
    EXPECT_EQ (0, again.row);
    ASSERT_EQ (2, list.size());
    // Column order as read by index: the row's number counted from 1, model, address, name,
    // firmware.
    const char* first[] = { "1", "ZentaC", "192.168.1.62", "Stage left", "4.10" };
    for (int column = 0; column < DeviceList::columnCount; ++column)
        EXPECT_EQ (juce::String (first[column]), list.attribute (0, column));
    EXPECT_EQ ("2", list.attribute (1, "No"));
    EXPECT_EQ (1, list.findRow ("192.168.1.70"));
    EXPECT_EQ (-1, list.findRow ("192.168.1.7"));
}

// Hundreds of answers from different addresses: the list stops at its bound, keeps
// replacing the consoles it holds, and reads outside it give nothing.
TEST (DeviceList, ManyAnswersAreBounded)
{
    DeviceList list;
    for (int i = 0; i < 600; ++i)
        list.add ("10.0." + juce::String (i / 250) + "." + juce::String (i % 250), "Desk", "Zenta", "4.06");
    EXPECT_EQ (DeviceList::maxDevices, list.size());
    EXPECT_EQ (-1, list.add ("10.9.9.9", "Late", "Zenta", "4.06").row);
    EXPECT_EQ (3, list.add ("10.0.0.3", "Renamed", "Zenta", "4.10").row);
    EXPECT_EQ ("Renamed", list.attribute (3, "NAME"));
    EXPECT_EQ ("", list.attribute (DeviceList::maxDevices, "IP"));
    EXPECT_EQ ("", list.attribute (-1, 2));
    EXPECT_EQ ("", list.attribute (0, 9));
    list.clear();
    EXPECT_EQ (0, list.size());
    // After clear, the first console takes row 0, whose number reads "1".
    EXPECT_EQ ("1", juce::String (list.add ("10.9.9.9", "Late", "Zenta", "4.06").row + 1));
}

TEST (DeviceList, RenameFindsTheConsoleByAddress)
{
    DeviceList list;
    list.add ("127.0.0.5", "Old", "Zenta", "4.06");
    EXPECT_TRUE (list.rename ("127.0.0.5", "New"));
    EXPECT_FALSE (list.rename ("127.0.0.6", "Other"));
    EXPECT_EQ ("New", list.attribute (0, "NAME"));
}

TEST (ConsoleFirmware, OnlyVersionsTheEditorSpeaksToPass)
{
    for (const char* passes : { "4.06", "4.10", "4.05", "4.1", "4.2", "9.50", "9.99" })
        EXPECT_TRUE (isCompatibleFirmware (passes)) << passes;
    for (const char* fails : { "4.00", "4.04", "3.99", "5.00", "10.0", "4", "", "4.0" })
        EXPECT_FALSE (isCompatibleFirmware (fails)) << fails;
}
