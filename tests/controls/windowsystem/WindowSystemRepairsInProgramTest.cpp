// The repairs of the framework's display events, each where the user meets its fault. The
// keys' modifiers and the minimise are tried where the user meets them (the window manager's
// switcher in WindowManagerInProgram and KeymapEditorInProgram, an equaliser's window in
// EffectWindowsInProgram); here, what the framework's own questions to the display do to the
// events that came before their answers, and whose window the program counts as another
// program's when it asks for the keyboard.
#include "tests/app/windows/ManagedProgram.h"

#include <functional>

namespace
{
class WindowSystemRepairsInProgram : public ManagedProgram
{
};

TEST_F (WindowSystemRepairsInProgram, AClickReadOffTheDisplayByAQuestionOfTheProgramsIsHandledAtOnce)
{
    // The user clicks into a box just as the program asks the display something (the framework
    // asks from timers and callbacks which window has the focus, where the pointer is). The
    // answer reads the click off the connection into the queue, and no later event comes to wake
    // the framework: the click is handled anyway, and the box takes the keys.
    startManaged();
    auto& box = deskLevelBox (2);
    ASSERT_TRUE (manager.sync() && drain());
    ASSERT_FALSE (box.hasKeyboardFocus (false));

    manager.click (box);
    ASSERT_TRUE (RealWindowManager::programReadsAClickIntoItsQueue()) << "the answer read the click off the connection";

    // Whatever the program had to do then, and nothing more: no later event is needed.
    ASSERT_TRUE (drain());
    EXPECT_TRUE (box.hasKeyboardFocus (false)) << "the click reached the box";
}
TEST_F (WindowSystemRepairsInProgram, TheProgramTakesTheKeyboardFromTheWindowManagersOwnWindowButNotFromAnotherProgram)
{
    // The window manager gives the keyboard to a window of its own when it gives it to no
    // program (xfwm4 as a pop-up of the program's that had it goes, openbox when nothing is left
    // to focus). The program, asking for the keyboard for its window as the framework does when
    // it gives a component the keys, or bringing the window to the front (which asks the window
    // manager to activate it), takes it from there; from another program's window it does not.
    startManaged();
    struct Holder
    {
        const char* name;
        bool programTakesIt;
    };
    struct Ask
    {
        const char* name;
        std::function<void (juce::Component&)> ask;
    };
    const Ask asks[] = { { "asking for the keyboard", [] (juce::Component& w) { w.getPeer()->grabFocus(); } },
                         { "bringing the window to the front", [] (juce::Component& w) { w.toFront (true); } } };
    for (const auto& a : asks)
        for (const auto& c : { Holder { "the window manager's own window", true }, Holder { "another program's window", false } })
        {
            SCOPED_TRACE (juce::String (a.name) + ", the keyboard on " + c.name);
            if (c.programTakesIt)
                ASSERT_TRUE (manager.giveKeyboardToWindowManagersOwnWindow()) << "openbox has a window of its own on the root";
            else
            {
                manager.activateOtherProgram();
                ASSERT_TRUE (dispatchUntil ([&] { return manager.otherProgramHasKeyboard(); }));
            }
            ASSERT_TRUE (manager.sync());
            ASSERT_FALSE (manager.hasKeyboard (*window));

            a.ask (*window);
            ASSERT_TRUE (manager.sync() && manager.handledAllAsked());
            EXPECT_EQ (manager.hasKeyboard (*window), c.programTakesIt);
            EXPECT_EQ (manager.otherProgramHasKeyboard(), ! c.programTakesIt);
        }
}
} // namespace
