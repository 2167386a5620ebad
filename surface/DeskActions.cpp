// The desk's default actions (see DeskActions.h).
#include "surface/DeskActions.h"

#include "link/OscSub.h"

void DeskActions::subscribeMeterBank (int bank)
{
    ::subscribeMeterBank (bank);
}
