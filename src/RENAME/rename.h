#pragma once
#include "toolkit/application.h"

namespace qv {

void registerRName(tk::Application& app);

}  // namespace qv
