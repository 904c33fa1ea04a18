// quorvane.ini on the disk: what is not a settings file gives one line, the defaults and a file
// that is never written over; what is, is read, and written back in one step with every line
// the program does not replace kept.
#include "SETTINGS/settings_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "GLOBAL/state.h"
#include "msdos/temp_tree.h"
#include "support/program_world.h"

namespace {

namespace fs = std::filesystem;
using msdostest::TempTree;

struct FreshState {
    FreshState() { qv::State = qv::ProgramState{}; }
    ~FreshState() { qv::State = qv::ProgramState{}; }
};

qv::Settings allOn() {
    qv::Settings s;
    s.longNames = s.naturalOrder = s.fillTerminal = s.keepQueue = true;
    s.holdAfterPlay = qv::HoldAfterPlay::Always;
    return s;
}

TEST(SettingsStore, NoFileIsTheDefaultsSaidNothingOfAndSavingMakesOne) {
    FreshState fresh;
    TempTree t;
    const std::string path = t.path("quorvane.ini").string();
    qv::State.Prefs.longNames = true;
    EXPECT_TRUE(qv::LoadSettings(path).empty());
    EXPECT_FALSE(qv::State.Prefs.longNames);
    EXPECT_EQ(qv::SaveSettings(path, allOn()), "");
    EXPECT_TRUE(qv::LoadSettings(path).empty());
    EXPECT_TRUE(qv::State.Prefs.longNames && qv::State.Prefs.keepQueue);
    EXPECT_EQ(qv::State.Prefs.holdAfterPlay, qv::HoldAfterPlay::Always);
}

// Each of these is one line at the start, the defaults, and a file that saving leaves as it was.
TEST(SettingsStore, WhatIsNoSettingsFileIsOneLineAndIsNeverWrittenOver) {
    struct Case {
        const char* name;
        std::function<void(const TempTree&)> make;
        const char* said;
    };
    const Case cases[] = {
        {"binary", [](const TempTree& t) { t.touch("quorvane.ini", std::string("long-names = yes\n\0\xff\xfe", 20)); },
         "is not a text file (line 2 holds a control byte)"},
        {"10 MB", [](const TempTree& t) { t.touch("quorvane.ini", "long-names = yes\n" + std::string(10 << 20, '#')); },
         "holds more than the 64 KB a settings file may have"},
        {"a directory", [](const TempTree& t) { t.mkdir("quorvane.ini"); }, "is a directory, not a file"},
    };
    for (const Case& c : cases) {
        FreshState fresh;
        TempTree t;
        const fs::path file = t.path("quorvane.ini");
        c.make(t);
        const std::string before = fs::is_directory(file) ? "" : t.read("quorvane.ini");
        const std::vector<std::string> said = qv::LoadSettings(file.string());
        ASSERT_EQ(said.size(), 1u) << c.name;
        EXPECT_EQ(said[0], "quorvane: " + file.string() + " " + c.said +
                               "; the settings are the defaults, and it is not written over") << c.name;
        EXPECT_FALSE(qv::State.Prefs.longNames) << c.name;
        const std::string refused = qv::SaveSettings(file.string(), allOn());
        EXPECT_EQ(refused, std::string("quorvane.ini ") + c.said + ".") << c.name;
        EXPECT_EQ(fs::is_directory(file) ? "" : t.read("quorvane.ini"), before) << c.name;
        EXPECT_EQ(std::distance(fs::directory_iterator(t.root()), fs::directory_iterator()), 1) << c.name;
    }
}

TEST(SettingsStore, AReadOnlyFileIsReadAndSavingItFailsSayingSoAndLeavesItAsItWas) {
    FreshState fresh;
    TempTree t;
    const fs::path file = t.touch("quorvane.ini", "# mine\nlong-names = yes\n");
    ASSERT_EQ(chmod(file.c_str(), 0444), 0);
    EXPECT_TRUE(qv::LoadSettings(file.string()).empty());
    EXPECT_TRUE(qv::State.Prefs.longNames);
    EXPECT_EQ(qv::SaveSettings(file.string(), allOn()),
              "quorvane.ini cannot be written: Permission denied.");
    EXPECT_EQ(t.read("quorvane.ini"), "# mine\nlong-names = yes\n");
}

// A key given twice: one line saying the last counts; saving changes that last line alone.
TEST(SettingsStore, DuplicateKeysAreOneLineAndSavingChangesTheLastOne) {
    FreshState fresh;
    TempTree t;
    const fs::path file = t.touch("quorvane.ini", "long-names = yes\n# mine\nlong-names = no\n");
    const std::vector<std::string> said = qv::LoadSettings(file.string());
    EXPECT_EQ(said, std::vector<std::string>{"quorvane: " + file.string() +
                                             " line 3: long-names is set again (also on line 1): the last one counts"});
    EXPECT_FALSE(qv::State.Prefs.longNames);
    qv::Settings s;
    s.longNames = true;
    EXPECT_EQ(qv::SaveSettings(file.string(), s), "");
    EXPECT_TRUE(t.read("quorvane.ini").starts_with("long-names = yes\n# mine\nlong-names = yes\nnatural-order = no\n"))
        << t.read("quorvane.ini");
}

// A file with a great many faults says the first ones and how many more there are.
TEST(SettingsStore, ManyLinesNotUnderstoodAreTenLinesAtMost) {
    FreshState fresh;
    TempTree t;
    std::string text;
    for (int i = 0; i < 40; ++i) text += "what" + std::to_string(i) + " = 1\n";
    const fs::path file = t.touch("quorvane.ini", text);
    const std::vector<std::string> said = qv::LoadSettings(file.string());
    ASSERT_EQ(said.size(), 10u);
    EXPECT_EQ(said[8], "quorvane: " + file.string() + " line 9: \"what8\" is not a setting of this program; the line is kept");
    EXPECT_EQ(said[9], "quorvane: " + file.string() + ": 31 more lines not understood or set again");
}

// The file is beside the DULVO.CFG in use.
TEST(SettingsStore, TheFileIsBesideTheConfigurationFile) {
    qvtest::ProgramWorld w;
    EXPECT_EQ(qv::SettingsPathAtStart(w.dosView(), qvtest::ProgramWorld::kProgramPath),
              (w.configPath().parent_path() / "quorvane.ini").string());
    w.start();
    EXPECT_EQ(qv::SettingsPathInUse(), (w.configPath().parent_path() / "quorvane.ini").string());
}

}  // namespace
