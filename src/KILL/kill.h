#pragma once
#include "toolkit/application.h"

namespace qv {

void registerKill1(tk::Application& app);

}  // namespace qv
