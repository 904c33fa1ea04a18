/*
 * Builds the arguments and environment for an interactive shell that knows EXIT as a command. The
 * constructor writes a temporary start file and points the shell to it, by an option for bash and
 * through ENV for others.
 */
#include "msdos/shell_start.h"

#include <cstdlib>

#include "msdos/foreground_run.h"
#include "temp_file.h"

namespace msdos {

namespace {

// Arguments are passed on, so "EXIT 3" leaves with status 3.
constexpr const char* kExitFunction = "EXIT() { exit \"$@\"; }\n";
constexpr const char* kNoStartFile =
    "(No temporary directory can hold the shell's start file: type exit in small letters.)";

// Compares only the first four letters after the last slash, so /bin/bash5 counts too.
bool isBash(const std::string& shell) {
    std::size_t slash = shell.rfind('/');
    return shell.compare(slash == std::string::npos ? 0 : slash + 1, 4, "bash") == 0;
}

// What the shell would have read from $ENV, read first (the value is expanded as the shell
// would expand it).
std::string userEnvLine() {
    const char* env = std::getenv("ENV");
    if (!env || !*env) return {};
    return std::string("[ -r \"") + env + "\" ] && . \"" + env + "\"\n";
}

}  // namespace

ShellStart::ShellStart(const std::string& shell) : ShellStart(shell, temporaryDirs()) {}

ShellStart::~ShellStart() = default;

ShellStart::ShellStart(const std::string& shell, const std::vector<std::string>& places)
    : env_(currentEnvironment()) {
    argv_.push_back(shell);
    if (isBash(shell)) {
        rc_ = std::make_unique<TempFile>(places, "qv-bashrc-", std::string("[ -f ~/.bashrc ] && . ~/.bashrc\n") + kExitFunction);
        // Must come before the -i added last: bash takes long options only ahead of single-letter
        // ones.
        if (!rc_->path().empty()) argv_.insert(argv_.end(), {"--rcfile", rc_->path()});
    } else {
        rc_ = std::make_unique<TempFile>(places, "qv-shrc-", userEnvLine() + kExitFunction);
        if (!rc_->path().empty()) {
            // Removed first, so that the environment never holds two ENV entries.
            std::erase_if(env_, [](const std::string& e) { return e.rfind("ENV=", 0) == 0; });
            env_.push_back("ENV=" + rc_->path());
        }
    }
    if (rc_->path().empty()) notice_ = kNoStartFile;
    argv_.push_back("-i");
}

}  // namespace msdos
