#pragma once
// Points one of this process's descriptors (stdin, stderr) elsewhere for one test.
#include <unistd.h>

namespace msdostest {

class FdRedirect {
public:
    FdRedirect(int target, int source) : target_(target), saved_(dup(target)) { dup2(source, target); }
    ~FdRedirect() {
        dup2(saved_, target_);
        close(saved_);
    }
    FdRedirect(const FdRedirect&) = delete;
    FdRedirect& operator=(const FdRedirect&) = delete;

private:
    int target_;
    int saved_;
};

}  // namespace msdostest
