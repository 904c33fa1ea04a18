/*
 * Hands the window descriptions to the application, moving each out of a temporary list.
 */
#include "forms/forms.h"

namespace qv {

void registerForms(tk::Application& app) {
    for (tk::FormDescription& d : formDescriptions()) app.addDescription(std::move(d));
}

}  // namespace qv
