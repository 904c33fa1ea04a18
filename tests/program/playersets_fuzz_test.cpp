// Random, truncated and hostile DULVO.CFG contents (control bytes, 0xFF, odd lengths, every kind
// of default flag), loaded, listed, applied and saved into: nothing crashes, and no byte of the
// file changes but those of the records the program saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "DULVO1/playersets/number_text.h"
#include "DULVO1/playersets/player_sets.h"
#include "forms/Dulvo1.h"
#include "playersets_invariants.h"
#include "playersets_support.h"

namespace {

using qvtest::ProgramWorld;
// Generates random config files and slot texts from a fixed seed, and drives the program through
// loading, picking and saving with them. In each round the file is loaded and checked against the
// count rule, then four steps either pick a set or save one. After a save, the saved record must
// match the set in memory, and the rest of the file is compared with its bytes from before. A
// separate test feeds that comparison known good and bad changes, so that it cannot pass by
// accepting everything.
constexpr std::size_t kRecord = qv::PlayerSet::kSize;

// A fixed seed repeats the same sequence of files and slots, so a failing round can be run again.
// Adding or reordering a draw changes everything generated after it.
class Hostile {
public:
    explicit Hostile(unsigned seed) : rng_(seed) {}

    // Gives 0 to n - 1. n must be above zero, as the remainder is taken by it.
    int below(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }

    std::string bytes(std::size_t n) {
        std::string s(n, ' ');
        // The kind is drawn once for the whole string, so a file can be entirely 0xFF or entirely
        // control codes instead of an even mixture.
        const int kind = below(5);
        for (char& c : s) c = static_cast<char>(byteOfKind(kind));
        return s;
    }

    std::string file() {
        // The lengths lie around half and whole records, where the rounded count changes: 54 and
        // 55 give 0 sets, 56 gives 1, 165 gives 2. One draw in three takes a free length below
        // 1500 instead.
        static const std::size_t lengths[] = {0, 1, 54, 55, 56, 109, 110, 111, 164, 165, 166, 219, 220, 275, 385};
        const std::size_t n = below(3) ? lengths[below(std::size(lengths))] : static_cast<std::size_t>(below(1500));
        std::string s = bytes(n);
        // Flags sit at 108, 218 and so on, and are set only where both bytes fit. A 109-byte file
        // therefore keeps its random byte at 108.
        for (std::size_t at = 108; at + 1 < n; at += kRecord) {
            const auto flag = static_cast<std::uint16_t>(flagValue());
            s[at] = static_cast<char>(flag & 0xFF);
            s[at + 1] = static_cast<char>(flag >> 8);
        }
        return s;
    }

    // The texts the editor might leave in the slots, and worse.
    qv::SetSlots slots() {
        static const char* flags[] = {" 1", " 0", "1", "-1", "2.5", "1.5", "x", "", " 99999", "\xFF"};
        static const char* dirs[] = {"", "C:\\", "C:\\QV", "C:", "\\", "..", "A:\\", "Z:\\X", "C:\\NO\\SUCH", "C:\\..\\.."};
        qv::SetSlots s;
        // Up to 29 characters, more than the 20 kept of a name, so cutting is exercised as well as
        // padding.
        for (int i : {0, 1, 2, 3}) s[i] = bytes(static_cast<std::size_t>(below(30)));
        s[4] = flags[below(std::size(flags))];
        s[5] = below(2) ? dirs[below(std::size(dirs))] : bytes(static_cast<std::size_t>(below(50)));
        return s;
    }

private:
    std::uint8_t byteOfKind(int kind) {
        switch (kind) {
            case 0: return static_cast<std::uint8_t>(rng_());               // anything
            case 1: return 0xFF;                                            // erased flash
            case 2: return static_cast<std::uint8_t>(rng_() % 32);          // control codes
            case 3: return below(4) ? ' ' : static_cast<std::uint8_t>(rng_());  // mostly padding
            default: return static_cast<std::uint8_t>('A' + rng_() % 3);    // few names, many equal
        }
    }

    // Values such as 256 and 257 differ from 0 and 1 only in the high byte, which would expose
    // code that reads the flag as one byte. One draw in four is any 16-bit value.
    int flagValue() {
        static const int values[] = {0, 1, -1, 2, 256, 257, 0x7FFF, -0x8000, 0x0100};
        return below(4) ? values[below(std::size(values))] : static_cast<int>(rng_() % 65536);
    }

