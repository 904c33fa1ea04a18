/*
 * Translates between the program's DOS error codes and the host's errno, and gives each code a
 * short text. Both directions merge several values into one, so a code sent through errno and back
 * may come out different: kInvalidDrive becomes ENODEV, which returns as kGeneralFailure.
 */
#include "msdos/dos_error.h"

#include <cerrno>

namespace msdos {

int errnoOfDosError(DosError dosError) {
    switch (dosError) {
    case kFileNotFound:
    case kPathNotFound:
        return ENOENT;
    case kAccessDenied:
        return EACCES;
    case kInvalidDrive:
        return ENODEV;
    case kNotReady:
        return ENOMEDIUM;
    // kOk lands here too and becomes EIO, so callers must rule out success first.
    default:
        return EIO;
    }
}

DosError dosErrorFromErrno(int err, bool onLastComponent) {
    switch (err) {
    case 0:
        return kOk;
    case ENOENT:
        // Only ENOENT depends on the position: a missing last component is a missing file, one
        // further up a broken path.
        return onLastComponent ? kFileNotFound : kPathNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return kPathNotFound;
    case EACCES:
    case EPERM:
    case EEXIST:
    case ENOTEMPTY:
    case EBUSY:
        return kAccessDenied;
    case EXDEV:
        return kNotSameDevice;
    case EROFS:
        return kWriteProtected;
    case ENOMEDIUM:
    case ENXIO:
        return kNotReady;
    default:
        return kGeneralFailure;
    }
}

const char* dosErrorText(DosError dosError) {
    switch (dosError) {
    case kOk:
        return "no error";
    case kFileNotFound:
        return "file not found";
    case kPathNotFound:
        return "path not found";
    case kAccessDenied:
        return "access denied";
    case kInvalidDrive:
        return "invalid drive";
    case kNotSameDevice:
        return "not the same device";
    case kWriteProtected:
        return "write-protected";
    case kNotReady:
        return "drive not ready";
    default:
        return "general failure";
    }
}

}  // namespace msdos
