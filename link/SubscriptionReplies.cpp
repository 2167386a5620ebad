// The replies the console sends for the subscriptions: meter banks into gMeterBanks and
// meter records, status, console preferences, solo switches and USB directory names into
// the model. Every blob is checked whole before a word of it is used: its count word must
// match its size and what the reply must hold, and text fields are read within their 32
// bytes. Words inside the blobs are little-endian.
#include "link/LinkModel.h"
#include "link/OscSub.h"
#include "model/core/ChangeRecord.h"
#include "model/local/Clocal.h"
#include "platform/Clock.h"

#include <algorithm>
#include <cstring>

namespace
{
constexpr int textFieldBytes = 32;
constexpr int maxUsbDirectoryWords = 349;
constexpr int usbDirectoryEntryCount = 256;

int32_t wordAt (const void* words, int i)
{
    return (int32_t) juce::ByteOrder::littleEndianInt (static_cast<const uint8_t*> (words) + 4 * (size_t) i);
}

/** The data words of a reply's one blob, after its count word; false unless the count word
    names exactly the words the blob holds. */
bool readBlob (const OscMessageView& message, const void*& words, int& count)
{
    if (message.getNumArguments() != 1 || message[0].type != 'b' || message[0].blobSize < 4)
        return false;
    const int available = message[0].blobSize / 4 - 1;
    if (wordAt (message[0].blob, 0) != available)
        return false;
    words = message[0].blob + 4;
    count = available;
    return true;
}

juce::String soloSwitchPath (int i) { return "/-stat/solosw/" + juce::String (i + 1).paddedLeft ('0', 2); }
} // namespace

void OscSub::handleMeterReply (int bank, const OscMessageView& message)
{
    const void* words = nullptr;
    int count = 0;
    if (readBlob (message, words, count))
        handleMeterBlob (bank, words, count);
}

void OscSub::handleMeterBlob (int bank, const void* words, int count)
{
    if (bank < 0 || bank >= meterBankCount || words == nullptr || count != gMeterBankSizes[bank])
        return;

    for (int i = 0; i < count; ++i)
        gMeterBanks[bank][i] = wordAt (words, i);
    // The renewals see the bank stream, so they keep it rather than make it again.
    const uint32_t t = platform::millisecondCounter();
    bankReplyTimes[bank] = t != 0 ? t : 1;

    // Meters go straight to the interface, never through the change queue. On the message
    // thread (where the banks of a meter step arrive together) the record is handed over at
    // once: a post would wake the thread a second time for every bank.
    if (meterListener != nullptr)
    {
        const ChangeRecord record { ChangeMeters, 1, (uint16_t) bank, gMeterBanks[bank] };
        auto* mm = juce::MessageManager::getInstanceWithoutCreating();
        if (mm != nullptr && mm->isThisTheMessageThread())
            meterListener->handleMessage (MyMessage (record));
        else
            messageMailbox().postRecord (meterTarget, record);
    }
}

void OscSub::silenceMeterBanks()
{
    for (int bank = 0; bank < meterBankCount; ++bank)
    {
        std::fill (std::begin (gMeterBanks[bank]), std::end (gMeterBanks[bank]), 0);
        if (meterListener != nullptr)
            messageMailbox().postRecord (meterTarget, { ChangeMeters, 1, (uint16_t) bank, gMeterBanks[bank] });
    }
}

void OscSub::handleStatusReply (const OscMessageView& message)
{
    const void* words = nullptr;
    int count = 0;
    if (readBlob (message, words, count))
        handleStatesBlob (words, count);
}

void OscSub::handleStatesBlob (const void* words, int count)
{
    if (words == nullptr || count * 4 != statusBlobDataBytes)
        return;

    const auto* bytes = static_cast<const char*> (words);
    int offset = 0;
    for (const auto& field : gStatusFields)
    {
        auto* param = findModelParam (field.nodePath);
        if (field.bytes == textFieldBytes)
            setParamText (param, bytes + offset, textFieldBytes);
        else
            setParamValue (param, wordAt (bytes + offset, 0));
        offset += field.bytes;
    }

    const uint32_t t = platform::millisecondCounter();
    lastReplyTime = t != 0 ? t : 1;
}

void OscSub::handlePreferenceReply (const OscMessageView& message)
{
    const void* words = nullptr;
    int count = 0;
    if (! readBlob (message, words, count) || count != preferenceFieldCount)
        return;

    for (int i = 0; i < preferenceFieldCount; ++i)
        setParamValue (findModelParam (gPreferencePaths[i]), wordAt (words, i));
}

void OscSub::handleSoloReply (const OscMessageView& message)
{
    // The switches were just sent from here; the report that answers them still shows the
    // old ones. Whatever that report holds, even one refused below, it is the one skipped:
    // otherwise the next good report, the first with our switches, would be ignored instead.
    if (gLocalRoot != nullptr && gLocalRoot->sendsolo->getValue() != 0)
    {
        gLocalRoot->sendsolo->setValue (0);
        return;
    }

    const void* words = nullptr;
    int count = 0;
    if (! readBlob (message, words, count))
        return;

    // A short report leaves the switches it carries no word for as they are.
    for (int i = 0; i < juce::jmin (count, soloSwitchCount); ++i)
        setParamValue (findModelParam (soloSwitchPath (i).toRawUTF8()), wordAt (words, i));
}

void OscSub::handleUsbDirectoryReply (const OscMessageView& message)
{
    const char* address = message.getAddress();
    if (message.getAddressLength() != 13 || address[12] < '1' || address[12] > '0' + usbDirectoryChunkCount)
        return;
    const int chunk = address[12] - '1';

    const void* words = nullptr;
    int count = 0;
    if (! readBlob (message, words, count) || count < 1 || count > maxUsbDirectoryWords)
        return;

    if (gLocalRoot != nullptr && gLocalRoot->rec != nullptr && gLocalRoot->rec->usb != nullptr)
    {
        const auto* bytes = static_cast<const char*> (words);
        for (int i = 0; i < count / 8; ++i)
        {
            const int entry = usbDirectoryChunkEntries * chunk + i;
            if (entry < usbDirectoryEntryCount)
                setParamText (gLocalRoot->rec->usb->entries[entry]->name, bytes + textFieldBytes * i, textFieldBytes);
        }
    }

    if (auto* title = findModelParam ("/-stat/tape/title"))
        title->postChange (title);
}

//==============================================================================
void SubscriptionReplyHandlers::handleMeterBank (int bank, const OscMessageView& message)
{
    if (auto* sub = gOscSub.load())
        sub->handleMeterReply (bank, message);
}

void SubscriptionReplyHandlers::handleStatusReply (const OscMessageView& message)
{
    if (auto* sub = gOscSub.load())
        sub->handleStatusReply (message);
}

void SubscriptionReplyHandlers::handlePreferenceReply (const OscMessageView& message)
{
    if (auto* sub = gOscSub.load())
        sub->handlePreferenceReply (message);
}

void SubscriptionReplyHandlers::handleSoloReply (const OscMessageView& message)
{
    if (auto* sub = gOscSub.load())
        sub->handleSoloReply (message);
}

void SubscriptionReplyHandlers::handleUsbDirectoryReply (const OscMessageView& message)
{
    if (auto* sub = gOscSub.load())
        sub->handleUsbDirectoryReply (message);
}
