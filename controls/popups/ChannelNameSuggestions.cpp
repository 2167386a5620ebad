// The name suggestions of the name and colour selector. The few common names longer than a
// scribble strip holds are written in their usual short forms, so a pick never cuts a word.
#include "controls/popups/ChannelNameSuggestions.h"

// clang-format off
const std::array<const char*, channelNameSuggestionCount> ChannelNameSuggestions { {
    "- select -",
    // Drums and percussion
    "BD", "Kick Drum", "Bass Drum", "Synth BD", "SD", "Snare Drum", "Fat Snare", "Piccolo SD", "Tom", "High Tom",
    "Mid Tom", "Low Tom", "Floor Tom", "HiHat", "Hats", "Overhd L", "Overhd R", "Cowbell", "Bongo", "Conga",
    "Tambourine", "Vibes",
    // Bass and guitars
    "Bass", "Rock Bass", "Elec Bass", "Jazz Bass", "Slap Bass", "Upright", "Double Bass", "Gtr", "ST-Guitar",
    "Funk Guitar", "LP-Guitar", "Jazz Guitar", "V-Guitar", "Rock Guitar", "Metal Guitar", "Ac", "Acoustic Gtr",
    "Strumming", "Fingerstyle", "Amp Stack", "Half Stack", "Amp Head", "Full Stack", "Combo", "Guitar Amp",
    // Keys
    "Pno", "Grand Piano", "Jazz Piano", "Upright Pno", "Elec Piano", "E-Piano", "Keys", "Synth", "FM Synth",
    "OB Synth", "JP Synth", "M Synth", "Keyboard",
    // Brass, wind and strings
    "Trumpet", "Brass Solo", "Trombone", "Sax", "Tenor Sax", "Sax Solo", "Alto Sax", "Violin", "Viola", "Cello",
    "Violoncello",
    // Voices and rooms
    "Vocals", "Male Vox", "Female Vox", "Speech", "Choir", "Backing", "Crowd", "Audience", "Ambience", "TB",
    "Talkback A", "Talkback B",
    // Microphones and inputs
    "CondMic", "Cardioid", "SmallCond", "Omni", "LargeCond", "Fig-8", "Mic", "Dynamic Mic", "RF", "Wireless Mic",
    "Podium Mic", "Beltpack", "Input", "XLR Input", "Mic Input", "Jack", "Jack L", "Jack R", "AuxIn L", "AuxIn R",
    // Playback and effects
    "Recorder", "Tape", "2-Track", "Playback", "PB", "Effects", "FX", "PC", "Soundcard",
    // Monitors and the house
    "Wedge C", "Center", "Monitor", "Wedge L", "Floor L", "Wedge R", "Floor R", "Main Array", "Main PA",
    "Side Fill", "Center Array", "Cluster", "Outboard", "External",
    // Buses and groups
    "SubGroup", "DCA Group", "Bus", "Mix Bus", "Aux Bus", "Monitor Bus", "Effects Bus", "Matrix Bus",
    "Rec Matrix", "Zone Matrix", "Broadcast", "Delay Tower",
    // Our own additions
    "Lead Vox", "Harmony Vox", "Click", "Spare", "Ambient L", "Ambient R", "Stream L", "Stream R", "Host Mic",
} };
// clang-format on
