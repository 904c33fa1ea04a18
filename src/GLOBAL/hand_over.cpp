#include "GLOBAL/global.h"

namespace qv {

int ReadHandOver(int& setNumber, int& fileIdx) {
    setNumber = 0;
    if (State.HandSet <= 0) return 0;
    setNumber = State.HandSet;
    fileIdx = State.HandFileIdx;
    return -1;
}

}  // namespace qv
