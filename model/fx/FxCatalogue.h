// The catalogue of effect algorithms the eight effect units can run: each type's code, flags
// and parameter descriptors, the types each unit offers, and the accessors that re-type a
// unit's generic parameters from it. Every accessor refuses an index outside the catalogue.
#pragma once

#include <cstdint>

class Cparam;

struct FxParamInfo
{
    float min;          // value at index 0
    float max;          // value at the top index
    int32_t steps;      // > 0 linear points, <= 0 logarithmic with -steps points; item count of an enumeration
    const char* format; // formatText format; "" for an enumeration
    int32_t unit;       // index into gUnitSuffixes
    float defaultValue; // engineering value (an item index for an enumeration)
    const char* name;
};

struct FxTypeInfo
{
    const char* shortName;
    int32_t category;
    int32_t flags;
    int32_t paramCount;
    const FxParamInfo* params;
};

enum FxTypeFlags : int32_t
{
    FxOfferedOnUnits5To8 = 0x1,
    FxTwoChannel = 0x100,
};

constexpr int fxTypeCount = 61;
constexpr int fxUnitCount = 8;
constexpr int fxMaxParams = 64;

extern const FxTypeInfo gFxTypes[fxTypeCount];

/** The types a unit offers, as catalogue rows; a unit's "type" value is a position here. */
struct FxUnitTypeList
{
    const uint8_t* rows;
    int32_t count;
};
extern const FxUnitTypeList gFxUnitTypeLists[fxUnitCount];

/** Display names of the types, by catalogue row. */
extern const char* const FxLongNames[fxTypeCount];

inline bool fxIsValidType (int type) noexcept { return type >= 0 && type < fxTypeCount; }

/** The descriptor, or null for a type or parameter outside the catalogue. */
const FxParamInfo* fxParamInfo (int type, int param) noexcept;

/** Re-types `p` from the descriptor: a number by initFloat, or an enumeration with its items.
    A type or parameter outside the catalogue changes nothing and gives false. */
bool fxConfigureParam (int type, int param, Cparam* p);

/** Sets the descriptor's default value as a change made in the editor. */
void fxSetParamDefault (int type, int param, Cparam* p);

/** The item texts of an enumerated parameter; null for one that is not enumerated or is
    outside the catalogue. */
const char* const* fxEnumItems (int type, int param) noexcept;
/** The number of texts in a table fxEnumItems gave, 0 for any other pointer. */
int fxEnumItemCount (const char* const* items) noexcept;

const char* fxTypeName (int type) noexcept;
const char* fxLongName (int type) noexcept;
int fxTypeIsDual (int type) noexcept;
int fxParamCount (int type) noexcept;
const char* fxParamName (int type, int param) noexcept;

/** The parameter of the other half of a two-channel type that mirrors `param`, paired by name
    ("GainA" with "GainB", the n-th repeated band name with its repeat), or -1. */
int fxDualPartner (int type, int param) noexcept;

int fxUnitTypeCount (int unit) noexcept;
/** The catalogue row at a position of a unit's list, or -1 outside the list. */
int fxUnitTypeAt (int unit, int position) noexcept;
/** The unit's list as texts (the types' codes), for its "type" enumeration. */
const char* const* fxUnitTypeItems (int unit) noexcept;
