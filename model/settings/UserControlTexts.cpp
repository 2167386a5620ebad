/*
 * Names what user-control codes do. Button captions and encoder labels are built from
 * parseUserCode's reading of the text, so a caption never reads a code differently from the
 * engine. Effect parameter names and scene, snippet and cue names are looked up at call time in
 * the console's effect units and its Mixer show, so they follow what is loaded now. The
 * configuration page asks userControlItemCount for a list's length and userControlItem for each
 * item. Both switch on the same UserList numbers, so the counts written out by hand must equal the
 * limits userControlItem checks.
 */
#include "model/settings/UserControlTexts.h"

#include "model/console/Croot.h"
#include "model/core/Cparam.h"
#include "model/fx/Cfxunit.h"
#include "model/fx/FxCatalogue.h"
#include "model/settings/ConsoleScreenPages.h"
#include "model/settings/Cstate.h"
#include "model/show/Cshow.h"
#include "model/show/Cshowfile.h"
#include "model/show/ShowEntries.h"

#include <cstdio>
#include <iterator>

namespace
{
using K = UserCodeKind;

// Formats into a 96-byte buffer, so longer text is cut short. String arguments are c_str() of
// temporaries, which live until the calling expression ends, after the copy into the returned
// string.
template <typename... Args>
std::string format (const char* form, Args... args)
{
    char text[96];
    std::snprintf (text, sizeof (text), form, args...);
    return text;
}

// Encoder labels write DCAs in capitals through userStripShortName. Button captions use the
// mixed-case names below, which also cover the six mute groups.
const char* const dcaNames[] = { "DCA1", "DCA2", "DCA3", "DCA4", "DCA5", "DCA6", "DCA7", "DCA8" };
const char* const captionGroupNames[] = { "Dca1", "Dca2", "Dca3", "Dca4", "Dca5", "Dca6", "Dca7", "Dca8",
                                          "Grp1", "Grp2", "Grp3", "Grp4", "Grp5", "Grp6" };

/** Strips 0..71, then DCA 1-8 and mute groups 1-6 as button captions write them. */
const char* captionShortName (int n)
{
    // Numbers 72..85 are DCA 1-8 and then mute groups 1-6, so 72 gives "Dca1" and 80 gives "Grp1".
    // Every other number goes to userStripShortName, which returns "" outside 0..79.
    if (n >= 72 && n < 86)
        return captionGroupNames[n - 72];
    return userStripShortName (n);
}

// Indexed by the 'D' code's field 0..12; the selectedParams list takes its count from this array's
// size.
const char* const selectedParamNames[] = {
    "Fader", "Gate thr", "Gate range", "Gate attack", "Gate hold", "Gate release", "Dyn. thr",
    "Dyn. ratio", "Dyn. knee", "Dyn. mgain", "Dyn. attack", "Dyn. hold", "Dyn. release",
};
const char* const sdEncoderNames[] = { "Markerposition", "Marker List", "Session List" };
const char* const tapeCaptions[] = { "Stop", "Play", "Record", "Pause", "Play/St", "Play/P", "Rec/St", "Rec/P", "Prev", "Next" };
// There are 35 names for remote buttons 0..34. Captions index the array directly, so its length
// must match the parser's range.
const char* const remoteButtonNames[] = {
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "UNDO", "SAVE", "< BANK", "> BANK", "< CHN", "> CHN",
    "UP", "DOWN", "LEFT", "RIGHT", "STOP", "PLAY", "REC", "FF", "REW", "MRK/RTZ", "CYCLE", "SCRUB",
    "NDG/SHUT", "DROP/IN", "REP/OUT", "CLI/OFF", "READ", "WRITE", "TOUCH", "TRIM", "LATCH",
};
const char* const remoteEncoderNames[] = { "1", "2", "3", "4", "5", "6", "7", "8", "JOG" };
const char* const sdFunctionNames[] = {
    "SD Stop", "SD Play", "SD Record", "SD Pause", "SD Play/Stop", "SD Play/Pause", "Add Marker",
    "Prev Marker", "Next Marker", "Play Marker", "Select Marker", "Select Session", "USB Playback", "Chn. Routing",
};
// Item order matches UserEncoderType and the button list matches UserButtonType, so item i of a
// types list is type i.
const char* const encoderTypes[] = { "Not assigned", "Fader", "Panorama", "Sends", "FX Params", "Midi", "Remote", "Selected Ch", "SD Recorder" };
const char* const buttonTypes[] = {
    "Not assigned", "Jump to Page", "Mutes", "Inserts", "Effect Button", "Midi Push", "Midi Toggle", "Remote",
    "Cue Recall", "Scene Recall", "Snippet Recall", "USB Recorder", "SD Recorder", "SD Session", "SD Marker", "Automix",
};
const char* const usbFunctions[] = { "USB Stop", "USB Play", "USB Record", "USB Pause", "USB PlayStop", "USB PlayPause",
                                     "USB RecStop", "USB RecPause", "Prev Track", "Next Track" };
const char* const midiTypes[] = { "Ctrl Chg", "Note", "Pgm Chg" };
const char* const fxLayers[] = { "-", "L1", "L2", "L3", "L4" };
const char* const automixGroups[] = { "Group X", "Group Y" };

/** The list 3 text of item i: strips, DCA groups, mute groups. */
std::string stripItem (int i)
{
    // Walks the strip numbering in blocks: 0..31 channels, 32..39 aux inputs, and 40..47 effect
    // returns in left/right pairs (40 is "Fx Return 1L", 47 is "Fx Return 4R"). Then come 48..63
    // mix buses, 64..69 matrices, 70 and 71 the mains, 72..79 DCAs and 80..85 mute groups.
    if (i < 32) return format ("Channel %02d", i + 1);
    if (i < 40) return format ("Aux %d", i - 31);
    if (i < 48) return format ("Fx Return %d%c", (i - 40) / 2 + 1, (i - 40) % 2 == 0 ? 'L' : 'R');
    if (i < 64) return format ("MixBus %02d", i - 47);
    if (i < 70) return format ("Matrix %d", i - 63);
    if (i == 70) return "Main LR";
    if (i == 71) return "Main M/C";
    if (i < 80) return format ("DCA %d", i - 71);
    if (i < 86) return format ("MuteGrp %d", i - 79);
    return {};
}

// The bound is the array's own length, so an index outside it gives "".
template <int N>
std::string itemOf (const char* const (&items)[N], int i)
{
    return i >= 0 && i < N ? items[i] : "";
}

const Cshowfile* consoleShow (const Croot& console)
{
    return console.mixerShow != nullptr ? console.mixerShow->showfile : nullptr;
}

std::string entryName (const Cparam* name) { return name != nullptr ? name->textCopy() : std::string(); }

std::string sceneName (const Croot& console, int i)
{
    const auto* show = consoleShow (console);
    // Empty when there is no show, the index lies outside the scene table or the entry is missing.
    return show != nullptr && i >= 0 && i < Cshowfile::sceneCount && show->scenes[i] != nullptr ? entryName (show->scenes[i]->name) : "";
}

std::string snippetName (const Croot& console, int i)
{
    const auto* show = consoleShow (console);
    return show != nullptr && i >= 0 && i < Cshowfile::snippetCount && show->snippets[i] != nullptr ? entryName (show->snippets[i]->name) : "";
}

const Ccueentry* cueOf (const Croot& console, int i)
{
    const auto* show = consoleShow (console);
    return show != nullptr && i >= 0 && i < Cshowfile::cueCount ? show->cues[i] : nullptr;
}

/** The name of parameter pp of the effect now in slot f ("" beyond its count). */
std::string fxParamOf (const Croot& console, int f, int pp)
{
    // A slot beyond the effect units, or one without a unit, yields type -1 and so an empty name.
    // Parameters past the effect's own count are empty too.
    const auto* unit = f >= 0 && f < Croot::fxUnitCount ? console.fxUnits[f] : nullptr;
    const int type = unit != nullptr ? unit->currentType() : -1;
    return type >= 0 && pp < fxParamCount (type) ? fxParamName (type, pp) : "";
}

std::string screenName (int s) { return s >= 0 && s < screenCount ? ConsoleScreenNames[s] : ""; }

std::string pageName (int s, int p)
{
    return s >= 0 && s < screenCount && p >= 0 && p < ConsoleScreenPageItems[s].count ? ConsoleScreenPageItems[s].items[p] : "";
}

const char* sendShortName (int strip, int send)
{
    static const char* const buses[] = { "Bus1", "Bus2", "Bus3", "Bus4", "Bus5", "Bus6", "Bus7", "Bus8",
                                         "Bus9", "Bs10", "Bs11", "Bs12", "Bs13", "Bs14", "Bs15", "Bs16" };
    static const char* const matrices[] = { "Mtx1", "Mtx2", "Mtx3", "Mtx4", "Mtx5", "Mtx6" };
    // Strips below 48 (channels, aux inputs, returns) send to the 16 buses; later strips name the
    // 6 matrices.
    if (strip < 48)
        return send >= 0 && send < 16 ? buses[send] : "";
    return send >= 0 && send < 6 ? matrices[send] : "";
}

std::string cueCaption (const Croot& console, int cue)
{
    const auto* entry = cueOf (console, cue);
    // A cue's numb holds its number times 100: 1234 is cue 12.3.4, 1230 is 12.3 and 1200 is 12.
    // The name is added only when both decimal places are zero. A missing entry reads as 0 and
    // gives "Cue:0 ".
    const int n = entry != nullptr && entry->numb != nullptr ? entry->numb->getValue() : 0;
    if (n % 10 != 0)
        return format ("Cue: %d.%d.%d", n / 100, n / 10 % 10, n % 10);
    if (n % 100 != 0)
        return format ("Cue: %d.%d", n / 100, n / 10 % 10);
    return format ("Cue:%d %s", n / 100, entry != nullptr ? entryName (entry->name).c_str() : "");
}

std::string cueItem (const Croot& console, int cue)
{
    const auto* entry = cueOf (console, cue);
    const int n = entry != nullptr && entry->numb != nullptr ? entry->numb->getValue() : 0;
    // An unnumbered cue lists as a single space. Otherwise the number comes first with trailing
    // zero places dropped: 1050 lists as "10.5 name" and 300 as "3 name".
    if (n == 0)
        return " ";
    const auto name = entryName (entry->name);
    if (n % 10 != 0)
        return format ("%d.%d.%d ", n / 100, n / 10 % 10, n % 10) + name;
    if (n / 10 % 10 != 0)
        return format ("%d.%d ", n / 100, n / 10 % 10) + name;
    if (n >= 100)
        return format ("%d ", n / 100) + name;
    return name;
}
} // namespace

