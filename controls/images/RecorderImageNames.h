// The names of the recorder pages' pictures (resources/images/<name>.png, drawn by
// tools/artwork/RecorderPictures.cpp). A key's lit picture is its name with "_on"; the play and
// record keys have a second lit picture for their pause ("_pause").
#pragma once

#include <string>

namespace RecorderImageNames
{
// The USB recorder's cassette deck.
inline constexpr const char* cassette = "rec_cassette";     // 315 x 191
inline constexpr const char* reels = "rec_reels";           // 184 x 42, three frames down
inline constexpr int reelFrames = 3;
inline constexpr const char* keyStrip = "rec_keystrip";     // 312 x 13
inline constexpr const char* recordLamp = "rec_lamp";       // 12 x 12
inline constexpr const char* deckKey = "rec_deckkey";       // 53 x 68, and "_on"
// Keys of 36 x 36 (the full layout's small transport, the layout toggle, list pictures).
inline constexpr const char* stop = "rec_stop";
inline constexpr const char* play = "rec_play";             // and "_pause"
inline constexpr const char* previous = "rec_previous";
inline constexpr const char* next = "rec_next";
inline constexpr const char* compact = "rec_compact";
inline constexpr const char* folder = "rec_folder";
inline constexpr const char* file = "rec_file";
// Keys of 20 x 20 (the compact layouts).
inline constexpr const char* smallStop = "rec_s_stop";
inline constexpr const char* smallPlay = "rec_s_play";      // and "_pause"
inline constexpr const char* smallRewind = "rec_s_rewind";
inline constexpr const char* smallForward = "rec_s_forward";
inline constexpr const char* smallRecord = "rec_s_record";  // and "_pause"
inline constexpr const char* smallPrevious = "rec_s_previous";
inline constexpr const char* smallNext = "rec_s_next";
inline constexpr const char* smallAutoplay = "rec_s_autoplay";
inline constexpr const char* smallAddMarker = "rec_s_addmarker";
// The SD-card recorder.
inline constexpr const char* cardStop = "card_stop";         // 40 x 40
inline constexpr const char* cardPlay = "card_play";         // and "_pause"
inline constexpr const char* cardPrevious = "card_previous";
inline constexpr const char* cardNext = "card_next";
inline constexpr const char* cardRecord = "card_record";
inline constexpr const char* cardAddMarker = "card_addmarker";
inline constexpr const char* seekBack = "card_seekback";     // 32 x 32
inline constexpr const char* seekForward = "card_seekforward";
inline constexpr const char* prelisten = "card_prelisten";
inline constexpr const char* deleteKey = "card_delete";      // 36 x 36
inline constexpr const char* saveKey = "card_save";
inline constexpr const char* digits = "card_digits";         // 16 x 26, ten frames across
inline constexpr int digitFrames = 10;
inline constexpr const char* digitSeparator = "card_colon";  // 14 x 26
inline constexpr const char* batteryGood = "card_battery_good"; // 36 x 18
inline constexpr const char* batteryLow = "card_battery_low";
inline constexpr const char* lampReady = "card_lamp_ready";  // 14 x 14
inline constexpr const char* lampFault = "card_lamp_fault";
inline constexpr const char* states = "card_states";         // 80 x 20, four frames down
inline constexpr int stateFrames = 4;
// The recorder window's tabs (36 x 36).
inline constexpr const char* tabUsb = "rec_tab_usb";
inline constexpr const char* tabCard = "rec_tab_card";

inline std::string lit (const char* name) { return std::string (name) + "_on"; }
inline std::string paused (const char* name) { return std::string (name) + "_pause"; }
} // namespace RecorderImageNames
