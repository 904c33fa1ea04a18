#pragma once
// Writes the cell screen to the terminal: each cell's glyph in its colours, only the cells that
// changed since the last present (all of them after anything else wrote to the terminal), the
// screen placed by its layout, or the notice on a terminal too small for it. Every present goes
// out in one write, built from the terminal's own strings. Runs of one ASCII character in one
// pen go out as the character and the terminal's repeat (rep) where that is shorter, or, for
// blanks, as an erase (ech, with back colour erase); a whole screen is cleared in the pen of its
// most common blank on a terminal with back colour erase, and those blanks are then not written.
#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "display/cell_screen.h"
#include "terminal/glyph_table.h"
#include "terminal/screen_layout.h"
#include "terminal/terminal_caps.h"

namespace term {

class TerminalPainter {
public:
    using Output = std::function<void(std::string_view)>;
    // notice: CP850 text shown while the terminal is smaller than 80 x 24.
    TerminalPainter(const TerminalCaps& caps, const GlyphTable& glyphs, std::string notice, Output out);

    // The terminal now has this size: the next present writes everything.
    void setTerminalSize(int rows, int cols);
    const ScreenLayout& layout() const { return layout_; }
    int rows() const { return rows_; }
    int cols() const { return cols_; }
    tk::ScreenSize screenSize() const { return screen_; }  // of the screen last presented

    void present(const tk::CellScreen& screen);
    // Keeps the screen without drawing it (the terminal belongs to a child); the next present
    // or redraw shows it.
    void remember(const tk::CellScreen& screen);
    // The terminal shows something else now (a child's output, the shell's screen): the next
    // present writes all of it, cursor and attributes included.
    void invalidate();
    // Writes the last presented screen (or the notice) again, whole.
    void redraw();

private:
    // What the terminal draws the next character with.
    struct Pen {
        short fore = -1;
        short back = -1;
        bool bold = false, dim = false, reverse = false, acs = false;
        bool operator==(const Pen&) const = default;
    };
    struct Bytes {
        std::array<char, 4> text{};
        std::uint8_t size = 0;
        bool acs = false;  // drawn from the line-drawing set
        bool repeatable = false;  // an ASCII character, not from the line-drawing set
        bool blank = false;       // a plain space
    };

    static constexpr int kShades = 17;  // the 16 colours and the terminal's own

    Bytes bytesOf(const Glyph& g) const;
    Pen penOf(std::uint8_t fore, std::uint8_t back) const;
    static int pairOf(const tk::Cell& cell);  // its colours' index in pens_
    Pen penFor(const tk::Cell& cell) const;
    void beginFull(const tk::CellScreen& screen);
    void findRuns(const tk::CellScreen& screen);
    int clearPen() const;
    void paintRow(int row, std::span<const tk::Cell> now, const tk::Cell* before);
    void writeRun(int row, int col, int count, const tk::Cell& cell);
    bool skipsCleared(int y, int x, int count, const Bytes& b);
    void appendRun(const Bytes& b, int count, int y, int x);
    std::size_t repeatCost(const Bytes& b, int count) const;
    std::size_t eraseCost(int count, int y, int end);
    void writeNotice();
    const std::string& moveString(int y, int x);
    void moveTo(int y, int x);
    void use(const Pen& pen);
    void placeCursor(const tk::CellScreen& screen);
    void layOut();  // for the terminal's size and the screen's

    const TerminalCaps& caps_;
    std::string notice_;
    Output out_;
    std::array<Bytes, 256> glyphBytes_{};
    std::array<Pen, kShades * kShades> pens_{};  // by foreground and background shade
    std::vector<std::string> moves_;             // the move to each screen cell, made once
    std::string farMove_;                        // a move outside the screen (the notice's)
    std::vector<std::string> repeatTails_;  // by run length, what follows its first character
    std::vector<std::string> erases_;       // by run length; empty where blanks are written
    std::string fullStart_;  // a full repaint's modes and clear, for this size
    bool defaultColors_;
    int rows_ = 0;
    int cols_ = 0;
    tk::ScreenSize screen_;  // the size of the screen presented
    ScreenLayout layout_;
    int shownCols_ = tk::kCols;
    tk::CellScreen shown_;
    std::string pending_;  // the bytes of the present being built
    bool full_ = true;     // the terminal shows nothing of ours: write everything
    Pen pen_;
    bool penKnown_ = false;
    int cellPen_ = -1;  // the colours and set of the cell last written, -1 after any other pen
    // The colours a full present cleared the screen with, which its blanks in them need not be
    // written over; -1 when there is no such clear.
    int clearPen_ = -1;
    // Found for a full present: at each run's first cell the column where the run of equal cells
    // ends, and the number of blanks in each pair of colours (by index in pens_).
    std::vector<std::uint16_t> runEnds_;
    std::array<int, kShades * kShades> blanks_{};
    int cursorY_ = -1;  // where the terminal's cursor is, -1 when not known
    int cursorX_ = -1;
    int cursorShown_ = -1;  // its visibility, -1 when not known
};

}  // namespace term
