/*
 * Copies an entry's parameter children out as plain numbers or texts and writes them back to an
 * entry later. Values are matched by position among parameter children only. Other children are
 * skipped in both directions, so `of` and `applyTo` must walk the same child order.
 */
#include "show/EntryValues.h"

#include "model/core/Cparam.h"

EntryValues EntryValues::of (const Cnode& entry)
{
    EntryValues copy;
    // The siblings close into a ring at the entry itself, so the walk ends when it comes back to
    // `entry`.
    for (auto* child = entry.firstChild(); child != &entry; child = child->nextSibling())
    {
        if (! child->isParam())
            continue;
        const auto& p = static_cast<const Cparam&> (*child);
        Value value;
        value.isText = p.getKind() == KindString;
        value.number = p.getValue();
        if (value.isText)
            value.text = p.textCopy();
        copy.values.push_back (std::move (value));
    }
    return copy;
}

void EntryValues::applyTo (Cnode& entry) const
{
    size_t i = 0;
    for (auto* child = entry.firstChild(); child != &entry && i < values.size(); child = child->nextSibling())
    {
        if (! child->isParam())
            continue;
        auto& p = static_cast<Cparam&> (*child);
        const auto& value = values[i++];
        // A value of the other kind is skipped but still used up, so the values after it keep
        // their positions.
        if (value.isText != (p.getKind() == KindString))
            continue;
        if (value.isText)
        {
            // The text is parsed only when it differs, so an unchanged string is not written
            // again.
            if (p.textCopy() != value.text)
                p.parseText (value.text.c_str(), (int) value.text.size());
        }
        else
        {
            p.setValue (value.number);
        }
    }
}
