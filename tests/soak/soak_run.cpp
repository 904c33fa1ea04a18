#include "soak_run.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <exception>
#include <map>
#include <sstream>
#include <vector>

#include "DULVO1/playersets/player_sets.h"
#include "JUKEBOX/jukebox.h"
#include "forms/JBox.h"
#include "forms/Move1.h"
#include "forms/Options1.h"
#include "forms/RName.h"
#include "msdos/cp850.h"
#include "msdos/dos_view.h"
#include "program.h"
#include "program/playersets_invariants.h"
#include "program/playersets_support.h"
#include "support/event_text.h"
#include "toolkit/check_box.h"
#include "toolkit/dir_list.h"
#include "toolkit/list_box.h"
#include "toolkit/text_box.h"
#include "toolkit/window.h"

namespace soak {

namespace fs = std::filesystem;
using qvtest::ProgramWorld;

namespace {

// The files of the tree, each holding its own name. Besides plain names: one converted from
// UTF-8, one that CP850 cannot hold (shown by its alias), and names with blanks and shell
// characters.
const char* const kFiles[] = {
    "MODS/A.MOD",         "MODS/B.MOD",          "MODS/song.mod",     "MODS/Tune.xm",
    "MODS/readme.txt",    "MODS/caf\xc3\xa9.mod", "MODS/\xff\xfe.mod", "MODS/two words.mod",
    "MODS/it's;$x.mod",   "MODS/SUB/X.MOD",      "MODS/SUB/Y.S3M",    "MODS/SUB/DEEP/Z.MOD",
    "MUSIC/M1.MOD",       "MUSIC/M2.MOD",        "MUSIC/M3.XM",       "D:/D1.MOD",
    "D:/DIR/D2.MOD",
};
const char* const kDirs[] = {"EMPTY", "MUSIC/LONGER DIRECTORY NAME"};

// How seldom, in events, another program replaces DULVO.CFG.
constexpr unsigned kReplaceOneIn = 60;

std::vector<qv::PlayerSet> initialSets() {
    return {ProgramWorld::playerSet("All files", "PLAYER", "*.*", "-q", "", 1),
            ProgramWorld::playerSet("Modules", "XMP", "*.MOD;*.XM;*.S3M", "", "C:\\MUSIC"),
            ProgramWorld::playerSet("No player", "", "*.MOD"),
            ProgramWorld::playerSet("On D", "MPV", "*.MOD", "--ao=null", "D:\\DIR")};
}

// The letters of every caption's access key, Exit's X once only so that a life of the program
// lasts long enough to reach the dialogs.
constexpr const char kAccessLetters[] = "FFCCDDRRPPQQMMLLNNJJSSAAOOBBIIX";
constexpr const char kTyped[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.*?;:\\~-_ $#";
constexpr const char* kJukeBoxMessage = "Hit any key between songs to abort JukeBox";

bool samePath(const std::string& a, const std::string& b) {
    return fs::path(a).lexically_normal() == fs::path(b).lexically_normal();
}

std::string withBackslash(const std::string& dir) { return dir.size() > 3 ? dir + "\\" : dir; }

std::string readFile(const std::string& path) {
    std::string bytes;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return bytes;
    char buf[4096];
    for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) bytes.append(buf, static_cast<std::size_t>(n));
    close(fd);
    return bytes;
}

bool holds(const TreeSnapshot& tree, const std::string& path) {
    for (const auto& [inode, e] : tree)
        if (samePath(e.path, path)) return true;
    return false;
}

}  // namespace

SoakRun::SoakRun(std::uint32_t seed) : seed_(seed), rng_(seed), outside_(~seed) {
    world_.addDrive('D');
    world_.addNotReadyDrive('E');
    populate();
    world_.writeConfig(initialSets());
    world_.cd("C:\\MODS");
    world_.interpreter().hook = [this](const msdos::PlayerLine* line) { return onRun(line); };
    world_.backend().onIdle = [this] {
        if (!failed_) step();
    };
    startProgram();
}

// The tree as at first: everything but the program's directory made anew, and in that directory
// only DULVO.CFG kept.
void SoakRun::populate() {
    for (const char* drive : {"C:", "D:"}) {
        for (const fs::directory_entry& e : fs::directory_iterator(world_.hostPath(drive)))
            if (e.path() != world_.hostPath("QV")) fs::remove_all(e.path());
    }
    for (const fs::directory_entry& e : fs::directory_iterator(world_.hostPath("QV")))
        if (e.path() != world_.configPath()) fs::remove_all(e.path());
    for (const char* d : kDirs) world_.mkdir(d);
    for (const char* f : kFiles) world_.touch(f, f);
}

void SoakRun::startProgram() {
    seen_.reset();
    world_.start();
    struct stat st {};
    configInode_.reset();
    if (lstat(world_.configPath().c_str(), &st) == 0) configInode_ = st.st_ino;
    pending_ = false;
}

// As a user would start it again: in the directory Exit went back to, from a fresh process (a new
// DOS view, every variable reset), on the tree as at first and most times the sets as at first.
void SoakRun::restartProgram() {
    ++counts_.restarts;
    const std::string here = world_.dosView().currentDir(world_.dosView().currentDrive());
    populate();
    if (below(3) != 0) world_.writeConfig(initialSets());
    world_.cd(here);
    qv::State = {};
    startProgram();
}

bool SoakRun::run(int events) {
    budget_ = dispatched_ + events;
    try {
        while (!failed_ && dispatched_ < budget_) {
            step();
            world_.runUntilIdle();
            if (world_.loaded("Dulvo1")) continue;
            checkPending();  // Exit's event, before the files are put back
            if (!failed_) restartProgram();
        }
        checkPending();
    } catch (const std::exception& e) {
        fail(std::string("the program threw: ") + e.what());
    }
    return !failed_;
}

void SoakRun::checkPending() {
    if (pending_) checkLastEvent();
    pending_ = false;
}

void SoakRun::step() {
    checkPending();
    if (failed_ || dispatched_ >= budget_) return;
    if (world_.loaded("Dulvo1") && outside_() % kReplaceOneIn == 0) replaceConfig();
    takeLeave();
    queueEvent();
    ++dispatched_;
    pending_ = true;
}

// Another program writes DULVO.CFG anew, as an editor or a sync tool does: the same sets in a new
// file renamed over it. The program still has the old one open; its next save must find the new.
void SoakRun::replaceConfig() {
    const std::string path = world_.configPath().string();
    if (!fs::exists(path)) return;
    world_.touch("QV/DULVO.CFG.new", readFile(path));
    fs::rename(path + ".new", path);
    struct stat st {};
    if (lstat(path.c_str(), &st) == 0) configInode_ = st.st_ino;
    seen_.reset();
    replaced_ = true;
    ++counts_.replacements;
}

// The selected file as the host has it, when the main window shows one.
std::optional<std::string> SoakRun::selectedHostFile() {
    if (leave_.selection.empty()) return std::nullopt;
    auto r = world_.dosView().resolve(leave_.selection);
    if (!r || !r->exists) return std::nullopt;
    return r->host();
}

void SoakRun::takeLeave() {
    leave_ = Leave{};
    tk::Window* active = world_.app().activeWindow();
    leave_.active = active ? active->name() : "";
    counts_.windows.insert(leave_.active);
    leave_.editorShown = world_.loaded("Options1") && world_.form("Options1").visible();
    if (leave_.editorShown) leave_.edited = editedSet();
    if (world_.loaded("Dulvo1") && world_.file1().listIndex() >= 0)
        leave_.selection = withBackslash(world_.file1().path()) + world_.file1().fileName();
    if (leave_.active == "Kill1") leave_.deletes = selectedHostFile();
    noteRenameOrMove();
    leave_.tree = seen_ ? std::move(*seen_) : snapshotTree(world_.hostPath("C:").parent_path());
    seen_.reset();
    if (configInode_) {
        auto it = leave_.tree.find(*configInode_);
        if (it != leave_.tree.end()) leave_.configBytes = readFile(it->second.path);
    }
    leave_.configStamp = qv::State.ConfigStamp;
    world_.backend().console.clear();
}

// Program, mask and startup path are saved in upper case, switches and name as typed.
qv::PlayerSet SoakRun::editedSet() {
    using qv::Options1;
    qv::PlayerSet set;
    set.setProgram(msdos::upcase(Options1::CmdLine().text()));
    set.setFileMask(msdos::upcase(Options1::FMask().text()));
    set.setSwitches(Options1::Switches().text());
    set.setSetName(Options1::txtName().text());
    set.setIsDefault(static_cast<std::int16_t>(Options1::chkOptions().value()));
    set.setStartupDir(msdos::upcase(Options1::txtDir().text()));
    return set;
}

// Rename keeps the directory and takes the typed name in upper case; Move keeps the name and
// takes the directory the Move window shows.
void SoakRun::noteRenameOrMove() {
    const bool moving = leave_.active == "Move1" && world_.form("Dulvo1").tag() == "move";
    if (leave_.active != "RName" && !moving) return;
    const std::optional<std::string> from = selectedHostFile();
    if (!from) return;
    if (moving) {
        auto dir = world_.dosView().toHost(qv::Move1::dirMove().path());
        if (dir) leave_.renames = {*from, (fs::path(*dir) / fs::path(*from).filename()).string()};
        return;
    }
    const std::string typed = msdos::upcase(qv::RName::txtRename().text());
    if (!typed.empty() && typed != world_.file1().fileName())
        leave_.renames = {*from, (fs::path(*from).parent_path() / msdos::cp850ToHostText(typed)).string()};
}

void SoakRun::checkLastEvent() {
    seen_ = snapshotTree(world_.hostPath("C:").parent_path());
    checkTree(compareTrees(leave_.tree, *seen_));
    checkConfig(*seen_);
    checkJukeBox();
}

void SoakRun::checkTree(const TreeChange& change) {
    for (const TreeEntry& gone : change.removed) {
        if (leave_.deletes && samePath(gone.path, *leave_.deletes) && change.removed.size() == 1) {
            ++counts_.deletes;
            if (configInode_ == gone.inode) configInode_.reset();
            continue;
        }
        fail("a file went without a confirmed Delete of it: " + gone.path);
    }
    for (const auto& [was, now] : change.moved) {
        if (leave_.renames && samePath(was.path, leave_.renames->first) &&
            samePath(now.path, leave_.renames->second) && change.moved.size() == 1) {
            ++(leave_.active == "RName" ? counts_.renames : counts_.moves);
            continue;
        }
        fail("a file was renamed or moved without leave: " + was.path + " -> " + now.path +
             (leave_.renames ? " (allowed: " + leave_.renames->first + " -> " + leave_.renames->second + ")" : ""));
    }
    for (const TreeEntry& made : change.added) {
        // Only DULVO.CFG, made anew by the next start of the main window when it went.
        if (samePath(made.path, world_.configPath().string()) && !holds(leave_.tree, made.path)) {
            configInode_ = made.inode;
            if (readFile(made.path) != qvtest::defaultRecord())
                fail("a new DULVO.CFG without the first-run set alone");
            continue;
        }
        fail("a file appeared that the program was not asked to make: " + made.path);
    }
    for (const TreeEntry& written : change.written)
        if (written.inode != configInode_) fail("a file was written: " + written.path);
}

// Any change of the sets' file comes from a save after the editor's OK (or Create): the saved
// record holds the set as the program has it, and no other record changed but for one lost
// default flag.
void SoakRun::checkConfig(const TreeSnapshot& after) {
    if (leave_.editorShown && qv::State.ConfigStamp != leave_.configStamp) checkSavedAtPath();
    if (!configInode_) return;
    auto it = after.find(*configInode_);
    if (it == after.end() || !leave_.tree.count(*configInode_)) return;  // gone, or new and checked
    const std::string now = readFile(it->second.path);
    if (now.size() % qv::PlayerSet::kSize != 0) fail("DULVO.CFG holds a partial record");
    if (now == leave_.configBytes) return;
    if (!leave_.editorShown) return fail("DULVO.CFG changed without the Player Set editor");
    ++counts_.saves;
    if (qv::State.CurrentSet < 1 || qv::State.CurrentSet > qv::State.SetCount) return fail("a save without a current set");
    const qv::PlayerSet& saved = qv::State.PlayerSets[static_cast<std::size_t>(qv::State.CurrentSet - 1)];
    if (now.size() < saved.record * qv::PlayerSet::kSize ||
        qvtest::recordOf(now, saved.record) != qvtest::recordBytes(saved))
        return fail("the saved record is not the current set");
    // The editor's OK saves its fields; the OK of the error about a duplicate name in Create saves
    // the current set as it was.
    const std::string expected = leave_.active == "Options1" ? qvtest::recordBytes(leave_.edited)
                                 : saved.record * qv::PlayerSet::kSize <= leave_.configBytes.size()
                                     ? qvtest::recordOf(leave_.configBytes, saved.record)
                                     : "";
    if (qvtest::recordOf(now, saved.record) != expected)
        fail("record " + std::to_string(saved.record) + " saved other than the editor held it");
    const std::string broken = qvtest::unsavedRecordsChanged(leave_.configBytes, now, saved.record);
    if (!broken.empty()) fail("DULVO.CFG: " + broken);
}

// A save (or the new set's name looked for) under the file's lock: the current set is what the
// file at DULVO.CFG's path holds, whatever file the program had open before.
void SoakRun::checkSavedAtPath() {
    if (qv::State.CurrentSet < 1 || qv::State.CurrentSet > qv::State.SetCount) return;
    const qv::PlayerSet& saved = qv::State.PlayerSets[static_cast<std::size_t>(qv::State.CurrentSet - 1)];
    const std::string atPath = readFile(world_.configPath().string());
    if (atPath.size() < saved.record * qv::PlayerSet::kSize ||
        qvtest::recordOf(atPath, saved.record) != qvtest::recordBytes(saved))
        return fail("the saved set is not in the file at DULVO.CFG's path");
    if (std::exchange(replaced_, false)) ++counts_.savesAfterReplacement;
}

void SoakRun::checkJukeBox() {
    if (!world_.loaded("JBox")) return;
    const int names = qv::JBox::lstJBox(0).listCount();
    const int dirs = qv::JBox::lstJBox(1).listCount();
    if (names != dirs)
        fail("the JukeBox lists differ in length: " + std::to_string(names) + " and " + std::to_string(dirs));
    if (qv::JBox::cmdJBox(qv::kRemove).enabled() != (names > 0))
        fail("Remove is " + std::string(names > 0 ? "disabled" : "enabled") + " with " + std::to_string(names) + " queued");
}

// A single play runs the file selected when its event came, which is there.
void SoakRun::checkPlayerLine(const msdos::PlayerLine& line) {
    if (line.path != leave_.selection)
        fail("played " + msdos::cp850ToUtf8(line.path) + " with " + msdos::cp850ToUtf8(leave_.selection) + " selected");
    auto host = world_.dosView().toHost(line.path);
    if (!host || !fs::is_regular_file(*host)) fail("played a file that is not there: " + msdos::cp850ToUtf8(line.path));
}

// Players end by themselves, by Ctrl+C now and then, or cannot be started; a JukeBox song is
// followed by a key between songs half the time, so a looping JukeBox ends.
msdos::RunOutcome SoakRun::onRun(const msdos::PlayerLine* line) {
    if (!line) {
        ++counts_.shells;
        return {};
    }
    const auto& console = world_.backend().console;
    if (!console.empty() && console.back() == kJukeBoxMessage) {
        ++counts_.songs;
        if (below(2) == 0) world_.backend().consoleKeys.push_back(tk::KeyEvent{tk::Key::Char, ' '});
    } else {
        ++counts_.plays;
        checkPlayerLine(*line);
    }
    switch (below(20)) {
        case 0: return {false, false, "soak: the interpreter could not be started"};
        case 1: return {true, true, ""};
        default: return {};
    }
}

void SoakRun::fail(const std::string& what) {
    std::ostringstream out;
    out << "seed 0x" << std::hex << seed_ << std::dec << ", event " << dispatched_ << " (in " << leave_.active << "): " << what
        << "\nthe last events:";
    for (const std::string& e : recent_) out << " " << e;
    ADD_FAILURE() << out.str();
    failed_ = true;
}

void SoakRun::log(const std::string& what) {
    recent_.push_back(what);
    if (recent_.size() > 40) recent_.pop_front();
}

// One event: a key or a click, after a pause of the manual clock that is short enough for a
// double-click half the time. The second click of a double-click is an event of its own, so that
// what the first one selected is noted before it.
void SoakRun::queueEvent() {
    const std::size_t before = world_.backend().events.size();
    if (secondClick_) {
        world_.backend().click(secondClick_->first, secondClick_->second);
        secondClick_.reset();
        return log(qvtest::eventText(world_.backend().events.at(before)) + " again");
    }
    world_.clock().advance(below(2) ? std::chrono::milliseconds(20) : std::chrono::seconds(2));
    const int kind = below(100);
    if (kind < 78) queueKey();
    else if (kind < 97) queueClick();
    else if (kind < 99) world_.backend().wheel(below(tk::kRows), below(tk::kCols), below(2));
    else world_.backend().resize(10 + below(60), 40 + below(160));
    const auto& events = world_.backend().events;
    std::string text;
    for (std::size_t i = before; i < events.size(); ++i) text += (text.empty() ? "" : "+") + qvtest::eventText(events[i]);
    log(text);
}

// A third of the keys are those that get on in the active window (a random walk seldom moves a
// file: it needs the Move window's directory list worked with Space and arrows, then Enter).
bool SoakRun::queueLikelyKey() {
    using tk::Key;
    static const std::map<std::string, std::vector<Key>> kLikely = {
        {"Move1", {Key::Down, Key::Down, Key::Up, Key::Char, Key::Enter, Key::Tab}},
        {"RName", {Key::Char, Key::Char, Key::Backspace, Key::Right, Key::Enter}},
        {"Kill1", {Key::Tab, Key::Enter, Key::Char}},
        {"Options1", {Key::Char, Key::Tab, Key::Backspace, Key::Enter}},
        {"JBox", {Key::Down, Key::Up, Key::Tab, Key::Enter, Key::Char}},
    };
    auto it = kLikely.find(leave_.active);
    if (it == kLikely.end() || below(3) != 0) return false;
    const Key k = it->second[static_cast<std::size_t>(below(static_cast<int>(it->second.size())))];
    if (k != Key::Char) world_.backend().key(k);
    else world_.backend().type(leave_.active == "Move1" || below(2) ? " " : std::string(1, static_cast<char>('A' + below(26))));
    return true;
}

void SoakRun::queueKey() {
    using tk::Key;
    tk::HeadlessBackend& b = world_.backend();
    if (queueLikelyKey()) return;
    static const Key kArrows[] = {Key::Up, Key::Down, Key::Left, Key::Right};
    static const Key kPages[] = {Key::Home, Key::End, Key::PageUp, Key::PageDown, Key::Insert, Key::F1};
    const int kind = below(78);
    if (kind < 20) b.alt(kAccessLetters[below(sizeof kAccessLetters - 1)]);
    else if (kind < 22) b.alt(static_cast<char>('A' + below(26)));
    else if (kind < 34) b.type(std::string(1, kTyped[below(sizeof kTyped - 1)]));
    else if (kind < 36) b.type(std::string(1, static_cast<char>(below(2) ? 128 + below(128) : 1 + below(31))));
    else if (kind < 45) b.key(Key::Enter);
    else if (kind < 51) b.key(Key::Esc);
    else if (kind < 57) b.key(Key::Tab);
    else if (kind < 59) b.key(Key::BackTab, false, true);
    else if (kind < 67) b.key(kArrows[below(4)]);
    else if (kind < 69) b.key(kPages[below(6)]);
    else if (kind < 72) b.type(" ");
    else if (kind < 74) b.key(Key::Backspace);
    else if (kind < 75) b.key(Key::Delete);
    else if (kind < 77) b.key(below(2) ? Key::F4 : Key::Down, below(2) == 0);
    else b.key(Key::Esc, true);
}

// Mostly on a control of the active window (the place a user aims at), sometimes on another
// window's or anywhere at all.
void SoakRun::queueClick() {
    const auto& windows = world_.app().windowsBottomToTop();
    int row = below(tk::kRows), col = below(tk::kCols);
    if (!windows.empty() && below(5) != 0) {
        const tk::Window* w = below(4) ? windows.back() : windows[static_cast<std::size_t>(below(static_cast<int>(windows.size())))];
        std::vector<const tk::Control*> shown;
        for (const auto& c : w->controls())
            if (c->visible() && c->height() > 0 && c->width() > 0) shown.push_back(c.get());
        if (!shown.empty()) {
            const tk::Control* c = shown[static_cast<std::size_t>(below(static_cast<int>(shown.size())))];
            row = std::clamp(c->screenRow() + below(c->height()), 0, tk::kRows - 1);
            col = std::clamp(c->screenCol() + below(c->width()), 0, tk::kCols - 1);
        }
    }
    world_.backend().click(row, col);
    if (below(5) == 0) secondClick_ = {row, col};  // the next event makes it a double-click
}

}  // namespace soak
