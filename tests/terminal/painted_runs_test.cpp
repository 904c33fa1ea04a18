// Whole screens and changes painted for terminals with and without repeat (rep), erase (ech)
// and back colour erase (bce), fed to an emulated terminal: what it shows must be the cell
// screen, cell for cell, whichever strings the painter chose.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "emulated_screen.h"
#include "msdos/cp850.h"
#include "terminal/color_map.h"
#include "terminal/terminal_painter.h"

namespace {

using term::TerminalCaps;
using term::TerminalPainter;
using termtest::EmulatedScreen;
using termtest::ShownCell;

constexpr std::uint8_t kDefault = tk::kTerminalDefault;

// Which of the three the terminal has; xterm-256color has all of them.
struct Strings {
    const char* name;
    bool rep, ech, bce;
};
constexpr Strings kAll{"rep ech bce", true, true, true};
constexpr Strings kNone{"none", false, false, false};
constexpr Strings kStrings[] = {kAll, {"ech bce", false, true, true}, {"rep", true, false, false}, kNone};

TerminalCaps capsWith(const Strings& s) {
    std::optional<TerminalCaps> caps = TerminalCaps::load("xterm-256color");
    if (!caps) throw std::runtime_error("no terminfo entry for xterm-256color");
    if (!s.rep) caps->rep.clear();
    if (!s.ech) caps->ech.clear();
    caps->backColorErase = s.bce;
    return std::move(*caps);
}

// A painter of a terminal of its own, keeping everything it wrote.
struct Painting {
    Painting(const Strings& s, bool utf8, int rows = tk::kRows, int cols = tk::kCols)
        : caps(capsWith(s)),
          glyphs(utf8),
          painter(caps, glyphs, "too small", [this](std::string_view b) { bytes.emplace_back(b); }) {
        painter.setTerminalSize(rows, cols);
    }
    // What the terminal shows after every present so far.
    std::unique_ptr<EmulatedScreen> shown() const {
        auto screen = std::make_unique<EmulatedScreen>(painter.rows(), painter.cols());
        for (const std::string& b : bytes) screen->feed(b);
        return screen;
    }
    TerminalCaps caps;
    term::GlyphTable glyphs;
    std::vector<std::string> bytes;
    TerminalPainter painter;
};

std::string cp850(int code, int count) { return std::string(static_cast<std::size_t>(count), static_cast<char>(code)); }

// A frame of double lines round the screen in white on blue, blue inside.
tk::CellScreen framed() {
    tk::CellScreen s;
    s.fill(0, 0, tk::kRows, tk::kCols, tk::Cell{' ', 15, 1});
    s.put(0, 0, "\xc9" + cp850(0xcd, 78) + "\xbb", 15, 1);
    for (int r = 1; r < tk::kRows - 1; ++r) {
        s.put(r, 0, "\xba", 15, 1);
        s.put(r, tk::kCols - 1, "\xba", 15, 1);
    }
    s.put(tk::kRows - 1, 0, "\xc8" + cp850(0xcd, 78) + "\xbc", 15, 1);
    return s;
}

// The frame with a single-lined box of light grey in it, a list of names in the terminal's own
// colours and a bar of shades and blocks.
tk::CellScreen boxes() {
    tk::CellScreen s = framed();
    s.put(3, 10, "\xda" + cp850(0xc4, 30) + "\xbf", 0, 7);
    for (int r = 4; r < 9; ++r) s.put(r, 10, "\xb3" + cp850(' ', 30) + "\xb3", 0, 7);
    s.put(9, 10, "\xc0" + cp850(0xc4, 30) + "\xd9", 0, 7);
    const char* names[] = {"SONG.MOD   12345", "A  B   C    D", "\x01\x01\x01\x01\x01\x01 faces", "x"};
    for (int i = 0; i < 4; ++i) s.put(12 + i, 2, names[i], kDefault, kDefault);
    s.put(18, 2, cp850(0xb0, 20) + cp850(0xb1, 7) + cp850(0xdb, 9) + cp850(0xfe, 3), 14, 1);
    return s;
}

// Blanks in runs of 1, 2, 3, 5, 8, 13, 21 and 27 cells, each row's colours shifted by one.
tk::CellScreen blankRuns() {
    tk::CellScreen s;
    constexpr int lengths[] = {1, 2, 3, 5, 8, 13, 21, 27};
    for (int r = 0; r < tk::kRows; ++r) {
        int col = 0;
        for (int i = 0; i < 8; ++i) {
            const int shade = (r + i) % 17;
            const std::uint8_t back = shade == 16 ? kDefault : static_cast<std::uint8_t>(shade);
            s.fill(r, col, 1, lengths[i], tk::Cell{' ', static_cast<std::uint8_t>((shade + 3) % 16), back});
            col += lengths[i];
        }
    }
    return s;
}

// Runs that end at the right edge, the last row's too, on a screen cleared to something else.
tk::CellScreen rightEdges() {
    tk::CellScreen s;
    s.fill(0, 0, tk::kRows, tk::kCols, tk::Cell{' ', 7, 0});
    for (int r = 0; r < tk::kRows; ++r) s.put(r, 5 + 3 * r, cp850(r % 2 ? 0xc4 : '=', 75 - 3 * r), 11, 4);
    s.put(0, 0, cp850(0xcd, 80), 15, 1);
    s.put(6, 79, "\xdb", 12, 0);
    s.put(tk::kRows - 1, 40, cp850(' ', 40), 0, 3);
    return s;
}

// One character in runs whose colours change in the middle, blanks whose background does.
tk::CellScreen penChanges() {
    tk::CellScreen s;
    s.fill(0, 0, tk::kRows, tk::kCols, tk::Cell{' ', 0, 7});
    for (int r = 0; r < tk::kRows; r += 2)
        for (int k = 0; k < 10; ++k) s.put(r, 8 * k, cp850(r % 4 ? 0xcd : '-', 8), static_cast<std::uint8_t>(k), 7);
    for (int r = 1; r < tk::kRows; r += 2)
        for (int k = 0; k < 4; ++k) s.fill(r, 20 * k, 1, 20, tk::Cell{' ', 0, static_cast<std::uint8_t>(k + r % 3)});
    // Bright and dark grey text, on every background.
    for (int b = 0; b < 16; ++b) s.put(b % tk::kRows, 70, "GGGGGG", b % 2 ? 8 : 15, static_cast<std::uint8_t>(b));
    return s;
}

// Every code of the table, once and in runs.
tk::CellScreen allCodes() {
    tk::CellScreen s;
    s.fill(0, 0, tk::kRows, tk::kCols, tk::Cell{' ', kDefault, kDefault});
    for (int code = 0; code < 256; ++code) {
        s.put(code / 64, code % 64, cp850(code, 1), 7, 0);
        s.put(5 + code / 16, (code % 16) * 5, cp850(code, 4), static_cast<std::uint8_t>(code % 16), 0);
    }
    return s;
}

struct ScreenCase {
    const char* name;
    tk::CellScreen (*make)();
};
const ScreenCase kScreens[] = {
    {"framed", framed},           {"boxes", boxes},         {"blank runs", blankRuns},
    {"right edges", rightEdges},  {"pen changes", penChanges}, {"all codes", allCodes},
};

// What a UTF-8 xterm-256color must show for a cell: its glyph, and its colours as the colour map
// gives them (the 16 colours as they are on a terminal of 256).
ShownCell expectedCell(const tk::Cell& cell) {
    const term::TermColor c = term::mapColor(cell.fore, cell.back, 256);
    ShownCell e;
    e.ch = msdos::glyph(cell.ch);
    e.fore = c.fore;
    e.back = c.back;
    e.bold = c.bold;
    return e;
}

std::string describe(const ShownCell& c) {
    return "U+" + std::to_string(std::uint32_t(c.ch)) + " " + std::to_string(c.fore) + "/" + std::to_string(c.back) +
           (c.bold ? " bold" : "") + (c.reverse ? " reverse" : "");
}

// The first difference between two terminals' screens, empty where there is none.
std::string firstDifference(const EmulatedScreen& a, const EmulatedScreen& b) {
    for (int r = 0; r < a.rows(); ++r)
        for (int c = 0; c < a.cols(); ++c)
            if (!(a.cell(r, c) == b.cell(r, c)))
                return "at " + std::to_string(r) + "," + std::to_string(c) + ": " + describe(a.cell(r, c)) +
                       " against " + describe(b.cell(r, c));
    return {};
}

// The first cell of the painted screen that is not what the cell screen holds; the margins of a
// larger terminal stay blank in its own colours.
std::string firstDifference(const EmulatedScreen& shown, const tk::CellScreen& screen, const term::ScreenLayout& l) {
    for (int r = 0; r < shown.rows(); ++r) {
        for (int c = 0; c < shown.cols(); ++c) {
            const int row = r - l.top, col = c - l.left;
            const bool inside = row >= 0 && row < l.rows && col >= 0 && col < screen.cols();
            const ShownCell want = inside ? expectedCell(screen.at(row, col)) : ShownCell{};
            if (!(shown.cell(r, c) == want))
                return "at " + std::to_string(r) + "," + std::to_string(c) + ": " + describe(shown.cell(r, c)) +
                       " instead of " + describe(want);
        }
    }
    return {};
}

struct Size {
    int rows, cols;
};
constexpr Size kSizes[] = {{25, 80}, {24, 80}, {30, 100}};

TEST(PaintedRuns, AWholeScreenShowsTheCellScreenWhateverTheTerminalHas) {
    for (const Size size : kSizes) {
        for (const Strings& strings : kStrings) {
            for (const ScreenCase& sc : kScreens) {
                const tk::CellScreen screen = sc.make();
                Painting utf8(strings, true, size.rows, size.cols);
                utf8.painter.present(screen);
                const std::string where = std::string(sc.name) + ", " + strings.name + ", " +
                                          std::to_string(size.rows) + "x" + std::to_string(size.cols);
                EXPECT_EQ(firstDifference(*utf8.shown(), screen, utf8.painter.layout()), "") << where;
                // Without UTF-8, lines come from the line-drawing set: as the plain painting shows them.
                Painting ascii(strings, false, size.rows, size.cols), plain(kNone, false, size.rows, size.cols);
                ascii.painter.present(screen);
                plain.painter.present(screen);
                EXPECT_EQ(firstDifference(*ascii.shown(), *plain.shown()), "") << where << ", no UTF-8";
            }
        }
    }
}

// From each screen to every other by the changed cells only: the terminal then shows the new
// screen, in no more bytes than cell by cell.
TEST(PaintedRuns, ChangesShowTheNewScreenInNoMoreBytesThanCellByCell) {
    for (const Strings& strings : kStrings) {
        for (const ScreenCase& from : kScreens) {
            for (const ScreenCase& to : kScreens) {
                const tk::CellScreen next = to.make();
                Painting p(strings, true), plain(kNone, true);
                for (Painting* t : {&p, &plain}) {
                    t->painter.present(from.make());
                    t->painter.present(next);
                }
                const std::string where = std::string(from.name) + " to " + to.name + ", " + strings.name;
                EXPECT_EQ(firstDifference(*p.shown(), next, p.painter.layout()), "") << where;
                ASSERT_EQ(p.bytes.size(), plain.bytes.size()) << where;  // one write, none if no change
                EXPECT_LE(p.bytes.back().size(), plain.bytes.back().size()) << where;
            }
        }
    }
}

// Runs of changed cells: an ASCII character once and the repeat where that is shorter, which rep
// counts with the first copy included; any other character is written out.
TEST(PaintedRuns, RepeatsARunWhereThatIsShorter) {
    struct Case {
        int code, count;
        std::string written;  // UTF-8 of one cell
        bool repeated;
    };
    const Case cases[] = {
        {0xc4, 3, "\u2500", false},
        {0xc4, 80, "\u2500", false},
        {'x', 5, "x", false},  // as long either way: written out
        {'x', 6, "x", true},
        {' ', 40, " ", true},
        {1, 9, "\u263a", false},
    };
    for (const Case& c : cases) {
        Painting t(kAll, true);
        tk::CellScreen s;
        s.fill(0, 0, tk::kRows, tk::kCols, tk::Cell{'.', 0, 7});
        t.painter.present(s);
        s.put(7, 0, cp850(c.code, c.count), 0, 7);
        t.painter.present(s);
        std::string run = c.written;
        if (c.repeated) {
            run += t.caps.repeat('a', c.count).substr(1);
        } else {
            for (int i = 1; i < c.count; ++i) run += c.written;
        }
        EXPECT_EQ(t.bytes.at(1), t.caps.moveTo(7, 0) + run) << c.code << " x" << c.count;
        EXPECT_EQ(firstDifference(*t.shown(), s, t.painter.layout()), "") << c.code << " x" << c.count;
    }
}

// Neither the line-drawing set's characters nor a run across a change of colours is repeated.
TEST(PaintedRuns, NeverRepeatsALineDrawingCharacterOrAcrossColours) {
    Painting acs(kAll, false);
    tk::CellScreen s;
    s.fill(0, 0, tk::kRows, tk::kCols, tk::Cell{'.', 0, 7});
    acs.painter.present(s);
    s.put(4, 0, cp850(0xc4, 20), 0, 7);
    acs.painter.present(s);
    EXPECT_EQ(acs.bytes.at(1), acs.caps.moveTo(4, 0) + acs.caps.acsOn + std::string(20, acs.caps.acs['q']));

    Painting colours(kAll, true);
    colours.painter.present(s);
    s.put(4, 0, cp850('z', 10), 1, 7);
    s.put(4, 10, cp850('z', 10), 2, 7);
    colours.painter.present(s);
    const std::string tail = colours.caps.repeat('a', 10).substr(1);
    EXPECT_EQ(colours.bytes.at(1), colours.caps.moveTo(4, 0) + colours.caps.foreground(term::ansiColor(1)) + "z" + tail +
                                       colours.caps.foreground(term::ansiColor(2)) + "z" + tail);
}

// Without rep, a long blank run in other colours is erased and the cursor moved past it.
TEST(PaintedRuns, ErasesALongBlankRunWithoutRep) {
    Painting t({"ech bce", false, true, true}, true);
    tk::CellScreen s;
    s.fill(0, 0, tk::kRows, tk::kCols, tk::Cell{'.', 0, 7});
    t.painter.present(s);
    s.fill(5, 10, 1, 30, tk::Cell{' ', 0, 4});
    t.painter.present(s);
    EXPECT_EQ(t.bytes.at(1), t.caps.moveTo(5, 10) + t.caps.background(term::ansiColor(4)) + t.caps.eraseChars(30));
    EXPECT_EQ(firstDifference(*t.shown(), s, t.painter.layout()), "");
}

// The clear paints the screen blue; of the frame only its lines are written: on every row the
// two side cells, each after a move, and on the top and bottom rows the 78 lines between them
// (written out: a repeat is for ASCII only). The blanks inside take no byte at all.
TEST(PaintedRuns, AWholeScreenOfLinesAndBlanksIsWrittenAsItsRunsOnly) {
    const tk::CellScreen screen = framed();
    Painting all(kAll, true), plain(kNone, true);
    all.painter.present(screen);
    plain.painter.present(screen);
    const TerminalCaps& caps = all.caps;
    const std::size_t start = (caps.originalColors + caps.reset + caps.foreground(15) + caps.background(4) +
                               caps.insertOff + caps.scrollRegion(0, 24) + caps.clear + caps.cursorOff)
                                  .size();
    const std::size_t sides = 2 * (caps.moveTo(24, 79).size() + 3);
    const std::size_t lines = 78 * 3;
    EXPECT_LE(all.bytes.at(0).size(), start + tk::kRows * sides + 2 * lines);
    // Cell by cell: every cell's bytes, 3 for a line, 1 for a blank.
    const std::size_t cells = (2 * 80 + 23 * 2) * 3 + 23 * 78;
    EXPECT_GT(plain.bytes.at(0).size(), cells);
    EXPECT_LT(all.bytes.at(0).size() * 2, cells);
}

// A screen that fills a larger terminal (windows that grow with it): every cell shown, the lines
// and runs out to its last column, at the terminal's top left, or centred in a terminal larger
// still; and a change after it, by the changed cells.
TEST(PaintedRuns, AScreenLargerThan80x25FillsTheTerminal) {
    tk::CellScreen screen({43, 132});
    screen.fill(0, 0, 43, 132, tk::Cell{' ', 0, 3});
    for (int r = 0; r < 43; ++r) screen.put(r, 0, "\xba" + cp850('a' + r % 26, 3 * r) + cp850(0xc4, 20), 15, 1);
    screen.put(42, 100, cp850(' ', 32), 0, 7);
    screen.put(0, 110, std::string("01 - Long Title") + char(0) + "end", 14, 1);
    for (const Size size : {Size{43, 132}, Size{50, 140}}) {
        for (const Strings& strings : kStrings) {
            Painting p(strings, true, size.rows, size.cols);
            p.painter.present(screen);
            tk::CellScreen next = screen;
            next.put(20, 90, cp850('z', 42), 2, 7);
            p.painter.present(next);
            const std::string where = std::string(strings.name) + ", " + std::to_string(size.rows) + "x" +
                                      std::to_string(size.cols);
            EXPECT_EQ(p.painter.layout(), (term::ScreenLayout{true, (size.rows - 43) / 2, (size.cols - 132) / 2, 43}))
                << where;
            EXPECT_EQ(firstDifference(*p.shown(), next, p.painter.layout()), "") << where;
        }
    }
}

}  // namespace
