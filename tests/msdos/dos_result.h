#pragma once
// A DOS view result as a test compares it: its error, kOk when it holds a value.
#include "msdos/result.h"

namespace msdostest {

template <class T>
msdos::DosError errorOf(const msdos::Result<T>& result) {
    return result ? msdos::kOk : result.error();
}

}  // namespace msdostest
