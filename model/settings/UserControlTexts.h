// What the user-assignable controls show: a button's caption and an encoder row's label, named
// from the code table's reading of the code, and the item texts the configuration page lists.
#pragma once

#include "model/settings/UserControlCodes.h"

#include <span>
#include <string>

class Croot;

/** A button's caption for its code text: "-" when empty or of no known letter, the text
    itself when a known letter's fields do not fit. */
std::string userButtonCaption (const std::string& text, const Croot& console);

/** An encoder row's label; "-" for a code of no known letter, "" when a known letter's fields
    do not fit (the row keeps the label it had). */
std::string userEncoderLabel (const std::string& text, const Croot& console);

/** The four-letter name of strip 0..79 as encoder labels write it ("Ch01", "LR  ", "DCA1"). */
const char* userStripShortName (int strip) noexcept;

/** The configuration page's lists, by the numbers userControlItem takes. */
namespace UserList
{
enum : int
{
    encoderTypes = 1,    // what an encoder does (UserEncoderType)
    buttonTypes = 2,     // what a button does (UserButtonType)
    strips = 3,          // strips 0-71, DCA groups, mute groups
    sends = 4,
    selectedParams = 5,
    screens = 6,         // the console's screens, then sends on fader
    screenPages = 7,     // the pages of one screen (the page fills it)
    fxSlots = 9,
    fxParams = 10,       // + slot 0..7: the effect's parameters
    fxButtonParams = 20, // + slot 0..7: the same, those a button cannot work in brackets
    midiTypes = 28,
    midiNumbers = 29,
    remoteButtons = 30,
    remoteEncoders = 31,
    scenes = 32,
    insertStrips = 33,   // the strips with an insert
    usbFunctions = 34,
    fxLayers = 35,
    snippets = 36,
    cues = 37,
    sdFunctions = 38,
    sdSessions = 39,
    sdMarkers = 40,
    sdEncoders = 41,
    automixGroups = 42,
};
} // namespace UserList

/** The items of the encoder types list. */
namespace UserEncoderType
{
enum : int { none, fader, pan, send, fxParam, midi, remote, selectedParam, sdRecorder };
}

/** The items of the button types list. */
namespace UserButtonType
{
enum : int
{
    none, pageJump, mute, insert, fxButton, midiPush, midiToggle, remote, cue, scene, snippet,
    usbRecorder, sdRecorder, sdSession, sdMarker, automix,
};
}

/** A type whose code has one field, chosen from one list: item i of `list` is the code of
    kind `kind` whose field is `first` + i, for the first `count` items. */
struct UserSingleChoice
{
    bool button;
    int type;
    UserCodeKind kind;
    int list;
    int first;
    int count;
};

/** The types of one field, one row each; a code of one of their kinds reads into the row
    whose items hold its field. */
std::span<const UserSingleChoice> userSingleChoices() noexcept;

/** Item `index` of list `list` of the configuration page ("" beyond it or for an unknown list).
    Lists 10-17 and 20-27 name the parameters of the effect now in a slot; 32, 36 and 37 the
    console show's scenes, snippets and cues. */
std::string userControlItem (int list, int index, const Croot& console);

/** The number of items list `list` offers (0 for lists the page does not know). */
int userControlItemCount (int list);
