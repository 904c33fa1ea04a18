#pragma once
#include "toolkit/application.h"

namespace qv {

void registerKill1();

}  // namespace qv
