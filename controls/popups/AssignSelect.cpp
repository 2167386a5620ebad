// The assign pop-up's buttons, top to bottom, with the window each opens.
#include "controls/popups/AssignSelect.h"

namespace
{
const WindowChoice assignChoices[] = {
    { "Set A", ToolWindowId::assignSetA },
    { "Set B", ToolWindowId::assignSetB },
    { "Set C", ToolWindowId::assignSetC },
    { "Edit", ToolWindowId::editAssigns },
};
} // namespace

AssignSelect::AssignSelect (PageActions& actions, Croot& console) : WindowListSelect (actions, console, assignChoices, 128) {}
