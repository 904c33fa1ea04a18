// The Rename box's key filter over every character code.
#include <gtest/gtest.h>

#include <string>

#include "RENAME/rename_filter.h"

namespace {

using qv::FilterRenameKey;

// The characters of a DOS file name that the box takes, "." included, and the two editing keys.
const std::string kNameCharacters =
    "#$%&()-.0123456789@ABCDEFGHIJKLMNOPQRSTUVWXYZ^_`abcdefghijklmnopqrstuvwxyz";

bool editKey(int code) { return code == 8 || code == 127; }
bool nameCharacter(int code) { return kNameCharacters.find(static_cast<char>(code)) != std::string::npos; }

struct TextCase {
    const char* label;
    std::string text;
    // Which codes pass with this text before the key.
    bool (*passes)(int code);
};

const TextCase kTexts[] = {
    {"empty", "", [](int c) { return editKey(c) || nameCharacter(c); }},
    {"short, no dot", "SONG", [](int c) { return editKey(c) || nameCharacter(c); }},
    {"holding a dot", "SONG.M", [](int c) { return editKey(c) || (nameCharacter(c) && c != '.'); }},
    {"dot only", ".", [](int c) { return editKey(c) || (nameCharacter(c) && c != '.'); }},
    {"11 characters", "ABCDEFGH.MO", [](int c) { return editKey(c) || (nameCharacter(c) && c != '.'); }},
    {"12 characters", "ABCDEFGH.MOD", [](int c) { return editKey(c); }},
    {"12 characters, no dot", "ABCDEFGHIJKL", [](int c) { return editKey(c); }},
    // Only a text of exactly 12 is full: a longer name (from the host) still takes keys.
    {"13 characters", "ABCDEFGHIJKLM", [](int c) { return editKey(c) || nameCharacter(c); }},
};

TEST(RenameKeyFilter, EveryCodeAgainstTheTableForEachText) {
    for (const TextCase& t : kTexts) {
        for (int code = 0; code < 256; ++code) {
            int expected = t.passes(code) ? code : 0;
            EXPECT_EQ(FilterRenameKey(code, t.text), expected) << t.label << ", code " << code;
        }
    }
}

TEST(RenameKeyFilter, CharactersOutsideTheTableNeverPass) {
    for (char c : std::string(" !\"'*+,/:;<=>?[\\]{|}~")) {
        EXPECT_EQ(FilterRenameKey(static_cast<unsigned char>(c), "A"), 0) << c;
    }
    for (int code : {0, 1, 7, 9, 10, 13, 27, 31, 128, 129, 154, 225, 255}) {
        EXPECT_EQ(FilterRenameKey(code, "A"), 0) << code;
    }
}

}  // namespace
