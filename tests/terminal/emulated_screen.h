#pragma once
// A terminal emulated by libvterm (as xterm behaves) that bytes are fed to straight, without a
// pseudo-terminal: what a painter's output shows, cell by cell.
#include <memory>
#include <string_view>

namespace termtest {

// One cell as the terminal shows it; colours are palette indexes, -1 the terminal's own.
struct ShownCell {
    char32_t ch = U' ';  // an erased cell shows as a space
    int fore = -1;
    int back = -1;
    bool bold = false;
    bool reverse = false;
    bool operator==(const ShownCell&) const = default;
};

class EmulatedScreen {
public:
    EmulatedScreen(int rows, int cols);
    ~EmulatedScreen();
    EmulatedScreen(const EmulatedScreen&) = delete;
    EmulatedScreen& operator=(const EmulatedScreen&) = delete;

    void feed(std::string_view bytes);
    ShownCell cell(int row, int col) const;
    int rows() const { return rows_; }
    int cols() const { return cols_; }

private:
    struct Vt;
    std::unique_ptr<Vt> vt_;
    int rows_, cols_;
};

}  // namespace termtest
