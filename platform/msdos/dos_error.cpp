#include "msdos/dos_error.h"

#include <cerrno>

namespace msdos {

int dosErrorFromErrno(int err, bool onLastComponent) {
    switch (err) {
    case 0:
        return kOk;
    case ENOENT:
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

}  // namespace msdos
