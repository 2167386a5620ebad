// The assign pop-up's buttons, top to bottom, with the window each opens.
#include "controls/popups/AssignSelect.h"

namespace
{
const WindowChoice assignChoices[] = {
    { "Set A", 8, [] (PopupOwner& o) { o.openAssignSetWindow (0); } },
    { "Set B", 9, [] (PopupOwner& o) { o.openAssignSetWindow (1); } },
    { "Set C", 10, [] (PopupOwner& o) { o.openAssignSetWindow (2); } },
    { "Edit", 7, [] (PopupOwner& o) { o.toggleEditAssignWindow (true); } },
};
} // namespace

AssignSelect::AssignSelect (PopupOwner& owner, Croot& console) : WindowListSelect (owner, console, assignChoices, 128) {}
