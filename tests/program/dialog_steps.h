#pragma once
// Checks and input for the time a dialog is up. Each step runs when the scripted input has run
// out inside a modal display (the program waits for a key there), checks what the dialog shows
// and queues the keys that go on. Tests assert allRan(), so a check that never ran fails.
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "support/program_world.h"

namespace qvtest {

class DialogSteps {
public:
    DialogSteps(ProgramWorld& world, std::vector<std::function<void()>> steps)
        : world_(world), steps_(std::move(steps)) {
        world_.backend().onIdle = [this] {
            if (next_ < steps_.size()) steps_[next_++]();
        };
    }
    ~DialogSteps() { world_.backend().onIdle = nullptr; }
    DialogSteps(const DialogSteps&) = delete;
    DialogSteps& operator=(const DialogSteps&) = delete;

    // Queues the input that opens the dialog, runs the program until the script is done and
    // tells whether every step ran.
    bool runAfter(const std::function<void()>& open) {
        open();
        world_.runUntilIdle();
        return next_ == steps_.size();
    }

private:
    ProgramWorld& world_;
    std::vector<std::function<void()>> steps_;
    std::size_t next_ = 0;
};

}  // namespace qvtest
