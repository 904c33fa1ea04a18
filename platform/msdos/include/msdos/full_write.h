#pragma once
// Writing to a terminal (or any descriptor) that a child process may have left non-blocking.
#include <string_view>

namespace msdos {

// Writes all of bytes to fd. A write cut short by a signal goes on, and one refused for now
// (EAGAIN: a terminal left non-blocking whose buffer is full) goes on as soon as the descriptor
// can take more, so that no frame or restoring sequence is lost half written. False when the
// descriptor fails for good. Async-signal-safe: write and poll only.
bool writeFully(int fd, std::string_view bytes);

// The text and a line break.
bool writeLine(int fd, std::string_view text);

}  // namespace msdos
