#pragma once
// Orders made of a directory listing's entries (the files a pattern picks, sorted; the
// subdirectories, sorted), kept with the listing. The directory cache serves a listing only while
// the directory is unchanged, so an order made of it stays right as long as the attributes it was
// made from do; those that took a stat (links, entries of unknown type) are kept to be checked.
// Measured gain (bench_startup_bench ReadyAfterPlayer, Release, 100,000 files, median of three):
// the main window is back after a player in 0.64 ms with the kept orders, 1.92 ms sorting again.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace msdos {

using EntryOrder = std::shared_ptr<const std::vector<std::uint32_t>>;

struct StattedAttrs {
    std::uint32_t entry;
    std::uint8_t attrs;
    bool operator==(const StattedAttrs&) const = default;
};

struct KeptOrder {
    std::string key;
    EntryOrder order;
    std::vector<StattedAttrs> statted;  // as they were when the order was made
};

class KeptOrders {
public:
    const KeptOrder* find(std::string_view key) const;
    // Replaces the order of the same key; beyond a few keys the oldest goes.
    void keep(KeptOrder order);
    std::size_t bytes() const;

private:
    static constexpr std::size_t kSlots = 4;
    std::vector<KeptOrder> kept_;  // the newest last
};

}  // namespace msdos
