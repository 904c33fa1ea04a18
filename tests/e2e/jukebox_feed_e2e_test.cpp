// The JukeBox as a queue in the real program: Insert on a directory of albums, a playlist of
// modules and MP3s each played by its own set, Ctrl+Up in the JukeBox, and a second
// `quorvane --enqueue` (also two at once, also with no Quorvane running) reaching it through the
// user's socket, which is refused when it is a link or another user's and replaced when stale.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <algorithm>

#include "installed_program.h"
#include "screen_cells.h"
#include "support/program_world.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using qvtest::InstalledProgram;
using qvtest::PtyTerminal;
using Strings = std::vector<std::string>;

constexpr const char* kJukeBoxHeading = "Quorvane 1.40 Jukebox";

// Rows past the end of the queue read as empty strings, so the tests ask for one row more than
// they expect: a last "" shows that nothing else was queued.
Strings jukeBoxRows(const PtyTerminal& t, int rows) { return qvtest::listRows(t, {}, 5, 2, 19, rows); }

// A status of -1 means there was no normal exit: the pipe could not be made, or a signal ended the
// program. 127 can also come from run() itself, when the child fails at chdir or execv.
struct Ran {
    int status = -1;
    std::string output;  // standard output and error together
};

// The program run as a command, as a user or an opener of a file manager runs it.
class FeedE2E : public testing::Test {
protected:
    InstalledProgram p;
    // Must stay declared after p: members are initialised in order of declaration, and this one
    // reads p.dir().
    fs::path runtime = p.dir() / "run";

