// F1 in every window opens the Keys box on that window's keys, over it; OK (Enter or Esc) closes
// the box and the window is as it was. F2 opens the Settings window from the main window alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "KEYS/keys_box.h"
#include "KEYS/keys_table.h"
#include "forms/Dulvo1.h"
#include "forms/Keys.h"
#include "program/dialog_steps.h"
#include "program/file_dialogs.h"
#include "support/program_world.h"
#include "toolkit/label.h"
#include "toolkit/list_box.h"

namespace {

using qvtest::DialogSteps;
using qvtest::ProgramWorld;

// One dialog to try: how a user gets to it and which key leaves it again.
struct Dialog {
    const char* window;
    std::function<void(ProgramWorld&)> open;  // from the main window, on MODS with two files
    tk::Key close;
};

// The F1 and F2 tests both run through these rows, each in a fresh world, because opening one may
// change the disk: the Err_1 row deletes A.MOD.
const Dialog kDialogs[] = {
    {"JBox", [](ProgramWorld& w) { qvtest::clickCommand(w, 5); }, tk::Key::Esc},
    {"Options1", [](ProgramWorld& w) { qvtest::clickCommand(w, 6); }, tk::Key::Esc},
    {"RName", [](ProgramWorld& w) { qvtest::clickCommand(w, 4); }, tk::Key::Esc},
    {"Kill1", [](ProgramWorld& w) { qvtest::clickCommand(w, 3); }, tk::Key::Esc},
    {"Move1", [](ProgramWorld& w) { qvtest::clickCommand(w, 2); }, tk::Key::Esc},
    {"About2", [](ProgramWorld& w) { qvtest::clickCommand(w, 7); }, tk::Key::Enter},
    {"Err_1",  // the selected file removed behind the list's back: Play says so
     [](ProgramWorld& w) {
         std::filesystem::remove(w.hostPath("MODS/A.MOD"));
         qvtest::clickCommand(w, 0);
     },
     tk::Key::Enter},
    {"Prefs", [](ProgramWorld& w) { w.press(tk::Key::F2); }, tk::Key::Esc},
};

std::string boxTitle() { return qv::Keys::lblKeys().caption(); }

// A failed ASSERT leaves only this function; the calling step goes on and still presses its key,
// so the script does not stall.
void expectKeysOf(ProgramWorld& w, const char* window) {
    const qv::WindowKeys* keys = qv::KeysOf(window);
    ASSERT_NE(keys, nullptr) << window;
    ASSERT_TRUE(w.loaded("Keys") && w.form("Keys").visible()) << window;
    EXPECT_EQ(w.app().activeWindow(), &w.form("Keys")) << window;
    EXPECT_EQ(boxTitle(), std::string("Keys: ") + keys->title);
    const auto& list = qv::Keys::lstKeys();
    // 70 is the row width the box itself is filled with; a box of another width needs the same
    // number here, or the rows differ wherever a text is broken.
    const std::vector<std::string> rows = qv::KeyRows(*keys, 70);
    ASSERT_EQ(list.listCount(), static_cast<int>(rows.size())) << window;
    for (int i = 0; i < list.listCount(); ++i) EXPECT_EQ(list.item(i), rows[static_cast<std::size_t>(i)]) << window;
}

TEST(KeysBox, F1InTheMainWindowListsItsKeysAndOkClosesIt) {
    ProgramWorld w;
    qvtest::startInMods(w, {"A.MOD", "B.MOD"}, 0);
    DialogSteps steps(w, {[&] {
        expectKeysOf(w, "Dulvo1");
        w.press(tk::Key::Enter);
    }});
    EXPECT_TRUE(steps.runAfter([&] { w.press(tk::Key::F1); }));
    EXPECT_FALSE(w.loaded("Keys"));
    EXPECT_EQ(w.app().activeWindow(), &w.form("Dulvo1"));
    EXPECT_TRUE(w.focusIs(qv::Dulvo1::File1)) << "the focus is where it was";
    // The Enter that closed the box must not reach the file list as well, where it would play the
    // selected file.
    EXPECT_TRUE(w.commandLines().empty());
}

TEST(KeysBox, F1InEveryDialogListsThatDialogsKeysOverIt) {
    for (const Dialog& d : kDialogs) {
        SCOPED_TRACE(d.window);
        ProgramWorld w;
        qvtest::startInMods(w, {"A.MOD", "B.MOD"}, 0);
        // The steps run one after another as the program waits inside a modal window: the first in
        // the dialog, the second in the Keys box over it, the third back in the dialog.
        DialogSteps steps(w, {[&] { w.press(tk::Key::F1); },
                              [&] {
                                  expectKeysOf(w, d.window);
                                  EXPECT_TRUE(w.form(d.window).visible());
                                  // Esc closes the box here, Enter in the tests on either side, so
                                  // both keys are covered.
                                  w.press(tk::Key::Esc);
                              },
                              [&] {
                                  EXPECT_FALSE(w.loaded("Keys"));
                                  EXPECT_EQ(w.app().activeWindow(), &w.form(d.window));
                                  w.press(d.close);
                              }});
        EXPECT_TRUE(steps.runAfter([&] { d.open(w); }));
        // No window is left waiting for a key after d.close, so that key really ended the dialog.
        EXPECT_FALSE(w.exhaustedInModal());
    }
}

TEST(KeysBox, F1InTheBoxShowsTheBoxsOwnKeys) {
    ProgramWorld w;
    qvtest::startInMods(w, {"A.MOD"}, 0);
    // This first step already runs in the Keys box, opened from the main window; its F1 asks the
    // box about itself.
    DialogSteps steps(w, {[&] { w.press(tk::Key::F1); },
                          [&] {
                              expectKeysOf(w, "Keys");
                              w.press(tk::Key::Enter);
                          }});
    EXPECT_TRUE(steps.runAfter([&] { w.press(tk::Key::F1); }));
    // A single Enter was enough, so the second F1 changed the rows of the open box and did not
    // leave another one beneath it.
    EXPECT_FALSE(w.loaded("Keys"));
}

// F2 belongs to the main window: in a dialog it does nothing, and nothing else changes.
TEST(SettingsWindow, F2OpensItFromTheMainWindowAloneAndNotOverADialog) {
    for (const Dialog& d : kDialogs) {
        // Here F2 is the key that opens the window, so there is no dialog to press it over that
        // could leave Prefs unloaded.
        if (std::string(d.window) == "Prefs") continue;
        SCOPED_TRACE(d.window);
        ProgramWorld w;
        qvtest::startInMods(w, {"A.MOD", "B.MOD"}, 0);
        DialogSteps steps(w, {[&] { w.press(tk::Key::F2); },
                              [&] {
                                  EXPECT_FALSE(w.loaded("Prefs"));
                                  EXPECT_EQ(w.app().activeWindow(), &w.form(d.window));
                                  w.press(d.close);
                              }});
        EXPECT_TRUE(steps.runAfter([&] { d.open(w); }));
        // The one bell of Err_1 comes from its opening; with 0 for the others, this shows that the
        // ignored F2 does not ring.
        EXPECT_EQ(w.bells(), d.window == std::string("Err_1") ? 1 : 0) << "the error box rings as it opens";
    }
}

// Every row fits the box, and a long key or description goes on in rows of its own.
TEST(KeysBox, RowsFitTheBoxAndLongTextsGoOnBelow) {
    for (const qv::WindowKeys& keys : qv::AllWindowKeys()) {
        const std::vector<std::string> rows = qv::KeyRows(keys, 70);
        std::string all;
        for (const std::string& row : rows) {
            EXPECT_LE(row.size(), 70u) << keys.window << ": " << row;
            all += row;
        }
        // The rows are joined with nothing between them, so a key is found when it stands whole in
        // a row; one broken up by padding or description text would be missed.
        for (const qv::KeyHelp& k : keys.keys) EXPECT_NE(all.find(k.key), std::string::npos) << k.key;
    }
    // At width 50 the first key, 31 characters, overruns the key column, so its description starts
    // on the next row, at the column the others use. The second description breaks after "to" and
    // after "the", 28 characters each time, because one more word would pass 50.
    const qv::KeyHelp one[] = {{"Up, Down, PgUp, PgDn, Home, End", "move in a list"},
                               {"F1", "a description long enough to go on in a second row of the box"}};
    EXPECT_EQ(qv::KeyRows(qv::WindowKeys{"X", "X", one}, 50),
              (std::vector<std::string>{"Up, Down, PgUp, PgDn, Home, End",
                                        "                     move in a list",
                                        "F1                   a description long enough to",
                                        "                     go on in a second row of the",
                                        "                     box"}));
}

}  // namespace
