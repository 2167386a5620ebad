// The behaviour of the console's signal routing under "config" (which builds the nodes): the
// routing blocks that feed eight (or four) inputs or outputs at a time from a signal family,
// and the user routing slots that pick single signals. Input changes re-drive the gain
// display of the strips they feed in the same console tree; channelOfAes50Input follows a
// signal back to its strip.
#pragma once

#include "model/core/Cparam.h"

class Cconfig;
class Croot;

constexpr int userOutSlotCount = 48;
constexpr int userInSlotCount = 32;

/** Signal families of a block value 0-25; a signal's code is family x 8 + channel. */
enum SignalFamily : int
{
    FamilyMainOut = 20,    // 20-21: the console's outputs 1-16
    FamilyMonitorOut = 22, // 22-23: the personal-monitoring outputs 1-16
    FamilyAuxCr = 24,
    FamilyAuxTb = 25,
    FamilyUserOut = 26,    // block values 26-31 name user output slots
    FamilyUserIn = 32,     // block values 32-35 name user input slots
};

/** The family of a user slot value (1-206), or -1 for none (0, 207-209). */
int signalFamilyOfUserSlot (int value) noexcept;

/** A routing block parameter. */
class Crouting : public Cparam
{
public:
    Crouting (int blockIndex, const char* name, int count, const char* const* items);

    void changed() override;

    int getBlock() const noexcept { return index; }
};

/** One user routing slot; "in" slots pick 0-168, "out" slots 0-209. */
class Cuserslot : public Cparam
{
public:
    /** slot: 1-based slot number. */
    Cuserslot (int slot, const char* name, bool isOutput);

    void changed() override;

    bool isOutputSlot() const noexcept { return output; }

private:
    bool output;
};

/** "userrout": the 48 output slots under "out", then the 32 input slots under "in". */
class Cuserrout : public Cnode
{
public:
    Cuserrout();

    Cuserslot* outSlots[userOutSlotCount];
    Cuserslot* inSlots[userInSlotCount];
};

/** The strip (0-71) of `console` that carries the signal sent on AES50 channel `input` (0-47)
    of port A or B, or -1 when no strip does: followed through the console's configuration,
    its strips' sources and its outputs' sources. */
int channelOfAes50Input (const Croot& console, bool portB, int input);
