/*
 * Changes a list's items, held either as lent texts with an order of indexes into them or as owned
 * strings. Each change calls own first, so the lender's shared texts are never altered.
 */
#include "toolkit/list_items.h"

#include <utility>

namespace tk {

void ListItems::own() {
    if (!lent_) return;
    owned_.reserve(order_->size());
    // Copies in list order, before the resets below let go of what is read here: an order of 2, 0
    // gives text 2, then text 0.
    for (std::uint32_t i : *order_) owned_.push_back({std::string(lent_->text(i)), std::string(lent_->data(i))});
    lent_.reset();
    order_.reset();
}

void ListItems::append(std::string text, std::string data) {
    own();
    owned_.push_back({std::move(text), std::move(data)});
}

// Many items to an empty list are taken as they are, not one by one.
void ListItems::append(std::vector<Owned> items) {
    own();
    if (owned_.empty()) {
        owned_ = std::move(items);
        return;
    }
    owned_.reserve(owned_.size() + items.size());
    for (Owned& item : items) owned_.push_back(std::move(item));
}

std::vector<ListItems::Owned> ListItems::take() {
    own();
    return std::exchange(owned_, {});
}

void ListItems::erase(std::size_t i) {
    own();
    // Positions stay the same across own, so i still means the caller's item; it must be below the
    // item count.
    owned_.erase(owned_.begin() + static_cast<std::ptrdiff_t>(i));
}

void ListItems::replace(std::size_t i, std::string text, std::string data) {
    own();
    owned_[i] = {std::move(text), std::move(data)};
}

void ListItems::swap(std::size_t i, std::size_t j) {
    own();
    std::swap(owned_[i], owned_[j]);
}

}  // namespace tk
