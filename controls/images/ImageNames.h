// Names of the built-in pictures, shared by the controls that draw them and the artwork
// generator (tools/artwork) that makes them: each is resources/images/<name>.png.
//
// The pictures are PNG files drawn by tools/artwork (one table of pictures per file: name, frame
// size, frame count, drawing), compiled in by cmake/Images.cmake and found by name with
// getBuiltinImage. The generator links zenta_model to read the names some pictures carry.
#pragma once

#include <string>

namespace ImageNames
{
// Slider images, drawn at half their pixel size.
inline constexpr const char* faderCap = "fader_cap";         // 46 x 80, the channel fader cap
inline constexpr const char* faderKnob = "fader_knob";       // 56 x 30, a small vertical fader's knob
inline constexpr const char* sliderThumb = "slider_thumb";   // 30 x 48, a horizontal slider's thumb

// The main window's picture buttons (normal and pressed), drawn at half their pixel size.
inline constexpr const char* headerButton = "header_button";             // 72 x 72
inline constexpr const char* headerButtonDown = "header_button_down";
inline constexpr const char* mainToggle = "main_toggle";                 // 28 x 52
inline constexpr const char* mainToggleDown = "main_toggle_down";

// The fader-bank buttons of the user sections and the mixer page (normal and pressed, 72 x 72,
// shown at 36 x 36): edit the bank's strips, move them, choose the spilled DCA, show the upper
// strips, save and load the bank as a preset.
inline constexpr const char* bankEdit = "bank_edit";
inline constexpr const char* bankEditDown = "bank_edit_down";
inline constexpr const char* bankMove = "bank_move";
inline constexpr const char* bankMoveDown = "bank_move_down";
inline constexpr const char* bankDca = "bank_dca";
inline constexpr const char* bankDcaDown = "bank_dca_down";
inline constexpr const char* bankShowMixer = "bank_showmix";
inline constexpr const char* bankShowMixerDown = "bank_showmix_down";
inline constexpr const char* bankSave = "bank_save";
inline constexpr const char* bankSaveDown = "bank_save_down";
inline constexpr const char* bankLoad = "bank_load";
inline constexpr const char* bankLoadDown = "bank_load_down";

// The desk strips' pictures (normal and pressed), drawn at half their pixel size: the mixer
// strip's insert, phase-invert and phantom-power switches, the channel strip's send-on switch
// of the sends-on-fader mode, and the stereo-link symbol of odd (left) and even (right) strips.
inline constexpr const char* insertSwitch = "insert_switch";             // 28 x 28
inline constexpr const char* insertSwitchDown = "insert_switch_down";
inline constexpr const char* invertSwitch = "invert_switch";             // 28 x 28
inline constexpr const char* invertSwitchDown = "invert_switch_down";
inline constexpr const char* phantomSwitch = "phantom_switch";           // 30 x 28
inline constexpr const char* phantomSwitchDown = "phantom_switch_down";
inline constexpr const char* sendOnButton = "sendon_button";             // 48 x 48
inline constexpr const char* sendOnButtonDown = "sendon_button_down";
inline constexpr const char* linkSymbolLeft = "link_symbol_left";        // 28 x 26
inline constexpr const char* linkSymbolRight = "link_symbol_right";

// The channel pages' switches (off and lit), drawn at half their pixel size: the equaliser's
// band bypass (36 x 36) and low cut (48 x 48, also on the overview); the overview's stereo link
// of even ("L") and odd ("R") strips, phantom power, polarity, delay, main stereo and mono/centre
// (48 x 48), its insert (28 x 28), the position switches' "PRE" (36 x 36) and the sends' power
// symbol (36 x 36).
inline constexpr const char* eqBypass = "eq_bypass";
inline constexpr const char* eqBypassDown = "eq_bypass_on";
inline constexpr const char* lowCutSwitch = "lowcut_switch";
inline constexpr const char* lowCutSwitchDown = "lowcut_switch_on";
inline constexpr const char* detailLinkLeft = "detail_link_l";
inline constexpr const char* detailLinkLeftDown = "detail_link_l_on";
inline constexpr const char* detailLinkRight = "detail_link_r";
inline constexpr const char* detailLinkRightDown = "detail_link_r_on";
inline constexpr const char* detailPhantom = "detail_phantom";
inline constexpr const char* detailPhantomDown = "detail_phantom_on";
inline constexpr const char* detailPolarity = "detail_polarity";
inline constexpr const char* detailPolarityDown = "detail_polarity_on";
inline constexpr const char* detailDelay = "detail_delay";
inline constexpr const char* detailDelayDown = "detail_delay_on";
inline constexpr const char* detailInsert = "detail_insert";
inline constexpr const char* detailInsertDown = "detail_insert_on";
inline constexpr const char* detailMainStereo = "detail_main_lr";
inline constexpr const char* detailMainStereoDown = "detail_main_lr_on";
inline constexpr const char* detailMainMono = "detail_main_mc";
inline constexpr const char* detailMainMonoDown = "detail_main_mc_on";
inline constexpr const char* positionPre = "position_pre";      // bright: PRE
inline constexpr const char* positionPost = "position_pre_off"; // dark: POST
// The configuration page's insert-position arrows (16 x 48, shown in 24 x 24): the bright one
// points where the insert sits (before or after), the grey one where it does not.
inline constexpr const char* insertArrow = "insert_arrow";
inline constexpr const char* insertArrowOff = "insert_arrow_off";
inline constexpr const char* sendPower = "send_power";
inline constexpr const char* sendPowerDown = "send_power_on";
// The sends page's switch that makes tap changes reach every input (72 x 72, shown at 36 x 36).
inline constexpr const char* sendsLinkButton = "sends_link";
inline constexpr const char* sendsLinkButtonDown = "sends_link_on";
// The main output page's "Edit" of a group's members: a check mark, grey, blue while pressed
// (72 x 72, shown at 24 x 24).
inline constexpr const char* groupEdit = "group_edit";
inline constexpr const char* groupEditDown = "group_edit_on";

// Scribble-strip icons: "scribble_01".."scribble_73" and "scribble_inv_01".. (72 x 72).
inline constexpr const char* scribblePrefix = "scribble_";
inline constexpr const char* scribbleInvertedPrefix = "scribble_inv_";
inline constexpr int scribbleIconCount = 73;

// The equaliser curve's labels over the handles (32 x 32, drawn at 16 x 16): the low cut's
// and "eq_label_1".."eq_label_6" for the bands.
inline constexpr const char* eqLabelLowCut = "eq_label_lowcut";
inline constexpr const char* eqLabelBandPrefix = "eq_label_";
inline constexpr int eqLabelBandCount = 6;

// The effect-editor fader pictures, drawn at the size they are shown.
inline constexpr const char* fxFader3Track = "fxfader3_track";   // 19 x 126
inline constexpr const char* fxFader3Thumb = "fxfader3_thumb";   // 18 x 26, also type 4
inline constexpr const char* fxFader5Back = "fxfader5_back";     // 49 x 114
inline constexpr const char* fxFader6Back = "fxfader6_back";     // 49 x 114
inline constexpr const char* fxFader7Back = "fxfader7_back";     // 49 x 114
inline constexpr const char* fxFader5Thumb = "fxfader5_thumb";   // 47 x 18, types 5-7
inline constexpr const char* fxFader8Track = "fxfader8_track";   // 41 x 185
inline constexpr const char* fxFader8Thumb = "fxfader8_thumb";   // 23 x 32, also type 9
inline constexpr const char* fxFader9Track = "fxfader9_track";   // 41 x 157
inline constexpr const char* fxFader11Track = "fxfader11_track"; // 20 x 145
inline constexpr const char* fxFader11Thumb = "fxfader11_thumb"; // 20 x 36

// The channel section's tab icons, one per tab in tab order (72 x 72, shown at 36 x 36): the
// normal picture and the lit one of the current tab, "<name>_on".
inline constexpr const char* channelTabIcons[10] = {
    "chtab_mixer", "chtab_channel", "chtab_config", "chtab_gate", "chtab_dyn",
    "chtab_eq",    "chtab_sends",   "chtab_main",   "chtab_fx1",  "chtab_fx2",
};
inline std::string channelTabIconName (int tab, bool lit)
{
    return tab >= 0 && tab < 10 ? std::string (channelTabIcons[tab]) + (lit ? "_on" : "") : std::string();
}

// The meter window's tab icons, one per tab in tab order (72 x 72, shown at 36 x 36), normal
// and lit ("<name>_on"); the automix page's information sign (24 x 24, shown at 12 x 12); the
// analyser's compact-layout switch (72 x 72, shown at 36 x 36 or 18 x 18), normal and pressed.
inline constexpr const char* meterTabIcons[5] = { "mtab_channel", "mtab_mixbus", "mtab_auxfx", "mtab_inout", "mtab_automix" };
inline std::string meterTabIconName (int tab, bool lit)
{
    return tab >= 0 && tab < 5 ? std::string (meterTabIcons[tab]) + (lit ? "_on" : "") : std::string();
}
inline constexpr const char* infoIcon = "info_icon";
inline constexpr const char* rtaCompact = "rta_compact";
inline constexpr const char* rtaCompactDown = "rta_compact_on";

/** The lamps of the lamp meters by kind: "meter_led_5_off"/"_on" .. kind 9 (13 x 5 each);
    "meter_led_10" .. "meter_led_23" (8 x 16, dark frame above the lit one), "meter_led_24"
    (11 x 12, the same) and the round lamps "meter_led_25" (amber) and "meter_led_26" (red),
    9 x 18 the same. */
inline std::string meterLedName (int kind, bool on)
{
    const auto name = "meter_led_" + std::to_string (kind);
    return kind >= 5 && kind <= 9 ? name + (on ? "_on" : "_off") : name;
}

// The monitor module's tab icons (72 x 72, shown at 36 x 36), normal and lit; both talkback
// tabs wear the same pair.
inline constexpr const char* monitorTab = "montab_monitor";
inline constexpr const char* monitorTabOn = "montab_monitor_on";
inline constexpr const char* talkbackTab = "montab_talkback";
inline constexpr const char* talkbackTabOn = "montab_talkback_on";
inline constexpr const char* oscillatorTab = "montab_oscillator";
inline constexpr const char* oscillatorTabOn = "montab_oscillator_on";

// The Edit Assigns module's tab icon pair (72 x 72, shown at 36 x 36), worn by all three sets.
inline constexpr const char* assignTab = "assigntab";
inline constexpr const char* assignTabOn = "assigntab_on";

// The main section's pictures, each with a lit form "<name>_on" (litName): the icon buttons
// (72 x 72, shown at 36 x 36), the keys of show stepping and the recorder's transport (40 x 40,
// the undo and go steps 70 x 40, shown at half size) and the bus pair's link symbol (48 x 48).
inline constexpr const char* mainSetup = "main_setup";
inline constexpr const char* mainRouting = "main_routing";
inline constexpr const char* mainMeter = "main_meter";
inline constexpr const char* mainResize = "main_resize";
inline constexpr const char* mainLibrary = "main_library";
inline constexpr const char* mainAssign = "main_assign";
inline constexpr const char* mainMonitor = "main_monitor";
inline constexpr const char* mainUtility = "main_utility";
inline constexpr const char* mainShow = "main_show";         // the editor's show
inline constexpr const char* mainCues = "main_cues";         // the console's lists
inline constexpr const char* mainScenes = "main_scenes";
inline constexpr const char* mainSnippets = "main_snippets";
inline constexpr const char* mainUsb = "main_usb";           // the recorder: USB stick or card
inline constexpr const char* mainCard = "main_card";
inline constexpr const char* mainSave = "main_save";
inline constexpr const char* mainLoad = "main_load";
inline constexpr const char* mainCopy = "main_copy";
inline constexpr const char* mainPaste = "main_paste";
inline constexpr const char* stepPrevious = "step_previous";
inline constexpr const char* stepNext = "step_next";
inline constexpr const char* stepUndo = "step_undo";
inline constexpr const char* stepGo = "step_go";
inline constexpr const char* transportStop = "transport_stop";
inline constexpr const char* transportPlay = "transport_play";
inline constexpr const char* transportPause = "transport_pause";
inline constexpr const char* transportRewind = "transport_rewind";
inline constexpr const char* transportForward = "transport_forward";
inline constexpr const char* transportPrevious = "transport_previous";
inline constexpr const char* transportNext = "transport_next";
inline constexpr const char* transportRecord = "transport_record";
inline constexpr const char* transportRecordPause = "transport_recordpause";
inline constexpr const char* busLink = "main_buslink";
inline std::string litName (const char* name) { return std::string (name) + "_on"; }
// The show pages' picture buttons, 72 x 72 and shown at 36 x 36 (the list columns' at 24 or
// 26): the normal picture "show_<name>" and the pressed one "show_<name>_down".
inline constexpr const char* showButtons[] = {
    "load",   // a folder
    "save",   // a disk
    "undo",   // an arrow turning back
    "copy",   // two sheets
    "paste",  // a clipboard
    "delete", // a cross
    "import", // an arrow into a tray
    "export", // an arrow out of a tray
    "select", // a check mark
    "rename", // a pencil
    "add",    // a plus
    "insert", // a list with a plus
    "skip",   // a curved arrow over a step
    "scene",  // a sheet with a gear
    "snippet", // a list with scissors
};
inline std::string showButtonName (const char* button, bool pressed)
{
    return std::string ("show_") + button + (pressed ? "_down" : "");
}
// The scene list's safe marks (40 x 40, drawn at 20 x 20): a set safe, and scene 0's mark (it is
// recalled without safes).
inline constexpr const char* showSafeMark = "show_safe";
inline constexpr const char* showSceneZeroMark = "show_safe_scene0";
// The show control window's tab pictures (72 x 72, shown at 36 x 36): the three tabs of the
// editor's show share one; "<name>_on" is the lit one of the current tab.
inline constexpr const char* showTabIcons[6] = {
    "showtab_edit", "showtab_safes", "showtab_mixer_cues", "showtab_mixer_scenes", "showtab_mixer_snippets", "showtab_midi",
};
inline std::string showTabIconName (int icon, bool lit)
{
    return icon >= 0 && icon < 6 ? std::string (showTabIcons[icon]) + (lit ? "_on" : "") : std::string();
}

// The effect windows and the effect-slot pages: the rack picture of every effect type (tiles of
// 240 x 67 from top to bottom in catalogue order, drawn at their size), the info box's buttons
// (72 x 72, shown at 36 x 36) and the effect-return lamps (36 x 36, shown at 24 x 24).
inline constexpr const char* effectRack = "fx_rack";                     // 240 x 4087
inline constexpr int effectRackTileWidth = 240, effectRackTileHeight = 67;
inline constexpr const char* effectSave = "fx_save";
inline constexpr const char* effectSaveDown = "fx_save_down";
inline constexpr const char* effectLoad = "fx_load";
inline constexpr const char* effectLoadDown = "fx_load_down";
inline constexpr const char* effectLink = "fx_ablink";
inline constexpr const char* effectLinkDown = "fx_ablink_down";
inline constexpr const char* effectReturnLamp = "fx_return_lamp";
inline constexpr const char* effectReturnLampDown = "fx_return_lamp_down";

// The connection page's console pictures (300 x 180, drawn at 150 x 90): the prefix followed by
// the lower-case model name ("console_zentac"); every model but "Pelmo" has one.
inline constexpr const char* consolePicturePrefix = "console_";

// The setup module's tab icons (72 x 72, shown at 36 x 36), each plain and lit.
inline constexpr const char* setupTabConnection = "setuptab_connection";
inline constexpr const char* setupTabConnectionOn = "setuptab_connection_on";
inline constexpr const char* setupTabMixer = "setuptab_mixer";
inline constexpr const char* setupTabMixerOn = "setuptab_mixer_on";
inline constexpr const char* setupTabGui = "setuptab_gui";
inline constexpr const char* setupTabGuiOn = "setuptab_gui_on";
inline constexpr const char* setupTabMidi = "setuptab_midi";
inline constexpr const char* setupTabMidiOn = "setuptab_midi_on";
inline constexpr const char* setupTabPreamps = "setuptab_preamps";
inline constexpr const char* setupTabPreampsOn = "setuptab_preamps_on";
inline constexpr const char* setupTabCard = "setuptab_card";
inline constexpr const char* setupTabCardOn = "setuptab_card_on";

// The routing window: the polarity mark of an inverted output on the grids (48 x 48, drawn
// at the grid's row size).
inline constexpr const char* routingPolarity = "routing_polarity";

// The routing window's tab icons (72 x 72, shown at 36 x 36): the normal picture and the lit
// one of the current tab, "<name>_on". Several tabs share the generic pair.
inline constexpr const char* routingTabInputs = "routtab_inputs";
inline constexpr const char* routingTabGeneric = "routtab_patch";
inline constexpr const char* routingTabCard = "routtab_card";
inline constexpr const char* routingTabXlr = "routtab_xlr";
inline constexpr const char* routingTabDelay = "routtab_delay";
inline constexpr const char* routingTabSonex = "routtab_sonex";
inline std::string routingTabName (const char* name, bool lit)
{
    return std::string (name) + (lit ? "_on" : "");
}

/** The routing page's pictures of AES50 devices by their picture code: -12..-1 the small ones
    (320 x 120, "aes50_small_1".."12"), 1..10 the large ones (320 x 260), drawn at half size. */
inline std::string aes50DevicePicture (int code)
{
    return code < 0 ? "aes50_small_" + std::to_string (-code) : "aes50_large_" + std::to_string (code);
}
/** The picture of expansion card type 1..13 (400 x 74); types 10 and 11 show those of 12 and 13. */
inline std::string cardPicture (int type)
{
    return "xcard_" + std::to_string (type == 10 || type == 11 ? type + 2 : type);
}

// The loudspeaker page: two logos (242 x 65, drawn as they are, their marks at the left), the
// loudspeaker of each type 1..6 and of each model it emulates (220 x 300, drawn at half size:
// "sonex_speaker_<type>", "sonex_model_<type>_<model>"), and the curve of each EQ preset 1..4
// (180 x 120, drawn at half size).
inline constexpr const char* sonexLogoTop = "sonex_logo_top";
inline constexpr const char* sonexLogoBottom = "sonex_logo_bottom";
inline std::string sonexSpeaker (int type, int model)
{
    return model == 0 ? "sonex_speaker_" + std::to_string (type)
                      : "sonex_model_" + std::to_string (type) + "_" + std::to_string (model);
}
inline std::string sonexEqCurve (int eq)
{
    return "sonex_eq_" + std::to_string (eq);
}
} // namespace ImageNames

