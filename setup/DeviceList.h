// The consoles that answered the search, in the order they first answered: one element
// "IP<address>" per console under "DEVICELIST", with the attributes No, MODEL, IP, NAME and
// FW, which the connection page's table shows as its five columns. A console that answers
// again keeps its row and its number; the list is bounded, so a flood of answers can neither
// grow it without end nor slow the page down.
#pragma once

#include <juce_core/juce_core.h>

class DeviceList
{
public:
    /** More consoles than any network holds; answers from further consoles are not listed. */
    static constexpr int maxDevices = 64;
    static constexpr int columnCount = 5;

    /** The attributes in column order (column id 1..5 shows attribute id - 1). */
    static constexpr const char* attributeNames[columnCount] = { "No", "MODEL", "IP", "NAME", "FW" };

    struct Answer
    {
        int row = -1;       // -1: not listed (the list is full)
        bool isNew = false; // the console was not listed before
    };

    /** Lists a console's answer, replacing its earlier row in place. `ip` must already be a
        dotted IPv4 address: it becomes part of an element name. */
    Answer add (const juce::String& ip, const juce::String& name, const juce::String& model, const juce::String& version);

    int size() const noexcept { return rows; }
    /** The row of a console by address, or -1. */
    int findRow (const juce::String& ip) const;
    /** Attribute `index` (0..4) of row `row`; empty outside the list. */
    juce::String attribute (int row, int index) const;
    juce::String attribute (int row, const char* name) const;
    /** Sets the NAME of the console at `ip`; false when it is not listed. */
    bool rename (const juce::String& ip, const juce::String& name);
    void clear();

private:
    juce::XmlElement list { "DEVICELIST" };
    int rows = 0;
};
