#pragma once
#include "toolkit/application.h"

namespace qv {

void registerRName();

}  // namespace qv
