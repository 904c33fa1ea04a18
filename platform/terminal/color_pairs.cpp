/*
 * Defines a colour pair on its first use and returns the same number afterwards; once the numbers
 * run out, new combinations get pair 0.
 */
#include "terminal/color_pairs.h"

namespace term {

short ColorPairs::pairFor(short fore, short back) {
    if (fore < -1 || fore > 15 || back < -1 || back > 15) return 0;
    short& pair = pairs_[(fore + 1) * kSide + (back + 1)];
    if (pair != 0 || (fore == -1 && back == -1) || next_ >= available_) return pair;
    pair = next_++;
    define_(pair, fore, back);
    return pair;
}

}  // namespace term
