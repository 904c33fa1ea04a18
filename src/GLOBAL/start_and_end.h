#pragma once
// The directory the program started in, made current again after a run, and the program's end.
#include <string>

namespace qv {

// kRememberStartDir: remember the directory list's path as the start directory (first time
// only); any other mode (kEnterStartDir): make the start drive and directory current.
constexpr int kRememberStartDir = 1;
constexpr int kEnterStartDir = 0;
void StartDir(int mode);

// Makes the drive of a full DOS path current, then the path its current directory.
void MakeCurrent(const std::string& dosPath);

[[noreturn]] void EndProgram();

}  // namespace qv
