/*
 * Runs the program in process on a temporary tree, with scripted input in place of a user. The
 * constructor maps C:, makes the DOS view and only then builds the application and installs the
 * program, since both work through that view. Tests prepare files and drives, call start, queue
 * events and let runUntilIdle dispatch them; exceptions that leave a dialog or end the program
 * become flags to read afterwards. The view, clock, interpreter and backend are members that the
 * application refers to, so they must outlive it.
 */
#include "program_world.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "GLOBAL/state.h"
#include "JUKEBOX/queue_file.h"
#include "forms/Dulvo1.h"
#include "msdos/cp850.h"
#include "msdos/process_end.h"
#include "program.h"
#include "toolkit/window.h"

namespace qvtest {

namespace fs = std::filesystem;

namespace {

// mkdtemp writes the final name over the X's in place, so it needs the string's own buffer.
fs::path makeTempTree() {
    std::string name = (fs::temp_directory_path() / "qv-world-XXXXXX").string();
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary directory");
    return name;
}

// "MODS/SONG.MOD", "MODS\\SONG.MOD" or "C:\\MODS\\SONG.MOD": the drive letter and the rest.
std::pair<char, std::string> splitDrive(std::string_view path) {
    char letter = 'C';
    if (path.size() >= 2 && path[1] == ':') {
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(path[0])));
        path.remove_prefix(2);
    }
    // "D:\\X.MOD" gives 'D' and "X.MOD". Leading slashes must go: joined to a drive root, an
    // absolute path would replace the root and lead out of the tree.
    std::string rest(path);
    for (char& c : rest)
        if (c == '\\') c = '/';
    while (!rest.empty() && rest.front() == '/') rest.erase(rest.begin());
    return {letter, rest};
}

// Whatever stands at this place is deleted, so a fixed tree must be a directory given over to the
// tests.
fs::path emptied(const fs::path& tree) {
    fs::remove_all(tree);
    fs::create_directories(tree);
    return tree;
}

}  // namespace

ProgramWorld::ProgramWorld() : ProgramWorld(makeTempTree(), kProgramPath) {}

ProgramWorld::ProgramWorld(const fs::path& tree) : ProgramWorld(tree, kProgramPath) {}

ProgramWorld::ProgramWorld(ProgramAt program) : ProgramWorld(makeTempTree(), std::move(program.dosPath)) {}

ProgramWorld::ProgramWorld(const fs::path& tree, std::string programPath)
    : oldCwd_(fs::current_path()), tree_(emptied(tree)), view_(table_) {
    qv::State = {};
    table_.map('C', driveRoot('C').string());
    // The program's directory must be there before a test or the program can write DULVO.CFG into
    // it.
    fs::create_directories(driveRoot('C') / "QV");
    installView();
    app_ = std::make_unique<tk::Application>(backend_, tk::Services{view_, clock_, scopes_});
    qv::installProgram(*app_, {interpreter_, std::move(programPath)});
}

ProgramWorld::~ProgramWorld() {
    // A test's hooks may refer to its own locals, which are gone by now.
    backend_.onIdle = nullptr;
    interpreter_.hook = nullptr;
    qv::State = {};
    app_.reset();
    // The error codes keep a failed clean-up from throwing out of the destructor, which would end
    // the test process. The old current directory is restored before the tree is removed, as it
    // may lie inside the tree.
    std::error_code ec;
    fs::current_path(oldCwd_, ec);
    fs::remove_all(tree_, ec);
}

// The letter is lowered, so 'C' and 'c' both mean the directory "c" under the tree.
fs::path ProgramWorld::driveRoot(char letter) const {
    return tree_ / std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(letter))));
}

fs::path ProgramWorld::hostPath(std::string_view path) const {
    auto [letter, rest] = splitDrive(path);
    // Joining an empty rest would leave a trailing slash on the drive's root.
    return rest.empty() ? driveRoot(letter) : driveRoot(letter) / rest;
}

void ProgramWorld::mkdir(std::string_view path) { fs::create_directories(hostPath(path)); }

void ProgramWorld::touch(std::string_view path, std::string_view content) {
    fs::path p = hostPath(path);
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << content;
}

// The DOS view reads its drive table once, so a new drive means a new view, in the place of the
// old one that the application holds; the current drive and directory are set again on it.
void ProgramWorld::installView() {
    // Assigned in place because scopes_ and the application keep references to view_; a new object
    // elsewhere would leave them on the old drive table.
    view_ = msdos::DosView(table_);
    if (view_.setCurrentDrive(cwd_[0]) != 0 || view_.changeDir(cwd_) != 0)
        throw std::runtime_error("cannot make " + cwd_ + " current");
}

void ProgramWorld::addDrive(char letter) {
    fs::create_directories(driveRoot(letter));
    table_.map(letter, driveRoot(letter).string());
    installView();
}

