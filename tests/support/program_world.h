#pragma once
// ProgramWorld: the whole program in process, for scripted tests.
//
// It builds a temporary directory tree with drive C: on it, a DOS view on that drive table, a
// recording interpreter and a manual clock, gives the program its own path as
// C:\QV\QUORVANE.EXE (so DULVO.CFG is C:\QV\DULVO.CFG) unless told another, makes a headless
// backend and an application on them and installs the program in it. The program's state is
// reset when a world is made and again when it goes, so each test starts as a fresh process would.
//
//   TEST(MainWindow, PlaysTheSelectedFile) {
//       qvtest::ProgramWorld w;
//       w.touch("MODS/SONG.MOD");
//       w.cd("C:\\MODS");
//       w.start();                       // loads and shows Dulvo1, as main does
//       w.press(tk::Key::Enter);
//       w.runUntilIdle();
//       EXPECT_EQ(w.commandLines(), std::vector<std::string>{"GUSMOD C:\\MODS\\SONG.MOD "});
//   }
//
// Files: mkdir/touch take a path relative to C:'s root ("MODS/SONG.MOD") or a DOS path with a
// drive ("D:\\X.MOD"); either slash works. addDrive/addNotReadyDrive/cd belong before start().
// Letters never added are invalid drives.
//
// Input: press/alt/type/click queue events; runUntilIdle dispatches until the script is empty.
// When the script runs out inside a modal display (a dialog waiting for its OK), that display is
// abandoned: the handler that showed it does not go on. exhaustedInModal() tells that it
// happened; script every key a dialog needs before calling runUntilIdle when the rest of the
// handler matters. EndProgram's ProcessEnd is caught and its status kept in endStatus().
//
// What outlives a window is qv::State (src/GLOBAL/state.h); each world starts it afresh.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "DULVO1/playersets/player_sets.h"
#include "dos/view_scopes.h"
#include "forms/form_access.h"
#include "msdos/clock.h"
#include "msdos/dos_view.h"
#include "msdos/drive_table.h"
#include "msdos/interpreter.h"
#include "msdos_testing/manual_clock.h"
#include "msdos_testing/recording_interpreter.h"
#include "toolkit/application.h"
#include "toolkit/command_button.h"
#include "toolkit/dir_list.h"
#include "toolkit/drive_list.h"
#include "toolkit/file_list.h"
#include "toolkit/headless_backend.h"

namespace qvtest {

class ProgramWorld {
public:
    ProgramWorld();
    // The tree at a fixed place instead of a fresh temporary name (emptied first): for pictures,
    // whose drive list shows it.
    explicit ProgramWorld(const std::filesystem::path& tree);
    // The program at another DOS path (DULVO.CFG is looked for beside it).
    struct ProgramAt {
        std::string dosPath;
    };
    explicit ProgramWorld(ProgramAt program);
    ~ProgramWorld();
    ProgramWorld(const ProgramWorld&) = delete;
    ProgramWorld& operator=(const ProgramWorld&) = delete;

    // The tree.
    std::filesystem::path hostPath(std::string_view path) const;  // C:-relative or "D:\..."
    void mkdir(std::string_view path);                               // with its parents
    void touch(std::string_view path, std::string_view content = "");
    void addDrive(char letter);          // a readable drive on an empty directory of its own
    void addNotReadyDrive(char letter);  // mapped to a directory that does not exist
    void cd(std::string_view dosPath);   // current drive and directory, e.g. "C:\\MODS"
    const msdos::DriveTable& drives() const { return table_; }
    msdos::DosView& dosView() { return view_; }  // the view the program and its lists use

    // The configuration file beside the program.
    static constexpr const char* kProgramPath = "C:\\QV\\QUORVANE.EXE";
    std::filesystem::path configPath() const;
    bool configExists() const;
    std::string configBytes() const;
    void writeConfig(const std::vector<qv::PlayerSet>& sets);
    static qv::PlayerSet playerSet(const std::string& name, const std::string& program,
                                   const std::string& mask, const std::string& switches = "",
                                   const std::string& startupDir = "", int isDefault = 0);