const char* userStripShortName (int strip) noexcept
{
    // The mains are padded to four characters so that "%4s" labels line up.
    if (strip >= 0 && strip < 70)
        return SelectedStripItems[strip];
    if (strip == 70)
        return "LR  ";
    if (strip == 71)
        return "M/C ";
    if (strip >= 72 && strip < 80)
        return dcaNames[strip - 72];
    return "";
}

std::string userButtonCaption (const std::string& text, const Croot& console)
{
    const auto code = parseUserCode (text, true);
    // A known letter whose fields do not fit shows the raw text, so a broken code stays visible on
    // the button.
    if (! code.isValid())
        return text.empty() || ! isUserCodeLetter (text[0], true) ? "-" : text;
    const auto& f = code.fields;
    switch (code.kind)
    {
        // Digits 2..9 act on group Y too, but only 0 and 1 are captioned as a group.
        case K::automix: return f[0] <= 1 ? format ("Automix Group %c", f[0] == 0 ? 'X' : 'Y') : text;
        case K::insert: return format ("%4s: Insert", captionShortName (f[0]));
        case K::mute: return format ("%4s: ON", captionShortName (f[0]));
        case K::sendsOnFader: return format ("%4s %s", captionShortName (f[0]), "SoF");
        case K::pageJump:
            // On the channel screen the first field names a strip, which leads the caption. On the
            // effect screen a non-zero first field is a layer, added as "L" plus its number unless
            // the page is 0.
            if (f[1] == ScreenChan)
                return format ("%4s %s", captionShortName (f[0]), pageName (f[1], f[2]).c_str());
            if (f[1] == ScreenFx && f[2] != 0 && f[0] != 0)
                return format ("%s %s L%d", screenName (f[1]).c_str(), pageName (f[1], f[2]).c_str(), f[0]);
            return format ("%s %s", screenName (f[1]).c_str(), pageName (f[1], f[2]).c_str());
        case K::midiButton:
        {
            const char t = code.type;
            // Lower-case toggle types caption like their push forms, and any other type reads as a
            // program change. The first field is the channel and the second the number.
            if (t == 'C' || t == 'c') return format ("CC %d:%03d", f[0], f[1]);
            if (t == 'N' || t == 'n') return format ("Note %d:%03d", f[0], f[1]);
            return format ("Pgm %d:%03d", f[0], f[1]);
        }
        case K::remoteButton: return format ("Rmt: %s", remoteButtonNames[f[0]]);
        case K::showRecall:
            // One number covers three ranges: 0..99 a scene, 200..299 the snippet at number minus
            // 200 (205 is "Snp:05"), and 400..899 the cue at number minus 400.
            if (f[0] <= 99)
                return format ("Scn:%02d %s", f[0], sceneName (console, f[0]).c_str());
            if (f[0] <= 299)
                return format ("Snp:%02d %s ", f[0] - 200, snippetName (console, f[0] - 200).c_str());
            return cueCaption (console, f[0] - 400);
        case K::usbRecorder: return format ("Tape: %s", tapeCaptions[f[0]]);
        case K::sdRecorder: return sdFunctionNames[f[0]];
        // Sessions are shown from 1; markers start at 100, which reads as "Marker   1".
        case K::sdSelect: return f[0] <= 99 ? format ("Session %3d", f[0] + 1) : format ("Marker %3d", f[0] - 99);
        case K::fxButton: return format ("Fx%d: %s", f[0] + 1, fxParamOf (console, f[0], f[1]).c_str());
        default: return "-";
    }
}

