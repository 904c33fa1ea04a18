#pragma once
// InstalledProgram: the built program as a user has it installed, in a temporary directory of its
// own: quorvane and gusmod side by side (so DULVO.CFG is made there, never in the build tree),
// bin/ with fake players first on PATH, and music/ to start in.
//
//   qvtest::InstalledProgram p;
//   p.touch("SONG.MOD");
//   p.addRecordingPlayer("rec");
//   p.writeConfig({qvtest::ProgramWorld::playerSet("Rec", "rec", "*.MOD", "", "", 1)});
//   qvtest::PtyTerminal t(p.options());
//   ASSERT_TRUE(t.waitFor("SONG.MOD", 20s)) << t.screenText();
//   t.press(tk::Key::Enter);
//   ASSERT_TRUE(p.waitForRuns(1, 20s));
//   EXPECT_EQ(p.runs()[0], "rec [" + p.music().string() + "/SONG.MOD]");
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "DULVO1/playersets/player_sets.h"
#include "support/pty_terminal.h"

namespace qvtest {

class InstalledProgram {
public:
    InstalledProgram();
    ~InstalledProgram();
    InstalledProgram(const InstalledProgram&) = delete;
    InstalledProgram& operator=(const InstalledProgram&) = delete;

    const std::filesystem::path& dir() const { return dir_; }  // quorvane, gusmod, DULVO.CFG
    std::filesystem::path program() const { return dir_ / "quorvane"; }
    std::filesystem::path config() const { return dir_ / "DULVO.CFG"; }
    std::filesystem::path music() const { return dir_ / "music"; }
    std::filesystem::path bin() const { return dir_ / "bin"; }

    // A file under music/, with its parents.
    std::filesystem::path touch(std::string_view relative, std::string_view content = "");
    // An executable shell script in bin/.
    void addPlayer(std::string_view name, std::string_view body);
    // A player that appends one line per run to runs.log: its name, then each argument in
    // brackets ("rec [/tmp/.../SONG.MOD]"), so a test sees how the arguments were split.
    void addRecordingPlayer(std::string_view name, std::string_view afterRecording = "");
    std::vector<std::string> runs() const;
    bool waitForRuns(std::size_t count, std::chrono::milliseconds timeout) const;

    void writeConfig(const std::vector<qv::PlayerSet>& sets) const;
    // The recording player "rec" as the program of the one Player Set, "Rec" for *.MOD.
    void useRecordingSet(std::string_view afterRecording = "");
    // A host path as the program names it: "C:" (drive C: is "/"), upper case, backslashes.
    static std::string dosPath(const std::filesystem::path& host);

    // Starts the program from music/ with bin/ first on PATH and XDG_CONFIG_HOME in config/.
    PtyOptions options(int rows = 25, int cols = 80) const;

private:
    std::filesystem::path dir_;
};

// A file's bytes, and its lines; empty when it cannot be read.
std::string fileText(const std::filesystem::path& path);
std::vector<std::string> fileLines(const std::filesystem::path& path);

// A shell command (ending in a new line) that writes a process id, say "$$" or "$!", into a file
// in one step; and the id as read back, 0 while there is none.
std::string writePid(std::string_view id, const std::filesystem::path& file);
int readPid(const std::filesystem::path& file);
// Gone, or ended and waiting for its parent to collect it.
bool processGone(int pid);
// The (first) child of a process, say the program a shell started; 0 when it has none.
int childOf(int pid);

// The program of that name on the test's own PATH; empty when there is none.
std::filesystem::path onPath(std::string_view name);

}  // namespace qvtest
