/*
 * Keeps orders by key from oldest to newest, up to kSlots of them; find() moves nothing, so the
 * one kept longest ago goes first.
 */
#include "msdos/kept_orders.h"

#include <algorithm>

namespace msdos {

const KeptOrder* KeptOrders::find(std::string_view key) const {
    auto it = std::find_if(kept_.begin(), kept_.end(), [&](const KeptOrder& k) { return k.key == key; });
    return it == kept_.end() ? nullptr : &*it;
}

void KeptOrders::keep(KeptOrder order) {
    // Removed first, so replacing a key in a full list pushes out no other.
    std::erase_if(kept_, [&](const KeptOrder& k) { return k.key == order.key; });
    if (kept_.size() == kSlots) kept_.erase(kept_.begin());
    kept_.push_back(std::move(order));
}

std::size_t KeptOrders::bytes() const {
    std::size_t sum = 0;
    for (const KeptOrder& k : kept_) sum += k.order->capacity() * sizeof(std::uint32_t) + k.statted.capacity() * sizeof(StattedAttrs);
    return sum;
}

}  // namespace msdos
