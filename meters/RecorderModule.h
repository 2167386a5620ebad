// The recorder window's module, made each time the window opens: the "USB Recorder" page, and
// the "Live SD-Recorder" page when the console reports a recording card at that moment.
#pragma once

#include "controls/pages/Page.h"

#include <memory>

std::unique_ptr<Page> makeRecorderModule (const PageContext& context);
