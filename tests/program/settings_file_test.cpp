// quorvane.ini as text: what each line gives, the one line said of each line not understood, and
// the file written back with every line the program does not replace as it was.
#include "SETTINGS/settings_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using qv::HoldAfterPlay;
using qv::ReadSettingsText;
using qv::SettingsFileText;

// Compares field by field, so a setting added to Settings has to be added here too; otherwise the
// tests that use this would pass without looking at it.
bool sameSettings(const qv::Settings& a, const qv::Settings& b) {
    return a.longNames == b.longNames && a.naturalOrder == b.naturalOrder && a.fillTerminal == b.fillTerminal &&
           a.keepQueue == b.keepQueue && a.holdAfterPlay == b.holdAfterPlay;
}

TEST(SettingsFile, EachYesNoSettingTakesEveryWordForYesAndNo) {
    // Runs over the program's own table, through its key and member pointer, so a yes/no setting
    // added there is tested without a change here.
    for (const qv::YesNoSetting& s : qv::kYesNoSettings) {
        for (const char* yes : {"yes", "true", "on", "1", "Yes", "TRUE"}) {
            const auto read = ReadSettingsText(std::string(s.key) + " = " + yes + "\n");
            EXPECT_TRUE(read.values.*s.field) << s.key << " = " << yes;
            EXPECT_TRUE(read.problems.empty()) << s.key << " = " << yes;
        }
        // The default is already no, so a single "no" line would pass even if it were ignored. The
        // "yes" in the middle has to be overridden by the last line. The three lines also vary the
        // spaces around "=", and the last has no line end.
        for (const char* no : {"no", "false", "off", "0"})
            EXPECT_FALSE(ReadSettingsText(std::string(s.key) + "=" + no + "\n" + s.key + " =yes\n" + s.key + "= " + no)
                             .values.*s.field)
                << s.key << " = " << no;
    }
    // "never" is also the default, so the other two words carry the proof; "Always" shows that
    // letter case does not matter.
    for (auto [text, hold] : {std::pair{"never", HoldAfterPlay::Never}, std::pair{"failed", HoldAfterPlay::Failed},
                              std::pair{"Always", HoldAfterPlay::Always}})
        EXPECT_EQ(ReadSettingsText(std::string("hold-after-play = ") + text).values.holdAfterPlay, hold) << text;
}

TEST(SettingsFile, NothingSaidIsTheDefaultsAndCommentsAndBlankLinesSayNothing) {
    // The settings in the comments say yes, against a default of no, so a comment read as a
    // setting would show in the values.
    const auto read = ReadSettingsText("# long-names = yes\n; natural-order = yes\n\n   \n\r\n");
    EXPECT_TRUE(sameSettings(read.values, qv::Settings{}));
    EXPECT_TRUE(read.problems.empty());
    EXPECT_EQ(read.refusal, "");
}

// Each line not understood is said once, by its number, and the setting keeps its default.
TEST(SettingsFile, EachLineNotUnderstoodIsOneLineNamingItsNumber) {
    const std::string text =
        "# mine\n"
        "colour = blue\n"
        "long-names = maybe\n"
        "natural-order = yes\n"
        "[section]\n"
        "just some words\n"
        "hold-after-play = sometimes\n"
        "fill-terminal = " + std::string(200, 'y') + "\n"
        "keep-queue = on\r\n";
    const auto read = ReadSettingsText(text);
    // The whole list is compared, so the order of the lines and the absence of any other message
    // are tested as well.
    EXPECT_EQ(read.problems, (std::vector<std::string>{
        "line 2: \"colour\" is not a setting of this program; the line is kept",
        "line 3: \"maybe\" is not yes or no, so long-names is no; the line is kept",
        "line 5: not a `key = value` line; the line is kept",
        "line 6: not a `key = value` line; the line is kept",
        "line 7: \"sometimes\" is not never, failed or always, so hold-after-play is never; the line is kept",
        "line 8: longer than the 190 bytes a line may have, so it is not read; the line is kept",
    }));
    EXPECT_FALSE(read.values.longNames);
    EXPECT_TRUE(read.values.naturalOrder);
    EXPECT_FALSE(read.values.fillTerminal);
    EXPECT_TRUE(read.values.keepQueue) << "a CRLF line end is a line end";
}

