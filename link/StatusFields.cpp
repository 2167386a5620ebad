// The values of the "hidden/states" subscription, in the order of the blob.
#include "link/SubscriptionTables.h"

// Each row gives two paths and the field's width in the blob: 4 for one little-endian word, 32 for
// a text field. handleStatesBlob walks the rows in order with a running offset, so the rows must
// follow the blob exactly: the title, for example, starts at byte 4 + 32 = 36. The widths add to
// 18 × 4 + 4 × 32 = 200 bytes, and adding or removing a row changes that total.
const StatusField gStatusFields[statusFieldCount] = {
    { "/-stat/tape/state",     "/-stat/tape/state",         4 },
    { "/-usb/path",            "/-stat/tape/path",          32 },
    { "/-usb/title",           "/-stat/tape/title",         32 },
    { "/-stat/tape/etime",     "/-stat/tape/etime",         4 },
    { "/-stat/tape/rtime",     "/-stat/tape/rtime",         4 },
    { "/-stat/aes50/state",    "/-stat/aes50/state",        4 },
    { "/-stat/aes50/A",        "/-stat/aes50/A",            32 },
    { "/-stat/aes50/B",        "/-stat/aes50/B",            32 },
    { "/-show/prepos/current", "/-show/prepos/current",     4 },
    { "/-stat/usbmounted",     "/-stat/usbmounted",         4 },
    { "/-usb/dir/dirpos",      "local/rec/usb/dir/dirpos",  4 },
    { "/-usb/dir/maxpos",      "local/rec/usb/dir/maxpos",  4 },
    { "/-stat/xcardtype",      "/-stat/xcardtype",          4 },
    { "/-stat/xcardsync",      "/-stat/xcardsync",          4 },
    { "/-stat/rtasource",      "/-stat/rtasource",          4 },
    { "/-stat/talk/A",         "/-stat/talk/A",             4 },
    { "/-stat/talk/B",         "/-stat/talk/B",             4 },
    { "/-stat/osc/on",         "/-stat/osc/on",             4 },
    { "/-stat/keysolo",        "/-stat/keysolo",            4 },
    { "/-stat/urec/state",     "/-stat/urec/state",         4 },
    { "/-stat/urec/etime",     "/-stat/urec/etime",         4 },
    { "/-stat/urec/rtime",     "/-stat/urec/rtime",         4 },
};
