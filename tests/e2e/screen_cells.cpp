/*
 * Cuts fixed regions of the terminal into strings for comparison: the list and help readers add
 * the origin to a place, read it through cellText and strip trailing blanks, and dirListFor builds
 * expected rows in that same form.
 */
#include "screen_cells.h"

namespace qvtest {

namespace {

// The byte length of the UTF-8 character that starts with `lead`.
std::size_t charLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    return 2;
}

}  // namespace

std::string cellText(const PtyTerminal& t, int r, int c, int width) {
    const std::string row = t.row(r);
    std::string out;
    int cell = 0;
    // Cells left of c are walked too, since their byte lengths vary: in "│AB" with c=1, width=1,
    // the bar moves i to 3, then "A" is taken. A short row gives fewer cells.
    for (std::size_t i = 0; i < row.size() && cell < c + width; ++cell) {
        const std::size_t n = charLength(static_cast<unsigned char>(row[i]));
        if (cell >= c) out.append(row, i, n);
        i += n;
    }
    return out;
}

std::string trimmedRight(std::string s) {
    // For an all-blank or empty string, npos + 1 wraps to 0 and everything is erased.
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

std::vector<std::string> listRows(const PtyTerminal& t, ScreenOrigin o, int top, int col,
                                  int width, int rows) {
    std::vector<std::string> out;
    for (int r = 0; r < rows; ++r) out.push_back(trimmedRight(cellText(t, o.top + top + r, o.left + col, width)));
    return out;
}

std::vector<std::string> fileListRows(const PtyTerminal& t, ScreenOrigin o) {
    using namespace dulvo1;
    return listRows(t, o, kListTop, kFileCol, kFileWidth, kListRows);
}

std::vector<std::string> dirListRows(const PtyTerminal& t, ScreenOrigin o) {
    using namespace dulvo1;
    return listRows(t, o, kListTop, kDirCol, kDirWidth, kListRows);
}

std::string helpLine(const PtyTerminal& t, ScreenOrigin o) {
    using namespace dulvo1;
    return trimmedRight(cellText(t, o.top + kHelpRow, o.left + kHelpCol, kHelpWidth));
}

std::vector<std::string> dirListFor(const std::filesystem::path& host) {
    std::vector<std::string> rows{"C:\\"};
    // The row count so far is the indent: /home/u gives "C:\", " home", "  u".
    for (const auto& part : host.lexically_normal().relative_path())
        rows.push_back(std::string(rows.size(), ' ') + part.string());
    // Pads with empty strings, as blank list rows read after trimming; deeper paths lose their
    // last parts.
    rows.resize(dulvo1::kListRows);
    return rows;
}

}  // namespace qvtest
