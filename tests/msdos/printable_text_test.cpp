// Host text made safe for a terminal line: no byte of it can start an escape sequence.
#include <gtest/gtest.h>

#include "msdos/utf8.h"

namespace {

TEST(PrintableText, ControlCharactersBecomeGlyphsAndWhatIsNoUtf8BecomesAQuestionMark) {
    struct Case {
        std::string host;
        std::string shown;
    };
    // Escape, bell and delete become the glyphs of their CP850 codes. The bytes C2 9B are
    // well-formed UTF-8, but for a control character that some terminals take as escape and
    // bracket, so they become a question mark like the stray 9B and FF.
    for (const Case& c : {Case{"/home/ann/.local/bin/DULVO.CFG", "/home/ann/.local/bin/DULVO.CFG"},
                          Case{"/opt/caf\xc3\xa9/DULVO.CFG", "/opt/caf\xc3\xa9/DULVO.CFG"},
                          Case{"/opt/\x1b]0;owned\x07/DULVO.CFG", "/opt/\xe2\x86\x90]0;owned\xe2\x80\xa2/DULVO.CFG"},
                          Case{"a\x7f" "b", "a\xe2\x8c\x82" "b"},
                          Case{"csi\xc2\x9b" "2J", "csi?2J"},
                          Case{"raw\x9b" "2J\xff", "raw?2J?"}}) {
        const std::string shown = msdos::printableText(c.host);
        EXPECT_EQ(shown, c.shown);
        // Read as unsigned, since the bytes of accented letters would be negative in a signed
        // char.
        for (unsigned char b : shown) EXPECT_TRUE(b >= 0x20 && b != 0x7f) << c.host;
    }
}

}  // namespace
