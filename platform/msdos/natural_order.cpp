#include "msdos/natural_order.h"

#include <algorithm>
#include <span>
#include <utility>

#include "msdos/cp850.h"

namespace msdos {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The run of digits from `at`, its leading zeros left out; `at` moves past the run.
std::string_view digitRun(std::string_view s, std::size_t& at) {
    while (at < s.size() && s[at] == '0') ++at;
    const std::size_t from = at;
    while (at < s.size() && isDigit(s[at])) ++at;
    return s.substr(from, at - from);
}

// Two runs by value: the one of more significant digits is larger, else the digits tell.
int compareValues(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

// Where the first digit of a name from `from` on stands, or the name's size.
std::size_t firstDigit(std::string_view name, std::size_t from = 0) {
    return static_cast<std::size_t>(std::find_if(name.begin() + static_cast<std::ptrdiff_t>(from), name.end(), isDigit) -
                                    name.begin());
}

// Where a name's runs of digits start and how long they are, four at most, in one word; 0 for a
// name without digits, kUnlike for one whose runs do not fit.
constexpr std::uint64_t kUnlike = ~std::uint64_t{0};

std::uint64_t runShape(std::string_view name) {
    std::uint64_t shape = 0;
    int runs = 0;
    std::size_t from = 0;
    bool inRun = false;
    for (std::size_t at = 0; at <= name.size(); ++at) {
        const bool digit = at < name.size() && isDigit(name[at]);
        if (digit == inRun) continue;
        inRun = digit;
        if (digit) {
            from = at;
            continue;
        }
        if (++runs > 4 || from > 255 || at - from > 255) return kUnlike;
        shape = shape << 16 | from << 8 | (at - from);
    }
    return shape;
}

// Two names whose runs of digits stand in the same places with the same lengths compare as in
// the name order: where they first differ, a run's digits are compared, and runs of one length
// compare alike by value and as text. A name without digits compares as there with any other.
// So where all the picked names with digits have one shape, the name order is the natural one:
// found in one pass over the names as they lie in memory, without following the order.
bool alreadyNatural(const DirNames& names, const std::vector<std::uint32_t>& order) {
    const bool all = order.size() == names.size();  // an order's entries are distinct
    std::vector<std::uint8_t> picked(all ? 0 : names.size());
    if (!all)
        for (std::uint32_t i : order) picked[i] = 1;
    std::uint64_t seen = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!all && !picked[i]) continue;
        const std::uint64_t shape = runShape(names[i]);
        if (shape == 0) continue;
        if (shape == kUnlike || (seen != 0 && shape != seen)) return false;
        seen = shape;
    }
    return true;
}

}  // namespace

int compareNatural(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            if (int byValue = compareValues(digitRun(a, i), digitRun(b, j)); byValue != 0) return byValue;
            continue;
        }
        const std::uint8_t ca = upcase(static_cast<std::uint8_t>(a[i++]));
        const std::uint8_t cb = upcase(static_cast<std::uint8_t>(b[j++]));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    return (i < a.size()) - (j < b.size());
}

namespace {

// The first run of digits of a name from `at` as a key that orders runs by value: the count of
// its significant digits, then the first 14 of them, four bits each. Runs alike in all of that
// (of equal value, or longer and alike in those digits) have equal keys.
std::uint64_t valueKey(std::string_view name, std::size_t at) {
    while (at < name.size() && name[at] == '0') ++at;
    std::uint64_t digits = 0;
    std::uint64_t count = 0;
    for (; at < name.size() && isDigit(name[at]); ++at, ++count)
        if (count < 14) digits |= static_cast<std::uint64_t>(name[at] - '0') << (52 - 4 * count);
    return std::min<std::uint64_t>(count, 255) << 56 | digits;
}

// A group of names that start alike up to their first digit, in name order, put in natural
// order: by their first runs' keys, the name order between equal keys, and those of one key
// (whose order their rest decides) by comparing them whole.
void sortGroup(const DirNames& names, std::span<std::uint32_t> group, const std::vector<std::uint64_t>& keys) {
    std::vector<std::pair<std::uint64_t, std::uint32_t>> keyed(group.size());
    for (std::uint32_t k = 0; k < group.size(); ++k) keyed[k] = {keys[k], k};
    std::sort(keyed.begin(), keyed.end());
    const std::vector<std::uint32_t> old(group.begin(), group.end());
    for (std::size_t k = 0; k < group.size(); ++k) group[k] = old[keyed[k].second];
    const auto before = [&](std::uint32_t x, std::uint32_t y) { return compareNatural(names[x], names[y]) < 0; };
    for (std::size_t run = 0; run < group.size();) {
        std::size_t end = run + 1;
        while (end < group.size() && keyed[end].first == keyed[run].first) ++end;
        if (end - run > 1) std::stable_sort(group.begin() + static_cast<std::ptrdiff_t>(run), group.begin() + static_cast<std::ptrdiff_t>(end), before);
        run = end;
    }
}

}  // namespace

// Natural order moves a name only among those that start as it does up to its first digit and
// have a digit there: a difference before that is one of characters, which both orders compare
// alike. In name order those names stand together, so each such group is put in order by
// itself, and only when it is not in order already; a stable order keeps the name order
// between names of equal value.
void makeNatural(const DirNames& names, std::vector<std::uint32_t>& order) {
    if (alreadyNatural(names, order)) return;
    const auto name = [&](std::size_t k) { return names[order[k]]; };
    std::vector<std::uint64_t> keys;  // of the group's names, in its order
    for (std::size_t k = 0; k < order.size();) {
        const std::string_view first = name(k);
        const std::size_t digitAt = firstDigit(first);
        std::size_t end = k + 1;
        if (digitAt == first.size()) {
            k = end;
            continue;
        }
        const std::string_view start = first.substr(0, digitAt);
        keys.assign(1, valueKey(first, digitAt));
        bool sorted = true;
        for (; end < order.size(); ++end) {
            const std::string_view next = name(end);
            if (next.size() <= digitAt || !isDigit(next[digitAt]) || !equalIgnoringCase(next.substr(0, digitAt), start))
                break;
            keys.push_back(valueKey(next, digitAt));
            sorted = sorted && (keys[keys.size() - 2] < keys.back() || compareNatural(name(end - 1), next) <= 0);
        }
        if (!sorted) sortGroup(names, std::span(order).subspan(k, end - k), keys);
        k = end;
    }
}

}  // namespace msdos
