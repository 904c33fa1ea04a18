/*
 * Decides whether a typed key may go into a name box, returning its code or 0. Short names are
 * judged by character ranges and text length, long ones by the bytes they take in the host's
 * encoding; both let the editing keys through.
 */
#include "RENAME/rename_filter.h"

#include "msdos/cp850.h"

namespace qv {

namespace {

constexpr std::size_t kMaxNameLength = 12;  // eight, a dot and three

bool inRange(int code, int low, int high) { return code >= low && code <= high; }

bool isEditKey(int code) { return code == 8 || code == 127; }

// Whether a DOS file name may hold the character (8 and 127 are editing keys and pass too).
bool passesByCode(int code, std::string_view text) {
    if (code == '.') return text.find('.') == std::string_view::npos;
    return isEditKey(code) || inRange(code, '#', '&') || code == '(' || code == ')' ||
           code == '-' || inRange(code, '0', '9') || inRange(code, '@', 'Z') ||
           inRange(code, '^', 'z');
}

bool fitsLongName(int code) { return code >= ' ' && code <= 255 && code != '/' && code != 127; }

}  // namespace

bool LongNameFull(int keyCode, std::string_view kept) {
    if (!fitsLongName(keyCode)) return false;
    const std::string added(1, static_cast<char>(keyCode));
    // A CP850 character may take several bytes in the host's text, so converted sizes are added:
    // with 254 bytes kept, a one-byte letter makes 255 and fits, a two-byte one makes 256 and is
    // refused.
    return msdos::cp850ToHostText(kept).size() + msdos::cp850ToHostText(added).size() > kLongNameBytes;
}

int FilterLongNameKey(int keyCode, std::string_view kept) {
    if (isEditKey(keyCode)) return keyCode;
    return fitsLongName(keyCode) && !LongNameFull(keyCode, kept) ? keyCode : 0;
}

bool RefusedForLength(int keyCode, std::string_view text) {
    return text.size() == kMaxNameLength && !isEditKey(keyCode) && passesByCode(keyCode, text);
}

int FilterRenameKey(int keyCode, std::string_view text) {
    if (!passesByCode(keyCode, text) || RefusedForLength(keyCode, text)) return 0;
    return keyCode;
}

}  // namespace qv