    // Gives the directory mode 0700 whatever the umask. The directory for the socket below it is
    // left unmade, so a test can put a link or a leftover there first.
    void SetUp() override { fs::create_directories(runtime); fs::permissions(runtime, fs::perms::owner_all); }
    fs::path socketDir() const { return runtime / "quorvane"; }
    // Used for the program in the terminal and for run() alike; the shared XDG_RUNTIME_DIR is what
    // lets a second process find the first one's socket.
    qvtest::PtyOptions options() const {
        qvtest::PtyOptions o = p.options();
        o.env.push_back("XDG_RUNTIME_DIR=" + runtime.string());
        return o;
    }
    // Runs the program in music/, so relative names in args are resolved there, and blocks until
    // it has ended. It works on locals and reads the fixture only, which lets one test call it
    // from two threads.
    Ran run(const Strings& args) const {
        int out[2];
        if (pipe(out) != 0) return {};
        const qvtest::PtyOptions o = options();
        const pid_t pid = fork();
        if (pid == 0) {
            dup2(out[1], 1);
            dup2(out[1], 2);
            close(out[0]);
            // _exit rather than exit: the forked copy must not run the test process's exit
            // handlers or flush its buffered output a second time.
            if (chdir(p.music().c_str()) != 0) _exit(127);
            // putenv keeps the pointer it is given instead of copying the text, hence the strdup;
            // execv then discards these copies with the rest of the child's memory.
            for (const std::string& e : o.env) putenv(strdup(e.c_str()));
            std::vector<char*> argv{strdup(p.program().c_str())};
            for (const std::string& a : args) argv.push_back(strdup(a.c_str()));
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        // While the parent holds a write end itself, read() below would never report the end of
        // the output.
        close(out[1]);
        Ran ran;
        char buf[512];
        // Reads to the end before waitpid: a child with more output than the pipe holds would
        // otherwise block in write while the parent waits for it.
        for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) ran.output.append(buf, static_cast<std::size_t>(n));
        close(out[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return ran;
    }
    bool listening() const { return fs::is_socket(socketDir() / "queue.sock"); }
    // lastFile should be the last name in the file list, so that its appearance means the list is
    // filled. A failed ASSERT here leaves only this helper, not the calling test.
    void startAndWait(PtyTerminal& t, const std::string& lastFile) {
        ASSERT_TRUE(t.waitUntil([&] { return listening() && t.contains(lastFile); }, 20s)) << t.screenText();
    }
    void openJukeBox(PtyTerminal& t) {
        t.alt('j');
        ASSERT_TRUE(t.waitFor(kJukeBoxHeading, 20s)) << t.screenText();
    }
};

TEST_F(FeedE2E, InsertOnADirectoryOfThreeAlbumsQueuesThemAllInOrder) {
    for (const char* f : {"albums/b side/2 two.mod", "albums/b side/1 one.mod", "albums/a side/x.mod",
                          "albums/c side/deep/y.mod", "albums/c side/z.mod", "albums/c side/notes.txt"})
        p.touch(f);
    p.touch("top.mod");
    p.useRecordingSet();
    PtyTerminal t(options());
    ASSERT_TRUE(t.waitFor("top.mod", 20s)) << t.screenText();
    t.alt('d');
    t.press(tk::Key::Down);  // the first subdirectory: albums
    t.press(tk::Key::Insert);
    openJukeBox(t);
    // Albums come in name order, and within one its own files before those of its subdirectories:
    // z.mod precedes deep/y.mod. The files were made in another order, and notes.txt, outside the
    // set's *.MOD mask, is left out.
    const Strings rows = {"x.mod", "1 one.mod", "2 two.mod", "z.mod", "y.mod", ""};
    ASSERT_TRUE(t.waitUntil([&] { return jukeBoxRows(t, 6) == rows; }, 20s)) << t.screenText();
}

// A playlist's MP3 goes to the set whose mask lists MP3s; the modules to the current set.
TEST_F(FeedE2E, AMixedQueueGivesEachFileToThePlayerOfItsOwnSet) {
    p.addRecordingPlayer("rec");
    p.addRecordingPlayer("mp3rec");
    // *.M3U is in the first mask so that the playlist itself shows in the file list; b.mp3 matches
    // the second set only. That set's "-q" reaches the player after the file name.
    p.writeConfig({qvtest::ProgramWorld::playerSet("Rec", "rec", "*.MOD;*.M3U", "", "", 1),
                   qvtest::ProgramWorld::playerSet("Mp3", "mp3rec", "*.MP3", "-q")});
    p.touch("a.mod");
    p.touch("songs/b.mp3");
    p.touch("list.m3u", "#EXTM3U\na.mod\nsongs/b.mp3\n");
    PtyTerminal t(options());
    ASSERT_TRUE(t.waitFor("list.m3u", 20s)) << t.screenText();
    t.press(tk::Key::Down);  // list.m3u
    // Queues the playlist's two entries. The same list queued again adds them a second time, since
    // duplicates are kept: a, b, a, b.
    t.press(tk::Key::Insert);
    t.alt('q');  // the selection stayed on the last file: the list again
    openJukeBox(t);
    ASSERT_TRUE(t.waitUntil([&] { return jukeBoxRows(t, 5) == Strings{"a.mod", "b.mp3", "a.mod", "b.mp3", ""}; }, 20s))
        << t.screenText();
    t.press(tk::Key::Down);
    t.press(tk::Key::Up, false, false, true);  // Ctrl+Up: b.mp3 first
    ASSERT_TRUE(t.waitUntil([&] { return jukeBoxRows(t, 2) == Strings{"b.mp3", "a.mod"}; }, 20s)) << t.screenText();
    t.alt('p');
    ASSERT_TRUE(p.waitForRuns(4, 20s)) << t.screenText();
    const std::string a = (p.music() / "a.mod").string(), b = (p.music() / "songs/b.mp3").string();
    // Ctrl+Up swapped the first two of a, b, a, b, which leaves b, a, a, b to be played.
    EXPECT_EQ(p.runs(), (Strings{"mp3rec [" + b + "] [-q]", "rec [" + a + "]", "rec [" + a + "]", "mp3rec [" + b + "] [-q]"}));
}

TEST_F(FeedE2E, EnqueueFromASecondProcessShowsAtOnceInTheOpenJukeBox) {
    p.touch("one.mod");
    p.touch("more/two.mod");
    p.touch("more/three.mod");
    p.useRecordingSet();
    PtyTerminal t(options());
    startAndWait(t, "one.mod");
    openJukeBox(t);
    const Ran ran = run({"--enqueue", "one.mod", "more"});
    EXPECT_EQ(ran.status, 0) << ran.output;
    // Counts the names as given, not the files they lead to: "one.mod" and "more" are 2 names but
    // become three rows.
    EXPECT_EQ(ran.output, "quorvane: 2 names sent to the running Quorvane's JukeBox\n");
    ASSERT_TRUE(t.waitUntil([&] { return jukeBoxRows(t, 4) == Strings{"one.mod", "three.mod", "two.mod", ""}; }, 20s))
        << t.screenText();
    // The first Alt+X closes the JukeBox window, the second ends the program.
    t.alt('x');
    t.alt('x');
    ASSERT_EQ(t.waitExit(20s), 0) << t.screenText();
    EXPECT_FALSE(fs::exists(socketDir() / "queue.sock")) << "the socket goes with the program";
}

// Many players read every key themselves: --next and --stop are how such a JukeBox is steered.
TEST_F(FeedE2E, WhileTheJukeBoxPlaysNextEndsTheSongStopEndsTheJukeBoxAndEnqueuedFilesJoinThePass) {
    for (const char* f : {"a.mod", "b.mod", "c.mod"}) p.touch(f);
    // exec puts sleep in the place of the script's shell, so ending the player's process ends the
    // song. Its 30 s outlast each 20 s wait below, so the next run cannot come from a song that
    // simply finished.
    p.useRecordingSet("exec sleep 30\n");
    PtyTerminal t(options());
    startAndWait(t, "c.mod");
    t.alt('q');
    t.alt('q');
    openJukeBox(t);
    EXPECT_EQ(run({"--stop"}).output, "quorvane: no JukeBox is playing\n");
    t.alt('p');
    // The song has to be running before --next is sent, or there would be nothing to end.
    ASSERT_TRUE(p.waitForRuns(1, 20s)) << t.screenText();
    EXPECT_EQ(run({"--enqueue", "c.mod"}).status, 0);
    const Ran next = run({"--next"});
    EXPECT_EQ(next.status, 0) << next.output;
    EXPECT_EQ(next.output, "quorvane: the song playing was ended; the JukeBox goes on\n");
    ASSERT_TRUE(p.waitForRuns(2, 20s));
    EXPECT_EQ(run({"--next"}).status, 0);
    ASSERT_TRUE(p.waitForRuns(3, 20s)) << "the file enqueued while playing plays in the same pass";
    EXPECT_EQ(run({"--stop"}).output, "quorvane: the JukeBox stops after the song playing\n");
    // --stop lets the current song finish; ending it here saves waiting out its 30 s.
    EXPECT_EQ(run({"--next"}).status, 0);
    ASSERT_TRUE(t.waitUntil([&] { return t.contains("Player Config:"); }, 20s)) << t.screenText();
    Strings expected;
    for (const char* f : {"a.mod", "b.mod", "c.mod"}) expected.push_back("rec [" + (p.music() / f).string() + "]");
    EXPECT_EQ(p.runs(), expected);
}

// keep-queue in quorvane.ini: Exit keeps the queue, the next start has it in the JukeBox, a file
// that went meanwhile dropped and said; --enqueue with none running adds to it.
TEST_F(FeedE2E, WithKeepQueueARestartRestoresTheQueue) {
    for (const char* f : {"a.mod", "b.mod", "c.mod"}) p.touch(f);
    p.useRecordingSet();
    // The unnamed stream is closed at the end of this statement, so the setting is on disk before
    // the program starts.
    std::ofstream(p.dir() / "quorvane.ini") << "keep-queue = yes\n";
    {
        PtyTerminal t(options());
        ASSERT_TRUE(t.waitFor("c.mod", 20s)) << t.screenText();
        t.alt('q');
        t.alt('q');
        t.alt('q');
        t.alt('x');
        ASSERT_EQ(t.waitExit(20s), 0) << t.screenText();
    }
    EXPECT_EQ(run({"--enqueue", "a.mod"}).status, 0);
    fs::remove(p.music() / "b.mod");
    PtyTerminal t(options());
    ASSERT_TRUE(t.waitFor("A queued file has gone and", 20s)) << t.screenText();
    // The message has to be dismissed before Alt+J can open the JukeBox.
    t.press(tk::Key::Enter);
    openJukeBox(t);
    // The kept queue a, b, c gained a second a.mod from --enqueue and lost the removed b.mod,
    // leaving a, c, a.
    ASSERT_TRUE(t.waitUntil([&] { return jukeBoxRows(t, 4) == Strings{"a.mod", "c.mod", "a.mod", ""}; }, 20s))
        << t.screenText();
}

TEST_F(FeedE2E, TwoEnqueuesAtOnceEachGetTheirAnswerAndNothingIsLost) {
    for (int i = 0; i < 8; ++i) p.touch("f" + std::to_string(i) + ".mod");
    p.useRecordingSet();
    PtyTerminal t(options());
    startAndWait(t, "f7.mod");
    // std::launch::async forces a thread of its own for each; a deferred call would run only at
    // get(), one after the other.
    auto first = std::async(std::launch::async, [&] { return run({"--enqueue", "f0.mod", "f1.mod", "f2.mod", "f3.mod"}); });
    auto second = std::async(std::launch::async, [&] { return run({"--enqueue", "f4.mod", "f5.mod", "f6.mod", "f7.mod"}); });
    for (auto* f : {&first, &second}) {
        const Ran ran = f->get();
        EXPECT_EQ(ran.status, 0) << ran.output;
        EXPECT_EQ(ran.output, "quorvane: 4 names sent to the running Quorvane's JukeBox\n");
    }
    openJukeBox(t);
    // Which batch lands first is open, so the rows are compared sorted. The empty ninth row sorts
    // to the front and shows there are exactly eight files.
    ASSERT_TRUE(t.waitUntil([&] {
        Strings rows = jukeBoxRows(t, 9);
        std::sort(rows.begin(), rows.end());
        return rows == Strings{"", "f0.mod", "f1.mod", "f2.mod", "f3.mod", "f4.mod", "f5.mod", "f6.mod", "f7.mod"};
    }, 20s)) << t.screenText();
}

TEST_F(FeedE2E, WithNoQuorvaneRunningTheFilesWaitInJukeboxM3uAndSaySo) {
    p.touch("one.mod");
    p.touch("skip.txt");
    p.useRecordingSet();
    const Ran ran = run({"--enqueue", "one.mod", "."});
    EXPECT_EQ(ran.status, 0) << ran.output;
    const fs::path kept = p.dir() / "JUKEBOX.M3U";
    // Here files are counted, not names: one.mod by name and once more through ".", where skip.txt
    // is passed over, make 2.
    EXPECT_EQ(ran.output, "quorvane: no Quorvane is running; 2 files added to " + kept.string() + " for its next start\n");
    const std::string one = (p.music() / "one.mod").string();
    EXPECT_EQ(qvtest::fileText(kept), "#EXTM3U\n#EXTINF:-1,one.mod\n" + one + "\n#EXTINF:-1,one.mod\n" + one + "\n");
    const Ran next = run({"--next"});
    EXPECT_EQ(next.status, 1);
    EXPECT_EQ(next.output, "quorvane: no Quorvane is running\n");
    const Ran missing = run({"--enqueue", "nothing.mod"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.output, "quorvane: cannot queue nothing.mod: No such file or directory\n");
}

TEST_F(FeedE2E, ASocketLeftByADeadInstanceIsReplaced) {
    fs::create_directories(socketDir());
    fs::permissions(socketDir(), fs::perms::owner_all);
    const std::string path = (socketDir() / "queue.sock").string();
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strcpy(addr.sun_path, path.c_str());
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    // Closing the descriptor leaves the socket's file in place, and a connection to it is refused.
    close(fd);  // bound, never listening: what a killed instance leaves
    p.touch("one.mod");
    p.useRecordingSet();
    // The first 33 characters end at the semicolon, before the count and the path.
    EXPECT_EQ(run({"--enqueue", "one.mod"}).output.substr(0, 33), "quorvane: no Quorvane is running;");
    PtyTerminal t(options());
    ASSERT_TRUE(t.waitFor("one.mod", 20s)) << t.screenText();
    const Ran ran = run({"--enqueue", "one.mod"});
    EXPECT_EQ(ran.status, 0) << ran.output << t.screenText();
    EXPECT_FALSE(t.contains("cannot be queued"));
}

// The place is refused whole: nothing is made or removed there, the window says why, and a
// second process refuses it too.
TEST_F(FeedE2E, ASocketPathThatIsALinkOrADirectoryOfAnotherUserIsRefused) {
    // A real, empty target: had the link been followed, something would appear in it, which
    // is_empty below would notice.
    fs::create_directories(runtime / "elsewhere");
    fs::create_directory_symlink(runtime / "elsewhere", socketDir());
    p.touch("one.mod");
    p.useRecordingSet();
    {
        PtyTerminal t(options());
        ASSERT_TRUE(t.waitFor("is a symbolic link", 20s)) << t.screenText();
        const Ran ran = run({"--enqueue", "one.mod"});
        EXPECT_EQ(ran.status, 1);
        EXPECT_EQ(ran.output, "quorvane: " + socketDir().string() + " is a symbolic link; it is not used\n");
        EXPECT_TRUE(fs::is_empty(runtime / "elsewhere"));
    }
    // Removes the link itself, not the directory it points to.
    fs::remove(socketDir());
    fs::create_directories(socketDir());
    fs::permissions(socketDir(), fs::perms::owner_all);
    if (geteuid() != 0) GTEST_SKIP() << "another user's directory takes root to make";
    // Only the owner is wrong now, the mode still being 0700. Root could write there regardless,
    // so the refusal has to come from comparing owners.
    ASSERT_EQ(chown(socketDir().c_str(), 65534, 65534), 0);
    const Ran ran = run({"--enqueue", "one.mod"});
    EXPECT_EQ(ran.status, 1);
    EXPECT_EQ(ran.output, "quorvane: " + socketDir().string() + " belongs to another user; it is not used\n");
    PtyTerminal t(options());
    ASSERT_TRUE(t.waitFor("belongs to another user", 20s)) << t.screenText();
}

}  // namespace
