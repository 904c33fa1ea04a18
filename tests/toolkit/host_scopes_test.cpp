// The application opens its two scopes around its work, and nothing else opens them: a window is
// made and its load handler runs within one windowLoad(), and an event is waited for and handled
// within one userTurn(), inside which a window a handler loads has a load scope of its own.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "form_reader/form_reader.h"
#include "msdos/dos_view.h"
#include "msdos_testing/manual_clock.h"
#include "toolkit/application.h"
#include "toolkit/headless_backend.h"
#include "toolkit_fixture.h"

namespace tktest {
namespace {

using Log = std::vector<std::string>;

// Logs "<name> {" when a scope opens and "} <name>" when it closes.
class LoggingScopes final : public tk::HostScopes {
public:
    explicit LoggingScopes(Log& log) : log_(log) {}
    std::unique_ptr<Scope> windowLoad() override { return std::make_unique<Logged>(log_, "load"); }
    std::unique_ptr<Scope> userTurn() override { return std::make_unique<Logged>(log_, "turn"); }

private:
    class Logged final : public Scope {
    public:
        Logged(Log& log, std::string name) : log_(log), name_(std::move(name)) { log_.push_back(name_ + " {"); }
        ~Logged() override { log_.push_back("} " + name_); }
        Logged(const Logged&) = delete;
        Logged& operator=(const Logged&) = delete;

    private:
        Log& log_;
        std::string name_;
    };
    Log& log_;
};

class HostScopes : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"A", "B"}) {
            app.addDescription(tk::parseDescription(
                formHeader(name) + control(std::string("txt") + name, "textbox", 0, 0, 1, 10, 0),
                std::string(name) + ".toml"));
            app.handlers(name).onLoad([this, name] { log.push_back(std::string(name) + " loads"); });
        }
    }

    Log log;
    msdos::ManualClock clock;
    msdos::DosView dosView{msdos::DriveTable::shipped()};
    LoggingScopes scopes{log};
    tk::HeadlessBackend backend{clock};
    tk::Application app{backend, {dosView, clock, scopes}};
};

TEST_F(HostScopes, AWindowIsMadeAndLoadedWithinOneLoadScope) {
    app.form("A");
    EXPECT_EQ(log, (Log{"load {", "A loads", "} load"}));
    app.form("A");  // already loaded: no scope
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(HostScopes, AnEventIsHandledWithinOneTurnAndAWindowItLoadsHasItsLoadScopeInside) {
    app.show("A");
    app.handlers("A").onKeyPress("txtA", [this](int, int& code) {
        log.push_back("key " + std::to_string(code));
        app.form("B");
    });
    log.clear();
    backend.type("x");
    app.dispatchOne(std::chrono::milliseconds(0));
    EXPECT_EQ(log, (Log{"turn {", "key 120", "load {", "B loads", "} load", "} turn"}));
}

}  // namespace
}  // namespace tktest