void ProgramWorld::addNotReadyDrive(char letter) {
    // A drive's own directory has a one-letter name, so even mkdir("E:\\X") does not create
    // "missing-E" and the drive stays not ready.
    table_.map(letter, (tree_ / ("missing-" + std::string(1, letter))).string());
    installView();
}

// The path must begin with its drive letter, since installView takes the first character as the
// drive: "D:\\MODS" selects D: and then the directory.
void ProgramWorld::cd(std::string_view dosPath) {
    cwd_ = std::string(dosPath);
    installView();
}

fs::path ProgramWorld::configPath() const { return hostPath("QV/DULVO.CFG"); }

bool ProgramWorld::configExists() const { return fs::exists(configPath()); }

// A missing file reads as an empty string; configExists tells the two apart.
std::string ProgramWorld::configBytes() const {
    std::ifstream in(configPath(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Records stand back to back with no header, kSize bytes each, and replace the old content; no
// sets give an empty file.
void ProgramWorld::writeConfig(const std::vector<qv::PlayerSet>& sets) {
    std::ofstream out(configPath(), std::ios::binary | std::ios::trunc);
    for (const auto& s : sets)
        out.write(reinterpret_cast<const char*>(s.bytes.data()), qv::PlayerSet::kSize);
}

qv::PlayerSet ProgramWorld::playerSet(const std::string& name, const std::string& program,
                                      const std::string& mask, const std::string& switches,
                                      const std::string& startupDir, int isDefault) {
    qv::PlayerSet s;
    s.setSetName(name);
    s.setProgram(program);
    s.setFileMask(mask);
    s.setSwitches(switches);
    s.setStartupDir(startupDir);
    s.setIsDefault(static_cast<std::int16_t>(isDefault));
    return s;
}

// What the start has to say waits for its OK: a test scripts it before start().
void ProgramWorld::start() {
    try {
        qv::StartWindows();
    } catch (const tk::InputExhausted&) {
        // Read this flag before the next runUntilIdle, which clears it.
        exhaustedInModal_ = true;
    }
}

void ProgramWorld::press(tk::Key k, bool alt, bool shift) { backend_.key(k, alt, shift); }
void ProgramWorld::alt(char letter) { backend_.alt(letter); }
void ProgramWorld::type(std::string_view cp850) { backend_.type(cp850); }
void ProgramWorld::click(int row, int col) { backend_.click(row, col); }

// Both clicks are queued on the same cell with no step of the manual clock between them.
void ProgramWorld::doubleClick(int row, int col) {
    backend_.click(row, col);
    backend_.click(row, col);
}

void ProgramWorld::clickControl(const tk::Control& c, int row, int col) {
    // The position is worked out now, not when the click is dispatched, so a move made by an event
    // still in the queue is not followed.
    click(c.screenRow() + row, c.screenCol() + col);
}

void ProgramWorld::doubleClickControl(const tk::Control& c, int row, int col) {
    doubleClick(c.screenRow() + row, c.screenCol() + col);
}

void ProgramWorld::runUntilIdle() {
    exhaustedInModal_ = false;
    try {
        while (!backend_.events.empty()) app_->dispatchOne(std::chrono::milliseconds(0));
    } catch (const tk::InputExhausted&) {
        exhaustedInModal_ = true;
    } catch (const msdos::ProcessEnd& end) {
        // Events queued behind the one that ended the program stay in the queue, and the status is
        // kept through later runs.
        endStatus_ = end.status;
    }
}

tk::Control& ProgramWorld::control(std::string_view form, std::string_view name, int index) {
    return app_->form(form).control(name, index);
}

tk::FileList& ProgramWorld::file1() { return qv::Dulvo1::File1(); }
tk::DirList& ProgramWorld::dir2() { return qv::Dulvo1::Dir2(); }
tk::DriveList& ProgramWorld::drive1() { return qv::Dulvo1::Drive1(); }

tk::CommandButton& ProgramWorld::command1(int index) {
    return qv::Dulvo1::Command1(index);
}

std::string ProgramWorld::helpLine() { return caption(qv::Dulvo1::MnHelp); }

bool ProgramWorld::focusIs(std::string_view form, std::string_view name, int index) const {
    auto same = [](std::string_view a, std::string_view b) {
        // The lengths are compared first because std::equal reads as many characters from b as a
        // has.
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) ==
                          std::tolower(static_cast<unsigned char>(y));
               });
    };
    const tk::Control* c = app_->focused();
    // The index must match too: -1, the default, stands for a control outside an array. With
    // nothing focused the answer is false.
    return c && c->index() == index && same(c->window().name(), form) && same(c->name(), name);
}

const tk::CellScreen& ProgramWorld::screen() {
    // Without this the cells would be those of the last drawing, not the present state.
    app_->draw();
    return app_->screen();
}

std::string ProgramWorld::screenRowUtf8(int row) {
    return msdos::cp850ToUtf8(screen().rowText(row));
}

}  // namespace qvtest
