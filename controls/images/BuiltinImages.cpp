// Finds compiled-in pictures by name and decodes each once, when its pixels are first needed.
#include "controls/images/BuiltinImages.h"

#include "controls/images/ImageNames.h"

#include <cstring>
#include <unordered_map>

namespace
{
/** What a PNG's header says: its size, and whether JUCE decodes it with an alpha channel (an
    alpha colour type, or a transparency chunk before the image data). */
struct PngHeader
{
    int width = 0, height = 0;
    bool alpha = false;
};

juce::uint32 bigEndian (const unsigned char* p)
{
    return ((juce::uint32) p[0] << 24) | ((juce::uint32) p[1] << 16) | ((juce::uint32) p[2] << 8) | p[3];
}

bool readPngHeader (const BuiltinImageData& entry, PngHeader& header)
{
    static const unsigned char signature[8] = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n' };
    const auto* data = entry.data;
    const size_t size = entry.size;
    if (data == nullptr || size < 33 || std::memcmp (data, signature, 8) != 0 || std::memcmp (data + 12, "IHDR", 4) != 0)
        return false;
    const auto width = bigEndian (data + 16), height = bigEndian (data + 20);
    constexpr juce::uint32 largest = 16384;
    if (width == 0 || height == 0 || width > largest || height > largest)
        return false;
    header.width = (int) width;
    header.height = (int) height;
    header.alpha = (data[25] & 4) != 0;
    // Chunks: length, type, data, checksum; a transparency chunk comes before the image data.
    for (size_t at = 8; ! header.alpha && at + 8 <= size;)
    {
        const size_t length = bigEndian (data + at);
        if (std::memcmp (data + at + 4, "IDAT", 4) == 0 || length > size)
            break;
        header.alpha = std::memcmp (data + at + 4, "tRNS", 4) == 0;
        at += length + 12;
    }
    return true;
}

/** A compiled-in picture decoded the first time its pixels are needed; everything else about
    it (size, format) is known from its header. Every user of the picture shares the one copy
    of its pixels, as the image cache's users did. Pictures are drawn on the message thread; the
    lock keeps a first decode from two threads (a test painting elsewhere) to one. */
class BuiltinPixelData final : public juce::ImagePixelData
{
public:
    BuiltinPixelData (const BuiltinImageData& source, const PngHeader& header)
        : juce::ImagePixelData (header.alpha ? juce::Image::ARGB : juce::Image::RGB, header.width, header.height), entry (source)
    {
    }

    std::unique_ptr<juce::LowLevelGraphicsContext> createLowLevelContext() override { return pixels().createLowLevelContext(); }
    Ptr clone() override { return pixels().clone(); }
    std::unique_ptr<juce::ImageType> createType() const override { return std::make_unique<juce::SoftwareImageType>(); }
    void initialiseBitmapData (juce::Image::BitmapData& bitmap, int x, int y, juce::Image::BitmapData::ReadWriteMode mode) override
    {
        pixels().initialiseBitmapData (bitmap, x, y, mode);
    }

    bool isDecoded() const
    {
        const juce::SpinLock::ScopedLockType lock (decoding);
        return decoded != nullptr;
    }

private:
    juce::ImagePixelData& pixels()
    {
        const juce::SpinLock::ScopedLockType lock (decoding);
        if (decoded == nullptr)
            decoded = decode().getPixelData();
        return *decoded;
    }

    juce::Image decode() const
    {
        juce::MemoryInputStream in (entry.data, (size_t) entry.size, false);
        auto image = juce::PNGImageFormat().decodeImage (in);
        if (image.getWidth() != width || image.getHeight() != height)
        {
            jassertfalse; // a header read wrongly: a blank picture rather than pixels out of place
            return juce::Image (pixelFormat, width, height, true, juce::SoftwareImageType());
        }
        return image.getFormat() == pixelFormat ? image : image.convertedToFormat (pixelFormat);
    }

    const BuiltinImageData& entry;
    mutable juce::SpinLock decoding;
    juce::ImagePixelData::Ptr decoded;
};

/** The one image of each picture, made on its first request and let go when JUCE shuts down
    (as the image cache's are), so that no picture outlives the framework. */
class MadePictures : private juce::DeletedAtShutdown
{
public:
    ~MadePictures() override { clearSingletonInstance(); }

    juce::Image pictureOf (const BuiltinImageData& entry)
    {
        const juce::ScopedLock sl (lock);
        if (auto found = made.find (&entry); found != made.end())
            return found->second;
        PngHeader header;
        auto image = readPngHeader (entry, header) ? juce::Image (new BuiltinPixelData (entry, header))
                                                   : juce::ImageCache::getFromMemory (entry.data, (int) entry.size);
        made.emplace (&entry, image);
        return image;
    }

    JUCE_DECLARE_SINGLETON (MadePictures, false)

private:
    juce::CriticalSection lock;
    std::unordered_map<const BuiltinImageData*, juce::Image> made;
};

JUCE_IMPLEMENT_SINGLETON (MadePictures)
} // namespace

const BuiltinImageData* findBuiltinImage (const char* name)
{
    if (name == nullptr)
        return nullptr;
    for (auto* entry = builtinImageTable(); entry->name != nullptr; ++entry)
        if (std::strcmp (entry->name, name) == 0)
            return entry;
    return nullptr;
}

juce::Image getBuiltinImage (const char* name)
{
    auto* entry = findBuiltinImage (name);
    if (entry == nullptr)
        return {};
    return MadePictures::getInstance()->pictureOf (*entry);
}

bool isBuiltinImageDecoded (const juce::Image& image)
{
    auto* data = dynamic_cast<const BuiltinPixelData*> (image.getPixelData());
    return data == nullptr || data->isDecoded();
}

juce::Image getImageFrame (const juce::Image& strip, int frames, int index, FrameLayout layout)
{
    if (! strip.isValid() || frames < 1 || index < 0 || index >= frames)
        return {};

    if (layout == FrameLayout::across)
    {
        const int w = strip.getWidth() / frames;
        return w > 0 ? strip.getClippedImage ({ w * index, 0, w, strip.getHeight() }) : juce::Image();
    }
    const int h = strip.getHeight() / frames;
    return h > 0 ? strip.getClippedImage ({ 0, h * index, strip.getWidth(), h }) : juce::Image();
}

void drawEffectRackTile (juce::Graphics& g, int type, juce::Point<int> at)
{
    const auto rack = getBuiltinImage (ImageNames::effectRack);
    const int w = ImageNames::effectRackTileWidth, h = ImageNames::effectRackTileHeight;
    if (type < 0 || ! rack.isValid() || rack.getHeight() < h * (type + 1))
        return;
    g.drawImage (rack, at.x, at.y, w, h, 0, h * type, w, h);
}
