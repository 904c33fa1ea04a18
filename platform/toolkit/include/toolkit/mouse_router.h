#pragma once
// Where a mouse event goes: an open drop-down first; then the control under the pointer in the
// topmost window there (never outside a modal window). A press focuses and clicks; a second
// press on the same control and row within the double-click time is a double-click.
#include <chrono>
#include <cstdint>
#include <string>

#include "toolkit/input_event.h"

namespace tk {

class Application;
class Control;
class Window;

class MouseRouter {
public:
    explicit MouseRouter(Application& app) : app_(app) {}
    // modal: the innermost modal window, or nullptr.
    void route(const MouseEvent& m, Window* modal);

private:
    Window* windowAt(int row, int col) const;
    bool closeDropDown(const MouseEvent& m);
    bool isDoubleClick(const Control& c, int row);
    Application& app_;
    // The last press, by the control's identity (its window may be gone since).
    std::uint64_t lastSerial_ = 0;
    std::string lastName_;
    int lastIndex_ = -1, lastRow_ = -1;
    std::chrono::milliseconds lastTime_{0};
    bool lastWasDouble_ = false;
};

}  // namespace tk
