// Builds the window descriptions into the program: `formgen OUTDIR FILE.toml...` makes
// OUTDIR/forms/<File>.h for each, a struct named for the window with a typed reference per control
// and control array (see src/forms/form_access.h), and OUTDIR/form_descriptions.cpp, the C++ that
// builds every description for the program to load. The descriptions are read by the toolkit's
// reader, so a faulty one fails the build, named by file and line.
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "description_source.h"
#include "form_reader/form_reader.h"
#include "kinds.h"

namespace fs = std::filesystem;
using formgen::kindInfo;

namespace {

// A problem in a description, printed as compilers print theirs so editors can jump to it.
struct Failure {
    std::string file, line, problem;
};

[[noreturn]] void fail(const std::string& file, const std::string& problem) {
    throw Failure{file, "", problem};
}

// The parser's problems begin "line N: " when it knows the line.
Failure fromDescriptionError(const tk::DescriptionError& e) {
    const std::string& p = e.problem;
    if (p.rfind("line ", 0) == 0) {
        std::size_t colon = p.find(": ");
        if (colon != std::string::npos)
            return {e.source, p.substr(5, colon - 5), p.substr(colon + 2)};
    }
    return {e.source, "", p};
}

bool isIdentifier(const std::string& s) {
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
    for (unsigned char c : s)
        if (!std::isalnum(c) && c != '_') return false;
    return true;
}

// The names the window struct already uses for the window itself (see FormAccess).
const std::set<std::string> kReserved = {"window", "loaded", "show", "showModal", "hide",
                                         "unload", "handlers", "formName"};

struct Member {
    std::string name;
    tk::Kind kind;
    bool array;
};

// One member per control or control array, in description order; an array's elements must all be
// of one kind.
std::vector<Member> members(const tk::FormDescription& d, const std::string& file) {
    std::vector<Member> out;
    std::map<std::string, std::size_t> seen;
    for (const tk::ControlDescription& c : d.controls) {
        auto [it, fresh] = seen.emplace(c.name, out.size());
        if (!fresh) {
            if (out[it->second].kind != c.kind)
                fail(file, "the elements of the control array \"" + c.name + "\" differ in kind");
            continue;
        }
        if (!isIdentifier(c.name))
            fail(file, "the control name \"" + c.name + "\" is not usable as a C++ name");
        if (kReserved.count(c.name))
            fail(file,
                 "the control name \"" + c.name + "\" is taken by the window's own accessors");
        out.push_back({c.name, c.kind, c.index >= 0});
    }
    return out;
}

std::string header(const std::string& formName, const std::string& source,
                   const std::vector<Member>& ms) {
    std::set<std::string> includes;
    for (const Member& m : ms) includes.insert(kindInfo(m.kind).header);
    std::ostringstream o;
    o << "#pragma once\n// Made at build time by tools/formgen from " << source
      << ": the window's controls, typed.\n#include \"forms/form_access.h\"\n";
    for (const std::string& h : includes) o << "#include \"" << h << "\"\n";
    o << "\nnamespace qv {\n\nstruct " << formName << " : FormAccess<" << formName << "> {\n"
      << "    static constexpr std::string_view formName = \"" << formName << "\";\n";
    for (const Member& m : ms)
        o << "    static constexpr " << (m.array ? "ArrayRef<" : "ControlRef<") << formName << ", "
          << kindInfo(m.kind).type << "> " << m.name << "{\"" << m.name << "\"};\n";
    o << "};\n\n}  // namespace qv\n";
    return o.str();
}

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) fail(p.string(), "cannot be read");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Writes only when the text changed, so that units including it are not rebuilt for nothing.
void writeIfChanged(const fs::path& p, const std::string& text) {
    std::error_code ec;
    if (fs::exists(p, ec) && readFile(p) == text) return;
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) fail(p.string(), "cannot be written");
}

formgen::SourcedDescription readDescription(const std::string& file) {
    const std::string formName = fs::path(file).stem().string();
    formgen::SourcedDescription d{file, {}};
    try {
        d.description = tk::parseDescription(readFile(file), file);
    } catch (const tk::DescriptionError& e) {
        throw fromDescriptionError(e);
    }
    const std::string& name = d.description.name;
    if (name != formName)
        fail(file, "the form is named \"" + name + "\", but its file \"" + formName + "\"");
    if (!isIdentifier(formName)) fail(file, "the form name is not usable as a C++ name");
    return d;
}

void generate(const fs::path& outDir, const std::vector<std::string>& files) {
    std::vector<formgen::SourcedDescription> forms;
    for (const std::string& file : files) {
        forms.push_back(readDescription(file));
        const tk::FormDescription& d = forms.back().description;
        writeIfChanged(outDir / "forms" / (d.name + ".h"), header(d.name, file, members(d, file)));
    }
    writeIfChanged(outDir / "form_descriptions.cpp", formgen::descriptionSource(forms));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: formgen OUTDIR FILE.toml...\n";
        return 2;
    }
    const fs::path outDir = argv[1];
    try {
        fs::create_directories(outDir / "forms");
        generate(outDir, std::vector<std::string>(argv + 2, argv + argc));
    } catch (const Failure& f) {
        const std::string line = f.line.empty() ? "" : f.line + ":";
        std::cerr << f.file << ":" << line << " error: " << f.problem << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "formgen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
