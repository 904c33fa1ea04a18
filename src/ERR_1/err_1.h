#pragma once
#include "toolkit/application.h"

namespace qv {

void registerErr1();

}  // namespace qv
