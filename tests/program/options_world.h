#pragma once
// A world with three Player Sets for the editor's tests, and the records read back.
#include <cstring>
#include <string>
#include <vector>

#include "DULVO1/playersets/player_sets.h"
#include "forms/Dulvo1.h"
#include "forms/Options1.h"
#include "support/program_world.h"
#include "toolkit/check_box.h"
#include "toolkit/text_box.h"

namespace qvtest {

constexpr int kSetupButton = 6;

// Written in this order, so the file's order is not the name order (Alpha, Beta, Zed); Alpha is
// the default set and current at start.
inline void writeThreeSets(ProgramWorld& w) {
    w.mkdir("MODS/SUB");
    w.writeConfig({
        ProgramWorld::playerSet("Beta", "MPG123", "*.MP3", "--quiet", "", 0),
        ProgramWorld::playerSet("Alpha", "XMP", "*.MOD", "-q", "C:\\MODS", 1),
        ProgramWorld::playerSet("Zed", "SOX", "*.WAV", "", "", 0),
    });
}

inline void startWithThreeSets(ProgramWorld& w) {
    writeThreeSets(w);
    w.start();
}

inline std::vector<qv::PlayerSet> records(const ProgramWorld& w) {
    const std::string bytes = w.configBytes();
    std::vector<qv::PlayerSet> sets(bytes.size() / qv::PlayerSet::kSize);
    for (std::size_t i = 0; i < sets.size(); ++i)
        std::memcpy(sets[i].bytes.data(), bytes.data() + i * qv::PlayerSet::kSize, qv::PlayerSet::kSize);
    return sets;
}

inline std::vector<std::string> slots(ProgramWorld& w) {
    std::vector<std::string> texts;
    for (int i = 0; i < 6; ++i) texts.push_back(w.caption(qv::Dulvo1::lblOptns, i));
    return texts;
}

inline void openSetup(ProgramWorld& w) { w.clickControl(qv::Dulvo1::Command1, kSetupButton, 1, 2); }

inline tk::TextBox& editorBox(ProgramWorld& w, const char* name) {
    return w.form("Options1").get<tk::TextBox>(name);
}


}  // namespace qvtest
