// One look at the host: within it a path walked again gives its first answer; once the look ends,
// or while a pause holds it (an event, a program run), every walk sees the host as it is now.
#include <gtest/gtest.h>

#include "dos_result.h"
#include "temp_tree.h"

namespace {

using msdostest::TempTree;
namespace fs = std::filesystem;

class OneLook : public testing::Test {
protected:
    OneLook() { tree.touch("Mods/Old/deep.mod"); }
    msdos::DosView& dos() { return tree.view(); }
    // Where C:\MODS\OLD leads now, below the tree; "" when it leads nowhere.
    std::string oldDir() {
        const auto r = dos().resolve("C:\\MODS\\OLD");
        if (!r || !r->exists) return "";
        return r->host().substr(tree.root().string().size() + 1);
    }
    void moveMods() { fs::rename(tree.path("Mods"), tree.path("Gone")); }
    TempTree tree;
};

TEST_F(OneLook, APathWalkedAgainWithinALookGivesTheFirstAnswer) {
    {
        const msdos::DosView::Look look(dos());
        ASSERT_EQ(oldDir(), "Mods/Old");
        ASSERT_TRUE(dos().enterableDir("C:\\MODS\\OLD"));
        moveMods();
        EXPECT_EQ(oldDir(), "Mods/Old");
        EXPECT_EQ(msdostest::errorOf(dos().resolve("C:\\GONE\\OLD")), msdos::kOk);  // not walked before: as now
    }
    EXPECT_EQ(oldDir(), "");
    EXPECT_FALSE(dos().enterableDir("C:\\MODS\\OLD"));
}

// What a walk is asked decides what it may answer from: a walk that also tells whether the last
// component is a directory is not answered by one that did not find that out.
TEST_F(OneLook, AWalkThatFoundOutLessDoesNotAnswerForOneThatAsksMore) {
    const msdos::DosView::Look look(dos());
    ASSERT_EQ(dos().toHost("C:\\MODS\\OLD").value_or(""), tree.path("Mods/Old").string());
    moveMods();
    EXPECT_FALSE(dos().isDirectory("C:\\MODS\\OLD"));
}

TEST_F(OneLook, APauseForgetsWhatTheLookSawAndRemembersNothingOfItsOwn) {
    const msdos::DosView::Look look(dos());
    ASSERT_EQ(oldDir(), "Mods/Old");
    {
        const msdos::DosView::Pause pause(dos());
        moveMods();
        EXPECT_EQ(oldDir(), "");
        fs::rename(tree.path("Gone"), tree.path("Mods"));
        EXPECT_EQ(oldDir(), "Mods/Old");
        moveMods();
    }
    EXPECT_EQ(oldDir(), "");  // the look goes on from the host as the pause left it
    fs::rename(tree.path("Gone"), tree.path("Mods"));
    EXPECT_EQ(oldDir(), "Mods/Old");
    moveMods();
    EXPECT_EQ(oldDir(), "Mods/Old");  // and remembers again
}

// A new file's path, resolved before the file is made, is not taken for missing afterwards.
TEST_F(OneLook, APathToNothingIsWalkedAgain) {
    const msdos::DosView::Look look(dos());
    ASSERT_FALSE(dos().resolve("C:\\MODS\\NEW.MOD")->exists);
    tree.touch("Mods/NEW.MOD");
    EXPECT_TRUE(dos().resolve("C:\\MODS\\NEW.MOD")->exists);
}

TEST_F(OneLook, WithoutALookNothingIsRemembered) {
    ASSERT_EQ(oldDir(), "Mods/Old");
    moveMods();
    EXPECT_EQ(oldDir(), "");
}

}  // namespace