TEST(SettingsFile, AKeyGivenAgainIsSaidAndTheLastOneCounts) {
    const auto read = ReadSettingsText("long-names = yes\nnatural-order = yes\nlong-names = no\nlong-names = bad\n");
    EXPECT_FALSE(read.values.longNames);
    EXPECT_EQ(read.problems, (std::vector<std::string>{
        "line 3: long-names is set again (also on line 1): the last one counts",
        "line 4: \"bad\" is not yes or no, so long-names is no; the line is kept",
    }));
}

TEST(SettingsFile, ATextWithControlBytesIsNoSettingsFile) {
    // The length 20 (17 characters and 3 control bytes) is given because a plain literal would end
    // at the \0 and be a good file. "\x7f" stands apart from "ELF" because E is a hexadecimal
    // digit and would join the escape.
    for (const std::string& text : {std::string("long-names = yes\n\0\x01\x02", 20), std::string("\x7f" "ELF\x02\x01"),
                                    std::string("a = b\nc = d\n\x1b[31m\n")}) {
        const auto read = ReadSettingsText(text);
        EXPECT_NE(read.refusal, "") << text;
        // The refusal is for the file as a whole: the "long-names = yes" before the control bytes
        // does not count, and unknown keys such as "a" are not reported.
        EXPECT_FALSE(read.values.longNames);
        EXPECT_TRUE(read.problems.empty());
    }
    EXPECT_EQ(ReadSettingsText("a = b\nc = d\n\x1b[31m\n").refusal, "not a text file (line 3 holds a control byte)");
    EXPECT_EQ(ReadSettingsText("tab\t= and form feed\f\n").refusal, "");
}

TEST(SettingsFile, ANewFileHasAHeadingAndEverySetting) {
    // Two settings differ from their defaults, so text written from the defaults instead of from s
    // would fail.
    qv::Settings s;
    s.longNames = true;
    s.holdAfterPlay = HoldAfterPlay::Failed;
    const std::string text = SettingsFileText("", s);
    EXPECT_TRUE(text.starts_with("# Quorvane's settings")) << text;
    EXPECT_TRUE(text.ends_with("long-names = yes\nnatural-order = no\nfill-terminal = no\nkeep-queue = no\n"
                               "hold-after-play = failed\n")) << text;
    // The heading has to read back as comments, or it would turn up among the problems.
    const auto back = ReadSettingsText(text);
    EXPECT_TRUE(sameSettings(back.values, s));
    EXPECT_TRUE(back.problems.empty());
}

// What the program does not understand stays, word for word: a later version's key, a typing
// error the user will correct, comments. The line that counts gets the new value.
TEST(SettingsFile, WritingKeepsEveryOtherLineAsItWas) {
    const std::string old =
        "# my settings\n"
        "long-names = yes   ; the inline comment goes with the value\n"
        "colour = blue\n"
        "natural-order = maybe\n"
        "long-names = no\r\n"
        "keep-queue=1\n"
        "[section]";
    // keepQueue stays no, so the old "keep-queue=1" has to change as well, and its line is written
    // anew with spaces around "=".
    qv::Settings s;
    s.longNames = true;
    s.naturalOrder = true;
    const std::string text = SettingsFileText(old, s);
    // The second long-names line changes and keeps its CRLF. "natural-order = maybe" is no usable
    // line, so it stays and the setting is added at the end with the two that had no line.
    // "[section]" first gets the line end it lacked, or the added line would run on from it.
    EXPECT_EQ(text,
              "# my settings\n"
              "long-names = yes   ; the inline comment goes with the value\n"
              "colour = blue\n"
              "natural-order = maybe\n"
              "long-names = yes\r\n"
              "keep-queue = no\n"
              "[section]\n"
              "natural-order = yes\n"
              "fill-terminal = no\n"
              "hold-after-play = never\n");
    // The values alone are compared, since the kept lines would still be reported as problems. The
    // added natural-order comes after the "maybe" line, so it is the one that counts.
    EXPECT_TRUE(sameSettings(ReadSettingsText(text).values, s));
}

}  // namespace
