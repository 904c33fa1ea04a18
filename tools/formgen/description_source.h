#pragma once
// The C++ that builds the windows' descriptions: the program is given them ready-made and reads
// no description text when it runs.
#include <string>
#include <vector>

#include "toolkit/form_description.h"

namespace formgen {

struct SourcedDescription {
    std::string file;  // the description's file, as named in the build
    tk::FormDescription description;
};

// A unit defining qv::formDescriptions() (src/forms/forms.h), which returns the descriptions in
// the order given, each exactly as the reader made it.
std::string descriptionSource(const std::vector<SourcedDescription>& forms);

}  // namespace formgen
