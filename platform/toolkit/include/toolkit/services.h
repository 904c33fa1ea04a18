#pragma once
// What the toolkit uses of the host, handed to the application when it is made: the DOS view
// that the drive, directory and file lists show, and the clock that times double-clicks, held
// mouse buttons and finding by typing. Both outlive the application.
namespace msdos {
class Clock;
class DosView;
}  // namespace msdos

namespace tk {

struct Services {
    msdos::DosView& dosView;
    msdos::Clock& clock;
};

}  // namespace tk
