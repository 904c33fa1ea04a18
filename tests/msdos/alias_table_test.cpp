// The DOS names of hostile host names, byte for byte as the program has always shown them: an
// alias is what a user finds their file by, so a faster conversion must not move one of them.
// Every row was taken from the program before its conversion was rewritten.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "msdos/host_name.h"

namespace {

// An alias keeps what CP850 can hold, drops the rest and puts ~ and six hex digits before the last
// extension: a.b.c\xe2\x82\xac loses its last character and becomes a.b~71C120.c. An extension
// left with nothing goes with its dot, so song.\xe6\x97\xa5 shows as song~83E225. A backslash is
// dropped too, since it separates DOS directories. The digits vary with the host bytes: \xff and
// \xff. keep no characters, yet show as ~0B8234 and ~1E3DA0. A name that converts whole gets no
// alias, as caf\xc3\xa9.mod shows.
struct Shown {
    // Raw bytes as a directory would hold them, valid UTF-8 or not. The views point at string
    // literals, which last as long as the program; each view ends at its literal's first zero
    // byte, so a row cannot hold one.
    std::string_view host;
    // CP850, one byte a character: é is \xc3\xa9 in the host name and \x82 here.
    std::string_view dos;
};

// Plain and converted names, invalid UTF-8 (stray, cut, overlong, surrogate, beyond U+10FFFF),
// characters CP850 lacks, backslashes, control codes, dots in every place.
constexpr Shown kTable[] = {
    {"song.mod", "song.mod"},
    {"SONG.MOD", "SONG.MOD"},
    {"caf\xc3\xa9.mod", "caf\x82.mod"},
    {"caf\xe9.mod", "caf~F6E629.mod"},
    {"\xff\xfe.mod", "~52B13A.mod"},
    {"\xff", "~0B8234"},
    {".\xff", ".~D35ED8"},
    {"..\xff", ".~C4612F"},
    {"\xff.", "~1E3DA0"},
    {"\xff..", ".~9A1DB7"},
    {"a.\xff", "a~8CDF3E"},
    {"a.b.\xff", "a.b~7DAA1E"},
    {"\xff.a.b", ".a~7E4431.b"},
    {"a\\b.mod", "ab~D49D8D.mod"},
    {"\\", "~0C1702"},
    {"\\.\\", "~4B0012"},
    {"a\\", "a~253B3F"},
    {"\xc3\xa9\\x.mod", "\x82x~66CC79.mod"},
    {"\xe6\x97\xa5\xe6\x9c\xac.mod", "~F400B9.mod"},
    {"cafe\xcc\x81", "cafe~DD94E1"},
    {"euro\xe2\x82\xac.s3m", "euro~4031A0.s3m"},
    {"song.\xe6\x97\xa5", "song~83E225"},
    {"song.\xe6\x97\xa5x", "song~9D1106.x"},
    {"song.x\xe6\x97\xa5", "song~5B8F12.x"},
    {"\xe2\x95\x90\xe2\x95\x91.mod", "\xcd\xba.mod"},
    {"\xe2\x96\xa0", "\xfe"},
    {"\xc6\x92\xc4\xb1\xe2\x80\x97", "\x9f\xd5\xf2"},
    {"\xc2\xa0nbsp", "\xffnbsp"},
    {"soft\xc2\xad", "soft\xf0"},
    {"\xef\xbb\xbf" "bom.mod", "bom~19CF5D.mod"},
    {"\xc0\x80", "~99FF82"},
    {"\xc0\xae.mod", "~08B8DA.mod"},
    {"\xc1\xbf", "~995599"},
    {"\xe0\x80\xaf", "~BD1076"},
    {"\xed\xa0\x80.mod", "~0FEFBA.mod"},
    {"\xed\xbf\xbf", "~7DEA2A"},
    {"\xf4\x90\x80\x80", "~885BA3"},
    {"\xf0\x9f\x8e\xb5 music.mp3", " music~B409F4.mp3"},
    {"\xf0\x9f\x8e", "~2B1864"},
    {"\xe2\x82", "~EFD7B8"},
    {"x\xe2\x82.mod", "x~7730D2.mod"},
    {"x\xe2.mod", "x~4D555A.mod"},
    {"\xc3", "~0B3034"},
    {"\xc3.", "~9D204B"},
    {"\x80\x80\x80", "~195461"},
    {"\xbf.mod", "~737EA2.mod"},
    {"\xf8\x88\x80\x80\x80", "~4A41EA"},
    {"\xfc\x84\x80\x80\x80\x80", "~22C1AF"},
    {"\x1b[2J\xff", "\x1b[2J~6504D0"},
    {"\x7f\xff", "\x7f~5A5EF1"},
    {"\x01\x02\x03\xc3\xa9", "\x01\x02\x03\x82"},
    {"tab\x09here\xc3\xa9", "tab\x09here\x82"},
    {"new\x0aline\xff", "new\x0aline~F931A4"},
    {"\xc3\xa9\xc3\xa8\xc3\xaa\xc3\xab\xc3\xa0\xc3\xa2\xc3\xa4\xc3\xb4\xc3\xb6\xc3\xbb\xc3\xbc\xc3\xa7\xc3\xb1\xc3\x9f", "\x82\x8a\x88\x89\x85\x83\x84\x93\x94\x96\x81\x87\xa4\xe1"},
    {"\xc3\x89\xc3\x88\xc3\x8a\xc3\x8b\xc3\x80\xc3\x82\xc3\x84\xc3\x94\xc3\x96\xc3\x9b\xc3\x9c\xc3\x87\xc3\x91", "\x90\xd4\xd2\xd3\xb7\xb6\x8e\xe2\x99\xea\x9a\x80\xa5"},
    {"\xc3\x85ngstr\xc3\xb6m \xe2\x80\x94 ABBA.mod", "\x8fngstr\x94m  ABBA~66D7AE.mod"},
    {"Bj\xc3\xb6rk - J\xc3\xb3ga.mp3", "Bj\x94rk - J\xa2ga.mp3"},
    {"\xd0\x9c\xd1\x83\xd0\xb7\xd1\x8b\xd0\xba\xd0\xb0.mp3", "~F3FC31.mp3"},
    {"\xce\xb1\xce\xb2\xce\xb3.xm", "~63549A.xm"},
    {"\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d.it", "~512DA3.it"},
    {"\xe2\x94\x80\xe2\x94\x82\xe2\x94\x8c", "\xc4\xb3\xda"},
    {"\xe2\x94\x84", "~AA1060"},
    {"\xc2\xa7\xc2\xb6\xc2\xb5\xc2\xbd\xc2\xbc\xc2\xbe", "\xf5\xf4\xe6\xab\xac\xf3"},
    {"\xc2\xa4\xc2\xa6\xc2\xa8\xc2\xaf\xc2\xb4\xc2\xb8", "\xcf\xdd\xf9\xee\xef\xf7"},
    {"\xc2\x80\xc2\x9f", "~B355AB"},
    {"\xc2\xa1\xc2\xbf", "\xad\xa8"},
    {"\xc3\xbf\xc5\xb8", "\x98~EA2FA5"},
    {"\xe2\x80\x9csmart\xe2\x80\x9d.mod", "smart~6133BF.mod"},
    {"\xe2\x84\xa2.mod", "~D326E0.mod"},
    {"\xe2\x99\xaa.mod", "~F4CB4A.mod"},
    {"\xe2\x98\xba", "~C81CF8"},
    {"\xef\xbf\xbd.mod", "~056F11.mod"},
    {"\xef\xbf\xbe", "~479AB5"},
    {"\xf0\x90\x80\x80", "~B553A0"},
    {"\xf3\xa0\x80\x81tag", "tag~1E68A4"},
    {".hidden\xc3\xa9", ".hidden\x82"},
    {".\xc3\xa9", ".\x82"},
    {".", "."},
    {"..x\xff", ".~F16EA7.x"},
    {"a..b\xff", "a.~27E203.b"},
    {"a.b.c\xe2\x82\xac", "a.b~71C120.c"},
    {"\xe2\x82\xac.\xe2\x82\xac", "~DDA12A"},
    {"x.\xe2\x82\xac\xe2\x82\xac", "x~4D8F33"},
    {"\xe2\x82\xac.", "~EB40AE"},
    {".\xe2\x82\xac", ".~E040BB"},
    {"..", ".."},
    {"a.mod\\", "a~4B2071.mod"},
    {"mixed\xc3\xa9\xff\xe2\x82\xac\xc3\xa8.MoD", "mixed\x82\x8a~348A12.MoD"},
    {"\xe2\x95\x94\xe2\x95\x90\xe2\x95\x97\xff", "\xc9\xcd\xbb~B14BA2"},
    {"\xc2", "~0B3242"},
    {"\xdf\xbf", "~CDDC93"},
    {"\xe0\xa0\x80", "~6F990C"},
    {"\xef\xbf\xbf", "~479925"},
    {"\xf4\x8f\xbf\xbf", "~C1BC7B"},
    {"\xf5\x80\x80\x80", "~B9981F"},
    {"0123456\\89.mod", "012345689~D95AD5.mod"},
    {"longer-name\\x.mod", "longer-namex~0C12FD.mod"},
    {"plain-ascii-name\\", "plain-ascii-name~869F3B"},
    {"0123456\xff.mod", "0123456~67337E.mod"},
    {"plain-ascii-\xc3\xa9.mod", "plain-ascii-\x82.mod"},
    {"twenty-four-plain-bytes!\\", "twenty-four-plain-bytes!~67C4E6"},
    {"twenty-four-plain-bytes!", "twenty-four-plain-bytes!"},
    {"\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff.mod", "~C01827.mod"},
};

// Holds dosNameOf() and the optional form of dosNameIfOther() to the same rows, so the two cannot
// drift apart.
TEST(AliasTable, EveryHostileNameKeepsItsDosName) {
    for (const Shown& row : kTable) {
        const std::string host(row.host);
        EXPECT_EQ(msdos::dosNameOf(host), row.dos) << testing::PrintToString(host);
        const std::optional<std::string> other = msdos::dosNameIfOther(host);
        // A caller that gets no value uses the host name itself, and must end with the same name
        // as from dosNameOf().
        EXPECT_EQ(other.value_or(host), row.dos) << testing::PrintToString(host);
        // A value means that the bytes differ, not that an alias was made: caf\xc3\xa9.mod has
        // one, song.mod has none.
        EXPECT_EQ(other.has_value(), row.dos != row.host) << testing::PrintToString(host);
    }
}

// A listing converts every name into one buffer: what a name before left there never shows.
TEST(AliasTable, OneBufferForEveryNameGivesTheSameNames) {
    // Declared outside the loop, filled from the start and never cleared, so a conversion meets
    // what an earlier one left: caf\xe9.mod is converted after caf\x82.mod was written there.
    std::string dos = "left from before";
    for (const Shown& row : kTable) {
        const std::string host(row.host);
        const bool other = msdos::dosNameIfOther(host, dos);
        EXPECT_EQ(other, row.dos != row.host) << testing::PrintToString(host);
        // On false the buffer is not looked at: the host name is already the DOS name, and the
        // buffer may still hold an earlier one.
        if (other) {
            EXPECT_EQ(dos, row.dos) << testing::PrintToString(host);
        }
    }
}

// The longest name a host directory holds, 255 bytes: nothing is cut from the alias.
TEST(AliasTable, ALongNameKeepsAllItsCharacters) {
    // 250 + 1 + 4 = 255 bytes. The dot after \xff also ends the hex escape, which would otherwise
    // take in any hex digit that follows.
    const std::string host = std::string(250, 'x') + "\xff.mod";
    // The alias is longer than the host name: \xff goes and ~ with six digits comes, 250 + 7 + 4 =
    // 261 bytes, so a buffer sized for 255 would cut it.
    EXPECT_EQ(msdos::dosNameOf(host), std::string(250, 'x') + "~900623.mod");
}

}  // namespace
