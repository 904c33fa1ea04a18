#pragma once
// TmuxSession: an interactive bash in a tmux window, on a tmux server of its own, for tests that
// need a real terminal and a job-control shell around the program: stop it, bring it back with
// fg, and look at the terminal's screen and modes as tmux keeps them.
//
//   qvtest::TmuxSession s(dir, music, {"PATH=" + bin});
//   s.type("quorvane");
//   s.enter();
//   ASSERT_TRUE(s.waitUntil([&] { return s.screen().find("SONG.MOD") != std::string::npos; }, 20s));
//   EXPECT_EQ(s.format("#{alternate_on}"), "1");
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qvtest {

class TmuxSession {
public:
    // The server's socket goes in socketDir; the shell starts in cwd with env ("NAME=VALUE") on
    // top of the test's own environment.
    TmuxSession(const std::filesystem::path& socketDir, const std::filesystem::path& cwd,
                const std::vector<std::string>& env, int rows = 25, int cols = 80);
    ~TmuxSession();  // ends the server and everything in it
    TmuxSession(const TmuxSession&) = delete;
    TmuxSession& operator=(const TmuxSession&) = delete;

    void type(std::string_view text) const;  // the characters as they stand
    void keys(std::string_view tmuxKey) const;  // a key by tmux's name: "Enter", "M-x", "C-l"
    void enter() const { keys("Enter"); }

    std::string screen() const;                    // the visible rows, one per line
    std::string format(std::string_view f) const;  // a tmux format of the pane: "#{alternate_on}"
    int shellPid() const;
    std::string tty() const;
    bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) const;

    // What a command prints on its standard output; used for tmux and stty.
    static std::string output(const std::vector<std::string>& argv);

private:
    std::string tmux(std::vector<std::string> args) const;
    std::string socket_;
};

// The tmux on the test's PATH (scripts/deps test installs it); a test failure when there is none.
bool tmuxInstalled();

}  // namespace qvtest
