// Quorvane's start: make the DOS view, the clock and the command interpreter and find the
// program's own path, hand them to the application and the program, load and show the main
// window, then run the event loop until the program ends. Every way out gives the terminal back first, by destroying the backend.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "DULVO1/playersets/config_place.h"
#include "DULVO1/playersets/player_sets.h"
#include "JUKEBOX/queue_feed.h"
#include "JUKEBOX/queue_file.h"
#include "SETTINGS/settings_store.h"
#include "dos/view_scopes.h"
#include "msdos/named_files.h"
#include "msdos/cp850.h"
#include "msdos/clock.h"
#include "msdos/command_line_dir.h"
#include "msdos/dos_view.h"
#include "msdos/process_end.h"
#include "msdos/program_path.h"
#include "msdos/shell_interpreter.h"
#include "msdos/utf8.h"
#include "program.h"
#include "queue_socket/queue_socket.h"
#include "terminal/screen_layout.h"
#include "terminal/terminal_backend.h"

namespace {

// Plain stdio, not iostreams: the streams' set-up would run at every start for these few lines.
void Say(std::FILE* to, std::initializer_list<std::string_view> parts) {
    for (std::string_view p : parts) std::fwrite(p.data(), 1, p.size(), to);
}

// An answer that did not reach its reader (a full disk, a closed pipe) is not a success.
int Answered() {
    errno = 0;
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
    Say(stderr, {"quorvane: cannot write the answer: ", errno != 0 ? std::strerror(errno) : "write error", "\n"});
    return 1;
}

// The size the notice names is the one the terminal backend checks.
const std::string kSmallTerminal = "Quorvane needs a terminal of at least " +
                                   std::to_string(term::kMinimumCols) + " x " +
                                   std::to_string(term::kMinimumRows) + ". Please enlarge it.";

constexpr const char* kUsage =
    "Usage: quorvane [DIR]\n"
    "       quorvane --enqueue FILE_OR_DIR...\n"
    "       quorvane --next | --stop\n"
    "       quorvane --help | --version\n";

constexpr const char* kHelp =
    "A text-mode front end for command-line music players: browse, play, queue in the JukeBox.\n"
    "DIR: start in this directory (a Linux path, or a DOS path such as C:\\HOME\\ANN\\MUSIC),\n"
    "for this start only, in place of the default Player Set's startup directory.\n"
    "--enqueue: add files, playlists and directories (their files the Player Set's mask lists)\n"
    "to the JukeBox of the Quorvane you are running, at once, also while it plays; with none\n"
    "running, to JUKEBOX.M3U beside DULVO.CFG, for a start with keep-queue.\n"
    "--next: end the song the JukeBox plays, and go on. --stop: end the JukeBox after it.\n"
    "\n"
    "To try it, open the demo module it comes with and press Enter to play it:\n"
    "  quorvane /usr/share/quorvane/demo   (~/.local/share/quorvane/demo after cmake --install)\n"
    "\n"
    "Keys: Tab and Shift+Tab go from list to list and button to button; Enter plays the selected\n"
    "file or opens the highlighted directory; Alt+letter presses the button or goes to the list\n"
    "of that coloured letter; Alt+Down or F4 opens a drop-down list; Esc presses a dialog's\n"
    "Cancel (the error and About boxes close with OK); Ctrl+C ends a player run; Ctrl+L draws\n"
    "the screen again; the mouse clicks, double-clicks and scrolls. Setup edits the Player Set\n"
    "(press Create first for a new one); Exit leaves. Insert queues the selected file, or the\n"
    "highlighted directory with its subdirectories; in the JukeBox Ctrl+Up and Ctrl+Down move an\n"
    "entry, Ctrl+R shuffles. The terminal needs 80 x 24 or more.\n";

// Which DULVO.CFG this start would use, and why: the first question when settings seem lost.
// The texts name paths, which may hold anything a name can: they go out as the fatal messages
// do, so that a directory's name cannot send the terminal a command.
void PrintHelp(const msdos::DosView& dos, const std::string& programPath) {
    Say(stdout, {kUsage, kHelp, "\n"});
    const qv::ConfigPlace place = qv::FindConfigPlace(dos, programPath);
    if (place.where == qv::ConfigWhere::Neither) {
        Say(stdout, {"Player Sets: ", msdos::printableText(place.failure), "\n"});
    } else {
        Say(stdout, {"Player Sets: ", msdos::printableText(place.file), "\n  (", msdos::printableText(place.why),
                     ")\n"});
    }
    const std::string settings = qv::SettingsPathAtStart(dos, programPath);
    if (!settings.empty()) Say(stdout, {"Settings: ", msdos::printableText(settings), " (F2 in the main window)\n"});
    for (const std::string& line : qv::LoadSettings(settings)) Say(stdout, {"  ", msdos::printableText(line), "\n"});
    Say(stdout, {"F1 in any window lists its keys. See quorvane(1) for the keys, the Player Sets, the settings\n"
                 "and where DULVO.CFG is kept.\n"});
}

// The window opens on DIR: it becomes the current drive and directory, and the first load
// keeps it rather than entering the default set's startup directory.
std::optional<int> StartIn(msdos::DosView& dos, std::string_view arg) {
    const auto dir = msdos::commandLineDir(dos, arg);
    if (dir && dos.changeDir(*dir) == 0 && dos.setCurrentDrive((*dir)[0]) == 0) {
        qv::State.StartInCommandLineDir = true;
        return std::nullopt;
    }
    // The name goes out as the screen shows names: a control character in it must not reach the
    // terminal as a command.
    Say(stderr, {"quorvane: cannot start in ", msdos::printableText(arg), ": ",
                 dir ? "it cannot be entered" : dir.error().reason, "\n"});
    return 2;
}

// The queue requests a second copy of the program sends to the running one.
std::optional<qsock::Kind> QueueOption(std::string_view arg) {
    if (arg == "--enqueue") return qsock::Kind::Enqueue;
    if (arg == "--next") return qsock::Kind::Next;
    if (arg == "--stop") return qsock::Kind::Stop;
    return std::nullopt;
}

// Every name must be there: one that is not stops the request before anything is sent.
std::optional<std::vector<std::string>> NamedPaths(int argc, char** argv) {
    std::vector<std::string> paths;
    for (int i = 2; i < argc; ++i) {
        auto path = msdos::namedHostPath(argv[i]);
        if (!path) {
            Say(stderr, {"quorvane: cannot queue ", msdos::printableText(argv[i]), ": ", path.error().reason, "\n"});
            return std::nullopt;
        }
        paths.push_back(std::move(*path));
    }
    return paths;
}

// With no copy running, the names wait in JUKEBOX.M3U for the next start.
int EnqueueIntoFile(const msdos::DosView& dos, const std::string& programPath, const std::vector<std::string>& paths) {
    const qv::ConfigPlace place = qv::FindConfigPlace(dos, programPath);
    if (place.where == qv::ConfigWhere::Neither) {
        Say(stderr, {"quorvane: no Quorvane is running, and ", msdos::printableText(place.failure), "\n"});
        return 1;
    }
    const std::string mask = qv::DefaultSetMask(place.file);
    std::vector<qv::JBoxEntry> entries;
    for (const std::string& path : paths)
        for (qv::JBoxEntry& e : qv::EntriesNamed(dos, path, mask)) entries.push_back(std::move(e));
    const std::string file = qv::QueueFileBeside(place.file);
    if (const std::string failure = qv::AppendToQueueFile(file, entries); !failure.empty()) {
        Say(stderr, {"quorvane: no Quorvane is running, and ", msdos::printableText(file), " cannot be written: ", failure, "\n"});
        return 1;
    }
    Say(stdout, {"quorvane: no Quorvane is running; ", std::to_string(entries.size()), " files added to ",
                 msdos::printableText(file), " for its next start\n"});
    return Answered();
}

int SendQueueRequest(int argc, char** argv, const msdos::DosView& dos, const std::string& programPath) {
    const qsock::Kind kind = *QueueOption(argv[1]);
    if ((kind == qsock::Kind::Enqueue) != (argc > 2)) {
        Say(stderr, {"quorvane: ", argv[1], kind == qsock::Kind::Enqueue ? " needs a file or directory\n" : " takes no names\n", kUsage});
        return 2;
    }
    const auto paths = NamedPaths(argc, argv);
    if (!paths) return 1;
    const qsock::PlaceOrError at = qsock::userSocketPlace(false);
    if (!at.place && !at.missing) {
        Say(stderr, {"quorvane: ", msdos::printableText(at.error), "\n"});
        return 1;
    }
    const qsock::Answer answer = at.place ? qsock::sendRequest(*at.place, kind, *paths) : qsock::Answer{qsock::Answer::Status::NoServer, {}};
    if (answer.status == qsock::Answer::Status::NoServer && kind == qsock::Kind::Enqueue) return EnqueueIntoFile(dos, programPath, *paths);
    const std::string line = answer.status == qsock::Answer::Status::NoServer ? "no Quorvane is running" : answer.line;
    if (answer.status != qsock::Answer::Status::Done) {
        Say(stderr, {"quorvane: ", msdos::printableText(line), "\n"});
        return 1;
    }
    Say(stdout, {"quorvane: ", msdos::printableText(line), "\n"});
    return Answered();
}

// The informational options and DIR; nullopt means start the program. Nothing here touches the
// terminal.
std::optional<int> HandleArguments(int argc, char** argv, msdos::DosView& dos, const std::string& programPath) {
    if (argc < 2) return std::nullopt;
    const std::string_view arg = argv[1];
    if (argc == 2 && arg == "--help") {
        PrintHelp(dos, programPath);
        return Answered();
    }
    if (argc == 2 && arg == "--version") {
        Say(stdout, {"Quorvane v1.40\n"});
        return Answered();
    }
    if (QueueOption(arg)) return SendQueueRequest(argc, argv, dos, programPath);
    if (argc == 2 && !arg.starts_with("-")) return StartIn(dos, arg);
    Say(stderr, {"quorvane: unknown argument '", msdos::printableText(argc == 2 ? arg : std::string_view(argv[2])), "'\n",
                 kUsage});
    return 2;
}

// The terminal is given back before the message, so that the message stays readable.
int Fail(std::unique_ptr<term::TerminalBackend>& backend, const char* message) {
    backend.reset();
    Say(stderr, {"quorvane: ", msdos::printableText(message), "\n"});
    return 1;
}

// The socket's requests, as the program takes them.
class SocketFeed : public qv::QueueFeed {
public:
    explicit SocketFeed(qsock::QueueServer& server) : server_(server) {}
    std::vector<std::vector<std::string>> takeEnqueued() override { return server_.takeEnqueued(); }
    bool takeNext() override { return server_.takeNext(); }
    bool takeStop() override { return server_.takeStop(); }
    void setPlaying(bool on) override { server_.setPlaying(on); }

private:
    qsock::QueueServer& server_;
};

// The program works without the socket; a place refused is said once the window is up.
std::unique_ptr<qsock::QueueServer> ListenForQueueRequests() {
    const qsock::PlaceOrError at = qsock::userSocketPlace(true);
    std::string error = at.error;
    std::unique_ptr<qsock::QueueServer> server = at.place ? qsock::QueueServer::listen(*at.place, error) : nullptr;
    if (!server && !at.missing && error != qsock::kAnotherInstance)
        qv::State.StartNote = "Files cannot be queued from outside: " + msdos::utf8ToCp850(error).value_or(error);
    return server;
}

int RunProgram(std::unique_ptr<term::TerminalBackend>& backend, msdos::DosView& dos, const std::string& programPath) {
    try {
        msdos::SystemClock clock;
        msdos::ShellInterpreter interpreter(dos);
        qv::DosViewScopes scopes(dos);
        tk::Application app(*backend, tk::Services{dos, clock, scopes});
        std::unique_ptr<qsock::QueueServer> server = ListenForQueueRequests();
        std::optional<SocketFeed> feed;
        if (server) {
            feed.emplace(*server);
            backend->watch(server->wakeFd());
        }
        qv::installProgram(app, {interpreter, programPath, feed ? &*feed : nullptr});
        qv::StartWindows();
        app.run();
        return 0;
    } catch (const msdos::ProcessEnd& end) {
        backend.reset();
        return end.status;
    } catch (const std::exception& e) {  // msdos::FatalError, and anything unforeseen
        return Fail(backend, e.what());
    }
}

}  // namespace

int main(int argc, char** argv) {
    msdos::DosView dos(msdos::DriveTable::shipped());
    const std::string programPath = msdos::programPath(dos);
    if (const auto status = HandleArguments(argc, argv, dos, programPath)) return *status;
    // Read at the start, said once the terminal is given back: the window would cover the lines,
    // and Exit clears the screen.
    const std::vector<std::string> settingsSaid = qv::LoadSettings(qv::SettingsPathAtStart(dos, programPath));
    std::unique_ptr<term::TerminalBackend> backend;
    int status = 0;
    try {
        backend = std::make_unique<term::TerminalBackend>(kSmallTerminal);
        status = RunProgram(backend, dos, programPath);
    } catch (const std::exception& e) {
        status = Fail(backend, e.what());
    }
    backend.reset();
    for (const std::string& line : settingsSaid) Say(stderr, {msdos::printableText(line), "\n"});
    return status;
}
