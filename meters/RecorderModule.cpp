#include "meters/RecorderModule.h"

#include "meters/RecordControl.h"

std::unique_ptr<Page> makeRecorderModule (const PageContext& context)
{
    return std::make_unique<RecordControl> (context);
}
