#pragma once
// DOS error numbers as the DOS view reports them: the type of every code its calls give. The
// numbers are DOS's own, so a code compares and prints as the number it is (0 is success).
namespace msdos {

enum DosError : int {
    kOk = 0,
    kFileNotFound = 2,
    kPathNotFound = 3,
    kAccessDenied = 5,
    kInvalidDrive = 15,
    kNotSameDevice = 17,
    kWriteProtected = 19,  // device error 0 (19 + n)
    kNotReady = 21,        // device error 2
    kGeneralFailure = 31,  // device error 12
};

// errno to a DOS error: ENOENT 2 (3 when a parent is missing, see lastComponent), ENOTDIR,
// ENAMETOOLONG, ELOOP 3; EACCES, EPERM, EEXIST, ENOTEMPTY, EBUSY 5; EXDEV 17; EROFS 19;
// ENOMEDIUM, ENXIO 21; EIO and everything else 31.
DosError dosErrorFromErrno(int err, bool onLastComponent = true);

// The host's word for a DOS path that cannot be reached, for a message that quotes the host:
// 2 and 3 ENOENT, 5 EACCES, 15 ENODEV, 21 ENOMEDIUM, the rest EIO.
int errnoOfDosError(DosError dosError);

// What a DOS error means, in a few words for a message ("file not found").
const char* dosErrorText(DosError dosError);

}  // namespace msdos
