#include "terminal/input_decoder.h"

#include <array>

#include "msdos/cp850.h"
#include "msdos/utf8.h"

namespace term {

namespace {

using tk::InputEvent;
using tk::Key;

constexpr char kEsc = '\x1b';
constexpr char kBel = '\a';
constexpr char kCan = '\x18';  // CAN and SUB cancel a sequence
constexpr char kSub = '\x1a';
// A CSI sequence longer than this is noise, not a key.
constexpr std::size_t kMaxSequence = 32;
// xterm's largest modifier parameter (Shift, Alt, Ctrl and Meta).
constexpr int kMaxModifier = 16;

// The second byte of ESC ] (OSC), ESC P (DCS), ESC _ (APC), ESC ^ (PM) and ESC X (SOS).
bool startsString(char c) { return c == ']' || c == 'P' || c == '_' || c == '^' || c == 'X'; }

InputEvent keyEvent(Key key, std::uint8_t ch = 0) {
    InputEvent e;
    e.type = InputEvent::Type::Key;
    e.key.key = key;
    e.key.ch = ch;
    return e;
}

InputEvent charEvent(std::uint8_t ch) { return keyEvent(Key::Char, ch); }

InputEvent altChar(char ch) {
    InputEvent e = charEvent(static_cast<std::uint8_t>(ch));
    e.key.alt = true;
    return e;
}

// xterm's modifier parameter: 1 + shift 1, alt 2, ctrl 4, meta 8 (meta counts as Alt).
void applyModifier(tk::KeyEvent& k, int param) {
    // 0 (no parameter) and 1 both mean no modifier. 6 gives bits 5, which is Shift and Ctrl.
    if (param < 2) return;
    const int bits = param - 1;
    k.shift = (bits & 1) != 0;
    k.alt = (bits & (2 | 8)) != 0;
    k.ctrl = (bits & 4) != 0;
}

// The numbers of a parameter string "1;5"; an empty field is 0.
std::vector<int> numbers(std::string_view params) {
    // Starts with one field, so the result is never empty and callers may use n[0] and back()
    // freely: "" gives {0}, ";5" gives {0, 5}.
    std::vector<int> out{0};
    for (char c : params) {
        if (c == ';') {
            out.push_back(0);
        } else if (c >= '0' && c <= '9' && out.back() < 100000) {
            // The limit above stops the value at 999999, so a long run of digits cannot overflow
            // the int; further digits are ignored.
            out.back() = out.back() * 10 + (c - '0');
        }
    }
    return out;
}

// CSI n ~ (xterm, linux console, rxvt, tmux).
std::optional<Key> tildeKey(int n) {
    // The function key numbers skip 16 and 22, so the keys cannot be computed from an offset.
    switch (n) {
        case 1: case 7: return Key::Home;
        case 2: return Key::Insert;
        case 3: return Key::Delete;
        case 4: case 8: return Key::End;
        case 5: return Key::PageUp;
        case 6: return Key::PageDown;
        case 11: return Key::F1;
        case 12: return Key::F2;
        case 13: return Key::F3;
        case 14: return Key::F4;
        case 15: return Key::F5;
        case 17: return Key::F6;
        case 18: return Key::F7;
        case 19: return Key::F8;
        case 20: return Key::F9;
        case 21: return Key::F10;
        case 23: return Key::F11;
        case 24: return Key::F12;
        default: return std::nullopt;
    }
}

// The final letter of CSI and SS3 sequences for cursor and function keys.
std::optional<Key> letterKey(char final) {
    switch (final) {
        case 'A': return Key::Up;
        case 'B': return Key::Down;
        case 'C': return Key::Right;
        case 'D': return Key::Left;
        case 'H': return Key::Home;
        case 'F': return Key::End;
        case 'P': return Key::F1;
        case 'Q': return Key::F2;
        case 'R': return Key::F3;
        case 'S': return Key::F4;
        default: return std::nullopt;
    }
}

// rxvt sends Shift+arrows as CSI a-d and Ctrl+arrows as SS3 a-d.
std::optional<Key> rxvtArrow(char final) {
    // Without this check other lower-case letters would be taken for keys too, such as 'h' for
    // Home.
    if (final < 'a' || final > 'd') return std::nullopt;
    return letterKey(static_cast<char>(final - 'a' + 'A'));
}

// Passes a missing key through, so callers can hand over a lookup's result unchecked.
std::optional<InputEvent> withModifier(std::optional<Key> key, int modifier) {
    if (!key) return std::nullopt;
    InputEvent e = keyEvent(*key);
    applyModifier(e.key, modifier);
    return e;
}

// rxvt marks Shift, Ctrl and both with the final byte of CSI n ~.
std::optional<InputEvent> tildeSequence(int n, int modifier, char final) {
    std::optional<InputEvent> e = withModifier(tildeKey(n), modifier);
    if (!e) return e;
    // Added to what the modifier parameter already set, not in place of it. CSI 3 ^ is
    // Ctrl+Delete, CSI 3 @ is Ctrl+Shift+Delete.
    e->key.shift = e->key.shift || final == '$' || final == '@';
    e->key.ctrl = e->key.ctrl || final == '^' || final == '@';
    return e;
}

// A key has a number and a modifier at most; a reply to a query (a cursor position "CSI 12;40R",
// which ends as F3 does) has numbers no key has.
std::optional<InputEvent> csiKey(std::string_view params, char final) {
    if (!params.empty() && params[0] >= '<' && params[0] <= '?') return std::nullopt;
    const std::vector<int> n = numbers(params);
    const int modifier = n.size() > 1 ? n[1] : 0;
    if (n.size() > 2 || modifier > kMaxModifier) return std::nullopt;
    switch (final) {
        case '~': case '$': case '^': case '@': return tildeSequence(n[0], modifier, final);
        case 'Z': return keyEvent(Key::BackTab);
        default: break;
    }
    if (n[0] > 1) return std::nullopt;
    if (std::optional<Key> k = rxvtArrow(final)) return withModifier(k, 2);
    return withModifier(letterKey(final), modifier);
}

// SS3 keys of the application keypad, in the order of their final bytes.
constexpr std::string_view kKeypadFinals = "jklmnopqrstuvwxyX";
// Matched to kKeypadFinals by position, so both must keep the same length and order: 'p' at index
// 6 gives '0'.
constexpr std::string_view kKeypadChars = "*+,-./0123456789=";

std::optional<InputEvent> ss3Key(std::string_view params, char final) {
    if (final == 'M') return keyEvent(Key::Enter);
    if (std::size_t i = kKeypadFinals.find(final); i != std::string_view::npos) {
        return charEvent(static_cast<std::uint8_t>(kKeypadChars[i]));
    }
    // Modifier 5 is Ctrl.
    if (std::optional<Key> k = rxvtArrow(final)) return withModifier(k, 5);
    // Takes the last field, so the modifier is found both in ESC O 5 P and in ESC O 1;5 P: each is
    // Ctrl+F1.
    return withModifier(letterKey(final), numbers(params).back());
}

bool isParam(char c) { return c >= 0x30 && c <= 0x3f; }
bool isIntermediate(char c) { return c >= 0x20 && c <= 0x2f; }
bool isFinal(char c) { return c >= 0x40 && c <= 0x7e; }
bool isDigits(std::string_view s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos; }

// The length a UTF-8 lead byte announces; 0 for a byte that cannot start a character.
std::size_t utf8Length(unsigned char lead) {
    // 0xc0 and 0xc1 could only start overlong forms, and leads above 0xf4 would pass U+10FFFF.
    if (lead >= 0xc2 && lead <= 0xdf) return 2;
    if (lead >= 0xe0 && lead <= 0xef) return 3;
    if (lead >= 0xf0 && lead <= 0xf4) return 4;
    return 0;
}

}  // namespace

void InputDecoder::setOrigin(int row, int col, tk::ScreenSize screen) {
    originRow_ = row;
    originCol_ = col;
    screen_ = screen;
}

std::vector<InputEvent> InputDecoder::feed(std::string_view bytes, Ms now) {
    std::vector<InputEvent> out;
    // Must come before the new bytes are appended: an old lone ESC followed by 'a' would otherwise
    // become Alt+a instead of Esc and then 'a'.
    if (pending() && now >= deadline()) decode(true, out);
    // An empty read must not push back the deadline of what is waiting.
    if (!bytes.empty()) lastArrival_ = now;
    buffer_.append(bytes);
    decode(false, out);
    return out;
}

std::vector<InputEvent> InputDecoder::flush(Ms now) {
    std::vector<InputEvent> out;
    // Does nothing before the deadline, so an early call is harmless. After it nothing is left
    // pending, as no step waits when asTheyStand is set.
    if (pending() && now >= deadline()) decode(true, out);
    return out;
}

void InputDecoder::decode(bool asTheyStand, std::vector<InputEvent>& out) {
    std::size_t pos = 0;
    while (pos < buffer_.size()) {
        const std::string_view rest = std::string_view(buffer_).substr(pos);
        if (swallowing_ != Swallow::None) {
            pos += swallow(rest);
            if (swallowing_ != Swallow::None) break;  // its end has not come (an ESC may wait)
            continue;
        }
        Step s = step(rest, asTheyStand);
        if (s.wait) break;
        if (s.event) out.push_back(*s.event);
        swallowing_ = s.swallow;
        pos += s.used;
    }
    buffer_.erase(0, pos);
    if (asTheyStand && swallowing_ != Swallow::None) {  // cut short by the delay: dropped
        buffer_.clear();
        swallowing_ = Swallow::None;
    }
}

// How many bytes of s belong to what is being swallowed; the swallowing ends with the last.
// A string ends with ST (ESC \), BEL, CAN or SUB, or before an ESC that starts something else;
// a CSI sequence with its final byte, or before a byte that cannot be in it.
std::size_t InputDecoder::swallow(std::string_view s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (swallowing_ == Swallow::Csi) {
            if (isParam(c) || isIntermediate(c)) continue;
            swallowing_ = Swallow::None;
            return isFinal(c) ? i + 1 : i;
        }
        if (c == kBel || c == kCan || c == kSub) {
            swallowing_ = Swallow::None;
            return i + 1;
        }
        if (c != kEsc) continue;
        if (i + 1 == s.size()) return i;  // half an ST: it waits for the rest
        swallowing_ = Swallow::None;
        return s[i + 1] == '\\' ? i + 2 : i;
    }
    return s.size();
}

