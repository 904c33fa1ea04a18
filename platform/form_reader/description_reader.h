#pragma once
// Reads the keys of one table of a window description, checking their types and ranges, and
// refuses keys it was never asked about. Problems are thrown as DescriptionError.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <toml++/toml.h>

#include "toolkit/form_description.h"

namespace tk {

class DescriptionReader {
public:
    DescriptionReader(const toml::table& table, std::string source, std::string where);

    void integer(std::string_view key, int& out, int lo, int hi);
    void colour(std::string_view key, std::uint8_t& out);
    void text(std::string_view key, std::string& out);
    void flag(std::string_view key, bool& out);
    void texts(std::string_view key, std::vector<std::string>& out);
    // A text that must name one of the values; the value it names, or fallback without the key.
    template <typename E, std::size_t N>
    E named(std::string_view key, const Named<E> (&names)[N], E fallback) {
        std::vector<std::string_view> files;
        for (const Named<E>& n : names) files.push_back(n.file);
        const int at = choice(key, files);
        return at < 0 ? fallback : names[at].value;
    }
    // An inline table of edges (left, right, top, bottom), each a share of 0, 0.5 or 1.
    void fill(std::string_view key, Fill& out);
    bool has(std::string_view key) const { return table_.contains(key); }

    // After every key was read: an unknown key is an error.
    void finish() const;
    [[noreturn]] void fail(std::string_view key, const std::string& problem) const;

private:
    // The position among the choices of the text the key holds; -1 without the key.
    int choice(std::string_view key, const std::vector<std::string_view>& choices);
    const toml::node* node(std::string_view key);
    void share(std::string_view key, std::uint8_t& halves);
    const toml::table& table_;
    std::string source_, where_;
    std::set<std::string, std::less<>> known_;
};

}  // namespace tk
