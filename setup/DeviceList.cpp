/*
 * Keeps the listed consoles as child elements of one XML element, each found by a tag built from
 * its address; a console's row is its position among the children. add either replaces a console's
 * element in place, keeping its number, or appends a new one while there is room. The rows count
 * is reset to the child count after each change and bounds every read by row.
 */
#include "setup/DeviceList.h"

namespace
{
juce::String tagFor (const juce::String& ip) { return "IP" + ip; }
} // namespace

DeviceList::Answer DeviceList::add (const juce::String& ip, const juce::String& name, const juce::String& model,
                                    const juce::String& version)
{
    auto* old = list.getChildByName (tagFor (ip));
    // Only a new console is refused when the list is full, with row -1; a listed one is still
    // updated.
    if (old == nullptr && rows >= maxDevices)
        return {};

    auto* element = new juce::XmlElement (tagFor (ip));
    // New consoles are numbered from 1 in order: with two listed, the next gets No 3. After clear
    // the numbering starts again at 1.
    element->setAttribute ("No", old != nullptr ? old->getIntAttribute ("No") : rows + 1);
    element->setAttribute ("MODEL", model);
    element->setAttribute ("IP", ip);
    element->setAttribute ("NAME", name);
    element->setAttribute ("FW", version);

    if (old != nullptr)
        list.replaceChildElement (old, element);
    else
        list.addChildElement (element);
    rows = list.getNumChildElements();
    return { findRow (ip), old == nullptr };
}

int DeviceList::findRow (const juce::String& ip) const
{
    const auto tag = tagFor (ip);
    int row = 0;
    // Elements are only appended, replaced in place or all cleared, so a console's position here
    // stays its row.
    for (auto* element : list.getChildIterator())
    {
        if (element->hasTagName (tag))
            return row;
        ++row;
    }
    return -1;
}

juce::String DeviceList::attribute (int row, int index) const
{
    if (index < 0 || index >= columnCount)
        return {};
    return attribute (row, attributeNames[index]);
}

juce::String DeviceList::attribute (int row, const char* name) const
{
    auto* element = row >= 0 && row < rows ? list.getChildElement (row) : nullptr;
    return element != nullptr ? element->getStringAttribute (name) : juce::String();
}

bool DeviceList::rename (const juce::String& ip, const juce::String& name)
{
    auto* element = list.getChildByName (tagFor (ip));
    if (element == nullptr)
        return false;
    element->setAttribute ("NAME", name);
    return true;
}

void DeviceList::clear()
{
    list.deleteAllChildElements();
    rows = 0;
}