InputDecoder::Step InputDecoder::step(std::string_view s, bool asTheyStand) const {
    const auto c = static_cast<unsigned char>(s[0]);
    if (c == kEsc) return escape(s, asTheyStand);
    if (c == '\r' || c == '\n') return {1, keyEvent(Key::Enter)};
    if (c == '\t') return {1, keyEvent(Key::Tab)};
    if (c == 8 || c == 127) return {1, keyEvent(Key::Backspace)};
    if (c >= 1 && c <= 26) {
        InputEvent e = charEvent(c);
        e.key.ctrl = true;
        return {1, e};
    }
    if (c < 0x20) return {1, std::nullopt};  // NUL and Ctrl+\ ] ^ _ mean nothing here
    if (c < 0x80) return {1, charEvent(c)};
    return utf8(s, asTheyStand);
}

InputDecoder::Step InputDecoder::utf8(std::string_view s, bool asTheyStand) const {
    const std::size_t length = utf8Length(static_cast<unsigned char>(s[0]));
    if (length == 0) return {1, std::nullopt};
    for (std::size_t i = 1; i < length && i < s.size(); ++i) {
        // Only the lead byte is dropped, so the byte that broke the character is decoded on its
        // own: 0xc3 then 'a' still gives 'a'. Checked before the length, so that a broken
        // character does not wait.
        if ((static_cast<unsigned char>(s[i]) & 0xc0) != 0x80) return {1, std::nullopt};
    }
    if (s.size() < length) return asTheyStand ? Step{s.size(), std::nullopt} : waitMore();
    std::size_t used = 0;
    const std::optional<char32_t> ch = msdos::nextUtf8(s.substr(0, length), used);
    if (!ch) return {used, std::nullopt};
    const std::optional<std::uint8_t> code = msdos::fromUnicode(*ch);
    // A character with no code in the table is used up without an event.
    if (!code) return {used, std::nullopt};
    return {used, charEvent(*code)};
}

