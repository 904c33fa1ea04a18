#include "toolkit/label.h"

#include "toolkit/application.h"
#include "toolkit/draw_helpers.h"
#include "toolkit/text_wrap.h"

namespace tk {

void Label::setCaption(std::string text) {
    Control::setCaption(std::move(text));
    if (!autoSize) return;
    int frameCols = border == Border::None ? 0 : 2;
    setWidth(static_cast<int>(plainCaption(caption()).size()) + frameCols);
}

void Label::draw(CellScreen& s) const {
    Colours c = textColours(*this);
    int row = screenRow(), col = screenCol(), rows = height(), cols = width();
    s.fill(row, col, rows, cols, Cell{' ', c.fore, c.back});
    if (border != Border::None) {
        drawBox(s, row, col, rows, cols, border, c);
        ++row, ++col, rows -= 2, cols -= 2;
    }
    std::string text = plainCaption(caption());
    std::vector<TextLine> lines;
    if (wordWrap && !autoSize) lines = wrapText(text, cols);
    else lines.push_back({0, text.size()});
    std::uint8_t accessFore = accessColour(*this, c);
    for (int i = 0; i < rows && i < static_cast<int>(lines.size()); ++i) {
        const TextLine& l = lines[i];
        int len = static_cast<int>(std::min<std::size_t>(l.length, cols > 0 ? cols : 0));
        drawCaption(s, row + i, col + alignOffset(align, len, cols), caption(), l.start, len, c,
                    accessFore);
    }
}

}  // namespace tk
