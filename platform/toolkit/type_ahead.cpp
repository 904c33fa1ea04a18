/*
 * Gathers typed characters into a prefix for finding list entries by their first letters, dropping
 * the old prefix once typing() says the run has ended.
 */
#include "toolkit/type_ahead.h"

#include <algorithm>

#include "letter_case.h"

namespace tk {

namespace {
bool sameLetter(char a, char b) {
    return upperLetter(static_cast<std::uint8_t>(a)) == upperLetter(static_cast<std::uint8_t>(b));
}
}  // namespace

std::optional<TypeAhead::Find> TypeAhead::type(std::uint8_t ch, std::chrono::milliseconds now) {
    if (!typing(now)) prefix_.clear();
    if (ch < ' ' || (ch == ' ' && prefix_.empty())) return std::nullopt;
    prefix_.push_back(static_cast<char>(ch));
    last_ = now;
    bool repeated = std::all_of(prefix_.begin(), prefix_.end(), [&](char c) { return sameLetter(c, prefix_[0]); });
    // "SSS" gives "S" with repeated true, while "SA" gives "SA" with false. The view points into
    // prefix_, so use it before the next keystroke changes that string.
    return Find{repeated ? std::string_view(prefix_).substr(0, 1) : std::string_view(prefix_), repeated};
}

std::optional<std::string_view> TypeAhead::backspace(std::chrono::milliseconds now) {
    if (!typing(now)) {
        prefix_.clear();
        return std::nullopt;
    }
    prefix_.pop_back();
    last_ = now;
    return std::string_view(prefix_);
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), sameLetter);
}

}  // namespace tk
