// Each directory is listed at most once per load of the main window, the load at start-up and
// the one after every player run alike, also while the directories are too young for their
// listings to be kept from one load to the next (just made, as here: a player that writes into
// its directory leaves it so).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/faulty_host.h"
#include "support/program_world.h"

namespace {

using qvtest::ProgramWorld;

// The host directories from C:'s root down to `path`, each with the number of times it was
// opened since `before`.
std::vector<std::pair<std::string, int>> opensSince(const ProgramWorld& w, const qvtest::FaultyHost& host,
                                                    const std::vector<int>& before, const std::vector<std::string>& dirs) {
    std::vector<std::pair<std::string, int>> out;
    for (std::size_t i = 0; i < dirs.size(); ++i)
        out.emplace_back(dirs[i], host.directoryOpens(w.hostPath(dirs[i])) - before[i]);
    return out;
}

std::vector<int> opens(const ProgramWorld& w, const qvtest::FaultyHost& host, const std::vector<std::string>& dirs) {
    std::vector<int> out;
    for (const std::string& d : dirs) out.push_back(host.directoryOpens(w.hostPath(d)));
    return out;
}

// `depth` nested directories in lower case (so that each one's DOS name is looked for in its
// parent's listing), the deepest holding modules and a subdirectory; the directories from the
// first level down, as paths relative to C:'s root.
std::vector<std::string> makeDeep(ProgramWorld& w, int depth) {
    std::vector<std::string> dirs;
    std::string path;
    for (int i = 0; i < depth; ++i) {
        path += (path.empty() ? "" : "/") + std::string("level") + std::to_string(i);
        dirs.push_back(path);
    }
    w.touch(path + "/b.mod");
    w.touch(path + "/a.mod");
    w.mkdir(path + "/sub");
    return dirs;
}

std::string dosPath(const std::string& relative) {
    std::string dos = "C:\\" + relative;
    for (char& c : dos)
        if (c == '/') c = '\\';
    return dos;
}

struct Shape {
    const char* what;
    int depth;
};

// Every directory on the path at most once, the one shown exactly once: at start-up, and again
// on the return from a player.
TEST(LoadListings, EachDirectoryOnThePathIsListedAtMostOncePerLoad) {
    for (const Shape s : {Shape{"one level", 1}, Shape{"forty levels", 40}}) {
        ProgramWorld w;
        const std::vector<std::string> dirs = makeDeep(w, s.depth);
        w.writeConfig({ProgramWorld::playerSet("Mod", "PLAY", "*.MOD", "", "", 1)});
        w.cd(dosPath(dirs.back()));
        qvtest::FaultyHost host;
        for (const char* load : {"start-up", "return"}) {
            const std::vector<int> before = opens(w, host, dirs);
            if (std::string(load) == "start-up") w.start();
            else w.press(tk::Key::Enter);
            w.runUntilIdle();
            for (const auto& [dir, n] : opensSince(w, host, before, dirs))
                EXPECT_LE(n, 1) << s.what << ", " << load << ": " << dir;
            EXPECT_EQ(host.directoryOpens(w.hostPath(dirs.back())) - before.back(), 1) << s.what << ", " << load;
        }
        ASSERT_EQ(w.commandLines().size(), 1u) << s.what;
        EXPECT_EQ(w.file1().listCount(), 2) << s.what;
        EXPECT_EQ(w.dir2().listCount(), 1) << s.what;
    }
}

}  // namespace