std::string userEncoderLabel (const std::string& text, const Croot& console)
{
    const auto code = parseUserCode (text, false);
    // Unlike button captions, a known letter with unfitting fields does not show the raw text.
    if (! code.isValid())
        return text.empty() || ! isUserCodeLetter (text[0], false) ? "-" : "";
    const auto& f = code.fields;
    switch (code.kind)
    {
        case K::selectedParam: return selectedParamNames[f[0]];
        case K::fader: return format ("%4s: Fdr", userStripShortName (f[0]));
        case K::pan: return format ("%4s: Pan", userStripShortName (f[0]));
        // The send's name depends on the strip: send 0 of a channel ends in "Bus1", and send 0 of
        // a later strip ends in "Mtx1".
        case K::send: return format ("%4s->%4s", userStripShortName (f[0]), sendShortName (f[0], f[1]));
        case K::fxParam: return format ("Fx%d: %s", f[0] + 1, fxParamOf (console, f[0], f[1]).c_str());
        case K::midiEncoder:
            if (code.type == 'C') return format ("CC %d:%03d", f[0], f[1]);
            if (code.type == 'N') return format ("Note %d:%03d", f[0], f[1]);
            return format ("Pgm %d", f[0]);
        case K::remoteEncoder: return format ("Rmt %s", remoteEncoderNames[f[0]]);
        case K::sdEncoder: return sdEncoderNames[f[0]];
        default: return "-";
    }
}

