#pragma once
// Finding by typing in a list. Characters typed within a second of each other form a prefix,
// begun by a printable character other than a space (names hold spaces further on); a pause
// starts a new one; Backspace within the second takes the prefix's last character off. One
// character pressed over and over is no prefix but a step to the next item starting with it, as
// a single letter always was.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tk {

class TypeAhead {
public:
    static constexpr std::chrono::milliseconds kPause{1000};

    struct Find {
        std::string_view prefix;  // the items to find start with it, ignoring case
        bool next;                // one character again: the next such item after the selection
    };
    // A character typed at `now`; nullopt when it begins nothing (a space after a pause).
    std::optional<Find> type(std::uint8_t ch, std::chrono::milliseconds now);
    // Backspace at `now`: the prefix left (perhaps empty), or nullopt when none is being typed.
    std::optional<std::string_view> backspace(std::chrono::milliseconds now);

private:
    bool typing(std::chrono::milliseconds now) const { return !prefix_.empty() && now - last_ <= kPause; }
    std::string prefix_;
    std::chrono::milliseconds last_{0};
};

// Whether text starts with prefix, ignoring case (the CP850 upper-case rule).
bool startsWithIgnoringCase(std::string_view text, std::string_view prefix);

}  // namespace tk
