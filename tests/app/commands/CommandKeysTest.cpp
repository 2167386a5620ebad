// The command keys as the window system delivers them on US, German and French keyboards:
// a character typed with Shift arrives as that character with Shift (Shift+0 on a US
// keyboard is ")" with Shift, its '+' is "+" with Shift, and so is Shift with the number
// pad's '+'), and the command of the key the user pressed is the one that runs: every key of
// the command table, on a layout where '+' needs Shift and on one where it has a key of its
// own. A key the user set in the key-mapping editor, stored as the window system hands it over,
// runs the command it was set on; typed into the editor's box, a key reads as the mappings hold
// it. Also the X server's own layout, read through the test display.
#include "app/commands/CommandIds.h"
#include "app/commands/CommandKeys.h"
#include "app/commands/CommandTable.h"
#include "app/commands/MainCommands.h"
#include "tests/support/TestDisplay.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace
{
using K = juce::KeyPress;
constexpr auto shift = juce::ModifierKeys::shiftModifier;
constexpr auto ctrl = juce::ModifierKeys::ctrlModifier;

/** A layout given by its keys: the plain character and the one typed with Shift; and the
    number pad's key held while a case's key arrives, if any. */
struct TableLayout : KeyboardLayout
{
    explicit TableLayout (std::vector<KeyCharacters> k) : keys (std::move (k)) {}

    std::optional<KeyCharacters> keyTypingWithShift (juce::juce_wchar c) const override
    {
        for (const auto& key : keys)
            if (key.shifted == c && key.unshifted != c)
                return key;
        return std::nullopt;
    }

    bool isNumberPadKeyDown (juce::juce_wchar c) const override { return c != 0 && c == numberPadDown; }

    /** The key typing `c` without Shift, if the layout has one. */
    const KeyCharacters* plainKeyOf (juce::juce_wchar c) const
    {
        for (const auto& key : keys)
            if (key.unshifted == c)
                return &key;
        return nullptr;
    }

    std::vector<KeyCharacters> keys;
    mutable juce::juce_wchar numberPadDown = 0;
};

// The digit rows and the keys that type '+', '=' and '*', as printed on the keys.
TableLayout us ({ { '1', '!' }, { '2', '@' }, { '3', '#' }, { '4', '$' }, { '5', '%' }, { '6', '^' },
                        { '7', '&' }, { '8', '*' }, { '9', '(' }, { '0', ')' }, { '-', '_' }, { '=', '+' },
                        { ' ', ' ' } });
TableLayout german ({ { '1', '!' }, { '2', '"' }, { '3', 0xa7 }, { '4', '$' }, { '5', '%' }, { '6', '&' },
                            { '7', '/' }, { '8', '(' }, { '9', ')' }, { '0', '=' }, { 0xdf, '?' }, { '+', '*' },
                            { '-', '_' }, { ' ', ' ' } });
TableLayout french ({ { '&', '1' }, { 0xe9, '2' }, { '"', '3' }, { '\'', '4' }, { '(', '5' }, { '-', '6' },
                            { 0xe8, '7' }, { '_', '8' }, { 0xe7, '9' }, { 0xe0, '0' }, { ')', 0xb0 }, { '=', '+' },
                            { ' ', ' ' } });
KeyboardLayout unknown; // no display: keys are taken as they come

struct KeyCase
{
    const char* what;
    KeyboardLayout* layout;
    int code, mods; // the key press as the window system hands it over
    int command;    // 0: none
    bool fromNumberPad = false;

    juce::KeyPress delivered() const { return juce::KeyPress (code, mods, code < 0x10000 ? (juce::juce_wchar) code : 0); }
};

const KeyCase keyCases[] = {
    { "US Shift+0 arrives as ')'", &us, ')', shift, CommandIds::tapeStop },
    { "US '+' is Shift with the '=' key", &us, '+', shift, CommandIds::toggleMainWidth },
    { "US '=' alone", &us, '=', 0, 0 },
    { "US Shift+Space", &us, ' ', shift, CommandIds::tapePlay },
    { "US Shift+m arrives as 'M'", &us, 'M', shift, CommandIds::toggleMute },
    { "US Ctrl+'-'", &us, '-', ctrl, CommandIds::resetScale },
    { "US Shift+8 arrives as '*'", &us, '*', shift, 0 },
    { "German Shift+0 arrives as '='", &german, '=', shift, CommandIds::tapeStop },
    { "German '+' is a key of its own", &german, '+', 0, CommandIds::toggleMainWidth },
    { "German Shift with the '+' key arrives as '*'", &german, '*', shift, CommandIds::tapeRecord },
    { "German Shift+8 arrives as '('", &german, '(', shift, 0 },
    { "US Shift with the number pad's '+'", &us, '+', shift, CommandIds::tapeRecord, true },
    { "US the number pad's '+' alone", &us, '+', 0, CommandIds::toggleMainWidth, true },
    { "German Shift with the number pad's '+'", &german, '+', shift, CommandIds::tapeRecord, true },
    { "French Shift with the 0 key arrives as '0'", &french, '0', shift, CommandIds::tapeStop },
    { "French '+' is Shift with the '=' key", &french, '+', shift, CommandIds::toggleMainWidth },
    { "unknown layout: Shift+0 as it comes", &unknown, '0', shift, CommandIds::tapeStop },
    { "unknown layout: Shift and '+' as they come", &unknown, '+', shift, CommandIds::tapeRecord },
    { "F9", &us, K::F9Key, 0, CommandIds::toggleSetup },
    { "Shift+Up", &us, K::upKey, shift, CommandIds::faderUp },
};

// In the case's own namespace, where the test framework's printer looks for it.
void PrintTo (const KeyCase& c, std::ostream* os) { *os << c.what; }

/** The program's command table with its default keys, recording what runs. */
struct TableTarget : juce::ApplicationCommandTarget
{
    juce::ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }
    void getAllCommands (juce::Array<juce::CommandID>& ids) override { MainCommands::getAllCommands (ids); }
    void getCommandInfo (juce::CommandID id, juce::ApplicationCommandInfo& info) override
    {
        MainCommands::getCommandInfo (id, info);
    }
    bool perform (const InvocationInfo& info) override
    {
        performed.add (info.commandID);
        return true;
    }
    juce::Array<juce::CommandID> performed;
};

