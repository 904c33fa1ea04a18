#include <array>

#include "DULVO1/dulvo1.h"
#include "DULVO1/main_window.h"
#include "forms/Dulvo1.h"

namespace qv {

// The ten buttons share this handler; the file list's double-click comes here as Play. Every
// command but Exit ends with the file list focused when it can be, also after a run, when the
// window is a new one.
void DoCommand(int index) {
    static const std::array<void (*)(), 10> commands = {
        PlayCommand,    QueueCommand, MoveCommand, DeleteCommand, RenameCommand,
        JukeBoxCommand, SetupCommand, AboutCommand, DosCommand,   ExitCommand,
    };
    if (index >= 0 && index < static_cast<int>(commands.size()))
        commands[static_cast<std::size_t>(index)]();
    if (Dulvo1::File1().enabled()) Dulvo1::File1().setFocus();
}

}  // namespace qv
