// The control surface's buttons and lamps by what they do; a row (switch row, solo, mute,
// select, V-pot push, encoder modes, effect units, console screens, mute groups, user
// buttons, transport, cursor) is numbered from 0 along it.
#pragma once

enum class SurfaceButton
{
    switchRow,      // per strip
    solo,           // per strip
    mute,           // per strip
    select,         // per strip
    vpotPush,       // per strip
    encoderMode,    // 0-5
    bankLeft,
    bankRight,
    channelLeft,
    channelRight,
    flip,
    homeScreen,
    paramWindowLeft,
    paramWindowRight,
    effectUnit,     // 0-7: F1-F8
    consoleScreen,  // 0-7: METER .. SCENE
    muteGroup,      // 0-5
    userButton,     // 0-6
    transport,      // 0 rewind, 1 forward, 2 stop, 3 play, 4 record
    cursor,         // 0 up, 1 down, 2 left, 3 right, 4 zoom
    sendsOnFaders,
    anySolo,        // a lamp only
    faderTouch,     // 0-7 the strips, 8 the master fader
    none
};

enum class LampState
{
    off,
    lit,
    blinking
};
