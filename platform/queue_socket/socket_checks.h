#pragma once
// What the server and the client both do with the socket: check its path before they use it,
// make its address, and read what the other side sends until it has sent all.
#include <sys/un.h>

#include <cstddef>
#include <optional>
#include <string>

namespace qsock {

// Why the socket at path may not be used ("" when it may): a link, not a socket, another
// user's. missing: there is nothing at the path.
std::string socketRefusal(const std::string& path, bool& missing);

// A connection to the socket at path, or -1 with errno set.
int connectTo(const std::string& path);

// The address of the socket at path; false (errno ENAMETOOLONG) for a path too long for one.
bool unixAddress(const std::string& path, sockaddr_un& addr);

// The bytes that come on fd until the other side's end of sending; nullopt when more than
// maxBytes come, or nothing for waitMs at a time, or a read fails.
std::optional<std::string> readToEnd(int fd, int waitMs, std::size_t maxBytes);

}  // namespace qsock
