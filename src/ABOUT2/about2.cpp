#include "ABOUT2/about2.h"

#include "forms/About2.h"

namespace qv {

// OK is the default button, so Enter closes the box too; unloading it means the next opening
// starts again from the design.
void registerAbout2() {
    About2::handlers().on(About2::Command1, tk::Event::Click, About2::unload);
}

}  // namespace qv