std::span<const UserSingleChoice> userSingleChoices() noexcept
{
    namespace E = UserEncoderType;
    namespace B = UserButtonType;
    // clang-format off
    static constexpr UserSingleChoice rows[] = {
        // button type            kind                 list                       first count
        { false, E::fader,         K::fader,         UserList::strips,          0,    80 },
        { false, E::pan,           K::pan,           UserList::strips,          0,    72 },
        { false, E::remote,        K::remoteEncoder, UserList::remoteEncoders,  0,    9 },
        { false, E::selectedParam, K::selectedParam, UserList::selectedParams,  0,    13 },
        { false, E::sdRecorder,    K::sdEncoder,     UserList::sdEncoders,      0,    3 },
        { true,  B::mute,          K::mute,          UserList::strips,          0,    86 },
        { true,  B::remote,        K::remoteButton,  UserList::remoteButtons,   0,    35 },
        { true,  B::cue,           K::showRecall,    UserList::cues,            400,  500 },
        { true,  B::scene,         K::showRecall,    UserList::scenes,          0,    100 },
        { true,  B::snippet,       K::showRecall,    UserList::snippets,        200,  100 },
        { true,  B::usbRecorder,   K::usbRecorder,   UserList::usbFunctions,    0,    10 },
        { true,  B::sdRecorder,    K::sdRecorder,    UserList::sdFunctions,     0,    14 },
        { true,  B::sdSession,     K::sdSelect,      UserList::sdSessions,      0,    100 },
        { true,  B::sdMarker,      K::sdSelect,      UserList::sdMarkers,       100,  100 },
        { true,  B::automix,       K::automix,       UserList::automixGroups,   0,    2 },
    };
    // clang-format on
    return rows;
}

