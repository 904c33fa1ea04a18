#pragma once
// The vertical scroll bar of a list, in its last column: an arrow at each end, the track between
// them and the thumb on the track, which stands for the first row in view. The mouse on it only
// scrolls, never selects: a press on an arrow scrolls a line and, held, repeats; a press on the
// track scrolls a page toward the pointer and, held, repeats until the thumb reaches it; the
// thumb dragged scrolls to the place it is dragged to.
#include <cstdint>

namespace tk {

// What a list shows: the first row in view, how many rows there are and how many are in view.
struct ScrollView {
    int first = 0, total = 0, rows = 0;
    int last() const { return total > rows ? total - rows : 0; }  // the furthest first row
};

class ScrollBar {
public:
    enum class Part : std::uint8_t { None, LineUp, LineDown, PageUp, PageDown, Thumb };

    // Whether a list of this view has a bar: more rows than fit, and room for both arrows.
    static bool shown(const ScrollView& v) { return v.rows >= 2 && v.total > v.rows; }
    // The thumb's place, counted from the bar's top row: between the arrows, at 1 to rows - 2
    // (on a bar of two rows, none: -1).
    static int thumbAt(const ScrollView& v);
    static Part partAt(const ScrollView& v, int at);

    // A press on the bar at `at` (counted from its top row): the first row to show after it.
    int press(const ScrollView& v, int at);
    // The pointer moved (held) or the button went up: where the view goes now.
    int drag(const ScrollView& v, int at);
    void release() { held_ = Part::None; }
    bool holding() const { return held_ != Part::None; }
    // Held on an arrow or the track, with the view still able to move that way toward the pointer.
    bool repeats(const ScrollView& v) const;
    int repeat(const ScrollView& v) { return step(v, held_); }

private:
    static int step(const ScrollView& v, Part p);
    Part held_ = Part::None;
    int pointer_ = 0;  // where the pointer is on the bar
};

}  // namespace tk
