/*
 * Typed reading of one TOML table into variables that already hold their defaults: a key that is
 * absent leaves its variable as it was, and a wrong type or range throws through fail. Each lookup
 * also notes the key as known, and finish then refuses whatever the table holds beyond those, so
 * it has to come after the last read.
 */
#include "description_reader.h"

#include "form_reader/form_reader.h"
#include "toolkit/control.h"

namespace tk {

namespace {
// The key in quotes, to begin a problem's text.
std::string quoted(std::string_view key) {
    std::string q(1, '"');
    q.append(key);
    q.push_back('"');
    return q;
}
}  // namespace

DescriptionReader::DescriptionReader(const toml::table& table, std::string source,
                                     std::string where)
    : table_(table), source_(std::move(source)), where_(std::move(where)) {}

const toml::node* DescriptionReader::node(std::string_view key) {
    // Noted before the lookup, so a key counts as known whether or not the table has it; has()
    // notes nothing.
    known_.emplace(key);
    return table_.get(key);
}

void DescriptionReader::fail(std::string_view key, const std::string& problem) const {
    std::string at;
    // The line is that of the key's value, or of the table when the key is missing; a table
    // without a position in the text gives no line at all.
    if (const toml::node* n = table_.get(key))
        at = "line " + std::to_string(n->source().begin.line) + ": ";
    else if (table_.source().begin.line)
        at = "line " + std::to_string(table_.source().begin.line) + ": ";
    throw DescriptionError(source_, at + where_ + ": " + problem);
}

void DescriptionReader::integer(std::string_view key, int& out, int lo, int hi) {
    const toml::node* n = node(key);
    if (!n) return;
    const auto* v = n->as_integer();
    if (!v) fail(key, quoted(key) + " must be a whole number");
    std::int64_t x = v->get();
    // Compared in 64 bits, before the cast: 4294967296 is refused here, where narrowing first
    // could turn it into 0.
    if (x < lo || x > hi)
        fail(key, quoted(key) + " = " + std::to_string(x) + " is outside " +
                      std::to_string(lo) + " to " + std::to_string(hi));
    out = static_cast<int>(x);
}

void DescriptionReader::share(std::string_view key, std::uint8_t& halves) {
    const toml::node* n = node(key);
    if (!n) return;
    // value<double> also takes a whole number, so 1 is as good as 1.0.
    const std::optional<double> v = n->value<double>();
    if (!v || (*v != 0 && *v != 0.5 && *v != 1)) fail(key, quoted(key) + " must be 0, 0.5 or 1");
    // Kept in halves to stay a whole number: 0.5 becomes 1, and 1 becomes 2.
    halves = static_cast<std::uint8_t>(*v * 2);
}

void DescriptionReader::fill(std::string_view key, Fill& out) {
    const toml::node* n = node(key);
    if (!n) return;
    const toml::table* edges = n->as_table();
    if (!edges) fail(key, quoted(key) + " must be a table of edges");
    // The inner table gets a reader with its own known keys, so a misspelt edge is refused by its
    // finish; an edge left out keeps its value.
    DescriptionReader r(*edges, source_, where_ + ": " + std::string(key));
    r.share("left", out.left);
    r.share("right", out.right);
    r.share("top", out.top);
    r.share("bottom", out.bottom);
    r.finish();
}

void DescriptionReader::colour(std::string_view key, std::uint8_t& out) {
    // Starts from the present value, so that without the key the same colour is written back
    // unchanged.
    int c = out;
    integer(key, c, 0, 15);
    out = static_cast<std::uint8_t>(c);
}

void DescriptionReader::text(std::string_view key, std::string& out) {
    const toml::node* n = node(key);
    if (!n) return;
    const auto* v = n->as_string();
    if (!v) fail(key, quoted(key) + " must be a text");
    out = v->get();
}

void DescriptionReader::flag(std::string_view key, bool& out) {
    const toml::node* n = node(key);
    if (!n) return;
    const auto* v = n->as_boolean();
    if (!v) fail(key, quoted(key) + " must be true or false");
    out = v->get();
}

void DescriptionReader::texts(std::string_view key, std::vector<std::string>& out) {
    const toml::node* n = node(key);
    if (!n) return;
    const auto* a = n->as_array();
    if (!a) fail(key, quoted(key) + " must be a list of texts");
    // The list replaces the default instead of adding to it; an empty list leaves out empty.
    out.clear();
    for (const toml::node& e : *a) {
        const auto* s = e.as_string();
        if (!s) fail(key, quoted(key) + " must be a list of texts");
        out.push_back(s->get());
    }
}

int DescriptionReader::choice(std::string_view key, const std::vector<std::string_view>& choices) {
    std::string value;
    if (!has(key)) {
        // has() does not note the key, so it is done here; the -1 makes named() return its
        // fallback.
        known_.emplace(key);
        return -1;
    }
    text(key, value);
    int i = 0;
    for (std::string_view c : choices) {
        if (c == value) return i;
        ++i;
    }
    std::string list;
    for (std::string_view c : choices) {
        if (!list.empty()) list += ", ";
        list += c;
    }
    fail(key, quoted(key) + " = \"" + value + "\" is not one of " + list);
}

void DescriptionReader::finish() const {
    for (const auto& [k, v] : table_) {
        if (!known_.count(k.str())) fail(k.str(), "unknown key \"" + std::string(k.str()) + "\"");
    }
}

}  // namespace tk
