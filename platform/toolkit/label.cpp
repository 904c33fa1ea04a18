/*
 * Sizes and paints a label's caption, either whole on one line or wrapped to the width inside its
 * border. Setting the caption discards the remembered wrapping; draw then gets the line ranges
 * from linesFor and paints those that fit the rows.
 */
#include "toolkit/label.h"

#include "display/text_wrap.h"
#include "toolkit/application.h"
#include "toolkit/draw_helpers.h"

namespace tk {

void Label::setCaption(std::string text) {
    Control::setCaption(std::move(text));
    wrappedAt_ = -1;
    if (!autoSize) return;
    // The border takes a column on each side: 5 shown characters need a width of 7 with it, 5
    // without.
    int frameCols = border == Border::None ? 0 : 2;
    setWidth(static_cast<int>(shownCaption().size()) + frameCols);
}

void Label::draw(CellScreen& s) const {
    Colours c = textColours(*this);
    int row = screenRow(), col = screenCol(), rows = height(), cols = width();
    s.fill(row, col, rows, cols, Cell{' ', c.fore, c.back});
    if (border != Border::None) {
        drawBox(s, row, col, rows, cols, border, c);
        ++row, ++col, rows -= 2, cols -= 2;
    }
    const std::span<const TextLine> lines = linesFor(cols);
    std::uint8_t accessFore = accessColour(*this, c);
    for (int i = 0; i < rows && i < static_cast<int>(lines.size()); ++i) {
        const TextLine& l = lines[i];
        // A bordered label one column wide leaves cols at -1, which would turn into a huge
        // unsigned limit if not replaced by 0.
        int len = static_cast<int>(std::min<std::size_t>(l.length, cols > 0 ? cols : 0));
        drawCaption(s, row + i, col + alignOffset(align, len, cols), *this, l.start, len, c, accessFore);
    }
}

// The caption is wrapped again only when it or the width it wraps in changed since the last time.
std::span<const TextLine> Label::linesFor(int cols) const {
    if (!wordWrap || autoSize) {
        whole_ = TextLine{0, shownCaption().size()};
        return {&whole_, 1};
    }
    if (wrappedAt_ != cols) {
        wrapped_ = wrapText(shownCaption(), cols);
        wrappedAt_ = cols;
    }
    return wrapped_;
}

}  // namespace tk
