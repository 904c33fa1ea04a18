// The Settings window (F2): it shows the settings in use; OK writes quorvane.ini beside DULVO.CFG
// and the program uses them at once, Cancel leaves both as they were.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "GLOBAL/state.h"
#include "SETTINGS/settings_store.h"
#include "forms/Err_1.h"
#include "forms/Prefs.h"
#include "program/dialog_steps.h"
#include "program/file_dialogs.h"
#include "support/program_world.h"
#include "toolkit/check_box.h"
#include "toolkit/combo_box.h"

namespace {

namespace fs = std::filesystem;
using qvtest::DialogSteps;
using qvtest::ProgramWorld;

// These tests open the Settings window with F2, work it with keys and clicks, and compare what it
// shows, what qv::State.Prefs holds and what bytes are in quorvane.ini. A test puts any settings
// file in place before startInMods, so that the program starts with it. The steps given to
// DialogSteps run while a window is up, so they must be set before runAfter presses F2. What
// outlasts the window is checked after runAfter returns.
fs::path settingsFile(ProgramWorld& w) { return w.configPath().parent_path() / "quorvane.ini"; }

void write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

TEST(SettingsWindow, ShowsTheSettingsInUseAndOkWritesThemKeepingTheFilesOtherLines) {
    ProgramWorld w;
    w.mkdir("QV");
    // The remark and colour, which the window does not offer, must come through the save unchanged
    // and in their places. Two settings start away from their plain values, so the window cannot
    // pass by showing defaults.
    write(settingsFile(w), "# mine\nnatural-order = yes\ncolour = blue\nhold-after-play = failed\n");
    ASSERT_EQ(qv::LoadSettings(settingsFile(w).string()).size(), 1u);
    qvtest::startInMods(w, {"A.MOD"}, 0);
    DialogSteps steps(w, {[&] {
        EXPECT_TRUE(w.form("Prefs").visible());
        EXPECT_TRUE(w.focusIs(qv::Prefs::chkPrefs, 0));
        // Box 1 is on through natural-order = yes; the other three have no line in the file and
        // show as off.
        EXPECT_EQ(qv::Prefs::chkPrefs(0).value(), 0);
        EXPECT_EQ(qv::Prefs::chkPrefs(1).value(), 1);
        EXPECT_EQ(qv::Prefs::chkPrefs(2).value(), 0);
        EXPECT_EQ(qv::Prefs::chkPrefs(3).value(), 0);
        // An assertion, because the next line uses the list's index to fetch an item.
        ASSERT_EQ(qv::Prefs::cmbHold().listCount(), 3);
        EXPECT_EQ(qv::Prefs::cmbHold().item(qv::Prefs::cmbHold().listIndex()), "failed");
        w.alt('l');               // long-names on
        w.alt('n');               // natural-order off
        w.alt('h');               // to the list
        // The list stands on failed, so one step down must reach always.
        w.press(tk::Key::Down);   // always
        w.press(tk::Key::Enter);  // OK, the default button
    }});
    EXPECT_TRUE(steps.runAfter([&] { w.press(tk::Key::F2); }));
    EXPECT_FALSE(w.loaded("Prefs"));
    EXPECT_TRUE(qv::State.Prefs.longNames);
    EXPECT_FALSE(qv::State.Prefs.naturalOrder);
    EXPECT_EQ(qv::State.Prefs.holdAfterPlay, qv::HoldAfterPlay::Always);
    // Settings already in the file are changed where they stand; the three it lacked are added at
    // the end, even the two that are still no.
    EXPECT_EQ(qvtest::contents(settingsFile(w)),
              "# mine\nnatural-order = no\ncolour = blue\nhold-after-play = always\n"
              "long-names = yes\nfill-terminal = no\nkeep-queue = no\n");
    EXPECT_EQ(w.bells(), 0);
}

TEST(SettingsWindow, CancelAndEscLeaveTheSettingsAndTheFileAlone) {
    for (bool byEsc : {true, false}) {
        ProgramWorld w;
        qvtest::startInMods(w, {"A.MOD"}, 0);
        DialogSteps steps(w, {[&] {
            // Two boxes are changed first; otherwise the checks of State could not tell Cancel
            // from OK.
            w.alt('l');
            w.alt('k');
            if (byEsc) w.press(tk::Key::Esc);
            else w.clickControl(qv::Prefs::cmdPrefs, 1, 1, 2);
        }});
        EXPECT_TRUE(steps.runAfter([&] { w.press(tk::Key::F2); }));
        EXPECT_FALSE(w.loaded("Prefs"));
        EXPECT_FALSE(qv::State.Prefs.longNames);
        EXPECT_FALSE(qv::State.Prefs.keepQueue);
        // No settings file was made beforehand, so its mere presence would show that something was
        // written.
        EXPECT_FALSE(fs::exists(settingsFile(w)));
    }
}

// A file that cannot take the settings is left as it was, the user is told why, and the
// settings are used all the same.
TEST(SettingsWindow, AFileThatCannotBeWrittenIsSaidAndLeftAsItWas) {
    ProgramWorld w;
    w.mkdir("QV");
    write(settingsFile(w), "keep-queue = yes\n");
    // The file can still be read but not written. This needs a user bound by the mode bits, which
    // root is not.
    ASSERT_EQ(chmod(settingsFile(w).c_str(), 0444), 0);
    qvtest::startInMods(w, {"A.MOD"}, 0);
    std::string said;
    DialogSteps steps(w, {[&] {
                              w.alt('l');
                              w.press(tk::Key::Enter);
                          },
                          [&] {
                              ASSERT_TRUE(w.form("Err_1").visible());
                              // Kept in a string because the box is closed by the time the text is
                              // compared.
                              said = w.caption(qv::Err_1::LblErr_1);
                              EXPECT_EQ(w.caption(qv::Err_1::LblErrHead), "Settings Not Saved");
                              w.press(tk::Key::Enter);
                          }});
    EXPECT_TRUE(steps.runAfter([&] { w.press(tk::Key::F2); }));
    EXPECT_EQ(said, "quorvane.ini cannot be written: Permission denied. They apply until Quorvane ends.");
    EXPECT_EQ(qvtest::contents(settingsFile(w)), "keep-queue = yes\n");
    // The change made in the window holds in memory although the file still has its one old line.
    EXPECT_TRUE(qv::State.Prefs.longNames);
}

}  // namespace
