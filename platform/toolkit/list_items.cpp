/*
 * Holds items either lent, seen through a list of positions, or owned; the first append or erase
 * copies the lent ones, in that order, before changing anything.
 */
#include "toolkit/list_items.h"

namespace tk {

void ListItems::own() {
    if (!lent_) return;
    owned_.reserve(order_->size());
    for (std::uint32_t i : *order_) owned_.push_back({std::string(lent_->text(i)), std::string(lent_->data(i))});
    lent_.reset();
    order_.reset();
}

void ListItems::append(std::string text, std::string data) {
    own();
    owned_.push_back({std::move(text), std::move(data)});
}

void ListItems::erase(std::size_t i) {
    own();
    owned_.erase(owned_.begin() + static_cast<std::ptrdiff_t>(i));
}

}  // namespace tk
