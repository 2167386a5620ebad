// The assign pop-up's buttons, top to bottom, with the window each opens.
#include "controls/popups/AssignSelect.h"

namespace
{
const WindowChoice assignChoices[] = {
    { "Set A", 8, ToolWindowId::assignSetA },
    { "Set B", 9, ToolWindowId::assignSetB },
    { "Set C", 10, ToolWindowId::assignSetC },
    { "Edit", 7, ToolWindowId::editAssigns },
};
} // namespace

AssignSelect::AssignSelect (PageActions& actions, Croot& console) : WindowListSelect (actions, console, assignChoices, 128) {}
