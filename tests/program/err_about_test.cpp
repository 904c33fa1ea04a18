// The error dialog and the About box on their own: only the descriptions and these two units'
// handlers are installed, so nothing of the main window runs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "ABOUT2/about2.h"
#include "ERR_1/err_1.h"
#include "app.h"
#include "dos/view_scopes.h"
#include "forms/forms.h"
#include "msdos/clock.h"
#include "msdos/dos_view.h"
#include "msdos_testing/manual_clock.h"
#include "toolkit/application.h"
#include "toolkit/headless_backend.h"

namespace {

class Dialogs : public ::testing::Test {
protected:
    Dialogs() {
        qv::useApplication(app);
        qv::registerForms(app);
        qv::registerErr1();
        qv::registerAbout2();
    }

    // Sets the texts the way every caller does: by upper-case control name, which loads the
    // dialog when it is not loaded.
    void raiseError(const std::string& head, const std::string& body) {
        app.form("Err_1").control("LBLERR_1").setCaption(body);
        app.form("Err_1").control("LBLERRHEAD").setCaption(head);
    }

    // Runs the modal display of form with the scripted keys; once they are used up, checks that
    // the form is still open and clicks the cell (row, col). A second idle means the click did
    // not close the form: the script then runs out and the test fails with InputExhausted.
    bool staysOpenAfter(const char* form, std::vector<tk::Key> keys, int row, int col) {
        for (tk::Key k : keys) backend.key(k);
        bool open = false;
        bool clicked = false;
        backend.onIdle = [&] {
            if (clicked) return;
            open = app.loaded(form) && app.form(form).visible();
            clicked = true;
            backend.click(row, col);
        };
        app.showModal(form);
        backend.onIdle = nullptr;
        return open;
    }

    std::string cells(int row, int col, int n) {
        return app.screen().rowText(row).substr(col, n);
    }

