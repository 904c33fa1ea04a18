#pragma once
#include <string_view>

namespace qv {

// The Rename box's key filter: the key code to let through, or 0 to swallow it. Only file-name
// characters pass, a second "." does not, and a 12-character text takes nothing but Backspace
// (8) and DEL (127). The length is that of the text before the key; a selection does not count.
int FilterRenameKey(int keyCode, std::string_view text);

// Whether the filter swallows a key that a file name may hold because the text is full: that
// refusal is heard, as a box full to its width is.
bool RefusedForLength(int keyCode, std::string_view text);

}  // namespace qv