InputDecoder::Step InputDecoder::escape(std::string_view s, bool asTheyStand) const {
    if (s.size() == 1) return asTheyStand ? Step{1, keyEvent(Key::Esc)} : waitMore();
    if (s[1] == '[' || s[1] == 'O') {
        Step inner = s[1] == '[' ? csi(s.substr(2)) : ss3(s.substr(2));
        if (!inner.wait) {
            inner.used += 2;
            return inner;
        }
        if (!asTheyStand) return inner;
        // Cut short by the delay: Alt+'[' or Alt+'O' typed alone, or noise.
        if (s.size() == 2) return {2, altChar(s[1])};
        return {s.size(), std::nullopt};
    }
    // A string's introducer waits for what follows, as ESC [ does; only SOS's, ESC X, is Alt+'X'
    // at once when nothing follows in the same read, since no terminal sends one.
    if (startsString(s[1]) && s.size() > 2) return swallowFrom(2, Swallow::String);
    if (startsString(s[1]) && s[1] != 'X' && !asTheyStand) return waitMore();
    // ESC before a key is how terminals send Alt with it (rxvt also for Alt+arrows).
    Step inner = step(s.substr(1), asTheyStand);
    if (inner.wait) return inner;
    if (inner.event && inner.event->type == InputEvent::Type::Key) inner.event->key.alt = true;
    inner.used += 1;
    return inner;
}

