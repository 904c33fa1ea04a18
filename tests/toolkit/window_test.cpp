// Windows: lazy load by reference, show and hide, unload (also from the window's own handlers),
// modal display nested and ended from deeper down, control arrays, frame-relative positions.
#include <filesystem>

#include "msdos/temp_tree.h"
#include "toolkit/command_button.h"
#include "toolkit/label.h"
#include "toolkit/list_box.h"
#include "toolkit/text_box.h"
#include "toolkit_fixture.h"

namespace tktest {
namespace {

class Windows : public ToolkitTest {
protected:
    // A dialog with one OK button at the top-left of the window.
    void addDialog(const std::string& name, int top) {
        addForm(name, formHeader(name, top, 10, 5, 30) + control("cmdOk", "button", 0, 0, 3, 10, 0, "caption = \"OK\""));
    }
    tk::CommandButton& ok(const std::string& name) { return get<tk::CommandButton>(name, "cmdOk"); }
};

TEST_F(Windows, ReferenceLoadsHiddenAndRunsTheLoadHandlerOnce) {
    addForm("Box", formHeader("Box") + control("lstQ", "listbox", 0, 0, 5, 20, 0));
    int loads = 0;
    app.handlers("Box").onLoad([&] {
        ++loads;
        get<tk::ListBox>("Box", "lstQ").addItem("from load");  // the window is reachable in its load
    });
    EXPECT_FALSE(app.loaded("Box"));
    tk::ListBox& list = get<tk::ListBox>("BOX", "LSTQ");  // names ignore case
    EXPECT_TRUE(app.loaded("Box"));
    EXPECT_FALSE(form("Box").visible());
    EXPECT_EQ(loads, 1);
    list.addItem("second");
    get<tk::ListBox>("box", "lstq").setListIndex(1);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(get<tk::ListBox>("Box", "lstQ").listCount(), 2);
}

TEST_F(Windows, WindowWithoutLoadHandlerJustLoads) {
    addDialog("Plain", 0);
    EXPECT_EQ(ok("Plain").caption(), "OK");
    EXPECT_TRUE(app.loaded("Plain"));
}

TEST_F(Windows, HideKeepsContentsAndUnloadDiscardsThem) {
    addForm("Box", formHeader("Box") + control("lstQ", "listbox", 0, 0, 5, 20, 0));
    app.show("Box");
    auto& list = get<tk::ListBox>("Box", "lstQ");
    list.addItem("a");
    list.addItem("b");
    list.setListIndex(1);
    app.hide("Box");
    EXPECT_TRUE(app.loaded("Box"));
    EXPECT_EQ(app.activeWindow(), nullptr);
    app.show("Box");
    EXPECT_EQ(get<tk::ListBox>("Box", "lstQ").listCount(), 2);
    EXPECT_EQ(get<tk::ListBox>("Box", "lstQ").listIndex(), 1);
    app.unload("Box");
    EXPECT_FALSE(app.loaded("Box"));
    EXPECT_EQ(get<tk::ListBox>("Box", "lstQ").listCount(), 0);
    EXPECT_FALSE(form("Box").visible());
}

TEST_F(Windows, ModalDisplayReturnsWhenTheWindowIsHidden) {
    addDialog("Main", 0);
    addDialog("Dlg", 10);
    app.handlers("Dlg").on("cmdOk", tk::Event::Click, [&](int) { app.hide("Dlg"); });
    app.show("Main");
    backend.key(tk::Key::Enter);
    app.showModal("Dlg");  // returns only after Enter clicked OK
    EXPECT_TRUE(app.loaded("Dlg"));
    EXPECT_FALSE(form("Dlg").visible());
    EXPECT_EQ(app.activeWindow(), &form("Main"));
}

TEST_F(Windows, ModalDialogsNestedThreeDeepEndFromTheInnermostUnload) {
    addDialog("Main", 0);
    addDialog("One", 5);
    addDialog("Two", 10);
    addDialog("Three", 15);
    // Each OK shows the next window modally and logs when that display has ended.
    auto chain = [&](const std::string& from, const std::string& to) {
        app.handlers(from).on("cmdOk", tk::Event::Click, [this, from, to](int) {
            app.showModal(to);
            log.push_back(to + " ended, " + (app.loaded(to) ? "loaded" : "unloaded"));
        });
    };
    chain("Main", "One");
    chain("One", "Two");
    chain("Two", "Three");
    // The innermost unloads itself and the window that showed it.
    app.handlers("Three").on("cmdOk", tk::Event::Click, [&](int) {
        app.unload("Three");
        app.unload("Two");
        log.push_back("three done");
    });
    app.show("Main");
    for (int i = 0; i < 4; ++i) backend.key(tk::Key::Enter);
    EXPECT_TRUE(run());  // One's display goes on, waiting for more input
    EXPECT_EQ(log, std::vector<std::string>({"three done", "Three ended, unloaded", "Two ended, unloaded"}));
    EXPECT_TRUE(app.loaded("One"));
    EXPECT_TRUE(form("One").visible());
    EXPECT_EQ(app.activeWindow(), &form("One"));
}

TEST_F(Windows, HandlerMayUnloadItsOwnWindowAndTheMainWindow) {
    addForm("Main", formHeader("Main") + control("lstA", "listbox", 0, 0, 5, 20, 0) +
                        control("cmdGo", "button", 6, 0, 3, 10, 1, "caption = \"Go\""));
    app.handlers("Main").on("cmdGo", tk::Event::Click, [&](int) {
        app.unload("Main");
        // Reaching it again loads it afresh while the old one waits for its destruction.
        log.push_back("count " + std::to_string(get<tk::ListBox>("Main", "lstA").listCount()));
        app.unload("Main");
    });
    app.show("Main");
    get<tk::ListBox>("Main", "lstA").addItem("x");
    clickControl(form("Main").control("cmdGo"), 1, 1);
    EXPECT_EQ(log, std::vector<std::string>({"count 0"}));
    EXPECT_FALSE(app.loaded("Main"));
    app.run();  // no window is loaded: returns at once
}

TEST_F(Windows, ListClickHandlerUnloadingItsWindowIsSafe) {
    addForm("Main", formHeader("Main") + control("lstA", "listbox", 0, 0, 5, 20, 0));
    app.handlers("Main").on("lstA", tk::Event::Click, [&](int) { app.unload("Main"); });
    app.show("Main");
    auto& list = get<tk::ListBox>("Main", "lstA");
    list.addItem("a");
    list.addItem("b");
    press(tk::Key::Down);
    EXPECT_FALSE(app.loaded("Main"));
}

TEST_F(Windows, RunEndsWhenTheLastWindowIsUnloaded) {
    addDialog("Main", 0);
    app.handlers("Main").on("cmdOk", tk::Event::Click, [&](int) { app.unload("Main"); });
    app.show("Main");
    backend.key(tk::Key::Enter);
    app.run();
    EXPECT_FALSE(app.loaded("Main"));
}

// A handler for a control the window lacks would never run: loading the window says so, for
// events and key presses alike, while a name in another case is the same control.
TEST_F(Windows, HandlerNamingAControlTheWindowLacksStopsItsLoad) {
    addDialog("Main", 0);
    app.handlers("Main").on("CMDOK", tk::Event::Click, [](int) {});
    EXPECT_NO_THROW(form("Main"));
    app.unload("Main");
    app.handlers("Main").onKeyPress("cmdOkk", [](int, int&) {});
    EXPECT_THROW(form("Main"), std::logic_error);
    EXPECT_FALSE(app.loaded("Main"));
    addDialog("Other", 0);
    app.handlers("Other").on("lstQ", tk::Event::GotFocus, [](int) {});
    EXPECT_THROW(form("Other"), std::logic_error);
}

// The handlers are checked against the description the window is loaded from: one that replaces
// it without a control they name stops the next load.
TEST_F(Windows, ADescriptionReplacedWithoutAHandledControlStopsTheNextLoad) {
    addDialog("Main", 0);
    app.handlers("Main").on("cmdOk", tk::Event::Click, [](int) {});
    EXPECT_NO_THROW(form("Main"));
    app.unload("Main");
    addForm("Main", formHeader("Main") + control("lstQ", "listbox", 0, 0, 5, 20, 0));
    EXPECT_THROW(form("Main"), std::logic_error);
    addDialog("Main", 0);
    EXPECT_NO_THROW(form("Main"));
}

TEST_F(Windows, RunEndsOnQuit) {
    addDialog("Main", 0);
    app.handlers("Main").on("cmdOk", tk::Event::Click, [&](int) { app.quit(); });
    app.show("Main");
    backend.key(tk::Key::Enter);
    app.run();
    EXPECT_TRUE(app.loaded("Main"));
}

TEST_F(Windows, InterruptEndsTheEventLoop) {
    addDialog("Main", 0);
    app.show("Main");
    tk::InputEvent e;
    e.type = tk::InputEvent::Type::Interrupt;
    backend.push(e);
    app.run();
    EXPECT_TRUE(backend.events.empty());
    EXPECT_TRUE(app.loaded("Main"));
}

TEST_F(Windows, ClickOutsideTheModalWindowIsIgnored) {
    addDialog("Main", 0);
    addDialog("Dlg", 10);
    app.handlers("Main").on("cmdOk", tk::Event::Click, [&](int) { log.push_back("main clicked"); });
    app.handlers("Dlg").on("cmdOk", tk::Event::Click, [&](int) { app.unload("Dlg"); });
    app.show("Main");
    backend.click(1, 12);   // Main's OK, under the modal dialog's level
    backend.click(11, 12);  // the dialog's OK
    app.showModal("Dlg");
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(app.loaded("Dlg"));
}

TEST_F(Windows, ScriptRunningOutInsideAModalDisplayIsReported) {
    addDialog("Main", 0);
    addDialog("Dlg", 10);
    app.handlers("Main").on("cmdOk", tk::Event::Click, [&](int) { app.showModal("Dlg"); });
    app.show("Main");
    backend.key(tk::Key::Enter);
    EXPECT_TRUE(run());
    EXPECT_TRUE(form("Dlg").visible());
}

const std::string kArrayForm = formHeader("Arr") +
    control("frmA", "frame", 2, 3, 10, 40, 0) +
    control("lblS", "label", 1, 2, 1, 12, 1, "index = 0\ncontainer = \"frmA\"\ncaption = \"slot\"\nback = 4\nfore = 14") +
    control("lblS", "label", 3, 2, 1, 12, 2, "index = 2\ncontainer = \"frmA\"\ncaption = \"two\"");

TEST_F(Windows, ArrayElementMadeAtRunTimeIsAHiddenCopyOfTheLowest) {
    addForm("Arr", kArrayForm);
    app.handlers("Arr").on("lblS", tk::Event::Click, [&](int index) { log.push_back("click " + std::to_string(index)); });
    auto& lowest = form("Arr").control("lblS", 0);
    lowest.setTop(4);  // a copy takes the place the lowest element has now
    tk::Control& made = form("Arr").loadElement("lblS", 5);
    EXPECT_EQ(made.index(), 5);
    EXPECT_EQ(made.kind(), tk::Kind::Label);
    EXPECT_FALSE(made.visible());
    EXPECT_EQ(made.caption(), "");
    EXPECT_EQ(made.container(), lowest.container());
    EXPECT_EQ(std::vector<int>({made.top(), made.left(), made.height(), made.width(), made.back(), made.fore()}),
              std::vector<int>({4, 2, 1, 12, 4, 14}));
    EXPECT_EQ(&form("Arr").control("LBLS", 5), &made);
    EXPECT_THROW(form("Arr").loadElement("lblS", 2), std::logic_error);
    EXPECT_THROW(form("Arr").control("lblS", 3), std::out_of_range);
    EXPECT_THROW(form("Arr").loadElement("frmA", 1), std::out_of_range);  // not an array
}

TEST_F(Windows, OneHandlerServesTheWholeArrayWithTheIndex) {
    addForm("Btns", formHeader("Btns") +
                        control("cmdB", "button", 0, 0, 3, 10, 0, "index = 0\ncaption = \"A\"") +
                        control("cmdB", "button", 0, 12, 3, 10, 1, "index = 7\ncaption = \"B\""));
    app.handlers("Btns").on("cmdB", tk::Event::Click, [&](int index) { log.push_back(std::to_string(index)); });
    app.show("Btns");
    clickAt(1, 14);
    clickAt(1, 2);
    EXPECT_EQ(log, std::vector<std::string>({"7", "0"}));
}

TEST_F(Windows, ControlsInFramesCountFromTheFrameInside) {
    addForm("Arr", kArrayForm);
    form("Arr").setTop(1);
    form("Arr").setLeft(5);
    app.show("Arr");
    auto& slot = form("Arr").control("lblS", 0);
    // window (1, 5) + frame (2, 3) + the frame's border (1, 1) + the label's place (1, 2)
    EXPECT_EQ(slot.screenRow(), 5);
    EXPECT_EQ(slot.screenCol(), 11);
    EXPECT_EQ(textAt(5, 11, 4), "slot");
    EXPECT_EQ(screen().at(5, 11).back, 4);
    EXPECT_EQ(textAt(7, 11, 3), "two");
}

// A window is made and loaded within one look at the host: a path its load handler walks again
// gives the first answer. A dialog the load handler shows lets the user act meanwhile, so its
// events see the host as it is then, and the load goes on without what it saw before.
TEST_F(Windows, ALoadSeesOneLookAtTheHostAndADialogItShowsTheHostAsItIsThen) {
    msdostest::TempTree tree;
    tree.mkdir("Mods");
    msdos::DosView& dos = useDrives(tree.table());
    // Whether C:\MODS is there, before and after the host moves it away (and then back).
    const auto twice = [&] {
        const auto there = [&] {
            const auto r = dos.resolve("C:\\MODS");
            return r && r->exists ? "there" : "gone";
        };
        std::string seen = there();
        std::filesystem::rename(tree.path("Mods"), tree.path("Moved"));
        seen += std::string(" ") + there();
        std::filesystem::rename(tree.path("Moved"), tree.path("Mods"));
        log.push_back(seen);
    };
    addDialog("Main", 0);
    addDialog("Dlg", 10);
    app.handlers("Dlg").on("cmdOk", tk::Event::Click, [&](int) {
        twice();
        app.unload("Dlg");
    });
    app.handlers("Main").onLoad([&] {
        twice();
        app.showModal("Dlg");
        twice();
    });
    backend.key(tk::Key::Enter);
    app.show("Main");
    EXPECT_EQ(log, (std::vector<std::string>{"there there", "there gone", "there there"}));
}

}  // namespace
}  // namespace tktest
