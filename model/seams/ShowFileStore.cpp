#include "model/seams/ShowFileStore.h"

#include <atomic>

namespace
{
ShowFileStore absentStore;
std::atomic<ShowFileStore*> installedStore { nullptr };
} // namespace

ShowFileStore& getShowFileStore()
{
    auto* store = installedStore.load();
    return store != nullptr ? *store : absentStore;
}

void setShowFileStore (ShowFileStore* store) { installedStore.store (store); }
