#pragma once
#include "toolkit/application.h"

namespace qv {

void registerAbout2();

}  // namespace qv