    // The program.
    void start();  // loads and shows Dulvo1
    tk::Application& app() { return *app_; }
    tk::HeadlessBackend& backend() { return backend_; }
    msdos::RecordingInterpreter& interpreter() { return interpreter_; }
    msdos::ManualClock& clock() { return clock_; }

    // Input.
    void press(tk::Key k, bool alt = false, bool shift = false);
    void alt(char letter);
    void type(std::string_view cp850);
    void click(int row, int col);
    void doubleClick(int row, int col);
    // The cell at (row, col) inside a control (counted from its top-left screen cell), named by
    // its window's typed reference: qv::Dulvo1::File1, or qv::Dulvo1::Command1 and an index.
    void clickControl(const tk::Control& c, int row = 0, int col = 0);
    void doubleClickControl(const tk::Control& c, int row = 0, int col = 0);
    template <class F, class K>
    void clickControl(qv::ControlRef<F, K> c, int row = 0, int col = 0) { clickControl(c(), row, col); }
    template <class F, class K>
    void clickControl(qv::ArrayRef<F, K> c, int index, int row = 0, int col = 0) {
        clickControl(c(index), row, col);
    }
    template <class F, class K>
    void doubleClickControl(qv::ControlRef<F, K> c, int row = 0, int col = 0) {
        doubleClickControl(c(), row, col);
    }
    template <class F, class K>
    void doubleClickControl(qv::ArrayRef<F, K> c, int index, int row = 0, int col = 0) {
        doubleClickControl(c(index), row, col);
    }
    void runUntilIdle();
    bool exhaustedInModal() const { return exhaustedInModal_; }
    std::optional<int> endStatus() const { return endStatus_; }

    // Windows and controls. Note that reaching a window that is not loaded loads it.
    bool loaded(std::string_view form) const { return app_->loaded(form); }
    tk::Window& form(std::string_view name) { return app_->form(name); }
    tk::Control& control(std::string_view form, std::string_view name, int index = -1);
    template <class F, class K>
    std::string caption(qv::ControlRef<F, K> c) { return c().caption(); }
    template <class F, class K>
    std::string caption(qv::ArrayRef<F, K> c, int index) { return c(index).caption(); }
    tk::FileList& file1();
    tk::DirList& dir2();
    tk::DriveList& drive1();
    tk::CommandButton& command1(int index);
    std::string helpLine();  // MnHelp's caption
    tk::Control* focused() const { return app_->focused(); }
    bool focusIs(std::string_view form, std::string_view name, int index = -1) const;
    // These load no window: a control of one that is not loaded has no focus.
    template <class F, class K>
    bool focusIs(qv::ControlRef<F, K> c) const { return focusIs(F::formName, c.name); }
    template <class F, class K>
    bool focusIs(qv::ArrayRef<F, K> c, int index) const { return focusIs(F::formName, c.name, index); }

    // Results.
    const std::vector<std::string>& commandLines() const { return interpreter_.lines; }
    int bells() const { return backend_.bells; }
    const tk::CellScreen& screen();        // drawn now
    std::string screenRowUtf8(int row);    // drawn now, as UTF-8

private:
    ProgramWorld(const std::filesystem::path& tree, std::string programPath);
    std::filesystem::path driveRoot(char letter) const;
    void installView();

    std::filesystem::path oldCwd_;
    std::filesystem::path tree_;
    msdos::DriveTable table_;
    std::string cwd_ = "C:\\";
    msdos::DosView view_;
    msdos::RecordingInterpreter interpreter_;
    msdos::ManualClock clock_;
    qv::DosViewScopes scopes_{view_};
    tk::HeadlessBackend backend_{clock_};
    std::unique_ptr<tk::Application> app_;
    bool exhaustedInModal_ = false;
    std::optional<int> endStatus_;
};

}  // namespace qvtest
