// What the selection pop-ups ask of the window that opened them: the tool windows a choice
// opens. The main content component fills it in; the defaults open nothing.
#pragma once

class PopupOwner
{
public:
    virtual ~PopupOwner() = default;

    /** Assign set window 0..2 (A, B, C). */
    virtual void openAssignSetWindow (int /*set*/) {}
    virtual void toggleEditAssignWindow (bool /*show*/) {}
    virtual void openMainMeterWindow() {}
    virtual void openRtaWindow() {}
    /** Bus window 0 (buses 1-8) or 1 (buses 9-16). */
    virtual void openBusWindow (int /*bank*/) {}
    virtual void openMatrixWindow() {}
    virtual void openDcaWindow() {}
    /** User window 0 (user 1) or 1 (user 2). */
    virtual void openUserWindow (int /*index*/) {}
    virtual void openDcaSpillWindow() {}
};
