// The X server's keyboard map behind KeyboardLayout (see KeyboardLayout.h).
#include "app/commands/KeyboardLayout.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
/** Whether the number pad's key for `c` is held, by the window system's key states as of the
    press being handled. Before the X headers, whose KeyPress is a macro. */
bool numberPadKeyDown (juce::juce_wchar c)
{
    using K = juce::KeyPress;
    int key = 0;
    switch (c)
    {
        case '+': key = K::numberPadAdd; break;
        case '-': key = K::numberPadSubtract; break;
        case '*': key = K::numberPadMultiply; break;
        case '/': key = K::numberPadDivide; break;
        case '.': key = K::numberPadDecimalPoint; break;
        default:
            if (c < '0' || c > '9')
                return false;
            key = K::numberPad0 + (int) (c - '0');
    }
    return K::isKeyCurrentlyDown (key);
}
} // namespace

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

namespace
{
constexpr int shiftLevel = 1; // level 0 is the plain key, level 1 the key with Shift

juce::juce_wchar characterOf (KeySym sym)
{
    if (sym >= 0x20 && sym <= 0xff)
        return (juce::juce_wchar) sym; // Latin-1 key symbols are their characters
    if ((sym & 0xff000000) == 0x01000000)
        return (juce::juce_wchar) (sym & 0x00ffffff);
    return 0;
}

KeySym symbolOf (juce::juce_wchar c)
{
    return c >= 0x20 && c <= 0xff ? (KeySym) c : (KeySym) (0x01000000 | (unsigned) c);
}

/** Asks the server each time: a layout switched while the program runs counts at once, and a
    key press is rare enough for the round trip. */
class XKeyboardLayout : public KeyboardLayout
{
public:
    ~XKeyboardLayout() override
    {
        if (display != nullptr)
            XCloseDisplay (display);
    }

    std::optional<KeyCharacters> keyTypingWithShift (juce::juce_wchar c) const override
    {
        if (! connect() || c < 0x20)
            return std::nullopt;

        auto* map = XkbGetMap (display, XkbKeyTypesMask | XkbKeySymsMask, XkbUseCoreKbd);
        if (map == nullptr)
            return std::nullopt;
        XkbStateRec state {};
        XkbGetState (display, XkbUseCoreKbd, &state);

        // Shift was held and `c` came out: the key is one that types `c` at its Shift level
        // and something else without. Keys of one level (the keypad's parentheses, which
        // type ')' with or without Shift) are not what a Shift+0 meant.
        const KeySym wanted = symbolOf (c);
        std::optional<KeyCharacters> found;
        for (int code = map->min_key_code; code <= map->max_key_code && ! found; ++code)
        {
            const int groups = XkbKeyNumGroups (map, code);
            if (groups <= 0)
                continue;
            const int group = state.group < groups ? state.group : 0;
            if (XkbKeyGroupWidth (map, code, group) <= shiftLevel)
                continue;
            const KeySym plain = XkbKeySymEntry (map, code, 0, group);
            if (plain != wanted && XkbKeySymEntry (map, code, shiftLevel, group) == wanted && characterOf (plain) != 0)
                found = KeyCharacters { characterOf (plain), c };
        }
        XkbFreeKeyboard (map, 0, True);
        return found;
    }

    bool isNumberPadKeyDown (juce::juce_wchar c) const override { return numberPadKeyDown (c); }

private:
    bool connect() const
    {
        if (display == nullptr && ! triedToConnect)
        {
            triedToConnect = true;
            display = XOpenDisplay (nullptr);
        }
        return display != nullptr;
    }

    mutable Display* display = nullptr;
    mutable bool triedToConnect = false;
};

XKeyboardLayout systemLayout;
} // namespace

InstalledSeam<KeyboardLayout> keyboardLayoutSeam { systemLayout };
