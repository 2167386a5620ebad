// Fixed texts of the routing pages: XLR output block names, the long tap names, the
// monitor and talkback sources, and the sixteen aux-input remap choices.
#include "model/routing/RoutingTables.h"

const char* const RoutingPageTexts[32] = {
    "1-4", "5-8", "9-12", "13-16",
    "Input/LC", "Input/LC + Mute", "Pre EQ", "Pre EQ + Mute", "Post EQ", "Post EQ + Mute",
    "Pre Fader", "Pre Fader + Mute", "Post Fader",
    "Monitor L", "Monitor R", "Talkback",
    "Aux Ins", "Local 1-2", "Local 1-4", "Local 1-6",
    "AES50 A1-2", "AES50 A1-4", "AES50 A1-6",
    "AES50 B1-2", "AES50 B1-4", "AES50 B1-6",
    "Card 1-2", "Card 1-4", "Card 1-6",
    "User In 1-2", "User In 1-4", "User In 1-6",
};
