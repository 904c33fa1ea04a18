// A program typed as a Linux user types it, "~/bin/play", reaches the lookup upper-cased as the
// editor stores it, and is found under HOME one directory at a time, ignoring case.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "msdos/program_lookup.h"
#include "msdos/temp_tree.h"

namespace {

using msdostest::TempTree;

TEST(ProgramLookup, AProgramUnderTheHomeDirectoryIsFoundAsTheShellWouldFindIt) {
    TempTree tree;
    chmod(tree.touch("home/ann/bin/Play", "#!/bin/sh\n").c_str(), 0755);
    tree.touch("home/ann/bin/notes");  // not executable
    const std::string home = tree.path("home/ann").string();
    const std::string play = msdos::shellQuote(tree.path("home/ann/bin/Play").string());
    using Kind = msdos::FoundProgram::Kind;
    struct Case {
        const char* word;
        std::string home;
        std::string shell;
        Kind kind = Kind::Runnable;
    };
    for (const Case& c : {Case{"~/bin/Play", home, play}, Case{"~/BIN/PLAY", home, play},
                          Case{"~/BIN/./PLAY", home + "/", play},
                          Case{"~/BIN/NOTES", home, "~/BIN/NOTES", Kind::CannotRun},
                          Case{"~/BIN/NOTHING", home, "~/BIN/NOTHING", Kind::NotFound},
                          Case{"~/BIN/PLAY", "", "~/BIN/PLAY"},             // no HOME: the shell's
                          Case{"~/BIN/PLAY", "relative", "~/BIN/PLAY"},
                          Case{"~ANN/BIN/PLAY", home, "~ANN/BIN/PLAY"}}) {  // another user's: the shell's
        const msdos::FoundProgram found = msdos::findProgram(tree.view(), c.word, "/nowhere", {}, c.home);
        EXPECT_EQ(found.shellText, c.shell) << c.word << " with HOME " << c.home;
        EXPECT_EQ(found.kind, c.kind) << c.word << " with HOME " << c.home;
    }
}

}  // namespace