namespace ImageNames
{
// The library pages' picture buttons, 72 x 72 shown at 36 x 36: "lib_<button>" and the pressed
// "lib_<button>_down", for save, load, delete, import, export and select.
inline constexpr const char* libraryButtons[6] = { "save", "load", "delete", "import", "export", "select" };
inline std::string libraryButtonName (const char* button, bool pressed)
{
    return std::string ("lib_") + button + (pressed ? "_down" : "");
}

// A strip's processing stages in flag bit order (headamp, delay, preamp, gate, eq, dyn): 40 x 36
// (the equaliser 84 x 36), unlit and lit "<name>_on". A channel preset's slot shows its sections
// with them, the configuration page the strip's chain.
inline constexpr const char* librarySectionIcons[6] = { "libsec_headamp", "libsec_delay", "libsec_preamp",
                                                        "libsec_gate",    "libsec_eq",    "libsec_dyn" };
inline std::string librarySectionIconName (int section, bool lit)
{
    return section >= 0 && section < 6 ? std::string (librarySectionIcons[section]) + (lit ? "_on" : "") : std::string();
}

// The library window's tab icons (72 x 72, shown at 36 x 36), channel, effects, routing; the
// personal-monitor tab shows the channel pair. Lit "<name>_on".
inline constexpr const char* libraryTabIcons[3] = { "libtab_channel", "libtab_effects", "libtab_routing" };
inline std::string libraryTabIconName (int tab, bool lit)
{
    return tab >= 0 && tab < 3 ? std::string (libraryTabIcons[tab]) + (lit ? "_on" : "") : std::string();
}
} // namespace ImageNames