/** The command table's commands on a manager of their own, with their default keys. */
struct TableCommands
{
    TableCommands()
    {
        manager.registerAllCommandsForTarget (&target);
        manager.setFirstCommandTarget (&target);
        mappings.resetToDefaultMappings();
    }

    TableTarget target;
    juce::ApplicationCommandManager manager;
    juce::KeyPressMappingSet& mappings { *manager.getKeyMappings() };
};

class CommandKeys : public ::testing::TestWithParam<KeyCase>
{
protected:
    juce::ScopedJuceInitialiser_GUI gui;
    TableCommands table;
    TableTarget& target { table.target };
    CommandKeyListener listener { table.mappings };
};

std::string caseName (const ::testing::TestParamInfo<KeyCase>& info) { return "case" + std::to_string (info.index); }

TEST_P (CommandKeys, TheCommandOfTheKeyPressed)
{
    const auto& c = GetParam();
    SCOPED_TRACE (c.what);
    if (auto* table = dynamic_cast<TableLayout*> (c.layout))
        table->numberPadDown = c.fromNumberPad ? (juce::juce_wchar) c.code : 0;
    InstalledSeam<KeyboardLayout>::Installer layout (keyboardLayoutSeam, *c.layout);
    EXPECT_EQ (listener.keyPressed (c.delivered(), nullptr), c.command != 0);
    if (c.command == 0)
        EXPECT_TRUE (target.performed.isEmpty());
    else
        EXPECT_EQ (target.performed, juce::Array<juce::CommandID> ({ c.command }));
}

INSTANTIATE_TEST_SUITE_P (Layouts, CommandKeys, ::testing::ValuesIn (keyCases), caseName);

