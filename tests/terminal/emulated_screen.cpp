/*
 * Feeds bytes to a libvterm terminal and reads its cells back as plain values that tests can
 * compare.
 */
#include "emulated_screen.h"

#include <vterm.h>

namespace termtest {

// vt must stay declared before screen, whose initialiser uses it; the screen belongs to vt and is
// freed with it.
struct EmulatedScreen::Vt {
    Vt(int rows, int cols) : vt(vterm_new(rows, cols)), screen(vterm_obtain_screen(vt)) {
        vterm_set_utf8(vt, 1);
        vterm_screen_reset(screen, 1);
    }
    ~Vt() { vterm_free(vt); }
    VTerm* vt;
    VTermScreen* screen;
};

namespace {

// -2 stands for a direct RGB colour, so that it equals neither a palette index nor the default's
// -1.
int indexOf(const VTermColor& color, bool isDefault) {
    if (isDefault) return -1;
    return VTERM_COLOR_IS_INDEXED(&color) ? color.indexed.idx : -2;
}

}  // namespace

EmulatedScreen::EmulatedScreen(int rows, int cols) : vt_(std::make_unique<Vt>(rows, cols)), rows_(rows), cols_(cols) {}

EmulatedScreen::~EmulatedScreen() = default;

void EmulatedScreen::feed(std::string_view bytes) { vterm_input_write(vt_->vt, bytes.data(), bytes.size()); }

ShownCell EmulatedScreen::cell(int row, int col) const {
    VTermScreenCell c{};
    vterm_screen_get_cell(vt_->screen, VTermPos{row, col}, &c);
    ShownCell s;
    // An erased cell holds 0 here and keeps ShownCell's space.
    if (c.chars[0] != 0) s.ch = c.chars[0];
    s.fore = indexOf(c.fg, VTERM_COLOR_IS_DEFAULT_FG(&c.fg));
    s.back = indexOf(c.bg, VTERM_COLOR_IS_DEFAULT_BG(&c.bg));
    s.bold = c.attrs.bold != 0;
    s.reverse = c.attrs.reverse != 0;
    return s;
}

}  // namespace termtest
