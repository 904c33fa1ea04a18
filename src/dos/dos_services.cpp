/*
 * Puts the program's file operations, drive test and short wait on top of the msdos layer. The
 * file calls hand on that layer's result twice, as the return value and in `code`, so a caller may
 * use either. The drive test folds its many results into four.
 */
#include "dos_services.h"

#include <chrono>

#include "msdos/file_ops.h"

namespace qv {

namespace {

// One block of the display-timed wait: 25 scan lines of a VGA text screen.
constexpr std::chrono::microseconds kRetraceBlock{900};

char driveLetterOf(std::string_view driveText) {
    if (driveText.empty()) return 0;  // the current drive
    // The low five bits number the letters alike in both cases: 'C' (0x43) and 'c' (0x63) give 3,
    // and 'A' + 3 - 1 is 'C' again.
    int number = static_cast<unsigned char>(driveText[0]) & 0x1F;
    return number == 0 ? 0 : static_cast<char>('A' + number - 1);  // 27 to 31: no drive letter
}

}  // namespace

int RenameFile(const msdos::DosView& dos, std::string_view oldName, std::string_view newName, int& code) {
    code = msdos::renameFile(dos, oldName, newName);
    return code;
}

int DeleteFile(const msdos::DosView& dos, std::string_view name, int& code) {
    code = msdos::deleteFile(dos, name);
    return code;
}

int DeleteFile(const msdos::HostFile& file, int& code) {
    code = msdos::deleteFile(file);
    return code;
}

int RenameFile(const msdos::DosView& dos, const msdos::HostFile& file, std::string_view newName, int& code) {
    code = msdos::renameFile(dos, file, newName);
    return code;
}

int MoveFile(const msdos::DosView& dos, const msdos::HostFile& file, std::string_view directory, int& code) {
    code = msdos::moveFile(dos, file, directory);
    return code;
}

int RenameToHostName(const msdos::HostFile& file, std::string_view hostName, int& code) {
    code = msdos::renameToHostName(file, hostName);
    return code;
}

int TestDrive(const msdos::DosView& dos, std::string_view driveText) {
    // Only the low byte counts, so higher bits of the result cannot change the answer.
    switch (msdos::queryDriveDir(dos, driveLetterOf(driveText)) & 0xFF) {
    case 0:
        return 0;
    case 15:
        return 3;
    case 21:
    case 92:
        return 2;
    default:
        return 1;
    }
}

void GetProgramPath(const std::string& path, std::string& dest, int& length) {
    length = 0;
    if (path.size() > dest.size()) return;  // refused: a cut path would name another directory
    // dest keeps its size and whatever follows the path, so only length tells where the path ends.
    for (std::size_t i = 0; i < path.size(); ++i)
        dest[i] = path[i] >= 'a' && path[i] <= 'z' ? static_cast<char>(path[i] - 'a' + 'A') : path[i];
    length = static_cast<int>(path.size());
}

void RetraceDelay(msdos::Clock& clock, int count) {
    if (count <= 0) return;
    // A count of 1 sleeps two blocks, 1800 microseconds.
    clock.sleep(kRetraceBlock * (count + 1));
}

}  // namespace qv
