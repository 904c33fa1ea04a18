#pragma once
#include "toolkit/application.h"

namespace qv {

void registerMove1();

}  // namespace qv
