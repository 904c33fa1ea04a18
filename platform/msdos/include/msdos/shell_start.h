#pragma once
// How the interactive shell is started so that "EXIT", typed in capitals as the DOS message
// says, leaves it; the user's own start-up files are read as usual and never changed.
#include <memory>
#include <string>
#include <vector>

namespace msdos {

class TempFile;

class ShellStart {
public:
    // bash: --rcfile of a temporary file that reads ~/.bashrc and then defines EXIT. Any other
    // shell (sh, dash, ksh): ENV names a temporary file that reads the user's $ENV file and then
    // defines EXIT. The temporary file goes in the first of places that can hold it, and goes
    // with this object. When none can, the shell starts as it would without us, and notice()
    // says that EXIT in capitals will not work.
    // The places are $TMPDIR, $XDG_RUNTIME_DIR, /tmp, /var/tmp and /dev/shm, in that order,
    // unless given.
    explicit ShellStart(const std::string& shell);
    ShellStart(const std::string& shell, const std::vector<std::string>& places);
    ~ShellStart();
    ShellStart(const ShellStart&) = delete;
    ShellStart& operator=(const ShellStart&) = delete;

    const std::vector<std::string>& argv() const { return argv_; }
    const std::vector<std::string>& env() const { return env_; }
    // A line for the user before the shell's prompt; empty when EXIT works.
    const std::string& notice() const { return notice_; }

private:
    std::unique_ptr<TempFile> rc_;
    std::vector<std::string> argv_;
    std::vector<std::string> env_;
    std::string notice_;
};

}  // namespace msdos