/** How the window system hands over the table's key `entry` typed on `layout`: a character
    typed with Shift as the character it types (a letter in capitals), one the layout types
    only with Shift as that character with Shift, and a character no key of the layout types
    without Shift (the US '+') from the number pad. */
KeyCase deliveredOn (TableLayout& layout, const CommandSpec& entry)
{
    KeyCase c { entry.name, &layout, entry.keyCode(), entry.modifiers, entry.id };
    const auto character = (juce::juce_wchar) entry.keyCode();
    const bool isCharacter = entry.keyCode() >= 0x20 && entry.keyCode() < 0x7f;
    if (! isCharacter || (entry.modifiers & ctrl) != 0)
        return c;
    if (juce::CharacterFunctions::isLetter (character))
    {
        if ((entry.modifiers & shift) != 0)
            c.code = (int) juce::CharacterFunctions::toUpperCase (character);
        return c;
    }
    const auto* key = layout.plainKeyOf (character);
    if (key == nullptr)
    {
        // The layout types it only with Shift: the plain key press is that key with Shift, and
        // the table's Shift with it is the number pad's key.
        c.mods |= shift;
        c.fromNumberPad = (entry.modifiers & shift) != 0;
        return c;
    }
    if ((entry.modifiers & shift) != 0)
        c.code = (int) key->shifted;
    return c;
}

TEST (CommandKeysOfTheTable, EveryDefaultKeyReachesItsCommandWhetherPlusNeedsShiftOrNot)
{
    juce::ScopedJuceInitialiser_GUI gui;
    for (auto* layout : { &us, &german })
    {
        for (const auto& entry : commandTable())
        {
            const auto c = deliveredOn (*layout, entry);
            SCOPED_TRACE (juce::String (layout == &us ? "US: " : "German: ") + c.what + " as "
                          + juce::KeyPress (c.code, c.mods, 0).getTextDescription()
                          + (c.fromNumberPad ? " (number pad)" : ""));
            TableCommands table;
            CommandKeyListener listener { table.mappings };
            layout->numberPadDown = c.fromNumberPad ? (juce::juce_wchar) c.code : 0;
            InstalledSeam<KeyboardLayout>::Installer installed (keyboardLayoutSeam, *layout);

            EXPECT_TRUE (listener.keyPressed (c.delivered(), nullptr));
            EXPECT_EQ (table.target.performed, juce::Array<juce::CommandID> ({ entry.id }));
        }
        layout->numberPadDown = 0;
    }
}

/** A key the user set in the key-mapping editor: stored as the window system hands it over
    (the key file gives it back so, with no character), on a command of its own. */
struct StoredKeyCase
{
    const char* what;
    TableLayout* layout;
    int code, mods;
    bool fromNumberPad = false;
};

const StoredKeyCase storedKeyCases[] = {
    { "US Ctrl+Shift+8 stored as 'ctrl + shift + *'", &us, '*', ctrl | shift },
    { "US Ctrl+Shift+2 stored as 'ctrl + shift + @'", &us, '@', ctrl | shift },
    { "US Shift+8 stored as 'shift + *'", &us, '*', shift },
    { "US Shift+0 stored as 'shift + )', which the table reads as STOP's Shift + 0", &us, ')', shift },
    { "US Shift+= stored as 'shift + +', taken from REC, which the table reads as '+'", &us, '+', shift },
    { "German Shift+0 stored as 'shift + ='", &german, '=', shift },
    { "Shift with the number pad's '+' stored as 'shift + +', taken from REC", &us, '+', shift, true },
};

