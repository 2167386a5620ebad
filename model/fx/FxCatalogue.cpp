// The catalogue's accessors: every index from outside (a unit's type value, a parameter
// number from a record or a preset) is checked here before it reaches a table.
#include "model/fx/FxCatalogue.h"

#include "model/core/Cparam.h"

#include <array>
#include <cstring>

const FxParamInfo* fxParamInfo (int type, int param) noexcept
{
    if (! fxIsValidType (type) || param < 0 || param >= gFxTypes[type].paramCount)
        return nullptr;
    return &gFxTypes[type].params[param];
}

bool fxConfigureParam (int type, int param, Cparam* p)
{
    const auto* info = fxParamInfo (type, param);
    if (info == nullptr || p == nullptr)
        return false;

    if (info->format[0] != 0)
    {
        p->initFloat (info->min, info->max, info->steps, info->format, info->unit);
        return true;
    }

    const auto* items = fxEnumItems (type, param);
    if (items == nullptr)
        return false;
    p->initEnum (info->steps, items);
    return true;
}

void fxSetParamDefault (int type, int param, Cparam* p)
{
    if (const auto* info = fxParamInfo (type, param); info != nullptr && p != nullptr)
        p->setFromFloat (info->defaultValue);
}

const char* fxTypeName (int type) noexcept
{
    return fxIsValidType (type) ? gFxTypes[type].shortName : "";
}

const char* fxLongName (int type) noexcept
{
    return fxIsValidType (type) ? FxLongNames[type] : "";
}

int fxTypeIsDual (int type) noexcept
{
    return fxIsValidType (type) ? (gFxTypes[type].flags >> 8) & 0xff : 0;
}

int fxParamCount (int type) noexcept
{
    return fxIsValidType (type) ? gFxTypes[type].paramCount : 0;
}

const char* fxParamName (int type, int param) noexcept
{
    const auto* info = fxParamInfo (type, param);
    return info != nullptr ? info->name : "";
}

namespace
{
using PartnerTable = std::array<std::array<int8_t, fxMaxParams>, fxTypeCount>;

// The halves of a two-channel type are not always laid out as two equal runs ("LowA HighA
// LowB HighB MaleA MaleB"), so partners are found by name: "xA" with "xB", and a name that
// carries no suffix (the band names of the dual equalisers) with its repeat.
int findPartner (const FxTypeInfo& t, int i)
{
    const char* name = t.params[i].name;
    const size_t length = std::strlen (name);
    const char last = length > 1 ? name[length - 1] : 0;

    for (int j = 0; j < t.paramCount; ++j)
    {
        if (j == i)
            continue;
        const char* other = t.params[j].name;
        if (last == 'A' || last == 'B')
        {
            if (std::strlen (other) == length && std::strncmp (other, name, length - 1) == 0
                && other[length - 1] == (last == 'A' ? 'B' : 'A'))
                return j;
        }
        else if (std::strcmp (other, name) == 0)
        {
            return j;
        }
    }
    return -1;
}

const PartnerTable& partnerTable()
{
    static const PartnerTable table = []
    {
        PartnerTable t {};
        for (int type = 0; type < fxTypeCount; ++type)
        {
            t[(size_t) type].fill (-1);
            if (fxTypeIsDual (type))
                for (int i = 0; i < gFxTypes[type].paramCount; ++i)
                    t[(size_t) type][(size_t) i] = (int8_t) findPartner (gFxTypes[type], i);
        }
        return t;
    }();
    return table;
}
} // namespace

int fxDualPartner (int type, int param) noexcept
{
    if (fxParamInfo (type, param) == nullptr)
        return -1;
    return partnerTable()[(size_t) type][(size_t) param];
}

int fxUnitTypeCount (int unit) noexcept
{
    return unit >= 0 && unit < fxUnitCount ? gFxUnitTypeLists[unit].count : 0;
}

int fxUnitTypeAt (int unit, int position) noexcept
{
    if (position < 0 || position >= fxUnitTypeCount (unit))
        return -1;
    return gFxUnitTypeLists[unit].rows[position];
}

const char* const* fxUnitTypeItems (int unit) noexcept
{
    using ItemTables = std::array<std::array<const char*, fxTypeCount>, fxUnitCount>;
    static const ItemTables tables = []
    {
        ItemTables t {};
        for (int u = 0; u < fxUnitCount; ++u)
            for (int i = 0; i < fxUnitTypeCount (u); ++i)
                t[(size_t) u][(size_t) i] = gFxTypes[fxUnitTypeAt (u, i)].shortName;
        return t;
    }();
    return unit >= 0 && unit < fxUnitCount ? tables[(size_t) unit].data() : nullptr;
}
