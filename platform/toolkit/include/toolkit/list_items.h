#pragma once
// The items of a list: its own strings, or texts kept elsewhere and lent to it in an order of
// its own (a file list shows its directory's names without copying them). Each item may carry
// a hidden text of its own, its data, that goes wherever the item goes: what a caller needs to
// act on the thing the item shows (a file list's items carry their host names).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tk {

class LentTexts {
public:
    virtual ~LentTexts() = default;
    virtual std::string_view text(std::uint32_t i) const = 0;
    virtual std::string_view data(std::uint32_t) const { return {}; }
};

class ListItems {
public:
    ListItems() = default;
    // Item k is texts->text(order[k]).
    using Order = std::shared_ptr<const std::vector<std::uint32_t>>;
    ListItems(std::shared_ptr<const LentTexts> texts, Order order) : lent_(std::move(texts)), order_(std::move(order)) {}
    std::size_t size() const { return lent_ ? order_->size() : owned_.size(); }
    bool empty() const { return size() == 0; }
    std::string_view operator[](std::size_t i) const { return lent_ ? lent_->text((*order_)[i]) : owned_[i].text; }
    std::string_view data(std::size_t i) const { return lent_ ? lent_->data((*order_)[i]) : owned_[i].data; }
    struct Owned {
        std::string text;
        std::string data;
    };
    // Lent items are copied into strings of their own before the first change.
    void append(std::string text, std::string data);
    void append(std::vector<Owned> items);  // at the end, in their order
    void erase(std::size_t i);
    void replace(std::size_t i, std::string text, std::string data);
    void swap(std::size_t i, std::size_t j);
    // The items' strings moved out, leaving none.
    std::vector<Owned> take();

private:
    void own();
    std::vector<Owned> owned_;
    std::shared_ptr<const LentTexts> lent_;
    Order order_;  // shared with the directory's other lists of the same items
};

}  // namespace tk