    msdos::DosView dos{msdos::DriveTable::shipped()};
    msdos::ManualClock clock;
    qv::DosViewScopes scopes{dos};
    tk::HeadlessBackend backend{clock};
    tk::Application app{backend, {dos, clock, scopes}};
};

std::string trimmed(const std::string& s) {
    auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// Words separated by single blanks, for comparing wrapped text with its caption.
std::string words(const std::string& s) {
    std::istringstream in(s);
    std::string w, out;
    while (in >> w) out += (out.empty() ? "" : " ") + w;
    return out;
}

// Err_1's OK button: screen row 15, column 34, 3 x 12.
constexpr int kOkRow = 16, kOkCol = 39;

TEST_F(Dialogs, ErrorRingsOnceForEveryUse) {
    raiseError("Path/File Access Error", "Please make sure that the file has read/write access.");
    EXPECT_EQ(backend.bells, 1);  // on load, before the dialog is displayed
    EXPECT_FALSE(app.form("Err_1").visible());
    backend.key(tk::Key::Enter);  // OK has the focus
    app.showModal("Err_1");
    EXPECT_FALSE(app.loaded("Err_1"));
    EXPECT_EQ(backend.bells, 1);

    raiseError("Error Moving File", "An error occured while trying to move the file.");
    EXPECT_EQ(backend.bells, 2);
    EXPECT_EQ(app.form("Err_1").control("LblErrHead").caption(), "Error Moving File");
    backend.key(tk::Key::Enter);
    app.showModal("Err_1");
    EXPECT_FALSE(app.loaded("Err_1"));
    EXPECT_EQ(backend.bells, 2);
}

TEST_F(Dialogs, ErrorClosesWithOkOnlyNotWithEsc) {
    raiseError("No Player Specified", "Body");
    EXPECT_TRUE(staysOpenAfter("Err_1", {tk::Key::Esc, tk::Key::Esc}, kOkRow, kOkCol));
    EXPECT_FALSE(app.loaded("Err_1"));  // the click on OK closed it
    EXPECT_EQ(backend.bells, 1);
}

TEST_F(Dialogs, ErrorShowsTheDesignHeadingWhenOnlyTheBodyIsSet) {
    app.form("Err_1").control("LBLERR_1").setCaption("Body");
    app.show("Err_1");
    app.draw();
    EXPECT_EQ(trimmed(cells(7, 20, 40)), "Play Attempt Error");
    EXPECT_EQ(cells(7, 31, 18), "Play Attempt Error");  // centred in the 40 columns
    EXPECT_EQ(app.screen().at(7, 31).back, 4);
    EXPECT_EQ(app.screen().at(7, 31).fore, 14);
}

struct ErrorText {
    const char* head;
    const char* body;
};

const ErrorText kErrors[] = {
    {"No Player Specified",
     "You have not specified a CommandLine for your player.  Please select Options to do so."},
    {"Player Set Name Duplicate",
     "The Player Set you specified is already defined.  Please choose another name for the set "
     "you are defining."},
    {"Path/File Access Error", "Please make sure that the file has read/write access."},
    {"Error Moving File",
     "An error occured while trying to move the file to the new directory.  File not moved."},
};

// The body area is screen rows 10 to 13, columns 24 to 55, inside the frame whose inside spans
// rows 9 to 17 and columns 21 to 58.
TEST_F(Dialogs, EveryErrorBodyWrapsInsideItsArea) {
    for (const ErrorText& e : kErrors) {
        SCOPED_TRACE(e.head);
        raiseError(e.head, e.body);
        app.show("Err_1");
        app.draw();
        EXPECT_EQ(trimmed(cells(7, 20, 40)), e.head);
        std::string shown;
        for (int row = 10; row <= 13; ++row) {
            const std::string line = cells(row, 24, 32);
            shown += " " + line;
            EXPECT_EQ(trimmed(cells(row, 21, 38)), trimmed(line)) << "row " << row;
            const std::string t = trimmed(line);
            if (t.empty()) continue;
            const int leftPad = static_cast<int>(line.find(t));
            const int rightPad = 32 - leftPad - static_cast<int>(t.size());
            EXPECT_LE(std::abs(leftPad - rightPad), 1) << "row " << row << " not centred";
        }
        EXPECT_EQ(words(shown), words(e.body));
        EXPECT_EQ(trimmed(cells(9, 21, 38)), "");
        EXPECT_EQ(trimmed(cells(14, 21, 38)), "");
        app.unload("Err_1");
    }
}

const std::string kDescription =
    "Quorvane v1.40 was made to give \"command-line oriented\" music players an easier interface "
    "to play with.";
const std::string kClosing = "  Any comments, appreciation, critique, etc. is much welcome.";

TEST_F(Dialogs, AboutShowsItsTextsInPlace) {
    app.show("About2");
    app.draw();
    EXPECT_EQ(trimmed(cells(5, 7, 67)), "About Quorvane v1.40");
    EXPECT_EQ(app.screen().at(5, 30).back, 1);

    // The description: five rows of 61 columns from row 8, column 9, and nothing below them.
    const std::string& description = app.form("About2").control("Label2", 0).caption();
    EXPECT_EQ(description.rfind(kDescription + " ", 0), 0u);
    EXPECT_EQ(description.substr(description.size() - kClosing.size()), kClosing);
    std::string shown;
    for (int row = 8; row <= 12; ++row) shown += " " + cells(row, 9, 61);
    EXPECT_EQ(words(shown), words(description));
    EXPECT_EQ(trimmed(cells(8, 70, 3)), "");  // nothing beyond the 61 columns
    EXPECT_EQ(trimmed(cells(13, 7, 67)), "");

    // The two captions on lines of their own, the contact block beside them in red.
    EXPECT_EQ(cells(16, 11, 9), "Internet:");
    EXPECT_EQ(cells(17, 11, 9), "USMail:  ");
    const std::string& contact = app.form("About2").control("Label2", 2).caption();
    EXPECT_NE(contact.find("README"), std::string::npos);
    shown.clear();
    for (int row = 16; row <= 20; ++row) shown += " " + cells(row, 21, 23);
    EXPECT_EQ(words(shown), words(contact));
    EXPECT_EQ(app.screen().at(16, 21).fore, 4);

    EXPECT_NE(cells(18, 57, 12).find("OK"), std::string::npos);
}

TEST_F(Dialogs, AboutClosesWithEnter) {
    backend.key(tk::Key::Enter);
    app.showModal("About2");
    EXPECT_FALSE(app.loaded("About2"));
}

// About2's OK button: screen row 17, column 57, 3 x 12.
TEST_F(Dialogs, AboutStaysOpenOnEsc) {
    EXPECT_TRUE(staysOpenAfter("About2", {tk::Key::Esc}, 18, 62));
    EXPECT_FALSE(app.loaded("About2"));
}

TEST_F(Dialogs, AboutOpensTheSameAgain) {
    app.show("About2");
    app.draw();
    const tk::CellScreen first = app.screen();
    // Something changed while it is open must not survive the closing.
    app.form("About2").control("Label2", 1).setCaption("left over");
    backend.key(tk::Key::Enter);
    app.showModal("About2");
    ASSERT_FALSE(app.loaded("About2"));

    app.show("About2");
    app.draw();
    EXPECT_EQ(app.form("About2").control("Label2", 1).caption(), "");
    int differing = 0;
    for (int row = 4; row < 22; ++row)
        for (int col = 6; col < 75; ++col) differing += !(app.screen().at(row, col) == first.at(row, col));
    EXPECT_EQ(differing, 0);
}

}  // namespace
