#include "model/core/DeliveryBatch.h"

#include <utility>
#include <vector>

namespace
{
int depth = 0;
std::vector<std::function<void()>>& waitingForClose()
{
    static std::vector<std::function<void()>> waiting;
    return waiting;
}
} // namespace

DeliveryBatch::DeliveryBatch() noexcept { ++depth; }

DeliveryBatch::~DeliveryBatch()
{
    --depth;
    // What runs here may open a batch of its own or ask to run at a close again: it is taken
    // out first, and what it adds runs at its own close or at once.
    auto due = std::exchange (waitingForClose(), {});
    for (auto& fn : due)
        fn();
}

bool DeliveryBatch::isOpen() noexcept { return depth > 0; }

void DeliveryBatch::atClose (std::function<void()> fn)
{
    if (depth == 0)
        return fn();
    waitingForClose().push_back (std::move (fn));
}
