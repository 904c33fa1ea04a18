// FillSetList's choice of the current set, on the globals alone: by the default flag at program
// start, by name afterwards; the last match in name order wins.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "DULVO1/playersets/player_sets.h"
#include "support/case_name.h"

namespace {

// Runs ChooseCurrentSet over a table of small lists. Each case fills the global state as a load or
// a save would leave it, makes the call, and checks the returned position, the name found there,
// the order of the list and the cleared file-order mark.
struct Given {
    std::string name;
    int isDefault = 0;
};

// currentSet counts from 1; 0 means none yet, and a number past the end is allowed. inFileOrder
// tells whether that number still refers to the unsorted list.
struct ChoiceCase {
    const char* what;
    std::vector<Given> list;  // in list order; record k + 1 is the set at k
    int currentSet;
    bool inFileOrder;
    int chosenPosition;  // in name order
    std::string chosenName;
};
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.what; }


// The state is global, so it is emptied on both sides of a case to keep sets from leaking into
// other tests.
class ChooseCurrentSet : public ::testing::TestWithParam<ChoiceCase> {
protected:
    void SetUp() override { qv::State = {}; }
    void TearDown() override { qv::State = {}; }
};

TEST_P(ChooseCurrentSet, ChoosesTheExpectedSetAndSortsTheList) {
    const ChoiceCase& c = GetParam();
    for (std::size_t k = 0; k < c.list.size(); ++k) {
        qv::PlayerSet s;
        s.setSetName(c.list[k].name);
        s.setIsDefault(static_cast<std::int16_t>(c.list[k].isDefault));
        s.record = k + 1;
        qv::State.PlayerSets.push_back(s);
    }
    qv::State.SetCount = static_cast<int>(c.list.size());
    qv::State.CurrentSet = c.currentSet;
    qv::State.SetsInFileOrder = c.inFileOrder;
    const int chosen = qv::ChooseCurrentSet();
    // The position indexes the vector below, so a bad one must stop the test here.
    ASSERT_GE(chosen, 1);
    ASSERT_LE(chosen, qv::State.SetCount);
    EXPECT_EQ(chosen, c.chosenPosition);
    EXPECT_EQ(qv::State.PlayerSets[chosen - 1].setName(), c.chosenName);
    // Only a set that sorts before its predecessor fails; equal names may stand side by side.
    for (int k = 1; k < qv::State.SetCount; ++k)
        EXPECT_FALSE(qv::State.PlayerSets[k].nameBefore(qv::State.PlayerSets[k - 1])) << "not in name order at " << k;
    EXPECT_FALSE(qv::State.SetsInFileOrder);
}

// With {c, a, b} and number 2, the mark set gives b, second after sorting; without it the number
// would mean a. Capitals sort before small letters, so alpha comes after Zeta.
INSTANTIATE_TEST_SUITE_P(
    PlayerSets, ChooseCurrentSet,
    ::testing::Values(
        ChoiceCase{"no set flagged: the first in name order", {{"b"}, {"a"}, {"c"}}, 0, true, 1, "a"},
        ChoiceCase{"several flagged: the last in name order",
                   {{"Zeta", 1}, {"alpha", 1}, {"Mod", 1}, {"Mod2", 0}}, 0, true, 4, "alpha"},
        ChoiceCase{"only the value 1 is the flag", {{"c", 2}, {"b", -1}, {"a", 256}, {"d", 0}}, 0, true, 1, "a"},
        ChoiceCase{"equal names chosen by name: the later one",
                   {{"Same"}, {"Same"}, {"x"}}, 1, false, 2, "Same"},
        ChoiceCase{"equal names, flagged: the later one", {{"S", 1}, {"S", 1}, {"S", 1}}, 0, true, 3, "S"},
        ChoiceCase{"after a hand-over the number counts in name order",
                   {{"c"}, {"a"}, {"b"}}, 2, true, 2, "b"},
        ChoiceCase{"a set just added at the end goes to its place",
                   {{"a"}, {"c"}, {"b"}}, 3, false, 2, "b"},
        ChoiceCase{"a set just renamed is found by its new name",
                   {{"d"}, {"b"}, {"c"}}, 1, false, 3, "d"},
        ChoiceCase{"a number beyond the list: chosen by flag",
                   {{"a"}, {"b", 1}, {"c"}}, 5, true, 2, "b"},
        ChoiceCase{"one set", {{"Only"}}, 0, true, 1, "Only"}),
    qvtest::NamedByWhat());

}  // namespace
