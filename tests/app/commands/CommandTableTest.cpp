// The check the build runs on the command table, on planted tables: two commands on one key
// press are refused, a letter in either case being one key; the same key with other modifiers
// is another press, as the table's F1, Shift + F1 and Alt + F1 are.
#include "app/commands/CommandIds.h"
#include "app/commands/CommandTable.h"

#include <gtest/gtest.h>

TEST (CommandTable, TwoCommandsOnOneKeyPressAreRefusedAndOtherModifiersMakeAnotherPress)
{
    using K = CommandKey;
    constexpr int shift = juce::ModifierKeys::shiftModifier, alt = juce::ModifierKeys::altModifier;
    const auto pair = [] (CommandKey first, int firstModifiers, CommandKey second, int secondModifiers) {
        const CommandSpec commands[] = { { CommandIds::toggleFx1, "first", 0, first, firstModifiers, false },
                                         { CommandIds::toggleFx2, "second", 0, second, secondModifiers, false } };
        return eachKeyPressOnce (commands);
    };

    EXPECT_FALSE (pair (K::F1, 0, K::F1, 0));
    EXPECT_FALSE (pair (K::home, shift, K::home, shift));
    EXPECT_FALSE (pair ('d', shift, 'd', shift));
    EXPECT_FALSE (pair ('d', shift, 'D', shift)) << "the framework matches a letter whatever its case";
    EXPECT_FALSE (pair ('+', 0, '+', 0));

    EXPECT_TRUE (pair (K::F1, 0, K::F1, shift));
    EXPECT_TRUE (pair (K::F1, shift, K::F1, alt));
    EXPECT_TRUE (pair ('+', 0, '+', shift)) << "Shift with the number pad's '+' is a press of its own";
    EXPECT_TRUE (pair ('d', shift, 'd', juce::ModifierKeys::ctrlModifier));
    EXPECT_TRUE (pair (K::F1, 0, K::F2, 0));

    EXPECT_TRUE (eachKeyPressOnce (commandTable()));
}
