#include "form_reader/form_reader.h"

#include <map>

#include <toml++/toml.h>

#include "description_reader.h"
#include "toolkit/names.h"

namespace tk {

namespace {

constexpr int kFar = 999;  // positions and sizes beyond this are certainly a typing error

// A description's names of the kinds, in the order of Kind (control.h): a kind is the position
// of its name here, as an alignment or a border is of its own.
const std::initializer_list<std::string_view> kKinds = {
    "label", "frame", "button", "textbox", "checkbox", "combo",
    "listbox", "drive", "dir", "file", "picture"};

std::string displayName(const std::string& name, int index) {
    return index < 0 ? name : name + "(" + std::to_string(index) + ")";
}

void readPlace(DescriptionReader& r, int& top, int& left, int& height, int& width) {
    r.integer("top", top, -kFar, kFar);
    r.integer("left", left, -kFar, kFar);
    r.integer("height", height, 0, kFar);
    r.integer("width", width, 0, kFar);
}

void readAttributes(DescriptionReader& r, ControlDescription& c) {
    if (!r.has("attributes")) {
        std::vector<std::string> none;
        r.texts("attributes", none);
        return;
    }
    std::vector<std::string> attrs;
    r.texts("attributes", attrs);
    for (const std::string& a : attrs) {
        if (a == "hidden") c.showHidden = true;
        else if (a == "system") c.showSystem = true;
        else if (a != "normal" && a != "archive" && a != "readonly")
            r.fail("attributes", "unknown file attribute \"" + a + "\"");
    }
}

ControlDescription readControl(const toml::table& t, const std::string& source, int position) {
    ControlDescription c;
    DescriptionReader first(t, source, "control " + std::to_string(position));
    first.text("name", c.name);
    if (c.name.empty()) first.fail("name", "a control needs a name");
    DescriptionReader r(t, source, "control \"" + c.name + "\"");
    r.text("name", c.name);
    if (!r.has("kind")) r.fail("kind", "a control needs a kind");
    c.kind = static_cast<Kind>(r.choice("kind", kKinds, 0));
    r.integer("index", c.index, 0, 32767);
    r.text("container", c.container);
    r.integer("container_index", c.containerIndex, 0, 32767);
    readPlace(r, c.top, c.left, c.height, c.width);
    r.fill("fill", c.fill);
    r.text("caption", c.caption);
    r.colour("back", c.back);
    r.colour("fore", c.fore);
    c.align = static_cast<Align>(r.choice("align", {"left", "center", "right"}, 0));
    c.border = static_cast<Border>(r.choice("border", {"none", "single", "double"}, 0));
    r.flag("autosize", c.autoSize);
    r.flag("wordwrap", c.wordWrap);
    r.flag("enabled", c.enabled);
    r.flag("visible", c.visible);
    r.integer("value", c.value, -32768, 32767);
    r.integer("tabindex", c.tabIndex, 0, 32767);
    r.flag("tabstop", c.tabStop);
    r.flag("default", c.isDefault);
    r.flag("cancel", c.isCancel);
    r.integer("maxlength", c.maxLength, 0, 32767);
    r.text("pattern", c.pattern);
    r.text("tag", c.tag);
    readAttributes(r, c);
    r.finish();
    return c;
}

void readForm(const toml::table& t, const std::string& source, FormDescription& f) {
    DescriptionReader r(t, source, "[form]");
    r.text("name", f.name);
    if (f.name.empty()) r.fail("name", "the form needs a name");
    readPlace(r, f.top, f.left, f.height, f.width);
    r.fill("fill", f.fill);
    r.colour("back", f.back);
    r.colour("fore", f.fore);
    r.text("tag", f.tag);
    r.finish();
}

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
        auto [it, fresh] = isArray.emplace(key, c.index >= 0);
        if (!fresh && it->second != (c.index >= 0))
            throw DescriptionError(source, "\"" + c.name +
                                               "\" is used both as a control array and as a plain control");
        if (&c != findControl(f, c.name, c.index))
            throw DescriptionError(source,
                                   "two controls named " + displayName(c.name, c.index));
    }
}

void checkContainers(const FormDescription& f, const std::string& source) {
    for (const ControlDescription& c : f.controls) {
        const ControlDescription* at = &c;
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
    if (!list) throw DescriptionError(source, "\"control\" must be a list of [[control]] tables");
    int position = 0;
    for (const toml::node& e : *list) {
        ++position;
        const toml::table* t = e.as_table();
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
        doc = toml::parse(text, sourceName);
    } catch (const toml::parse_error& e) {
        throw DescriptionError(source, "line " + std::to_string(e.source().begin.line) + ": " +
                                           std::string(e.description()));
    }
    FormDescription f;
    const toml::table* form = doc["form"].as_table();
    if (!form) throw DescriptionError(source, "the [form] table is missing");
    readForm(*form, source, f);
    for (const auto& [key, node] : doc) {
        if (key.str() == "control") readControls(node, source, f);
        else if (key.str() != "form")
            throw DescriptionError(source, "unknown table \"" + std::string(key.str()) + "\"");
    }
    checkNames(f, source);
    checkContainers(f, source);
    return f;
}

}  // namespace tk
