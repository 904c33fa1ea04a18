/*
 * Turns the TOML text of a window into a FormDescription, or throws a DescriptionError at the
 * first problem found. The [form] table is read first, then the controls in the order they are
 * written, each through a DescriptionReader that checks its keys. Only when the list of controls
 * is complete are names and containers checked across it, since a control may name a frame that is
 * written after it.
 */
#include "form_reader/form_reader.h"

#include <map>

#include <toml++/toml.h>

#include "description_reader.h"
#include "toolkit/names.h"

namespace tk {

namespace {

constexpr int kFar = 999;  // positions and sizes beyond this are certainly a typing error

// A negative index means a plain control: "Frame1" stays as it is with -1 and becomes "Frame1(0)"
// with 0.
std::string displayName(const std::string& name, int index) {
    return index < 0 ? name : name + "(" + std::to_string(index) + ")";
}

// A window's place; a control's is among its properties.
void readPlace(DescriptionReader& r, int& top, int& left, int& height, int& width) {
    // Positions may be negative, sizes may not; a key left out keeps the value the description
    // already had.
    r.integer("top", top, -kFar, kFar);
    r.integer("left", left, -kFar, kFar);
    r.integer("height", height, 0, kFar);
    r.integer("width", width, 0, kFar);
}

// One reader for each way a property is written in a description; the control itself for the one
// key that sets two fields.
using CD = ControlDescription;
// These readers share one parameter list so that QV_READ can call each of them by its pasted name,
// even where the range or the control goes unused.
void readNumber(DescriptionReader& r, const char* key, int& v, int lo, int hi, CD&) { r.integer(key, v, lo, hi); }
void readText(DescriptionReader& r, const char* key, std::string& v, int, int, CD&) { r.text(key, v); }
void readFlag(DescriptionReader& r, const char* key, bool& v, int, int, CD&) { r.flag(key, v); }
void readColour(DescriptionReader& r, const char* key, std::uint8_t& v, int, int, CD&) { r.colour(key, v); }
void readFill(DescriptionReader& r, const char* key, Fill& v, int, int, CD&) { r.fill(key, v); }
// The present value is passed as the fallback, so a missing key changes nothing.
void readAlign(DescriptionReader& r, const char* key, Align& v, int, int, CD&) { v = r.named(key, kAlignNames, v); }
void readBorder(DescriptionReader& r, const char* key, Border& v, int, int, CD&) { v = r.named(key, kBorderNames, v); }

void readKind(DescriptionReader& r, const char* key, Kind& v, int, int, CD&) {
    // Checked first, because named() would quietly keep the default kind when the key is missing.
    if (!r.has(key)) r.fail(key, "a control needs a kind");
    v = r.named(key, kKindNames, v);
}

// The file attributes a file list shows beside normal, archive and read-only files.
void readAttributes(DescriptionReader& r, const char* key, bool&, int, int, CD& c) {
    std::vector<std::string> attrs;
    r.texts(key, attrs);
    // Only "hidden" and "system" set anything; the three other names are accepted without effect,
    // and anything else is an error.
    for (const std::string& a : attrs) {
        if (a == "hidden") c.showHidden = true;
        else if (a == "system") c.showSystem = true;
        else if (a != "normal" && a != "archive" && a != "readonly")
            r.fail(key, "unknown file attribute \"" + a + "\"");
    }
}

// Two readers go over the same table. The first only finds the name and can report a problem by
// position alone, counted from 1; the second puts the name into its messages and reads everything.
ControlDescription readControl(const toml::table& t, const std::string& source, int position) {
    ControlDescription c;
    DescriptionReader first(t, source, "control " + std::to_string(position));
    first.text("name", c.name);
    if (c.name.empty()) first.fail("name", "a control needs a name");
    DescriptionReader r(t, source, "control \"" + c.name + "\"");
    // Read again so that this reader knows the key too; otherwise its finish would refuse "name"
    // as unknown.
    r.text("name", c.name);
// The property list supplies the arguments: an entry whose how is Number becomes a call of
// readNumber with that entry's key, field and range.
#define QV_READ(how, field, key, lo, hi) read##how(r, key, c.field, lo, hi, c);
    QV_CONTROL_PROPERTIES(QV_READ)
#undef QV_READ
    r.finish();
    return c;
}

void readForm(const toml::table& t, const std::string& source, FormDescription& f) {
    DescriptionReader r(t, source, "[form]");
    r.text("name", f.name);
    // A missing name and an empty one are refused alike.
    if (f.name.empty()) r.fail("name", "the form needs a name");
    readPlace(r, f.top, f.left, f.height, f.width);
    r.fill("fill", f.fill);
    r.colour("back", f.back);
    r.colour("fore", f.fore);
    r.text("tag", f.tag);
    r.finish();
}

// Gives the first control in the list with this name and index, or null. checkNames relies on
// getting the first one to detect duplicates.
const ControlDescription* findControl(const FormDescription& f, const std::string& name,
                                      int index) {
    for (const ControlDescription& c : f.controls)
        if (sameName(c.name, name) && c.index == index) return &c;
    return nullptr;
}

// Names unique (per index), an array name never also a plain name, containers existing frames
// and no frame inside itself.
void checkNames(const FormDescription& f, const std::string& source) {
    std::map<std::string, bool> isArray;
    for (const ControlDescription& c : f.controls) {
        std::string key = lowerName(c.name);
        // emplace keeps the entry of the first control with this name, and each later one must
        // agree with it on being an array element or not.
        auto [it, fresh] = isArray.emplace(key, c.index >= 0);
        if (!fresh && it->second != (c.index >= 0))
            throw DescriptionError(source, "\"" + c.name +
                                               "\" is used both as a control array and as a plain control");
        // The search stops at the first match, so another address means an earlier control already
        // has this name and index: the second "Frame1" with index 0 finds the first.
        if (&c != findControl(f, c.name, c.index))
            throw DescriptionError(source,
                                   "two controls named " + displayName(c.name, c.index));
    }
}

void checkContainers(const FormDescription& f, const std::string& source) {
    for (const ControlDescription& c : f.controls) {
        const ControlDescription* at = &c;
        // Climbs from the control through its containers until one has none, checking each on the
        // way. Without a loop no control is met twice, so more steps than there are controls
        // proves that a frame lies inside itself; without that limit the climb would not end.
        for (std::size_t steps = 0; !at->container.empty(); ++steps) {
            const ControlDescription* frame = findControl(f, at->container, at->containerIndex);
            std::string what = displayName(at->container, at->containerIndex);
            if (!frame)
                throw DescriptionError(source, "the container " + what + " of " +
                                                   displayName(at->name, at->index) + " does not exist");
            if (frame->kind != Kind::Frame)
                throw DescriptionError(source, "the container " + what + " of " +
                                                   displayName(at->name, at->index) + " is not a frame");
            if (steps > f.controls.size())
                throw DescriptionError(source, "the frame " + what + " lies inside itself");
            at = frame;
        }
    }
}

void readControls(const toml::node& n, const std::string& source, FormDescription& f) {
    const toml::array* list = n.as_array();
    // A single [control] table is refused as well, since only double brackets make a list.
    if (!list) throw DescriptionError(source, "\"control\" must be a list of [[control]] tables");
    int position = 0;
    for (const toml::node& e : *list) {
        ++position;
        const toml::table* t = e.as_table();
        // A list written inline can hold other values, such as numbers, so each element is
        // checked.
        if (!t)
            throw DescriptionError(source, "control " + std::to_string(position) + " is not a table");
        f.controls.push_back(readControl(*t, source, position));
    }
}

}  // namespace

FormDescription parseDescription(std::string_view text, std::string_view sourceName) {
    std::string source(sourceName);
    toml::table doc;
    try {
        // Syntax errors are turned into DescriptionError, so the caller meets them in the same
        // form as problems of content.
        doc = toml::parse(text, sourceName);
    } catch (const toml::parse_error& e) {
        throw DescriptionError(source, "line " + std::to_string(e.source().begin.line) + ": " +
                                           std::string(e.description()));
    }
    FormDescription f;
    // Null both when "form" is missing and when it is something other than a table.
    const toml::table* form = doc["form"].as_table();
    if (!form) throw DescriptionError(source, "the [form] table is missing");
    readForm(*form, source, f);
    // Controls are optional, but any other top-level key is an error, which catches a misspelt
    // table name.
    for (const auto& [key, node] : doc) {
        if (key.str() == "control") readControls(node, source, f);
        else if (key.str() != "form")
            throw DescriptionError(source, "unknown table \"" + std::string(key.str()) + "\"");
    }
    // Names come first: the container search takes the first match, which is the right frame only
    // if no two controls share a name and index.
    checkNames(f, source);
    checkContainers(f, source);
    return f;
}

}  // namespace tk
