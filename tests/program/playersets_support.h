#pragma once
// Helpers for the Player Set tests that run the program in a ProgramWorld.
#include <functional>
#include <string>
#include <vector>

#include "DULVO1/playersets/player_sets.h"
#include "forms/Dulvo1.h"
#include "msdos/process_end.h"
#include "support/program_world.h"
#include "toolkit/combo_box.h"

namespace qvtest {

inline std::string recordBytes(const qv::PlayerSet& s) {
    return {reinterpret_cast<const char*>(s.bytes.data()), qv::PlayerSet::kSize};
}

inline std::string recordsBytes(const std::vector<qv::PlayerSet>& sets) {
    std::string bytes;
    for (const auto& s : sets) bytes += recordBytes(s);
    return bytes;
}

// Record k (from 1) of a file's bytes.
inline std::string recordOf(const std::string& file, std::size_t k) {
    return file.substr((k - 1) * qv::PlayerSet::kSize, qv::PlayerSet::kSize);
}

// The message of the fatal error that f ends with, or "" when it ends normally.
inline std::string fatalMessage(const std::function<void()>& f) {
    try {
        f();
    } catch (const msdos::FatalError& e) {
        return e.what();
    }
    return "";
}


inline std::vector<std::string> cmb1Items() {
    std::vector<std::string> items;
    for (int i = 0; i < qv::Dulvo1::cmb1().listCount(); ++i) items.push_back(qv::Dulvo1::cmb1().item(i));
    return items;
}

inline std::string slot(ProgramWorld& w, int i) { return w.caption(qv::Dulvo1::lblOptns, i); }

// What the Setup command does after the editor: the slots, then the save and the list.
inline void saveAs(const qv::SetSlots& slots, bool asNew) {
    qv::WriteSlots(slots);
    const qv::SetIdentity before = qv::IdentityAt(qv::State.CurrentSet);
    if (asNew) qv::State.CurrentSet = 0;
    if (!qv::SavePlayerSet()) qv::State.CurrentSet = qv::PositionOfSet(before);
    qv::FillSetList();
}

inline std::string defaultRecord() {
    return std::string("GUSMOD") + std::string(14, ' ') + std::string(15, ' ') + "*.MOD" +
           std::string(8, ' ') + "GusMod 2.04" + std::string(9, ' ') + std::string(40, ' ') +
           std::string("\x01\x00", 2);
}

}  // namespace qvtest
