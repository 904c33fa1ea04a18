#pragma once
// What the Move, Rename and Delete tests share: a directory of files and what became of them.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "forms/Dulvo1.h"
#include "support/program_world.h"

namespace qvtest {

inline std::string contents(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::vector<std::string> listed(ProgramWorld& w) {
    std::vector<std::string> names;
    for (int i = 0; i < w.file1().listCount(); ++i) names.push_back(w.file1().item(i));
    return names;
}

// C:\MODS with the files, each holding its own name; the program started there with the file at
// index selected.
inline void startInMods(ProgramWorld& w, const std::vector<std::string>& files, int selected) {
    for (const std::string& f : files) w.touch("MODS/" + f, f);
    w.cd("C:\\MODS");
    w.start();
    w.file1().setListIndex(selected);
}

// Clicks a button of the main window's command row.
inline void clickCommand(ProgramWorld& w, int index) {
    w.clickControl(qv::Dulvo1::Command1, index, 1, 2);
}

}  // namespace qvtest
