#include "toolkit/scroll_bar.h"

#include <algorithm>

namespace tk {

int ScrollBar::thumbAt(const ScrollView& v) {
    int track = v.rows - 2;
    if (track < 1) return -1;
    int first = std::clamp(v.first, 0, v.last());
    if (v.last() == 0) return 1;
    return 1 + static_cast<int>((static_cast<long long>(first) * (track - 1) + v.last() / 2) / v.last());
}

ScrollBar::Part ScrollBar::partAt(const ScrollView& v, int at) {
    if (at < 0 || at >= v.rows) return Part::None;
    if (at == 0) return Part::LineUp;
    if (at == v.rows - 1) return Part::LineDown;
    int thumb = thumbAt(v);
    if (at == thumb) return Part::Thumb;
    return at < thumb ? Part::PageUp : Part::PageDown;
}

// A page keeps one row of the last one in view, as the keys do.
int ScrollBar::step(const ScrollView& v, Part p) {
    int page = std::max(v.rows - 1, 1);
    int first = v.first;
    switch (p) {
        case Part::LineUp: --first; break;
        case Part::LineDown: ++first; break;
        case Part::PageUp: first -= page; break;
        case Part::PageDown: first += page; break;
        default: break;
    }
    return std::clamp(first, 0, v.last());
}

int ScrollBar::press(const ScrollView& v, int at) {
    held_ = partAt(v, at);
    pointer_ = at;
    return step(v, held_);
}

// The thumb's track maps onto the first rows: its top end is the list's start, its bottom end
// the furthest the list scrolls.
int ScrollBar::drag(const ScrollView& v, int at) {
    pointer_ = at;
    if (held_ != Part::Thumb) return v.first;
    int track = v.rows - 2;
    if (track < 2) return v.first;
    int place = std::clamp(at - 1, 0, track - 1);
    return static_cast<int>((static_cast<long long>(place) * v.last() + (track - 1) / 2) / (track - 1));
}

bool ScrollBar::repeats(const ScrollView& v) const {
    switch (held_) {
        case Part::LineUp: return v.first > 0;
        case Part::LineDown: return v.first < v.last();
        // The track pages on while the thumb has not yet reached the pointer.
        case Part::PageUp: return partAt(v, pointer_) == Part::PageUp && v.first > 0;
        case Part::PageDown: return partAt(v, pointer_) == Part::PageDown && v.first < v.last();
        default: return false;
    }
}

}  // namespace tk
