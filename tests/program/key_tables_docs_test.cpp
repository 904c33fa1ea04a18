// The README's and the man page's tables of keys say what the Keys box says, window by window and
// row by row: one list of keys, three places it is read.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "KEYS/keys_table.h"
#include "support/pty_terminal.h"

namespace {

// The defaulted comparisons here and in Table let EXPECT_EQ compare whole vectors of tables, so a
// changed text, a missing row and a different order all fail.
struct Row {
    std::string key, what;
    bool operator==(const Row&) const = default;
};
struct Table {
    std::string title;
    std::vector<Row> rows;
    bool operator==(const Table&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Table.
// A failure then prints both sides as README tables.
void PrintTo(const Table& t, std::ostream* out) {
    *out << "\n### " << t.title << "\n";
    for (const Row& r : t.rows) *out << "| " << r.key << " | " << r.what << " |\n";
}

// A file that cannot be opened gives no lines and so no tables, which cannot equal the program's
// tables; a wrong path therefore fails the comparison.
std::vector<std::string> lines(const char* relative) {
    std::ifstream in(qvtest::sourceDir() / relative);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

std::vector<Table> fromProgram() {
    std::vector<Table> tables;
    for (const qv::WindowKeys& w : qv::AllWindowKeys()) {
        tables.push_back({w.title, {}});
        for (const qv::KeyHelp& k : w.keys) tables.back().rows.push_back({k.key, k.what});
    }
    return tables;
}

// "### Title" and its "| key | what |" rows, from "## Keys" to the next "## ".
std::vector<Table> fromReadme() {
    std::vector<Table> tables;
    bool inKeys = false;
    for (const std::string& line : lines("README.md")) {
        // A "### " heading does not start with "## ", since its third character is another #, so
        // window titles do not end the section.
        if (line.starts_with("## ")) inKeys = line == "## Keys";
        if (!inKeys) continue;
        if (line.starts_with("### ")) tables.push_back({line.substr(4), {}});
        // A rule such as |---|---| has no space after its first bar and drops out here; written
        // with spaces it would be read as a row. The heading row is matched word for word.
        if (tables.empty() || !line.starts_with("| ") || line == "| key | what it does |") continue;
        const std::size_t middle = line.find(" | ");
        // In "| F1 | help |", 13 characters long, middle is 4: the key is 2 characters from
        // position 2, the text 13 - 4 - 5 = 4 characters from position 7. The 5 covers the " | "
        // in the middle and the " |" at the end.
        tables.back().rows.push_back({line.substr(2, middle - 2), line.substr(middle + 3, line.size() - middle - 5)});
    }
    return tables;
}

std::string unescaped(std::string roff) {
    // Hyphens go first. With the backslashes restored first, "\e-" would become "\-" and then lose
    // its backslash.
    for (std::size_t at; (at = roff.find("\\-")) != std::string::npos;) roff.replace(at, 2, "-");
    for (std::size_t at; (at = roff.find("\\e")) != std::string::npos;) roff.replace(at, 2, "\\");
    return roff;
}

// ".SS Title", then ".TP", ".B key" and the description's line, from ".SH KEYS" to the next ".SH".
std::vector<Table> fromManPage() {
    std::vector<Table> tables;
    const std::vector<std::string> all = lines("docs/quorvane.1");
    bool inKeys = false;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].starts_with(".SH ")) inKeys = all[i] == ".SH KEYS";
        if (!inKeys) continue;
        if (all[i].starts_with(".SS ")) tables.push_back({all[i].substr(4), {}});
        // The bound on i + 2 keeps both reads below inside the file. The description has to stand
        // on one line of the man page, as a second line would not be picked up.
        if (tables.empty() || all[i] != ".TP" || i + 2 >= all.size() || !all[i + 1].starts_with(".B ")) continue;
        tables.back().rows.push_back({unescaped(all[i + 1].substr(3)), unescaped(all[i + 2])});
    }
    return tables;
}

TEST(KeyTables, TheReadmeListsTheKeysTheKeysBoxShows) { EXPECT_EQ(fromReadme(), fromProgram()); }

TEST(KeyTables, TheManPageListsTheKeysTheKeysBoxShows) { EXPECT_EQ(fromManPage(), fromProgram()); }

// The comparisons above would also pass if a window were missing from all three places, so the
// windows are named here. A new window needs its name added by hand.
TEST(KeyTables, EveryWindowHasATableAndEachTableF1) {
    for (const char* window : {"Dulvo1", "JBox", "Options1", "RName", "Kill1", "Move1", "Err_1", "About2", "Prefs", "Keys"}) {
        const qv::WindowKeys* keys = qv::KeysOf(window);
        ASSERT_NE(keys, nullptr) << window;
        bool f1 = false;
        for (const qv::KeyHelp& k : keys->keys) f1 = f1 || std::string(k.key) == "F1";
        EXPECT_TRUE(f1) << window;
    }
}

}  // namespace
