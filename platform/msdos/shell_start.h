#pragma once
// How the interactive shell is started so that "EXIT", typed in capitals as the DOS message
// says, leaves it; the user's own start-up files are read as usual and never changed.
#include <memory>
#include <string>
#include <vector>

#include "temp_file.h"

namespace msdos {

class ShellStart {
public:
    // bash: --rcfile of a temporary file that reads ~/.bashrc and then defines EXIT. Any other
    // shell (sh, dash, ksh): ENV names a temporary file that reads the user's $ENV file and then
    // defines EXIT. The temporary file goes with this object.
    explicit ShellStart(const std::string& shell);

    const std::vector<std::string>& argv() const { return argv_; }
    const std::vector<std::string>& env() const { return env_; }

private:
    std::unique_ptr<TempFile> rc_;
    std::vector<std::string> argv_;
    std::vector<std::string> env_;
};

}  // namespace msdos
