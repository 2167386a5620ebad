// The console's signal routing under "config": the routing blocks that feed eight (or four)
// inputs or outputs at a time from a signal family, the REC/PLAY switch between the two input
// sets, and the user routing slots that pick single signals. Input changes re-drive the gain
// display of the strips they feed; channelOfAes50Input follows a signal back to its strip.
#pragma once

#include "model/Cparam.h"

constexpr int routingBlockCount = 30;
constexpr int routingInputItemCount = 24;
constexpr int routingAuxItemCount = 16;
constexpr int routingOutputItemCount = 36;
constexpr int userOutSlotCount = 48;
constexpr int userInSlotCount = 32;

extern const char* const gRoutingInputItems[routingInputItemCount];
extern const char* const gRoutingAuxItems[routingAuxItemCount];
extern const char* const gRoutingOutput8Items[routingOutputItemCount];
extern const char* const gRoutingOutput4FirstItems[routingOutputItemCount];
extern const char* const gRoutingOutput4SecondItems[routingOutputItemCount];

/** Block indexes: the node index of each block parameter. */
enum RoutingBlock : int
{
    RoutingIn = 0,       // "IN" 1-8 .. 25-32
    RoutingInAux = 4,    // "IN" AUX
    RoutingAes50A = 5,   // six blocks
    RoutingAes50B = 11,  // six blocks
    RoutingCard = 17,    // four blocks
    RoutingOut = 21,     // four blocks of four
    RoutingPlay = 25,    // "PLAY" 1-8 .. 25-32
    RoutingPlayAux = 29, // "PLAY" AUX
};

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

/** "routing": "routswitch" ("REC", "PLAY") and the groups "IN", "AES50A", "AES50B", "CARD",
    "OUT" and "PLAY" with their blocks; built next to "userrout" under the same container. */
class RoutingBlocks : public Cnode
{
public:
    RoutingBlocks();

    /** True while the PLAY set feeds the inputs. */
    bool playActive() const noexcept { return routswitch->getValue() == 1; }
    /** The active block of input block j (0-3, or 4 for the aux block). */
    Crouting* activeInputBlock (int j) const noexcept;

    /** Re-runs the blocks a changed user slot can affect. */
    void userSlotChanged (const Cuserslot& slot);

    Cparam* routswitch;
    Crouting* blocks[routingBlockCount];
};

/** The strip (0-71) that carries the signal sent on AES50 channel `input` (0-47) of port A
    or B, or -1 when no strip does. Strip sources and output sources come from the console
    context. */
int channelOfAes50Input (const RoutingBlocks& routing, const Cuserrout& userrout, bool portB, int input);
