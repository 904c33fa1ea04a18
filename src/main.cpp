// Quorvane's start: load and show the main window, then run the event loop until the program
// ends. Every way out gives the terminal back first, by destroying the backend.
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "forms/Dulvo1.h"
#include "msdos/process_end.h"
#include "msdos/utf8.h"
#include "program.h"
#include "terminal/screen_layout.h"
#include "terminal/terminal_backend.h"

namespace {

// The size the notice names is the one the terminal backend checks.
const std::string kSmallTerminal = "Quorvane needs a terminal of at least " +
                                   std::to_string(term::kMinimumCols) + " x " +
                                   std::to_string(term::kMinimumRows) + ". Please enlarge it.";

constexpr const char* kUsage =
    "Usage: quorvane [--help | --version]\n"
    "A text-mode front end for command-line music players: browse, play, queue in the JukeBox.\n"
    "All settings are the Player Sets in DULVO.CFG beside the program.\n";

// The two informational options; nullopt means start the program.
std::optional<int> HandleArguments(int argc, char** argv) {
    if (argc < 2) return std::nullopt;
    const std::string_view arg = argv[1];
    if (argc == 2 && arg == "--help") {
        std::cout << kUsage;
        return 0;
    }
    if (argc == 2 && arg == "--version") {
        std::cout << "Quorvane v1.40\n";
        return 0;
    }
    std::cerr << "quorvane: unknown argument '" << arg << "'\n" << kUsage;
    return 2;
}

// The terminal is given back before the message, so that the message stays readable.
int Fail(std::unique_ptr<term::NcursesBackend>& backend, const char* message) {
    backend.reset();
    std::cerr << "quorvane: " << msdos::printableText(message) << "\n";
    return 1;
}

int RunProgram(std::unique_ptr<term::NcursesBackend>& backend) {
    try {
        tk::Application app(*backend);
        qv::installProgram(app);
        qv::Dulvo1::show();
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
    if (const auto status = HandleArguments(argc, argv)) return *status;
    std::unique_ptr<term::NcursesBackend> backend;
    try {
        backend = std::make_unique<term::NcursesBackend>(kSmallTerminal);
    } catch (const std::exception& e) {
        return Fail(backend, e.what());
    }
    return RunProgram(backend);
}
