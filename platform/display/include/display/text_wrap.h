#pragma once
// Word wrap of a text inside a width (a label's caption, the notice on a small terminal): lines
// break at spaces (the spaces at a break are dropped); a word longer than the width is cut into
// pieces; a line break character (10 or 13) always breaks.
#include <string_view>
#include <vector>

namespace tk {

struct TextLine {
    std::size_t start, length;  // a span of the wrapped text
};

std::vector<TextLine> wrapText(std::string_view text, int width);

}  // namespace tk
