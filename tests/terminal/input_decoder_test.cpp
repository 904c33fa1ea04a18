/*
 * Checks how term::InputDecoder turns the bytes a terminal sends, and the times they arrive, into
 * key and mouse events. Times are plain numbers handed to feed() and flush(), so no test sleeps or
 * depends on the machine's speed. Most cases sit in one table, which is replayed as written and,
 * where a case allows it, again with its bytes cut in two at each possible place. The remaining
 * tests cover what the table does not: very long replies, pending() with deadline(), and which
 * byte the delay is counted from. Events are compared as text.
 */
#include "terminal/input_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/event_text.h"

namespace {

using std::chrono::milliseconds;
using tk::InputEvent;

// One read from the terminal: the bytes go to a single feed() call, at a time on the case's own
// clock. Times must not go backwards within a case.
struct Chunk {
    std::string bytes;
    int at;  // ms
};

// One row of the table. `expected` holds the events of all the feeds and of the final flush in
// order, as eventText() writes them; an empty list means that the input must produce nothing.
struct Case {
    const char* name;
    std::vector<Chunk> chunks;
    std::vector<std::string> expected;
    int flushAt = -1;  // ms; -1: no flush
    // The terminal cell, 0-based, where the screen's top left corner lies. Mouse reports are
    // 1-based, so with origin 2,5 a report of column 6, row 3 is screen cell 0,0, and column 85,
    // row 27 is cell 24,79.
    int originRow = 0;
    int originCol = 0;
};

// Builds an X10 mouse report, in which each value is one byte with 32 added; x is the column and y
// the row, both 1-based. x10(0, 10, 5) ends in a space, '*' and '%', and decodes to "press 0
// @4,9". Code 3 is a release and does not say which button. Columns above 95 give bytes above 127,
// which must not be read as negative numbers or as UTF-8.
std::string x10(int code, int x, int y) {
    return std::string("\x1b[M") + char(32 + code) + char(32 + x) + char(32 + y);
}

// Text keeps the table short and the failure messages readable: a printable character shows in
// quotes, other codes as '#' and the number, so a space is "#32" and e-acute "#130".
std::vector<std::string> describeAll(const std::vector<InputEvent>& events) {
    std::vector<std::string> out;
    for (const InputEvent& e : events) out.push_back(qvtest::eventText(e));
    return out;
}

// Replays one case on a fresh decoder, so that nothing left pending by one case can reach the
// next.
std::vector<std::string> decode(const Case& c) {
    // The times in the table are chosen around this delay: at 29 a lone ESC still waits, at 30 it
    // is a key, and a byte at 40 comes too late to join it. Changing it means going through those
    // times again.
    term::InputDecoder d(milliseconds(30));
    d.setOrigin(c.originRow, c.originCol);
    std::vector<std::string> out;
    for (const Chunk& chunk : c.chunks) {
        // A feed can also return what the earlier bytes had become by then: with ESC at 0 and "x"
        // at 40, the second feed gives "esc" and then "'x'".
        for (std::string& s : describeAll(d.feed(chunk.bytes, milliseconds(chunk.at)))) {
            out.push_back(s);
        }
    }
    // The flush comes after every chunk, so flushAt must not be earlier than the last chunk's
    // time. The delay runs from that chunk: in "esc, esc late" the second ESC comes at 40 and is
    // due at 70.
    if (c.flushAt >= 0) {
        for (std::string& s : describeAll(d.flush(milliseconds(c.flushAt)))) out.push_back(s);
    }
    return out;
}

// Both table tests walk these cases. One with a single chunk and no flush is also run at every
// split, so its result must not depend on the bytes arriving together.
const std::vector<Case>& cases() {
    // Two things to watch when adding bytes: a hex escape takes in every hex digit after it, hence
    // "\xff" "a" in two literals, and input holding a NUL needs a std::string with its length, or
    // it would end there.
    static const std::vector<Case> table = {
        // Plain bytes.
        {"text", {{"aZ~", 0}}, {"'a'", "'Z'", "'~'"}},
        {"space", {{" ", 0}}, {"#32"}},
        {"cr and lf are Enter", {{"\r\n", 0}}, {"enter", "enter"}},
        {"tab", {{"\t", 0}}, {"tab"}},
        {"del and bs are Backspace", {{"\x7f\b", 0}}, {"backspace", "backspace"}},
        {"ctrl letters", {{"\x01\x03\x1a", 0}}, {"ctrl+#1", "ctrl+#3", "ctrl+#26"}},
        {"nul and ctrl+backslash mean nothing", {{std::string("\0\x1c\x1f", 3), 0}}, {}},
        // UTF-8 to CP850.
        {"e acute", {{"\xc3\xa9", 0}}, {"#130"}},
        {"box line", {{"\xe2\x94\x80", 0}}, {"#196"}},
        {"euro is not in CP850", {{"\xe2\x82\xac", 0}}, {}},
        {"cjk is dropped", {{"\xe6\x97\xa5x", 0}}, {"'x'"}},
        {"stray byte dropped", {{"\xff" "a", 0}}, {"'a'"}},
        {"broken sequence keeps the next char", {{"\xc3" "A", 0}}, {"'A'"}},
        {"utf-8 split across reads", {{"\xc3", 0}, {"\xa9", 5}}, {"#130"}},
        {"utf-8 cut short by the delay", {{"\xe2\x94", 0}, {"a", 40}}, {"'a'"}},
        // A lone ESC and the delay.
        {"lone esc waits", {{"\x1b", 0}}, {}},
        {"lone esc before the delay", {{"\x1b", 0}}, {}, 29},
        {"lone esc after the delay", {{"\x1b", 0}}, {"esc"}, 30},
        {"esc then a letter in time", {{"\x1b", 0}, {"x", 10}}, {"alt+'x'"}},
        {"esc then a letter too late", {{"\x1b", 0}, {"x", 40}}, {"esc", "'x'"}},
        {"esc, esc late", {{"\x1b", 0}, {"\x1b", 40}}, {"esc", "esc"}, 70},
        // Alt.
        {"alt letters", {{"\x1bx\x1bX", 0}}, {"alt+'x'", "alt+'X'"}},
        {"alt backspace and enter", {{"\x1b\x7f\x1b\r", 0}}, {"alt+backspace", "alt+enter"}},
        {"alt ctrl letter", {{"\x1b\x01", 0}}, {"ctrl+alt+#1"}},
        {"alt accented letter", {{"\x1b\xc3\xa9", 0}}, {"alt+#130"}},
        {"alt esc", {{"\x1b\x1b", 0}}, {"alt+esc"}, 30},
        {"alt [ alone", {{"\x1b[", 0}}, {"alt+'['"}, 30},
        {"alt O alone", {{"\x1bO", 0}}, {"alt+'O'"}, 30},
        {"alt [ then a letter too late", {{"\x1b[", 0}, {"A", 50}}, {"alt+'['", "'A'"}},
        {"cut sequence is dropped", {{"\x1b[1;", 0}}, {}, 30},
        // Sequences split across reads.
        {"csi split", {{"\x1b", 0}, {"[", 5}, {"A", 10}}, {"up"}},
        {"csi split in its parameters", {{"\x1b[1;", 0}, {"5A", 20}}, {"ctrl+up"}},
        {"x10 mouse split", {{"\x1b[M ", 0}, {"*%", 5}}, {"press 0 @4,9"}},
        // xterm.
        {"arrows", {{"\x1b[A\x1b[B\x1b[C\x1b[D", 0}}, {"up", "down", "right", "left"}},
        {"application arrows", {{"\x1bOA\x1bOB\x1bOC\x1bOD", 0}}, {"up", "down", "right", "left"}},
        {"home end", {{"\x1b[H\x1b[F\x1bOH\x1bOF", 0}}, {"home", "end", "home", "end"}},
        {"editing keys", {{"\x1b[2~\x1b[3~\x1b[5~\x1b[6~", 0}}, {"insert", "delete", "pgup", "pgdn"}},
        {"f1-f4", {{"\x1bOP\x1bOQ\x1bOR\x1bOS", 0}}, {"f1", "f2", "f3", "f4"}},
        {"f5-f12", {{"\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~\x1b[23~\x1b[24~", 0}},
         {"f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12"}},
        {"alt down", {{"\x1b[1;3B", 0}}, {"alt+down"}},
        {"meta down counts as alt", {{"\x1b[1;9B", 0}}, {"alt+down"}},
        {"modified keys",
         {{"\x1b[1;5C\x1b[1;2A\x1b[3;5~\x1b[1;2P\x1b[15;3~\x1bO5D", 0}},
         {"ctrl+right", "shift+up", "ctrl+delete", "shift+f1", "alt+f5", "ctrl+left"}},
        {"backtab", {{"\x1b[Z", 0}}, {"backtab"}},
        {"keypad", {{"\x1bOM\x1bOp\x1bOk", 0}}, {"enter", "'0'", "'+'"}},
        // Linux console, rxvt, tmux.
        {"linux f1-f5", {{"\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E", 0}}, {"f1", "f2", "f3", "f4", "f5"}},
        {"linux and tmux home end", {{"\x1b[1~\x1b[4~", 0}}, {"home", "end"}},
        {"rxvt home end", {{"\x1b[7~\x1b[8~", 0}}, {"home", "end"}},
        {"rxvt f1-f4", {{"\x1b[11~\x1b[12~\x1b[13~\x1b[14~", 0}}, {"f1", "f2", "f3", "f4"}},
        {"rxvt shift and ctrl arrows", {{"\x1b[a\x1bOb", 0}}, {"shift+up", "ctrl+down"}},
        {"rxvt modified editing keys", {{"\x1b[3$\x1b[5^\x1b[2@", 0}},
         {"shift+delete", "ctrl+pgup", "ctrl+shift+insert"}},
        {"rxvt alt arrow", {{"\x1b\x1b[B", 0}}, {"alt+down"}},
        // Not keys.
        {"replies and unknown sequences",
         {{"\x1b[?1;2c\x1b[200~\x1b[99~\x1b[I\x1b[>0;1;2c", 0}}, {}},
        {"text after a sequence", {{"\x1b[Aab", 0}}, {"up", "'a'", "'b'"}},
        {"cursor position reports", {{"\x1b[12;40R\x1b[24;1R\x1b[1;5R", 0}}, {"ctrl+f3"}},
        {"mode reports", {{"\x1b[?1;2$y\x1b[4;2$yz", 0}}, {"'z'"}},
        {"long csi", {{"\x1b[" + std::string(300, '1') + ";2mq", 0}}, {"'q'"}},
        {"long csi broken by a control byte", {{"\x1b[" + std::string(100, '2') + "\x01", 0}}, {"ctrl+#1"}},
        // Strings a terminal sends, swallowed to their end whatever they hold.
        {"osc reply ended by bel", {{"\x1b]11;rgb:0000/0000/0000\x07" "a", 0}}, {"'a'"}},
        {"osc ended by st", {{"\x1b]0;a title\x1b\\b", 0}}, {"'b'"}},
        {"dcs reply", {{"\x1bP1+r626c696e6b=1\x1b\\", 0}}, {}},
        {"apc reply", {{"\x1b_Gi=1;OK\x1b\\x", 0}}, {"'x'"}},
        {"pm", {{"\x1b^p\xc3\xa9\x1b\\", 0}}, {}},
        // ESC X alone is Alt+'X' at once, so SOS is known only when more comes with it: the
        // flush keeps the case out of the splits.
        {"sos with more at once", {{"\x1bXhidden\x1b\\y", 0}}, {"'y'"}, 100},
        {"alt X alone", {{"\x1bX", 0}, {"a", 50}}, {"alt+'X'", "'a'"}},
        {"string ended by an esc that starts a key", {{"\x1b]0;t\x1b[A", 0}}, {"up"}},
        {"string cancelled by can or sub", {{"\x1bPq#0\x18z\x1b]x\x1az", 0}}, {"'z'", "'z'"}},
        {"string across reads", {{"\x1b]0;ti", 0}, {"tle\x1b", 20}, {"\\k", 40}}, {"'k'"}},
        {"string cut short by the delay", {{"\x1b]0;ti", 0}, {"x", 50}}, {"'x'"}},
        {"string waiting", {{"\x1b]0;ti", 0}}, {}, 29},
        {"alt ] alone", {{"\x1b]", 0}}, {"alt+']'"}, 30},
        {"alt P alone", {{"\x1bP", 0}}, {"alt+'P'"}, 30},
        {"alt _ then a letter too late", {{"\x1b_", 0}, {"a", 50}}, {"alt+'_'", "'a'"}},
        {"sequence broken by a control byte", {{"\x1b[1\x01", 0}}, {"ctrl+#1"}},
        // Mouse, SGR.
        {"sgr press and release", {{"\x1b[<0;10;5M\x1b[<0;10;5m", 0}}, {"press 0 @4,9", "release 0 @4,9"}},
        {"sgr right button", {{"\x1b[<2;1;1M", 0}}, {"press 2 @0,0"}},
        {"sgr wheel", {{"\x1b[<64;3;3M\x1b[<65;3;3M", 0}}, {"wheelup @2,2", "wheeldown @2,2"}},
        {"sgr left button drag", {{"\x1b[<32;3;3M", 0}}, {"drag @2,2"}},
        {"sgr other motion and sideways wheel ignored", {{"\x1b[<33;3;3M\x1b[<35;3;3M\x1b[<66;3;3M", 0}}, {}},
        {"sgr with ctrl held", {{"\x1b[<16;3;3M", 0}}, {"press 0 @2,2"}},
        {"sgr centred screen", {{"\x1b[<0;6;3M\x1b[<0;85;27M", 0}}, {"press 0 @0,0", "press 0 @24,79"}, -1, 2, 5},
        {"sgr outside the screen", {{"\x1b[<0;5;3M\x1b[<0;86;3M\x1b[<0;6;28M\x1b[<0;6;2M", 0}}, {}, -1, 2, 5},
        {"sgr drag and release outside the screen", {{"\x1b[<32;86;2M\x1b[<0;86;2m", 0}},
         {"drag @-1,80", "release 0 @-1,80"}, -1, 2, 5},
        // Mouse, X10.
        {"x10 press release", {{x10(0, 10, 5) + x10(3, 10, 5), 0}}, {"press 0 @4,9", "release 0 @4,9"}},
        {"x10 drag", {{x10(32, 10, 5) + x10(3, 10, 5), 0}}, {"drag @4,9", "release 0 @4,9"}},
        {"x10 wheel", {{x10(64, 1, 1) + x10(65, 1, 1), 0}}, {"wheelup @0,0", "wheeldown @0,0"}},
        {"x10 beyond column 95", {{x10(0, 140, 1), 0}}, {"press 0 @0,79"}, -1, 0, 60},
    };
    return table;
}

// Whole lists are compared, so an extra, missing or misplaced event fails too. The case's name
// tells which row it was.
TEST(InputDecoder, DecodesTheTable) {
    for (const Case& c : cases()) {
        EXPECT_EQ(decode(c), c.expected) << c.name;
    }
}

// Whatever read boundaries the bytes of a sequence arrive across (within the delay), the
// result is the same.
TEST(InputDecoder, EverySplitWithinTheDelayGivesTheSameEvents) {
    for (const Case& c : cases()) {
        // Cases of several chunks have their own timing. A flush time would no longer fit either:
        // with the last piece at 20 the deadline moves to 50, and a flush at 30 would find nothing
        // due.
        if (c.chunks.size() != 1 || c.flushAt >= 0) continue;
        const std::string& bytes = c.chunks[0].bytes;
        // Both pieces are non-empty: the six bytes of ESC [ 1 ; 9 B are cut in five places, and a
        // case of one byte is passed over.
        for (std::size_t k = 1; k < bytes.size(); ++k) {
            Case split = c;
            // 20 is within the delay of 30, so the first piece must still be waiting when the
            // second comes. The copy keeps the case's origin.
            split.chunks = {{bytes.substr(0, k), 0}, {bytes.substr(k), 20}};
            EXPECT_EQ(decode(split), c.expected) << c.name << ", split at " << k;
        }
    }
}

// A terminal's long answer comes in many reads, one after another: none of it is typed.
TEST(InputDecoder, SwallowsLongStringsAndSequencesReadInPieces) {
    // One each of an OSC string ended by ESC \, a DCS string ended by BEL and a CSI sequence with
    // an endless parameter, all far longer than one read.
    for (const std::string& noise : {"\x1b]52;c;" + std::string(10000, 'A') + "\x1b\\",
                                     "\x1bP" + std::string(10000, 'q') + "\x07",
                                     "\x1b[" + std::string(10000, '9') + "~"}) {
        term::InputDecoder d(milliseconds(30));
        std::vector<std::string> got;
        int at = 0;
        // Pieces of 256 bytes arrive 1 ms apart. Each noise takes 40 of them, so the whole lasts
        // longer than the delay although no single gap comes near it.
        for (std::size_t i = 0; i < noise.size(); i += 256, ++at) {
            for (std::string& e : describeAll(d.feed(noise.substr(i, 256), milliseconds(at)))) got.push_back(e);
        }
        // The key after the noise shows that its end was recognised: had it been missed, "k" would
        // be swallowed as well.
        for (std::string& e : describeAll(d.feed("k", milliseconds(at)))) got.push_back(e);
        EXPECT_EQ(got, std::vector<std::string>{"'k'"}) << noise.substr(0, 3);
        EXPECT_FALSE(d.pending());
    }
}

TEST(InputDecoder, PendingUntilTheDeadline) {
    term::InputDecoder d(milliseconds(30));
    EXPECT_TRUE(d.feed("\x1b", milliseconds(100)).empty());
    EXPECT_TRUE(d.pending());
    // The time of the last byte plus the delay: 100 + 30. The flush at 129 must leave the ESC
    // waiting, and the one at 130 gives it out, so the deadline itself counts as reached.
    EXPECT_EQ(d.deadline(), milliseconds(130));
    EXPECT_TRUE(d.flush(milliseconds(129)).empty());
    EXPECT_TRUE(d.pending());
    ASSERT_EQ(describeAll(d.flush(milliseconds(130))), std::vector<std::string>{"esc"});
    EXPECT_FALSE(d.pending());

    // The ESC already given out must not turn this into an Alt key. A complete sequence is decoded
    // at once and leaves nothing to wait for.
    EXPECT_EQ(describeAll(d.feed("\x1b[A", milliseconds(200))), std::vector<std::string>{"up"});
    EXPECT_FALSE(d.pending());
}

// The delay counts from the last byte that came, so a slow link sending a sequence in pieces
// is still read as one key.
TEST(InputDecoder, DelayCountsFromTheLastByte) {
    term::InputDecoder d(milliseconds(30));
    d.feed("\x1b", milliseconds(0));
    // Moves the deadline from 30 to 55.
    d.feed("[1;", milliseconds(25));
    // Past the first byte's deadline but before the last one's. Counted from the ESC, the
    // unfinished sequence would be dropped here, and "3B" would then arrive as two typed
    // characters.
    EXPECT_TRUE(d.flush(milliseconds(40)).empty());
    EXPECT_EQ(describeAll(d.feed("3B", milliseconds(50))), std::vector<std::string>{"alt+down"});
}

}  // namespace
