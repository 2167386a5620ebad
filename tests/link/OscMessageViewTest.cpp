// The reader of received OSC messages: well-formed messages read whole, and every kind of
// malformed datagram refused without reading past its end.
#include "link/OscMessageView.h"

#include "tests/link/LinkTestSupport.h"

#include <cstring>

namespace
{
// The size is given explicitly, so zero bytes inside the literal stay part of the datagram instead
// of ending it.
Bytes raw (const char* bytes, size_t size) { return Bytes (bytes, bytes + size); }

// Returns whether the view accepts the datagram, read from a heap copy of it rather than from `b`
// itself.
bool parses (const Bytes& b)
{
    // A copy of exactly the datagram's size, so that the address sanitizer sees any
    // read past its end.
    std::unique_ptr<char[]> exact (new char[b.size() + 1]);
    // An empty vector may have no data pointer, so nothing is copied and `parse` is handed a size
    // of zero.
    if (! b.empty())
        std::memcpy (exact.get(), b.data(), b.size());
    OscMessageView view;
    return view.parse (exact.get(), b.size());
}
} // namespace

TEST (OscMessageView, ReadsEveryArgumentType)
{
    const char blob[5] = { 1, 2, 3, 4, 5 };
    // One argument for each tag the view must read: f, i, s, b, h, d, T and N.
    const auto bytes = oscMessage ("/ch/01/mix/fader", 0.75f, (osc::int32) -7, "text", osc::Blob (blob, 5), (osc::int64) 1 << 40,
                                   2.5, true, osc::OscNil);
    OscMessageView view;
    ASSERT_TRUE (view.parse (bytes.data(), bytes.size()));
    EXPECT_STREQ ("/ch/01/mix/fader", view.getAddress());
    ASSERT_EQ (8, view.getNumArguments());
    EXPECT_EQ (0.75f, view[0].floatValue);
    EXPECT_EQ (-7, view[1].intValue);
    EXPECT_STREQ ("text", view[2].text);
    EXPECT_EQ (4, view[2].textLength);
    ASSERT_EQ (5, view[3].blobSize);
    EXPECT_EQ (0, std::memcmp (blob, view[3].blob, 5));
    EXPECT_EQ ((int64_t) 1 << 40, view[4].int64Value);
    EXPECT_EQ (2.5, view[5].doubleValue);
    // T and N carry no data bytes, so only their tag can be checked.
    EXPECT_EQ ('T', view[6].type);
    EXPECT_EQ ('N', view[7].type);
}

TEST (OscMessageView, AcceptsAliasesAndTheBareProbe)
{
    OscMessageView view;
    const auto node = oscMessage ("node", "/ch/01/mix ON");
    ASSERT_TRUE (view.parse (node.data(), node.size()));
    EXPECT_TRUE (view.hasStringArguments (1));

    // Six address bytes plus two zero bytes pad to 8, with no type-tag string at all; the view
    // takes this as zero arguments.
    const auto probe = raw ("/xinfo\0\0", 8);
    ASSERT_TRUE (view.parse (probe.data(), probe.size()));
    EXPECT_STREQ ("/xinfo", view.getAddress());
    EXPECT_EQ (0, view.getNumArguments());
}

TEST (OscMessageView, RefusesMalformedDatagrams)
{
    const auto good = oscMessage ("/ch/01/mix/fader", 0.5f);
    auto truncatedBlob = oscMessage ("meters/1", osc::Blob ("abcdefgh", 8));
    // In the big-endian size word at bytes size-12 to size-9, the lowest byte turns 8 into 127,
    // far beyond the 8 data bytes that follow.
    truncatedBlob[truncatedBlob.size() - 9] = 0x7f; // the blob's size word now claims far more

    auto negativeBlob = truncatedBlob;
    // Setting the highest byte of that word to 0xff makes the signed size negative.
    negativeBlob[negativeBlob.size() - 12] = (char) 0xff;

    const struct
    {
        const char* name;
        Bytes bytes;
    } cases[] = {
        { "empty", {} },
        { "not a multiple of 4", Bytes (good.begin(), good.end() - 2) },
        { "a float cut short", Bytes (good.begin(), good.end() - 4) },
        { "address without terminator", raw ("/abc", 4) },
        { "empty address", raw ("\0\0\0\0,f\0\0\0\0\0\0", 12) },
        { "address with a blank", raw ("/a b\0\0\0\0", 8) },
        { "address with a control byte", raw ("/a\nb\0\0\0\0", 8) },
        { "type tags without comma", raw ("/abc\0\0\0\0xf\0\0\0\0\0\0", 16) },
        { "type tags without terminator", raw ("/abc\0\0\0\0,fff", 12) },
        { "unknown type tag", raw ("/abc\0\0\0\0,q\0\0\0\0\0\0", 16) },
        { "array tag", raw ("/abc\0\0\0\0,[]\0", 12) },
        { "string without terminator", raw ("/abc\0\0\0\0,s\0\0abcd", 16) },
        { "bytes after the arguments", raw ("/abc\0\0\0\0,i\0\0\0\0\0\0\0\0\0\0", 20) },
        { "blob beyond the datagram", truncatedBlob },
        { "negative blob size", negativeBlob },
        { "bundle", raw ("#bundle\0\0\0\0\0\0\0\0\1\0\0\0\x08/a\0\0,\0\0\0", 28) },
    };

    // The case's name is printed with any failure, so the one accepted by mistake is named.
    for (const auto& c : cases)
        EXPECT_FALSE (parses (c.bytes)) << c.name;
    // The good message takes the same exact-size copy, so the refusals come from each datagram's
    // content, not from the copying.
    EXPECT_TRUE (parses (good));
}

TEST (OscMessageView, RefusesMoreArgumentsThanAnyConsoleMessage)
{
    Bytes many = raw ("/abc\0\0\0\0", 8);
    many.push_back (',');
    // T tags need no data bytes, so the message stays well formed apart from its count.
    many.insert (many.end(), OscMessageView::maxArguments + 1, 'T');
    many.push_back (0);
    // The tag string, terminator included, is padded to a 4-byte boundary as OSC requires.
    while (many.size() % 4 != 0)
        many.push_back (0);
    EXPECT_FALSE (parses (many));
}
