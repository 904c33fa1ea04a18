#include "description_source.h"

#include <cstdio>
#include <sstream>

#include "toolkit/form_description.h"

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
            // Holds a backslash, three octal digits and the ending null. Because c is unsigned,
            // byte 0xE9 prints as \351 and does not turn negative.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\%03o", c);
            out += escaped;
        }
    }
    return out + '"';
}

// One designated initialiser's fields, written in the order the struct declares them (which
// designated initialisers require), and wrapped so that the file stays readable.
class Fields {
public:
    // The indent is as wide as the text the caller has already written up to the brace, so column_
    // starts where the first field lands. It reads the member indent_, which is declared, and so
    // initialised, before it.
    Fields(std::ostringstream& out, std::string indent)
        : out_(out), indent_(std::move(indent)), column_(indent_.size()) {}
    void put(const char* field, const std::string& value) {
        // The 2 in the width test stands for the comma and space: at column 90 an 8-character item
        // reaches 100 and stays, while a 9-character one starts a new line. An item is never
        // split.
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

// One writer for each way a property is written, as the reader reads it (see
// QV_CONTROL_PROPERTIES); the control itself for "attributes", which gives two fields.
using CD = tk::ControlDescription;
void writeNumber(Fields& f, const char* field, int v, const CD&) { f.number(field, v); }
void writeText(Fields& f, const char* field, const std::string& v, const CD&) { f.text(field, v); }
void writeFlag(Fields& f, const char* field, bool v, const CD&) { f.flag(field, v); }
void writeColour(Fields& f, const char* field, std::uint8_t v, const CD&) { f.number(field, v); }
void writeFill(Fields& f, const char* field, const tk::Fill& v, const CD&) { f.put(field, fillValue(v)); }
void writeKind(Fields& f, const char* field, tk::Kind v, const CD&) {
    f.put(field, "Kind::" + std::string(tk::nameOf(tk::kKindNames, v).cpp));
}
void writeAlign(Fields& f, const char* field, tk::Align v, const CD&) {
    f.put(field, "Align::" + std::string(tk::nameOf(tk::kAlignNames, v).cpp));
}
void writeBorder(Fields& f, const char* field, tk::Border v, const CD&) {
    f.put(field, "Border::" + std::string(tk::nameOf(tk::kBorderNames, v).cpp));
}
void writeAttributes(Fields& f, const char*, bool, const CD& c) {
    f.flag("showHidden", c.showHidden);
    f.flag("showSystem", c.showSystem);
}

void writeControl(std::ostringstream& o, const tk::ControlDescription& c) {
    o << "        {";
    Fields f(o, "         ");
    f.text("name", c.name);
#define QV_WRITE(how, field, key, lo, hi) write##how(f, #field, c.field, c);
    QV_CONTROL_PROPERTIES(QV_WRITE)
#undef QV_WRITE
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
    // The using lines let writeControl's values begin with plain Kind::, Align:: and Border::.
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
