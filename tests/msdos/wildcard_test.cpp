/*
 * Checks DOS wildcard matching against a table of patterns, names and expected verdicts. Each row
 * runs as a test of its own, which builds a matcher from the pattern and asks it about the one
 * name. The row also supplies the test's name, put together from the pattern in words, the verdict
 * and the file name.
 */
#include "msdos/wildcard.h"

#include <gtest/gtest.h>

#include <string>

#include "support/case_name.h"

namespace {

struct WildcardCase {
    const char* pattern;
    const char* name;
    bool matches;
};

class Wildcard : public testing::TestWithParam<WildcardCase> {};

// The case's name spells out the characters that carry the pattern's meaning, so that "*.MOD"
// and "*MOD", or "*.MOD;*.S3M" and "*.MOD; *.S3M", stay apart.
std::string patternWords(std::string_view pattern) {
    std::string words;
    for (char c : pattern) {
        // The blanks around each word keep it apart from its neighbours: "*.M?D" becomes star,
        // dot, M, any, D. Other characters, CP850 bytes included, go through unchanged.
        switch (c) {
        case '*': words += " star "; break;
        case '?': words += " any "; break;
        case '.': words += " dot "; break;
        case ';': words += " or "; break;
        case ' ': words += " space "; break;
        default: words += c;
        }
    }
    return words;
}

// GoogleTest wants names that are unique within the suite, so a new row must differ from the
// others in pattern, verdict or name once spelled out.
std::string wildcardCaseName(const testing::TestParamInfo<WildcardCase>& info) {
    const WildcardCase& c = info.param;
    return qvtest::caseName(patternWords(c.pattern)) + (c.matches ? "_matches_" : "_misses_") + qvtest::caseName(c.name);
}

TEST_P(Wildcard, Matches) {
    const auto& c = GetParam();
    EXPECT_EQ(msdos::Wildcard(c.pattern).matches(c.name), c.matches) << c.pattern << " vs " << c.name;
}

// A question mark takes exactly one character, so S?NG.MOD misses both sng.mod and soong.mod. A
// name without a dot still matches *.* and SONG.*, while "*." matches only such names. Semicolons
// separate alternatives, blanks around one do not count, and an empty pattern matches nothing.
// After its last star a pattern must reach the end of the name: *A*B misses xxAyyBzz.
INSTANTIATE_TEST_SUITE_P(
    Table, Wildcard,
    testing::Values(WildcardCase{"*.MOD", "song.mod", true}, WildcardCase{"*.MOD", "song.mod.bak", false},
                    WildcardCase{"*.mod", "SONG.MOD", true}, WildcardCase{"*.MOD", "song.s3m", false},
                    WildcardCase{"*.*", "song.mod", true}, WildcardCase{"*.*", "README", true},
                    WildcardCase{"*.*", ".hidden", true}, WildcardCase{"*", "a.b.c", true},
                    WildcardCase{"*.", "README", true}, WildcardCase{"*.", "song.mod", false},
                    WildcardCase{"SONG.*", "song", true}, WildcardCase{"SONG.*", "songs", false},
                    WildcardCase{"S?NG.MOD", "song.mod", true}, WildcardCase{"S?NG.MOD", "sng.mod", false},
                    WildcardCase{"S?NG.MOD", "soong.mod", false}, WildcardCase{"????", "abcd", true},
                    WildcardCase{"????", "abc", false}, WildcardCase{"*A*B", "xxAyyAzzB", true},
                    WildcardCase{"*A*B", "xxAyyBzz", false}, WildcardCase{"*.MOD;*.S3M", "x.s3m", true},
                    WildcardCase{"*.MOD; *.S3M", "x.s3m", true}, WildcardCase{"*.MOD;*.S3M", "x.xm", false},
                    WildcardCase{"*.XM;", "x.xm", true}, WildcardCase{"", "x", false},
                    // CP850: e-acute against E-acute, y-diaeresis against Y.
                    WildcardCase{"CAF\x90.MOD", "caf\x82.mod", true}, WildcardCase{"*Y", "\x98", true},
                    WildcardCase{"A.MOD", "B.MOD", false},
                    // A star and a plain tail is a suffix test: the tail may be the whole name.
                    WildcardCase{"*.MOD", ".mod", true}, WildcardCase{"*.MOD", "MOD", false},
                    WildcardCase{"*.MOD", "a.mo", false}, WildcardCase{"*D", "d", true},
                    WildcardCase{"*\x90", "caf\x82", true}, WildcardCase{"*.M?D", "x.mid", true},
                    WildcardCase{"*.XM; * ", "song.mod", true}, WildcardCase{"x;*.MOD.", "a.mod", false}),
    wildcardCaseName);

}  // namespace
