#include "GLOBAL/global.h"

namespace qv {

int HandSet = 0;
int HandFileIdx = 0;

int ReadHandOver(int& setNumber, int& fileIdx) {
    setNumber = 0;
    if (HandSet <= 0) return 0;
    setNumber = HandSet;
    fileIdx = HandFileIdx;
    return -1;
}

}  // namespace qv
