// Temporary: until parameter message building lands.
#include "link/ConsoleCommands.h"
void sendNodeNow (Cparam*) {}
void sendSoloSwitches() {}
void sendConsoleClock() {}
