/*
 * Gives a test a throwaway installation: the constructor builds the directory, the add and write
 * methods fill it, options() describes how to start the program in it, and the destructor deletes
 * it. Fake players report through runs.log, which runs() and waitForRuns() read back. The free
 * functions read files and /proc, so a test can follow processes it did not start itself.
 */
#include "installed_program.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <unistd.h>

#include "support/program_world.h"

namespace qvtest {
namespace fs = std::filesystem;

namespace {

fs::path makeTempDir() {
    std::string pattern = (fs::temp_directory_path() / "qv-e2e-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so pattern then holds the name of the directory it
    // created.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    return pattern;
}

// A hard link where the build tree and /tmp share a file system (the program is large), a copy
// elsewhere. Either way /proc/self/exe names the new place, so DULVO.CFG is made there.
void place(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::create_hard_link(from, to, ec);
    if (ec) fs::copy_file(from, to);
}

void writeFile(const fs::path& path, std::string_view content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

InstalledProgram::InstalledProgram() : dir_(makeTempDir()) {
    place(builtProgram("quorvane"), program());
    place(builtProgram("gusmod"), dir_ / "gusmod");
    fs::create_directories(music());
    fs::create_directories(bin());
}

InstalledProgram::~InstalledProgram() {
    std::error_code ec;
    // Removing entries needs write and search permission on the directory, which a test may have
    // taken away. Both calls report through ec because a destructor must not throw.
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir_, ec);
}

fs::path InstalledProgram::touch(std::string_view relative, std::string_view content) {
    const fs::path path = music() / relative;
    fs::create_directories(path.parent_path());
    writeFile(path, content);
    return path;
}

void InstalledProgram::addPlayer(std::string_view name, std::string_view body) {
    const fs::path path = bin() / name;
    writeFile(path, "#!/bin/sh\n" + std::string(body) + "\n");
    fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
}

void InstalledProgram::addRecordingPlayer(std::string_view name, std::string_view afterRecording) {
    const std::string log = (dir_ / "runs.log").string();
    // The braces send the whole line through one redirection, and the quoted "$a" keeps an
    // argument with spaces in one pair of brackets: 'a b' and -o give "rec [a b] [-o]".
    // afterRecording runs once the line is written, and its exit status becomes the player's. The
    // name and log path sit in single quotes, so neither may contain one.
    addPlayer(name, "{ printf '%s' '" + std::string(name) + "'; for a; do printf ' [%s]' \"$a\"; "
                    "done; echo; } >> '" + log + "'\n" + std::string(afterRecording));
}

std::vector<std::string> InstalledProgram::runs() const { return fileLines(dir_ / "runs.log"); }

bool InstalledProgram::waitForRuns(std::size_t count, std::chrono::milliseconds timeout) const {
    const auto end = std::chrono::steady_clock::now() + timeout;
    // More runs than count also pass, and a log not yet created counts as none.
    while (runs().size() < count) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

void InstalledProgram::writeConfig(const std::vector<qv::PlayerSet>& sets) const {
    std::string bytes;
    // The records follow each other with no header or separator.
    for (const auto& s : sets) bytes.append(s.bytes.begin(), s.bytes.end());
    writeFile(config(), bytes);
}

void InstalledProgram::useRecordingSet(std::string_view afterRecording) {
    addRecordingPlayer("rec", afterRecording);
    writeConfig({ProgramWorld::playerSet("Rec", "rec", "*.MOD", "", "", 1)});
}

std::string InstalledProgram::dosPath(const fs::path& host) {
    std::string dos = "C:";
    // "/tmp/a/../Song.mod" becomes "C:\TMP\SONG.MOD". The unsigned char cast matters because
    // toupper is undefined for negative values.
    for (char c : host.lexically_normal().string())
        dos += c == '/' ? '\\' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return dos;
}

PtyOptions InstalledProgram::options(int rows, int cols) const {
    PtyOptions o;
    o.argv = {program().string()};
    o.cwd = music();
    o.rows = rows;
    o.cols = cols;
    const char* path = std::getenv("PATH");
    // A per-user DULVO.CFG of the person running the tests is never read or made.
    o.env = {"PATH=" + bin().string() + ":" + (path ? path : "/usr/bin:/bin"),
             "XDG_CONFIG_HOME=" + (dir_ / "config").string()};
    return o;
}

std::string fileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> fileLines(const fs::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string writePid(std::string_view id, const fs::path& file) {
    const std::string path = file.string();
    // The rename within one directory keeps a polling reader from finding the file empty or half
    // written. The id stays unquoted by the script so that the shell expands "$$".
    return "echo " + std::string(id) + " > '" + path + ".new' && mv '" + path + ".new' '" + path + "'\n";
}

int readPid(const fs::path& file) {
    const std::string text = fileText(file);
    return text.empty() ? 0 : std::stoi(text);
}

bool processGone(int pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return true;
    // The command name stands in parentheses and may itself contain some, so the state letter is
    // found after the last one: "42 (a) b) Z 1" still yields ") Z".
    const std::size_t end = line.rfind(')');
    return end != std::string::npos && line.compare(end, 3, ") Z") == 0;
}

int childOf(int pid) {
    const std::string id = std::to_string(pid);
    // The main thread's id equals the process id, so this lists children started by that thread;
    // with none, child keeps its 0.
    std::ifstream children("/proc/" + id + "/task/" + id + "/children");
    int child = 0;
    children >> child;
    return child;
}

fs::path onPath(std::string_view name) {
    std::stringstream path(std::getenv("PATH") ? std::getenv("PATH") : "");
    for (std::string dir; std::getline(path, dir, ':');) {
        const fs::path candidate = fs::path(dir) / name;
        // Directories are tried in PATH order and the first match wins; empty entries are skipped.
        if (!dir.empty() && access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

}  // namespace qvtest
