#include "toolkit/list_items.h"

namespace tk {

std::vector<std::string>& ListItems::owned() {
    if (lent_) {
        owned_.reserve(order_.size());
        for (std::uint32_t i : order_) owned_.emplace_back(lent_->text(i));
        lent_.reset();
        order_ = {};
    }
    return owned_;
}

}  // namespace tk
