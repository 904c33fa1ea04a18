// The documents the package installs agree with each other: the README's Keys table and the man
// page's KEYS name the same keys, so a key added to one and not the other is found here.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "unpacked_package.h"

namespace {

using qvtest::output;
using qvtest::package;
using qvtest::quoted;
using qvtest::UnpackedPackage;

// The lines of `text` after the line `from` up to the next line starting with `to`.
std::vector<std::string> section(const std::string& text, std::string_view from, std::string_view to) {
    std::istringstream in(text);
    std::vector<std::string> lines;
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (inside && line.starts_with(to)) break;
        if (inside) lines.push_back(line);
        if (line == from) inside = true;
    }
    return lines;
}

// "Alt+Down or F4", "Tab, Shift+Tab": each key on its own, in lower case.
void addKeys(std::string names, std::set<std::string>& keys) {
    for (char& c : names) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (std::string_view separator : {" or ", ", "}) {
        for (std::size_t at; (at = names.find(separator)) != std::string::npos;) names.replace(at, separator.size(), "|");
    }
    std::istringstream in(names);
    for (std::string key; std::getline(in, key, '|');) keys.insert(key);
}

std::set<std::string> readmeKeys(const std::string& readme) {
    std::set<std::string> keys;
    for (const std::string& row : section(readme, "## Keys", "## ")) {
        if (!row.starts_with("| ") || row.starts_with("| key |")) continue;
        addKeys(row.substr(2, row.find(" |", 2) - 2), keys);
    }
    return keys;
}

std::set<std::string> manPageKeys(const std::string& page) {
    std::set<std::string> keys;
    const std::vector<std::string> lines = section(page, ".SH KEYS", ".SH ");
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (lines[i - 1] != ".TP" || !lines[i].starts_with(".B ")) continue;
        // A backslash is written \e in a page: Ctrl+\e is the key Ctrl+\.
        std::string names = lines[i].substr(3);
        for (std::size_t at; (at = names.find("\\e")) != std::string::npos;) names.replace(at, 2, "\\");
        addKeys(names, keys);
    }
    return keys;
}

TEST(Documents, TheReadmeAndTheManPageNameTheSameKeys) {
    UnpackedPackage u;
    ASSERT_TRUE(u.unpacked()) << package();
    const std::string readme = output("zcat " + quoted(u.root() / "usr/share/doc/quorvane/README.md.gz"));
    const std::string page = output("zcat " + quoted(u.root() / "usr/share/man/man1/quorvane.1.gz"));
    const std::set<std::string> inReadme = readmeKeys(readme);
    EXPECT_GE(inReadme.size(), 10u) << "the README's Keys table was not found";
    EXPECT_EQ(inReadme, manPageKeys(page));
}

}  // namespace
