// The repairs of the framework's display events, each where the user meets its fault. The
// keys' modifiers and the minimise are tried where the user meets them (the window manager's
// switcher in WindowManagerInProgram and KeymapEditorInProgram, an equaliser's window in
// EffectWindowsInProgram); here, what the framework's own questions to the display do to the
// events that came before their answers.
#include "tests/app/windows/ManagedProgram.h"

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
} // namespace
