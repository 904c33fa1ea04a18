#pragma once
// The current set's six slots: hidden labels lblOptns(0..5) of the main window, one per field
// of a Player Set, which the launcher, the JukeBox and the Setup dialog read and write.
#include <array>
#include <cstddef>
#include <string>

namespace tk {
class Label;
}

namespace qv {

// lblOptns' index of each field.
enum class Slot : std::size_t { Program, FileMask, Switches, SetName, IsDefault, StartupDir };
constexpr std::size_t kSlotCount = 6;

// The slots as texts, by Slot; IsDefault as number text.
struct SetSlots : std::array<std::string, kSlotCount> {
    using array::operator[];
    std::string& operator[](Slot s) { return (*this)[static_cast<std::size_t>(s)]; }
    const std::string& operator[](Slot s) const { return (*this)[static_cast<std::size_t>(s)]; }
};

// The main window's label that holds a slot.
tk::Label& SlotLabel(Slot s);

}  // namespace qv
