// Makes the test display ready for real windows. A bare Xvfb has no window manager, so the
// window-manager atoms JUCE looks up without creating them (WM_PROTOCOLS and its kin) do not
// exist yet and the first window fails with BadAtom. Creating them on a connection of our own
// before JUCE opens its display mirrors what any desktop has, and X errors that remain are
// ignored instead of ending the test. Declare it before anything that starts JUCE's GUI. Where a
// test needs the window manager's own acts, it runs a real one (RealWindowManager.h).
#pragma once

struct TestDisplay
{
    TestDisplay();
};