std::string userControlItem (int list, int i, const Croot& console)
{
    if (i < 0)
        return {};
    // Lists fxParams..fxParams+7 name slot 0..7's parameters. Unnamed rows show a placeholder with
    // their 1-based number, so the list keeps 64 rows.
    if (list >= UserList::fxParams && list < UserList::fxParams + 8)
        return i < 64 ? (fxParamOf (console, list - UserList::fxParams, i).empty() ? format ("- Param %d -", i + 1) : fxParamOf (console, list - UserList::fxParams, i)) : "";
    if (list >= UserList::fxButtonParams && list < UserList::fxButtonParams + 8)
    {
        if (i >= 64)
            return {};
        const auto name = fxParamOf (console, list - UserList::fxButtonParams, i);
        if (name.empty())
            return format ("- Param %d -", i + 1);
        // A non-empty name means fxParamOf found the unit, so this slot index is in range.
        const auto* unit = console.fxUnits[list - UserList::fxButtonParams];
        const auto* p = unit != nullptr ? unit->pars[i] : nullptr;
        // A two-step parameter works as a toggle. Any other parameter must be usable as a tap
        // whose longest period reaches 500 ms. A ms range uses its top and a seconds range its top
        // times 1000. A Hz range uses 1000 over its bottom: 0.05 Hz gives 20000, while a 5 Hz
        // floor gives 200 and is bracketed. A zero floor gives 99999, and other units give 0.
        bool usable = p != nullptr && p->stepCount() == 2;
        if (p != nullptr && ! usable)
        {
            float lo = 0, hi = 0;
            p->getFloatRange (&lo, &hi);
            const float longest = p->getUnit() == UnitMs ? hi : p->getUnit() == UnitS ? hi * 1000.0f
                                : p->getUnit() == UnitHz ? (lo != 0.0f ? 1000.0f / lo : 99999.0f) : 0.0f;
            usable = longest >= 500.0f;
        }
        // Unusable parameters stay listed in brackets, so item numbers keep matching parameter
        // numbers.
        return usable ? name : "[" + name + "]";
    }
    switch (list)
    {
        case UserList::encoderTypes: return itemOf (encoderTypes, i);
        case UserList::buttonTypes: return itemOf (buttonTypes, i);
        case UserList::strips: return stripItem (i);
        case UserList::sends: return i < 16 ? format ("Send %02d", i + 1) : "";
        case UserList::selectedParams: return itemOf (selectedParamNames, i);
        // Item 10 is the extra sends-on-fader choice beyond the ten screens, which is why the
        // count is 11.
        case UserList::screens: return i < 10 ? screenName (i) : i == 10 ? "SendsOnFdr" : "";
        case UserList::fxSlots: return i < 8 ? format ("FX %d Params", i + 1) : "";
        case UserList::midiTypes: return itemOf (midiTypes, i);
        case UserList::midiNumbers: return i < 128 ? format ("%3d", i) : "";
        case UserList::remoteButtons: return itemOf (remoteButtonNames, i);
        case UserList::remoteEncoders: return itemOf (remoteEncoderNames, i);
        case UserList::scenes: return i < 100 ? format ("%02d: ", i) + sceneName (console, i) : "";
        // Items 0..31 are channels and items 32..55 map to strips 48..71, skipping aux inputs and
        // returns. Item 32 is "MixBus 01" and item 55 is "Main M/C".
        case UserList::insertStrips: return i < 32 ? stripItem (i) : i < 56 ? stripItem (i + 16) : "";
        case UserList::usbFunctions: return itemOf (usbFunctions, i);
        case UserList::fxLayers: return itemOf (fxLayers, i);
        case UserList::snippets: return i < 100 ? format ("%02d: ", i) + snippetName (console, i) : "";
        case UserList::cues: return i < 500 ? cueItem (console, i) : "";
        case UserList::sdFunctions: return itemOf (sdFunctionNames, i);
        case UserList::sdSessions: return i < 100 ? format ("Session %3d", i + 1) : "";
        case UserList::sdMarkers: return i < 100 ? format ("Marker %3d", i + 1) : "";
        case UserList::sdEncoders: return itemOf (sdEncoderNames, i);
        case UserList::automixGroups: return itemOf (automixGroups, i);
        default: return {};
    }
}

