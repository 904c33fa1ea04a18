#pragma once
// Steps shared by the JukeBox tests: a main window on a directory of modules, queueing through
// the Queue button, reading the queue, and looking at the JukeBox window while it is displayed.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "JUKEBOX/jukebox.h"
#include "dialog_steps.h"
#include "forms/JBox.h"
#include "support/program_world.h"
#include "toolkit/check_box.h"
#include "toolkit/list_box.h"

namespace jbtest {

class JukeBoxTest : public ::testing::Test {
protected:
    qvtest::ProgramWorld w;

    // Creates the files (C:-relative paths), makes dir current and starts the program.
    void startIn(std::string_view dir, std::initializer_list<std::string_view> files) {
        for (std::string_view f : files) w.touch(f);
        w.cd(dir);
        w.start();
    }

    // Presses Queue `times` times, as the user would.
    void queue(int times = 1) {
        for (int i = 0; i < times; ++i) w.alt('Q');
        w.runUntilIdle();
    }

    // Queues the file at `index` of the directory `dosPath`.
    void queueFrom(std::string_view dosPath, int index) {
        w.dir2().setPath(dosPath);
        w.file1().setListIndex(index);
        queue();
    }

    // Reaching these loads the JukeBox window.
    tk::ListBox& list(int index) { return qv::JBox::lstJBox(index); }
    tk::CheckBox& loopBox() { return qv::JBox::chkJBox(); }
    std::vector<std::string> items(int index) {
        std::vector<std::string> out;
        const tk::ListBox& l = list(index);
        for (int i = 0; i < l.listCount(); ++i) out.push_back(l.item(i));
        return out;
    }

    // The enabled flags of the list, the Loop frame, Play, Remove and Clearlst, and Exit.
    std::vector<bool> enabledStates() {
        using qv::JBox;
        return {list(0).enabled(),         JBox::frmJBox(1).enabled(),    JBox::cmdJBox(qv::kPlay).enabled(),
                JBox::cmdJBox(qv::kRemove).enabled(), JBox::cmdJBox(qv::kClear).enabled(), JBox::cmdJBox(qv::kExit).enabled()};
    }
    static std::vector<bool> nonEmptyState() { return {true, true, true, true, true, true}; }
    static std::vector<bool> emptyState() { return {false, false, false, false, false, true}; }

    // Opens the JukeBox window, presses the scripted keys there, runs `check` while it is still
    // displayed and closes it with Esc.
    void inJukeBox(const std::function<void()>& keys, const std::function<void()>& check) {
        qvtest::DialogSteps steps(w, {[&] {
                                      check();
                                      w.press(tk::Key::Esc);
                                  }});
        EXPECT_TRUE(steps.runAfter([&] {
            w.alt('J');
            if (keys) keys();
        })) << "the script never ran out inside a modal display";
    }

    bool jboxDisplayed() { return w.loaded("JBox") && w.form("JBox").visible(); }
};

}  // namespace jbtest