TEST (CommandKeysOfTheUser, AKeyStoredAsTheEditorReadsItRunsItsCommand)
{
    juce::ScopedJuceInitialiser_GUI gui;
    for (const auto& c : storedKeyCases)
    {
        SCOPED_TRACE (c.what);
        TableCommands table;
        auto& mappings = table.mappings;
        // As the editor's OK does: the key leaves the command it was on for the user's.
        const juce::KeyPress stored (c.code, juce::ModifierKeys (c.mods), 0);
        mappings.removeKeyPress (stored);
        mappings.addKeyPress (CommandIds::openHome, stored);
        CommandKeyListener listener { mappings };
        c.layout->numberPadDown = c.fromNumberPad ? (juce::juce_wchar) c.code : 0;
        InstalledSeam<KeyboardLayout>::Installer installed (keyboardLayoutSeam, *c.layout);

        EXPECT_TRUE (listener.keyPressed (juce::KeyPress (c.code, c.mods, (juce::juce_wchar) c.code), nullptr));
        const auto& performed = table.target.performed;
        EXPECT_EQ (performed, juce::Array<juce::CommandID> ({ CommandIds::openHome }))
            << "the first command run: " << (performed.isEmpty() ? "none" : findCommand (performed.getFirst())->name);
        c.layout->numberPadDown = 0;
    }
}

/** A key typed into the key-mapping editor's box: the key as the mappings hold it, which the
    box reads in its place. */
struct HeldKeyCase
{
    const char* what;
    TableLayout* layout;
    int code, mods;   // as the window system hands the key over
    K held;           // as the box reads it
    K storedOnHome {}; // a key the user set on Open Home first, if any
    bool fromNumberPad = false;
};

const HeldKeyCase heldKeyCases[] = {
    { "US Shift+0 is STOP's 'shift + 0'", &us, ')', shift, K ('0', shift, 0) },
    { "German Shift+0 is STOP's 'shift + 0'", &german, '=', shift, K ('0', shift, 0) },
    { "US Shift with '=' is the main section's '+'", &us, '+', shift, K ('+', 0, 0) },
    { "Shift with the number pad's '+' is REC's 'shift + +'", &us, '+', shift, K ('+', shift, 0), {}, true },
    { "US Shift+8, on no command, as pressed", &us, '*', shift, K ('*', shift, 0) },
    { "Ctrl+N as pressed", &us, 'n', ctrl, K ('n', ctrl, 0) },
    { "US Shift+0 the user set as 'shift + )' first", &us, ')', shift, K (')', shift, 0), K (')', shift, 0) },
};

TEST (CommandKeysOfTheEditor, AKeyTypedReadsAsTheMappingsHoldIt)
{
    juce::ScopedJuceInitialiser_GUI gui;
    for (const auto& c : heldKeyCases)
    {
        SCOPED_TRACE (c.what);
        TableCommands table;
        auto& mappings = table.mappings;
        if (c.storedOnHome.isValid())
            mappings.addKeyPress (CommandIds::openHome, c.storedOnHome);
        c.layout->numberPadDown = c.fromNumberPad ? (juce::juce_wchar) c.code : 0;

        const auto held = keyAsMapped (juce::KeyPress (c.code, c.mods, (juce::juce_wchar) c.code), *c.layout, mappings);
        EXPECT_EQ (held.getTextDescription(), c.held.getTextDescription());
        c.layout->numberPadDown = 0;
    }
}

TEST (SystemKeyboardLayout, TheTestDisplaysUsKeysTypedWithShift)
{
    if (std::getenv ("DISPLAY") == nullptr)
        GTEST_SKIP() << "no display (the test command runs this under Xvfb)";
    const auto& layout = keyboardLayoutSeam.get();
    const auto zero = layout.keyTypingWithShift (')');
    if (! zero)
        GTEST_SKIP() << "the display's layout types no ')' with Shift";
    EXPECT_EQ (zero->unshifted, (juce::juce_wchar) '0');
    const auto plus = layout.keyTypingWithShift ('+');
    ASSERT_TRUE (plus.has_value());
    EXPECT_EQ (plus->unshifted, (juce::juce_wchar) '=');
    EXPECT_FALSE (layout.keyTypingWithShift ('0').has_value()) << "typed without Shift";
    EXPECT_FALSE (layout.keyTypingWithShift ('=').has_value());
    EXPECT_FALSE (layout.keyTypingWithShift (0x263a).has_value()) << "no key types it";
}

} // namespace
