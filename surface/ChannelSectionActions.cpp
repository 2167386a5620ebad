// The link's side of the channel section's actions.
#include "surface/ChannelSectionActions.h"

#include "link/ConsoleCommands.h"
#include "link/OscSub.h"

void ChannelSectionActions::subscribeMeterBank (int bank) { ::subscribeMeterBank (bank); }

void ChannelSectionActions::sendNodeNow (Cparam& param) { ::sendNodeNow (&param); }