    std::mt19937 rng_;
};

std::vector<std::string> sortedNames() {
    // Sorting a copy leaves the program's own order alone, so the list is compared with an order
    // worked out separately.
    std::vector<qv::PlayerSet> sets = qv::State.PlayerSets;
    std::sort(sets.begin(), sets.end(), [](auto& a, auto& b) { return a.nameBefore(b); });
    std::vector<std::string> names;
    for (const auto& s : sets) names.push_back(s.setName());
    return names;
}

TEST(PlayerSetsFuzz, HostileFilesNeverCrashAndOnlySavedRecordsChange) {
    Hostile h(0xD01F0);
    for (int round = 0; round < 150; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string file = h.file();
        ProgramWorld w;
        w.touch("QV/DULVO.CFG", file);
        w.start();
        const std::uint64_t count = qv::RoundedQuotient(file.size(), kRecord);
        // A file that rounds to no sets is replaced by the default record; otherwise loading must
        // not write at all.
        EXPECT_EQ(w.configBytes(), count == 0 ? qvtest::defaultRecord() : file);
        ASSERT_EQ(qv::State.SetCount, std::max<int>(1, static_cast<int>(count)));
        EXPECT_EQ(qvtest::cmb1Items(), sortedNames());
        EXPECT_EQ(qv::Dulvo1::cmb1().listIndex(), qv::State.CurrentSet - 1);
        for (int step = 0; step < 4; ++step) {
            const std::string before = w.configBytes();
            if (h.below(3) == 0) {  // the user picks a set: nothing is written
                qv::Dulvo1::cmb1().setListIndex(h.below(qv::State.SetCount));
                EXPECT_EQ(w.configBytes(), before);
                continue;
            }
            const qv::SetSlots slots = h.slots();
            qv::WriteSlots(slots);
            if (h.below(3) == 0) qv::State.CurrentSet = 0;  // as a new set
            qv::SavePlayerSet();
            // The save leaves CurrentSet at the saved set's place, also when it was 0 before. The
            // copy keeps the set as saved while the list is filled and the set applied.
            const qv::PlayerSet saved = qv::State.PlayerSets[qv::State.CurrentSet - 1];
            qv::FillSetList();
            qv::ApplyPlayerSet();
            EXPECT_EQ(qv::Dulvo1::cmb1().item(qv::State.CurrentSet - 1), saved.setName());
            const std::string after = w.configBytes();
            // Stops here if the record is not completely in the file, since the next check reads
            // it.
            ASSERT_GE(after.size(), saved.record * kRecord);
            EXPECT_EQ(qvtest::recordOf(after, saved.record), qvtest::recordBytes(saved));
            EXPECT_EQ(saved.isDefault(), qv::ToInteger16(qv::TextNumber(slots[4])));
            EXPECT_EQ(qvtest::unsavedRecordsChanged(before, after, saved.record), "");
        }
    }
}

}  // namespace

namespace {

TEST(PlayerSetsFuzz, TheCheckOfUnsavedRecordsCatchesEveryOtherChange) {
    // The length 2 is needed because a plain C string would end at the zero byte and give a flag
    // of one byte.
    const std::string one(108, 'a'), two(108, 'b'), flagged("\x01\x00", 2), cleared(2, '\0');
    // Two whole records and 7 loose bytes make 227. The append case therefore adds 103 zeros to
    // reach 330, where record 4 begins.
    const std::string before = one + flagged + two + flagged + "partial";
    const struct {
        const char* what;
        std::string after;
        std::uint64_t saved;
        bool allowed;
    } cases[] = {
        {"nothing changed", before, 1, true},
        {"the saved record changed", std::string(110, 'z') + two + flagged + "partial", 1, true},
        {"one other flag cleared", one + cleared + two + flagged + "partial", 2, true},
        {"a record appended", before + std::string(110 - 7, '\0') + std::string(110, 'n'), 4, true},
        {"a text byte of another record", one + flagged + "X" + two.substr(1) + flagged + "partial", 1, false},
        {"two other flags cleared", one + cleared + two + cleared + "partial", 3, false},
        {"another flag changed otherwise", one + std::string("\x02\x00", 2) + two + flagged + "partial", 2, false},
        {"a partial record changed", one + flagged + two + flagged + "Partial", 1, false},
        {"the file shortened", before.substr(0, 220), 1, false},
    };
    // An empty report means the change is allowed, so each row checks that the comparison is
    // neither too strict nor too lax.
    for (const auto& c : cases)
        EXPECT_EQ(qvtest::unsavedRecordsChanged(before, c.after, c.saved).empty(), c.allowed) << c.what;
}

}  // namespace
