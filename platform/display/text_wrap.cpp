/*
 * Splits a text at its line break characters and then each paragraph at spaces, giving offsets
 * into the caller's text, which mean something only beside that same text.
 */
#include "display/text_wrap.h"

namespace tk {

namespace {

bool isBreak(char c) { return c == '\n' || c == '\r'; }

// One paragraph [from, to) of text wrapped into lines.
void wrapParagraph(std::string_view text, std::size_t from, std::size_t to, std::size_t width,
                   std::vector<TextLine>& out) {
    std::size_t at = from;
    do {
        while (at < to && text[at] == ' ' && at != from) ++at;  // spaces at a break go
        std::size_t end = at + width;
        if (end >= to) {
            out.push_back({at, to - at});
            return;
        }
        // end is below to here, so text[end] can be read. A space just past the width lets a full
        // line through: "ab cd" at width 2 gives "ab" and "cd".
        std::size_t cut = end;
        while (cut > at && text[cut] != ' ') --cut;
        if (cut == at) cut = end;  // one word wider than the line
        std::size_t len = cut - at;
        while (len > 0 && text[at + len - 1] == ' ') --len;
        out.push_back({at, len});
        at = cut;
    } while (at < to);
}

}  // namespace

std::vector<TextLine> wrapText(std::string_view text, int width) {
    std::vector<TextLine> lines;
    if (width <= 0) return lines;
    std::size_t from = 0;
    // i goes one past the last character to wrap the last paragraph too; an empty text gives one
    // empty line.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isBreak(text[i])) continue;
        wrapParagraph(text, from, i, static_cast<std::size_t>(width), lines);
        if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') ++i;
        from = i + 1;
    }
    return lines;
}

}  // namespace tk
