// The windows' descriptions the program is built with are exactly what the reader makes of their
// files in src/forms: every window, every field of the window and of each control, in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "form_reader/form_reader.h"
#include "forms/forms.h"
#include "support/pty_terminal.h"

namespace {

namespace fs = std::filesystem;

fs::path formsDir() { return qvtest::sourceDir() / "src/forms"; }

// Reads one window's file in binary, so its bytes reach the parser unchanged, and passes the path
// along with the text.
tk::FormDescription readForm(const std::string& name) {
    const fs::path path = formsDir() / (name + ".toml");
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Checked after the read. A file that did not open leaves the stream failed and throws here,
    // while an empty file passes and goes to the parser as empty text.
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return tk::parseDescription(text.str(), path.string());
}

// Every field, one "field=value" a line, so that a difference names the field: the properties'
// list makes the lines, as it makes the reader and formgen's writer.
using CD = tk::ControlDescription;
template <typename T>
void printValue(std::ostringstream& o, const char* field, const T& v) {
    o << field << "=" << +v << "\n";
}
void printNumber(std::ostringstream& o, const char* field, int v, const CD&) { printValue(o, field, v); }
void printText(std::ostringstream& o, const char* field, const std::string& v, const CD&) { o << field << "=" << v << "\n"; }
void printFlag(std::ostringstream& o, const char* field, bool v, const CD&) { printValue(o, field, v); }
void printColour(std::ostringstream& o, const char* field, std::uint8_t v, const CD&) { printValue(o, field, v); }
void printKind(std::ostringstream& o, const char* field, tk::Kind v, const CD&) { o << field << "=" << tk::nameOf(tk::kKindNames, v).file << "\n"; }
void printAlign(std::ostringstream& o, const char* field, tk::Align v, const CD&) { o << field << "=" << tk::nameOf(tk::kAlignNames, v).file << "\n"; }
void printBorder(std::ostringstream& o, const char* field, tk::Border v, const CD&) { o << field << "=" << tk::nameOf(tk::kBorderNames, v).file << "\n"; }
void printFill(std::ostringstream& o, const char* field, const tk::Fill& v, const CD&) {
    o << field << "=" << +v.left << "," << +v.right << "," << +v.top << "," << +v.bottom << "\n";
}
void printAttributes(std::ostringstream& o, const char*, bool, const CD& c) {
    printValue(o, "showHidden", c.showHidden);
    printValue(o, "showSystem", c.showSystem);
}

std::string fields(const tk::ControlDescription& c) {
    std::ostringstream o;
    o << "name=" << c.name << "\n";
#define QV_PRINT(how, field, key, lo, hi) print##how(o, #field, c.field, c);
    QV_CONTROL_PROPERTIES(QV_PRINT)
#undef QV_PRINT
    return o.str();
}

// Gives only the number of controls, so a difference in the window's own fields stays short. The
// controls are compared one by one with fields().
std::string formFields(const tk::FormDescription& f) {
    std::ostringstream o;
    o << "name=" << f.name << "\nplace=" << f.top << "," << f.left << "," << f.height << ","
      << f.width << "\ncolours=" << int(f.back) << "," << int(f.fore) << "\ntag=" << f.tag
      << "\ncontrols=" << f.controls.size() << "\n";
    return o.str();
}

TEST(BuiltDescriptions, AreTheWindowsOfSrcForms) {
    std::vector<std::string> files, built;
    for (const fs::directory_entry& e : fs::directory_iterator(formsDir()))
        if (e.path().extension() == ".toml") files.push_back(e.path().stem().string());
    for (const tk::FormDescription& d : qv::formDescriptions()) built.push_back(d.name);
    std::sort(files.begin(), files.end());
    std::sort(built.begin(), built.end());
    EXPECT_EQ(built, files);
    // The original's eight windows, and the Keys box (F1) and the Settings window (F2).
    EXPECT_EQ(built, (std::vector<std::string>{"About2", "Dulvo1", "Err_1", "JBox", "Keys", "Kill1", "Move1",
                                               "Options1", "Prefs", "RName"}));
}

TEST(BuiltDescriptions, EqualWhatTheReaderMakesOfTheirFiles) {
    // Goes through the built descriptions, so a file without one is not noticed here but by the
    // comparison of names in the test before.
    for (const tk::FormDescription& built : qv::formDescriptions()) {
        SCOPED_TRACE(built.name);
        const tk::FormDescription read = readForm(built.name);
        EXPECT_EQ(formFields(built), formFields(read));
        // Stops the test on a difference, since the loop below uses one index for both lists.
        ASSERT_EQ(built.controls.size(), read.controls.size());
        for (std::size_t i = 0; i < read.controls.size(); ++i) {
            SCOPED_TRACE(read.controls[i].name);
            EXPECT_EQ(fields(built.controls[i]), fields(read.controls[i]));
        }
        // And by the descriptions' own comparison, which takes every field there is.
        EXPECT_TRUE(built == read);
    }
}

}  // namespace
