/*
 * Lists the parameters under a node and relays a consumer's watch news to its host, but only while
 * the consumer is joined. Hosts read and set a consumer's private host and place through the
 * static accessors. The tell* relays let a host trigger an owner's protected notifications.
 */
#include "controls/pages/RecordConsumer.h"

#include "model/core/Cnode.h"

void addParamsBelow (const Cnode* node, std::vector<const void*>& nodes)
{
    if (node == nullptr)
        return;
    if (node->isParam())
    {
        nodes.push_back (node);
        return;
    }
    // The walk stops at null or when the ring of children comes back to the node itself. A
    // parameter ends its branch, so only leaf parameters are added.
    for (auto* child = node->firstChild(); child != nullptr && child != node; child = child->nextSibling())
        addParamsBelow (child, nodes);
}

RecordConsumer::~RecordConsumer()
{
    // The host is told while it is still set, so it drops this consumer before the object is gone.
    if (host != nullptr)
        host->leave (*this);
}

void RecordConsumer::takeEveryRecord() noexcept
{
    everyRecord = true;
    watchesChanged();
}

void RecordConsumer::watchesChanged() noexcept
{
    // Walks up the through chain: a tab, its module and the module's section each notify their own
    // host, if they have one.
    for (auto* consumer = this; consumer != nullptr; consumer = consumer->through)
        if (consumer->host != nullptr)
            consumer->host->watchesChanged (*consumer);
}

void RecordConsumer::watchAdded (const void* node) noexcept
{
    // Unlike watchesChanged, this tells only this consumer's own host and not the through chain.
    if (host != nullptr)
        host->watchAdded (*this, node);
}

void RecordConsumer::watchRemoved (const void* node) noexcept
{
    if (host != nullptr)
        host->watchRemoved (*this, node);
}

void RecordConsumer::partsStale() noexcept
{
    if (host != nullptr)
        host->partsStale (*this);
}

void RecordConsumerHost::setHost (RecordConsumer& consumer, RecordConsumerHost* newHost) noexcept
{
    consumer.host = newHost;
}

RecordConsumerHost* RecordConsumerHost::hostOf (const RecordConsumer& consumer) noexcept
{
    return consumer.host;
}

void RecordConsumerHost::setPlace (RecordConsumer& consumer, int newPlace) noexcept
{
    consumer.place = newPlace;
}

int RecordConsumerHost::placeOf (const RecordConsumer& consumer) noexcept
{
    return consumer.place;
}

// Lets a host that keeps an owner's parts fire that owner's protected notifications on its behalf.
void RecordConsumerHost::tellWatchesChanged (RecordConsumer& owner) noexcept { owner.watchesChanged(); }

void RecordConsumerHost::tellWatchAdded (RecordConsumer& owner, const void* node) noexcept { owner.watchAdded (node); }

void RecordConsumerHost::tellWatchRemoved (RecordConsumer& owner, const void* node) noexcept { owner.watchRemoved (node); }

void RecordConsumerHost::tellPartsStale (RecordConsumer& owner) noexcept { owner.partsStale(); }
