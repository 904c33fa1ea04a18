/*
 * Pairs an errno with its strerror text, empty for 0.
 */
#include "msdos/host_error.h"

#include <cstring>

namespace msdos {

HostError hostError(int err) { return HostError{err, err ? std::strerror(err) : ""}; }

}  // namespace msdos
