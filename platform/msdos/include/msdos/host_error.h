#pragma once
// A host call's failure as the host tells it: the errno and its text, for a message that quotes
// the host's own words (the record file behind DULVO.CFG), or for the DOS view to turn into a
// DosError where it meets a DOS caller.
#include <string>

namespace msdos {

struct HostError {
    int err = 0;          // errno, 0 = none
    std::string reason;   // strerror text, e.g. "Permission denied"
    explicit operator bool() const { return err != 0; }
};

// The HostError of an errno; 0 gives none.
HostError hostError(int err);

}  // namespace msdos
