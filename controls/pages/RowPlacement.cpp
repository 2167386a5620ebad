// A component's fixed controls placed from its table of rows (see RowPlacement.h).
#include "controls/pages/RowPlacement.h"

const ControlRow& findRow (std::span<const ControlRow> rows, std::string_view id, int nth)
{
    for (const auto& row : rows)
        if (row.id != nullptr && id == row.id && nth-- == 0)
            return row;
    jassertfalse; // the table has no such row: the part would sit nowhere
    static const ControlRow none { ControlKind::component };
    return none;
}

void placeParts (std::span<const ControlRow> rows, std::initializer_list<RowPart> parts, juce::Point<int> offset)
{
    for (const auto& [id, part, nth] : parts)
        if (part != nullptr)
            part->setBounds (findRow (rows, id, nth).bounds + offset);
}
