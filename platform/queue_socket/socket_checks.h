#pragma once
// What the server and the client both check of the socket's path before they use it.
#include <string>

namespace qsock {

// Why the socket at path may not be used ("" when it may): a link, not a socket, another
// user's. missing: there is nothing at the path.
std::string socketRefusal(const std::string& path, bool& missing);

// A connection to the socket at path, or -1 with errno set.
int connectTo(const std::string& path);

}  // namespace qsock
