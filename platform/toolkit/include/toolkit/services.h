#pragma once
// What the toolkit uses of the host, handed to the application when it is made: the DOS view
// that the drive, directory and file lists show, the clock that times double-clicks, held
// mouse buttons and finding by typing, and the scopes the application opens around its work.
// All outlive the application.
#include <memory>

namespace msdos {
class Clock;
class DosView;
}  // namespace msdos

namespace tk {

// The two stretches of the application's work that whatever stands behind the host may keep
// what it learns for, or must forget it after. The application holds the scope returned for as
// long as the stretch lasts.
class HostScopes {
public:
    class Scope {
    public:
        virtual ~Scope() = default;
    };
    virtual ~HostScopes() = default;
    // A window made and loaded: its controls and its load handler ask the host the same things
    // within microseconds, so what was asked once may be answered again without asking.
    virtual std::unique_ptr<Scope> windowLoad() = 0;
    // The user's turn: waiting for an event and handling it. The user, or a program a handler
    // runs, may change the host meanwhile, so nothing learnt before holds after it.
    virtual std::unique_ptr<Scope> userTurn() = 0;
};

struct Services {
    msdos::DosView& dosView;
    msdos::Clock& clock;
    HostScopes& hostScopes;
};

}  // namespace tk
