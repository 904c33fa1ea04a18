// What the program's windows cost before the first can load: the eight descriptions built from
// the C++ formgen writes, against reading the same descriptions from their TOML files (the text
// already in memory, as it was when the program carried it). Best of many runs, microseconds.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "form_reader/form_reader.h"
#include "forms/forms.h"

namespace {

namespace fs = std::filesystem;

struct Source {
    std::string name, text;
};

std::vector<Source> formSources() {
    std::vector<Source> out;
    for (const fs::directory_entry& e : fs::directory_iterator(QV_FORMS_DIR)) {
        if (e.path().extension() != ".toml") continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (!in) throw std::runtime_error("cannot read " + e.path().string());
        out.push_back({e.path().string(), text.str()});
    }
    return out;
}

double bestMicroseconds(const std::function<std::size_t()>& f) {
    double fastest = 1e300;
    std::size_t controls = 0;
    for (int run = 0; run < 200; ++run) {
        const auto start = std::chrono::steady_clock::now();
        controls += f();
        const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
        fastest = std::min(fastest, took.count());
    }
    if (controls == 0) throw std::runtime_error("no controls were made");
    return fastest;
}

std::size_t controlCount(const std::vector<tk::FormDescription>& forms) {
    std::size_t n = 0;
    for (const tk::FormDescription& f : forms) n += f.controls.size();
    return n;
}

}  // namespace

int main() {
    const std::vector<Source> sources = formSources();
    const double built = bestMicroseconds([] { return controlCount(qv::formDescriptions()); });
    const double read = bestMicroseconds([&] {
        std::vector<tk::FormDescription> forms;
        for (const Source& s : sources) forms.push_back(tk::parseDescription(s.text, s.name));
        return controlCount(forms);
    });
    std::printf("the program's %zu window descriptions, %zu controls; best of 200, microseconds\n",
                sources.size(), controlCount(qv::formDescriptions()));
    std::printf("  %-34s %8.1f\n  %-34s %8.1f\n  %-34s %8.1fx\n", "built from formgen's C++", built,
                "read from their TOML text", read, "reading / building", read / built);
    return 0;
}