InputDecoder::Step InputDecoder::csi(std::string_view s) const {
    if (s.empty()) return waitMore();
    if (s[0] == 'M') {
        Step m = x10Mouse(s.substr(1));
        m.used += m.wait ? 0 : 1;
        return m;
    }
    if (s[0] == '[') {  // the linux console's F1-F5: CSI [ A to CSI [ E
        if (s.size() < 2) return waitMore();
        if (s[1] < 'A' || s[1] > 'E') return {2, std::nullopt};
        return {2, keyEvent(static_cast<Key>(static_cast<int>(Key::F1) + (s[1] - 'A')))};
    }
    for (std::size_t i = 0; i < s.size() && i < kMaxSequence; ++i) {
        const char c = s[i];
        // rxvt's Shift+key is CSI n $; in a reply ("CSI ? 1;2 $ y") the '$' comes before the end.
        const bool rxvtShift = c == '$' && isDigits(s.substr(0, i));
        if (isFinal(c) || rxvtShift) {
            if (s[0] == '<' && (c == 'M' || c == 'm')) return sgrMouse(s.substr(1, i - 1), c, i + 1);
            return {i + 1, csiKey(s.substr(0, i), c)};
        }
        if (!isParam(c) && !isIntermediate(c)) return {i, std::nullopt};
    }
    return s.size() < kMaxSequence ? waitMore() : swallowFrom(kMaxSequence, Swallow::Csi);
}

InputDecoder::Step InputDecoder::ss3(std::string_view s) const {
    for (std::size_t i = 0; i < s.size() && i < kMaxSequence; ++i) {
        const char c = s[i];
        if (isFinal(c)) return {i + 1, ss3Key(s.substr(0, i), c)};
        if (!isParam(c)) return {i, std::nullopt};
    }
    return s.size() < kMaxSequence ? waitMore() : Step{kMaxSequence, std::nullopt};
}

InputDecoder::Step InputDecoder::x10Mouse(std::string_view s) const {
    if (s.size() < 3) return waitMore();
    // Each of the three bytes is sent with 32 added: 32, 33, 33 is a left press in the first
    // column of the first row.
    const int code = static_cast<unsigned char>(s[0]) - 32;
    const int x = static_cast<unsigned char>(s[1]) - 32;
    const int y = static_cast<unsigned char>(s[2]) - 32;
    // X10 reports every release as button 3, not saying which button went up.
    return {3, mouse(code, x, y, (code & 3) == 3 && (code & 64) == 0)};
}

InputDecoder::Step InputDecoder::sgrMouse(std::string_view params, char final,
                                          std::size_t used) const {
    const std::vector<int> n = numbers(params);
    // Exactly button, column and row; anything else is used up without an event.
    if (n.size() != 3) return {used, std::nullopt};
    // The final 'm' marks a release, so unlike X10 the button number is still known.
    return {used, mouse(n[0], n[1], n[2], final == 'm')};
}

std::optional<InputEvent> InputDecoder::mouse(int code, int x, int y, bool release) const {
    if (code < 0) return std::nullopt;
    const int low = code & 3;
    const bool motion = (code & 32) != 0;
    // Motion is reported while a button is down: only the left button's drags are used.
    if (motion && (low != 0 || (code & 64) != 0)) return std::nullopt;
    tk::MouseEvent m;
    m.row = y - 1 - originRow_;
    m.col = x - 1 - originCol_;
    // A press off the screen is nobody's; the end of a drag is wherever the pointer went.
    const bool onScreen = m.row >= 0 && m.row < screen_.rows && m.col >= 0 && m.col < screen_.cols;
    if (!onScreen && !motion && !release) return std::nullopt;
    if (motion) {
        m.action = tk::MouseEvent::Action::Drag;
    } else if ((code & 64) != 0) {
        if (low > 1) return std::nullopt;  // sideways wheel
        m.action = low == 0 ? tk::MouseEvent::Action::WheelUp : tk::MouseEvent::Action::WheelDown;
    } else if (release) {
        m.action = tk::MouseEvent::Action::Release;
        m.button = low == 3 ? 0 : low;
    } else {
        if (low == 3) return std::nullopt;
        m.button = low;
    }
    InputEvent e;
    e.type = InputEvent::Type::Mouse;
    e.mouse = m;
    return e;
}

}  // namespace term
