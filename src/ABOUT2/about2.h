#pragma once
#include "toolkit/application.h"

namespace qv {

void registerAbout2(tk::Application& app);

}  // namespace qv
