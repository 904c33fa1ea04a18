#pragma once
#include <cstddef>
#include <string_view>

namespace qv {

// The Rename box's key filter: the key code to let through, or 0 to swallow it. Only file-name
// characters pass, a second "." does not, and a 12-character text takes nothing but Backspace
// (8) and DEL (127). The length is that of the text before the key; a selection does not count.
int FilterRenameKey(int keyCode, std::string_view text);

// Whether the filter swallows a key that a file name may hold because the text is full: that
// refusal is heard, as a box full to its width is.
bool RefusedForLength(int keyCode, std::string_view text);

// With the setting long-names: the name in the host's encoding may have this many bytes, as a
// Linux file system's name may.
inline constexpr std::size_t kLongNameBytes = 255;

// The key filter with long-names: every character passes but "/" and the control characters
// (Backspace, 8, and DEL, 127, pass as the editing keys they are), and a character only while
// the name it makes stays within kLongNameBytes. `kept` is the text the key adds to: the box's
// text less its selection, which the key replaces.
int FilterLongNameKey(int keyCode, std::string_view kept);
// Whether it swallows a key that a name may hold because the name is full: heard, as above.
bool LongNameFull(int keyCode, std::string_view kept);

}  // namespace qv
