#include "msdos/faults.h"

#include <map>
#include <utility>

namespace msdos {

namespace {

// Per operation: the errno to give and how many more calls get it.
std::map<FaultOp, std::pair<int, int>>& pending() {
    static std::map<FaultOp, std::pair<int, int>> faults;
    return faults;
}

}  // namespace

void injectFault(FaultOp op, int err, int times) {
    if (times > 0) pending()[op] = {err, times};
}

void clearFaults() { pending().clear(); }

int takeFault(FaultOp op) {
    auto& faults = pending();
    auto it = faults.find(op);
    if (it == faults.end()) return 0;
    int err = it->second.first;
    if (--it->second.second == 0) faults.erase(it);
    return err;
}

}  // namespace msdos
