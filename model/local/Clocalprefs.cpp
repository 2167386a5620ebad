// Builds "-guiprefs". The order of the children is the order of the values in the
// preference file, so it must not change.
#include "model/local/Clocalprefs.h"

#include "model/core/FatalError.h"
#include "model/local/LocalItemLists.h"

namespace
{
// A two-item switch whose texts come from LocalItems::offOn.
Cparam* onOff (Cnode* parent, const char* name)
{
    return parent->add (new Cparam (name, 0, 2, LocalItems::offOn));
}

Cparam* integer (Cnode* parent, const char* name, int min, int max, int index = 0)
{
    return parent->add (new Cparam (name, index, min, max));
}

Cparam* text (Cnode* parent, const char* name, int maxLength, int index = 0)
{
    return parent->add (new Cparam (name, index, maxLength));
}

/** A small group holding a single preference: "ipaddress/ipaddr", "autosync/autosync". */
Cnode* group (Cnode* parent, const char* name, int index = 0)
{
    return parent->addChild (new Cnode (name, KindGuiPrefs, index));
}
} // namespace

Cuserbank::Cuserbank (int number)
    : Cnode ("bank%d", number, KindGuiPrefs, number)
{
    count = integer (this, "count", 0, userBankEntryCount, number);
    showmix = onOff (this, "showmix");
    showmix->setValue (1);
    // The check runs after count and showmix are added but before the name table is read. Bank
    // numbers are 1-based: bank 1 takes gUserBankDefaultNames[0].
    if (number < 1 || number > userBankCount)
        fatalProgrammingError ("user bank number out of range");
    name = text (this, "name", 12);
    name->parseText (gUserBankDefaultNames[number - 1]);

    auto* channels = group (this, "channels");
    // Each array entry becomes one child of "channels", all named "channel", so their positions in
    // that group follow their order in the file.
    for (auto*& entry : channel)
        entry = integer (channels, "channel", 0, userBankBlank, number);
}

namespace
{
// Called in the member initialiser list, so the range is checked before the base Cnode is built
// from the name.
const char* windowSlotName (int slot)
{
    if (slot < 0 || slot >= windowSlotCount)
        fatalProgrammingError ("window-state slot out of range");
    return gWindowSlotNames[slot];
}
} // namespace

Cwindowstate::Cwindowstate (int slot)
    : Cnode (windowSlotName (slot), KindGuiPrefs, slot)
{
    actpage = onOff (this, "actpage");
    state = text (this, "state", 64);
    state->parseText ("");
}

Clocalprefs::Clocalprefs()
    : Cnode ("-guiprefs", KindGuiPrefs, 0)
{
    // 25001 points over 0.5-3.0 make a step of 0.0001, so index 5000 is 0.5 + 5000 × 0.0001 =
    // 1.000.
    guiscale = add (new Cparam ("guiscale", 0, 0.5f, 3.0f, 25001, "%5.3f"));
    guiscale->setValue (5000); // 1.000

    sendslink = onOff (this, "sendslink");
    fdrfine = onOff (this, "fdrfine");
    tapflash = onOff (this, "tapflash");
    winrestore = onOff (this, "winrestore");
    busselect = onOff (this, "busselect");
    busselect->setValue (1);
    mousewheeloff = onOff (this, "mousewheeloff");
    dcaspilljump = onOff (this, "dcaspilljump");
    rtacompact = onOff (this, "rtacompact");
    reccompact = onOff (this, "reccompact");
    maincompact = onOff (this, "maincompact");
    // Repeated children share one name, so each array's length fixes how many values the
    // preference file holds at this point.
    for (auto*& flag : winontop)
        flag = onOff (this, "winontop");
    for (auto*& rate : updrate)
        rate = onOff (this, "updrate");

    // The two show_control entries differ in range: the first takes 0-3 and starts at 3, the
    // second takes 0-1.
    show_control[0] = integer (this, "show_control", 0, 3);
    show_control[0]->setValue (3);
    show_control[1] = integer (this, "show_control", 0, 1);

    activebank = integer (this, "activebank", 0, 8);
    activechannel = integer (this, "activechannel", 0, 79);
    midibank = integer (this, "midibank", 0, 2);
    activedca = integer (this, "activedca", 0, 7);
    lastbank = integer (this, "lastbank", 0, 8);
    newdcacolor = onOff (this, "newdcacolor");

    for (int b = 0; b < userBankCount; ++b)
        banks[b] = add (new Cuserbank (b + 1));

    // The window states live inside their own group, one child per slot in slot order.
    auto* windowSlots = group (this, "windows", windowSlotCount);
    for (int slot = 0; slot < windowSlotCount; ++slot)
        windows[slot] = windowSlots->add (new Cwindowstate (slot));

    auto* mixersync = group (this, "mixersync", 2);
    synchannel = integer (mixersync, "synchannel", 0, 1);
    syncscreen = integer (mixersync, "syncscreen", 0, 1);

    // Each of these preferences sits alone in a group of its own, so its address has two levels,
    // as in "ipaddress/ipaddr".
    ipaddr = text (group (this, "ipaddress"), "ipaddr", 16);
    ipname = text (group (this, "mixername"), "ipname", 24);
    midiin = text (group (this, "midiinput"), "midiin", 64);
    midiout = text (group (this, "midioutput"), "midiout", 64);
    syncdir = integer (group (this, "syncdirection"), "syncdir", 0, 1);
    autosync = onOff (group (this, "autosync"), "autosync");
    autoconnect = onOff (group (this, "autoconnect"), "autoconnect");
    synctime = onOff (group (this, "synctime"), "synctime");
}
