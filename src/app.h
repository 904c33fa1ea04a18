#pragma once
// The application the program runs in, and what the program uses beside it, set once by
// installProgram. Units reach windows through the application (usually by way of a window's
// typed accessors in forms/<Window>.h), and the DOS view and the clock too.
#include <string>

#include "msdos/interpreter.h"
#include "toolkit/application.h"

namespace qv {

// What main hands the program beside the application: the command interpreter that runs the
// players and the DOS shell, and the program's own full DOS path (DULVO.CFG is looked for
// beside it first).
// The feed, when given, brings queue requests from other copies of the program (queue_feed.h).
class QueueFeed;
struct ProgramServices {
    msdos::Interpreter& interpreter;
    std::string programPath;
    QueueFeed* feed = nullptr;
};

tk::Application& app();
const ProgramServices& services();
// Makes a the application app() returns; installProgram does it, and tests of a single unit.
void useApplication(tk::Application& a);

}  // namespace qv
