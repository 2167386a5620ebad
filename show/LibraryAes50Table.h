// The personal-monitor page's table: its panels and painted texts, the broadcast scope toggles
// (flags of the console's scope mask) and the port choice.
#pragma once

#include "controls/pages/ControlRow.h"

#include <span>

std::span<const ControlRow> libraryAes50Rows();