int userControlItemCount (int list)
{
    if ((list >= UserList::fxParams && list < UserList::fxParams + 8) || (list >= UserList::fxButtonParams && list < UserList::fxButtonParams + 8))
        return 64;
    switch (list)
    {
        case UserList::encoderTypes: return (int) std::size (encoderTypes);
        case UserList::buttonTypes: return (int) std::size (buttonTypes);
        // The 86 covers strips, DCAs and mute groups; effect parameter lists always offer 64 rows,
        // whatever effect is loaded.
        case UserList::strips: return 86;
        case UserList::sends: return 16;
        case UserList::selectedParams: return (int) std::size (selectedParamNames);
        case UserList::screens: return 11;
        case UserList::fxSlots: return 8;
        case UserList::midiTypes: return 3;
        case UserList::midiNumbers: return 128;
        case UserList::remoteButtons: return (int) std::size (remoteButtonNames);
        case UserList::remoteEncoders: return (int) std::size (remoteEncoderNames);
        case UserList::scenes: case UserList::snippets: case UserList::sdSessions: case UserList::sdMarkers: return 100;
        case UserList::insertStrips: return 56;
        case UserList::usbFunctions: return (int) std::size (usbFunctions);
        case UserList::fxLayers: return (int) std::size (fxLayers);
        case UserList::cues: return 500;
        case UserList::sdFunctions: return (int) std::size (sdFunctionNames);
        case UserList::sdEncoders: return 3;
        case UserList::automixGroups: return 2;
        default: return 0;
    }
}
