#include "description_source.h"

#include <cstdio>
#include <sstream>

#include "kinds.h"

namespace formgen {

namespace {

// A C++ literal of any bytes: what is not printable ASCII is an octal escape, which, unlike a hex
// one, cannot swallow the digits that follow it; a '?' after a '?' is escaped, so that no two of
// them read as the start of a trigraph (which compilers warn of).
std::string literal(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\' || (c == '?' && out.back() == '?')) {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\%03o", c);
            out += escaped;
        }
    }
    return out + '"';
}

const char* alignName(tk::Align a) {
    static const char* const names[] = {"Left", "Center", "Right"};
    return names[static_cast<int>(a)];
}

const char* borderName(tk::Border b) {
    static const char* const names[] = {"None", "Single", "Double"};
    return names[static_cast<int>(b)];
}

// One designated initialiser's fields, written in the order the struct declares them (which
// designated initialisers require), and wrapped so that the file stays readable.
class Fields {
public:
    Fields(std::ostringstream& out, std::string indent)
        : out_(out), indent_(std::move(indent)), column_(indent_.size()) {}
    void put(const char* field, const std::string& value) {
        const std::string item = std::string(".") + field + " = " + value;
        if (first_) {
            first_ = false;
        } else if (column_ + 2 + item.size() > kWidth) {
            out_ << ",\n" << indent_;
            column_ = indent_.size();
        } else {
            out_ << ", ";
            column_ += 2;
        }
        out_ << item;
        column_ += item.size();
    }
    void text(const char* field, const std::string& value) { put(field, literal(value)); }
    void number(const char* field, int value) { put(field, std::to_string(value)); }
    void flag(const char* field, bool value) { put(field, value ? "true" : "false"); }

private:
    static constexpr std::size_t kWidth = 100;
    std::ostringstream& out_;
    std::string indent_;
    std::size_t column_;
    bool first_ = true;
};

std::string fillValue(const tk::Fill& fill) {
    std::ostringstream o;
    o << '{' << int(fill.left) << ", " << int(fill.right) << ", " << int(fill.top) << ", " << int(fill.bottom) << '}';
    return o.str();
}

void writeControl(std::ostringstream& o, const tk::ControlDescription& c) {
    o << "        {";
    Fields f(o, "         ");
    f.text("name", c.name);
    f.number("index", c.index);
    f.put("kind", std::string("Kind::") + kindInfo(c.kind).enumerator);
    f.text("container", c.container);
    f.number("containerIndex", c.containerIndex);
    f.number("top", c.top);
    f.number("left", c.left);
    f.number("height", c.height);
    f.number("width", c.width);
    f.put("fill", fillValue(c.fill));
    f.text("caption", c.caption);
    f.number("back", c.back);
    f.number("fore", c.fore);
    f.put("align", std::string("Align::") + alignName(c.align));
    f.put("border", std::string("Border::") + borderName(c.border));
    f.flag("autoSize", c.autoSize);
    f.flag("wordWrap", c.wordWrap);
    f.flag("enabled", c.enabled);
    f.flag("visible", c.visible);
    f.number("value", c.value);
    f.number("tabIndex", c.tabIndex);
    f.flag("tabStop", c.tabStop);
    f.flag("isDefault", c.isDefault);
    f.flag("isCancel", c.isCancel);
    f.number("maxLength", c.maxLength);
    f.text("pattern", c.pattern);
    f.flag("showHidden", c.showHidden);
    f.flag("showSystem", c.showSystem);
    f.text("tag", c.tag);
    o << "},\n";
}

void writeForm(std::ostringstream& o, const SourcedDescription& s) {
    const tk::FormDescription& d = s.description;
    o << "// " << s.file << "\ntk::FormDescription describe" << d.name << "() {\n    return {";
    Fields f(o, "            ");
    f.text("name", d.name);
    f.number("top", d.top);
    f.number("left", d.left);
    f.number("height", d.height);
    f.number("width", d.width);
    f.put("fill", fillValue(d.fill));
    f.number("back", d.back);
    f.number("fore", d.fore);
    f.text("tag", d.tag);
    f.put("controls", "{\n");
    for (const tk::ControlDescription& c : d.controls) writeControl(o, c);
    o << "    }};\n}\n\n";
}

}  // namespace

std::string descriptionSource(const std::vector<SourcedDescription>& forms) {
    std::ostringstream o;
    o << "// Made at build time by tools/formgen: the windows' descriptions, as their files give "
         "them.\n#include \"forms/forms.h\"\n\nnamespace qv {\n\nnamespace {\n\n"
         "using tk::Align;\nusing tk::Border;\nusing tk::Kind;\n\n";
    for (const SourcedDescription& s : forms) writeForm(o, s);
    o << "}  // namespace\n\nstd::vector<tk::FormDescription> formDescriptions() {\n"
         "    std::vector<tk::FormDescription> forms;\n    forms.reserve(" << forms.size() << ");\n";
    for (const SourcedDescription& s : forms)
        o << "    forms.push_back(describe" << s.description.name << "());\n";
    o << "    return forms;\n}\n\n}  // namespace qv\n";
    return o.str();
}

}  // namespace formgen
