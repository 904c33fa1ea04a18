// The JukeBox play loop: one player line per entry through the recording interpreter, the
// keyboard outside the windows polled after each song's pause, the pauses on the manual clock,
// and the main window back afterwards with the same set, file and queue.
#include <chrono>
#include <stdexcept>
#include <vector>

#include "DULVO1/playersets/player_sets.h"
#include "GLOBAL/state.h"
#include "dos/dos_services.h"
#include "forms/Dulvo1.h"
#include "forms/Err_1.h"
#include "jukebox_world.h"
#include "toolkit/combo_box.h"

namespace jbtest {
namespace {

using Strings = std::vector<std::string>;
using std::chrono::microseconds;

// What the program had done when a song started.
struct Song {
    std::string line;
    // Compared with a reading taken before Play, this shows which delays had passed when the song
    // began.
    microseconds slept;      // total time slept on the clock so far
    int suspendedDepth;      // suspends minus resumes of the terminal
    int presents;            // screens presented so far
    // Counted before onSong runs, so keys that this song presses itself are not included.
    std::size_t keysWaiting;
};

// Installs an interpreter hook that records the program's state at each player start and then lets
// onSong choose the outcome. The helpers start the JukeBox by keyboard and check the state it
// should leave.
class JukeBoxPlay : public JukeBoxTest {
protected:
    std::vector<Song> songs;
    // Called as song n (1-based) starts; may press keys; its outcome is the player's.
    std::function<msdos::RunOutcome(std::size_t)> onSong = [](std::size_t) {
        return msdos::RunOutcome{};
    };

    void SetUp() override {
        w.interpreter().hook = [this](const msdos::PlayerLine* line) {
            // A null line carries no player text, so the run gets a default outcome and is not
            // recorded as a song.
            if (!line) return msdos::RunOutcome{};
            const tk::HeadlessBackend& b = w.backend();
            // The record goes in before onSong is called, which makes songs.size() the 1-based
            // number of the song now starting.
            songs.push_back({line->text(), w.clock().slept(), b.suspends - b.resumes, b.presents,
                             b.consoleKeys.size()});
            // With Loop checked, a missed stop condition would keep the test running forever. The
            // thirteenth song throws instead, far beyond the three that the longest test here
            // expects.
            if (songs.size() > 12) throw std::runtime_error("the JukeBox does not stop");
            return onSong(songs.size());
        };
    }

    Strings lines() const {
        Strings out;
        for (const Song& s : songs) out.push_back(s.line);
        return out;
    }

    // How long RetraceDelay(count) sleeps on the manual clock.
    microseconds delayOf(int count) {
        // The real delay runs and moves the manual clock forward, so a test must take its own
        // starting time after calling this.
        const microseconds before = w.clock().slept();
        qv::RetraceDelay(w.clock(), count);
        return w.clock().slept() - before;
    }

    // These keys go to the console queue that is polled between songs, whereas w.press() feeds the
    // windows.
    void pressKeyOutsideTheWindows() { w.backend().consoleKeys.push_back({tk::Key::Char, 'x'}); }

    // Opens the JukeBox and presses Play, with the Loop box checked first when asked.
    void playJukeBoxKeys(bool loop) {
        w.alt('J');
        // Loop has to be checked before Alt+P, because Play closes the window and starts the songs
        // at once.
        if (loop) w.alt('L');
        w.alt('P');
    }
    void playJukeBox(bool loop = false) {
        playJukeBoxKeys(loop);
        w.runUntilIdle();
    }

    // After the run: the main window displayed, the queue back in the hidden JukeBox window.
    void expectBackWithQueue(const Strings& names) {
        EXPECT_FALSE(w.exhaustedInModal());
        EXPECT_TRUE(w.form("Dulvo1").visible());
        // A fatal check ahead of items(), which would otherwise load a fresh window and blur the
        // cause of a failure.
        ASSERT_TRUE(w.loaded("JBox"));
        EXPECT_FALSE(w.form("JBox").visible());
        EXPECT_EQ(items(0), names);
        EXPECT_EQ(items(1).size(), names.size());
        // The queue comes back into a newly loaded window, so the first entry is selected and Loop
        // is unchecked, even after a run that was started with Loop on.
        EXPECT_EQ(list(0).listIndex(), 0);
        EXPECT_EQ(loopBox().value(), 0);
        EXPECT_EQ(enabledStates(), nonEmptyState());
        // Each suspend of the terminal needs its resume, or the windows would come back on a
        // terminal still given away.
        EXPECT_EQ(w.backend().suspends, w.backend().resumes);
    }
};

TEST_F(JukeBoxPlay, PlaysEveryEntryOnceInOrderAndComesBackToTheSameSetAndFile) {
    w.writeConfig({qvtest::ProgramWorld::playerSet("Alpha", "XMP", "*.MOD", "-N", "", 1),
                   qvtest::ProgramWorld::playerSet("Beta", "GUSMOD", "*.MOD", "-Q")});
    startIn("C:\\MODS", {"MODS/A.MOD", "MODS/B.MOD", "MODS/C.MOD", "MODS/D.MOD", "MORE/X.MOD"});
    qv::Dulvo1::cmb1().setListIndex(1);  // Beta
    ASSERT_EQ(qv::State.CurrentSet, 2);
    queueFrom("C:\\MORE", 0);
    queueFrom("C:\\MODS", 2);
    queueFrom("C:\\MODS", 0);
    w.file1().setListIndex(1);
    const microseconds opening = delayOf(1300), pause = delayOf(500);
    ASSERT_GT(opening, pause);
    const microseconds before = w.clock().slept();

    playJukeBox();

    EXPECT_EQ(lines(), (Strings{"GUSMOD C:\\MORE\\X.MOD -Q", "GUSMOD C:\\MODS\\C.MOD -Q",
                                "GUSMOD C:\\MODS\\A.MOD -Q"}));
    ASSERT_EQ(songs.size(), 3u);
    for (std::size_t i = 0; i < songs.size(); ++i) {
        EXPECT_EQ(songs[i].slept - before, opening + static_cast<int>(i) * pause) << i;
        EXPECT_EQ(songs[i].suspendedDepth, 1) << i;
        EXPECT_EQ(songs[i].presents, songs[0].presents) << "drawn during the loop, song " << i;
    }
    EXPECT_EQ(w.clock().slept() - before, opening + 3 * pause);
    expectBackWithQueue({"X.MOD", "C.MOD", "A.MOD"});
    EXPECT_EQ(items(1), (Strings{"C:\\MORE", "C:\\MODS", "C:\\MODS"}));
    EXPECT_EQ(qv::State.CurrentSet, 2);
    EXPECT_EQ(qv::Dulvo1::cmb1().listIndex(), 1);
    EXPECT_EQ(w.caption(qv::Dulvo1::lblOptns, 0), "GUSMOD");
    EXPECT_EQ(w.file1().listIndex(), 1);
}

TEST_F(JukeBoxPlay, ShowsTheOpeningMessageOnACleanConsoleAndClearsItBeforeTheFirstSong) {
    startIn("C:\\MODS", {"MODS/A.MOD"});
    queue();
    const int clearsBefore = w.backend().clears;
    int clearsAtSong = 0;
    Strings consoleAtSong;
    onSong = [&](std::size_t) {
        // Sampled inside the hook, because returning to the main window may clear and draw again.
        clearsAtSong = w.backend().clears;
        consoleAtSong = w.backend().console;
        return msdos::RunOutcome{};
    };
    playJukeBox();
    ASSERT_EQ(lines(), (Strings{"GUSMOD C:\\MODS\\A.MOD "}));
    // One clear comes before the message and the other between the message and the first song.
    EXPECT_EQ(clearsAtSong - clearsBefore, 2);
    ASSERT_FALSE(consoleAtSong.empty());
    // The backend's console record keeps its lines across a clear, so the message can still be
    // read here.
    EXPECT_EQ(consoleAtSong.back(), "Hit any key between songs to abort JukeBox");
}

TEST_F(JukeBoxPlay, AnEntryQueuedInARootDirectoryGetsASingleBackslash) {
    startIn("C:\\", {"ROOT.MOD", "MODS/A.MOD"});
    queue();
    queueFrom("C:\\MODS", 0);
    playJukeBox();
    EXPECT_EQ(lines(), (Strings{"GUSMOD C:\\ROOT.MOD ", "GUSMOD C:\\MODS\\A.MOD "}));
    expectBackWithQueue({"ROOT.MOD", "A.MOD"});
    EXPECT_EQ(items(1), (Strings{"C:\\", "C:\\MODS"}));
}

TEST_F(JukeBoxPlay, APlayerEndedByCtrlCStopsTheJukeBox) {
    startIn("C:\\MODS", {"MODS/A.MOD", "MODS/B.MOD", "MODS/C.MOD"});
    queue(3);
    onSong = [](std::size_t n) {
        msdos::RunOutcome outcome;
        outcome.interrupted = n == 2;
        return outcome;
    };
    // Loop is on, so neither the end of the queue nor a key can explain a stop after the second
    // song.
    playJukeBox(true);
    EXPECT_EQ(lines(), (Strings{"GUSMOD C:\\MODS\\A.MOD ", "GUSMOD C:\\MODS\\B.MOD "}));
    expectBackWithQueue({"A.MOD", "B.MOD", "C.MOD"});
}

// Ctrl+C between songs (the opening message, a pause) is the JukeBox's to take, as during a
// song: it ends the JukeBox, not the program, and the window comes back with the queue.
TEST_F(JukeBoxPlay, CtrlCDuringTheOpeningMessageOrAPauseEndsTheJukeBox) {
    startIn("C:\\MODS", {"MODS/A.MOD", "MODS/B.MOD", "MODS/C.MOD"});
    queue(3);
    w.backend().interrupt = true;  // during the opening message
    playJukeBox(true);
    EXPECT_EQ(lines(), Strings{});
    expectBackWithQueue({"A.MOD", "B.MOD", "C.MOD"});

    onSong = [this](std::size_t n) {
        w.backend().interrupt = n == 2;  // pressed once the second song is over
        return msdos::RunOutcome{};
    };
    playJukeBox(true);
    EXPECT_EQ(lines(), (Strings{"GUSMOD C:\\MODS\\A.MOD ", "GUSMOD C:\\MODS\\B.MOD "}));
    expectBackWithQueue({"A.MOD", "B.MOD", "C.MOD"});
    EXPECT_FALSE(w.backend().interrupt);
}

// The shell found no program to run: every other song would fail alike, so the JukeBox stops at
// the first, and the error dialog names the program once the window is back.
TEST_F(JukeBoxPlay, AProgramTheShellCannotFindStopsTheJukeBoxWithTheErrorDialog) {
    startIn("C:\\MODS", {"MODS/A.MOD", "MODS/B.MOD", "MODS/C.MOD"});
    queue(3);
    onSong = [](std::size_t) {
        msdos::RunOutcome outcome;
        outcome.programFailed = true;
        outcome.reason = "GUSMOD: program not found";
        return outcome;
    };
    std::string shown;
    w.backend().onIdle = [&] {
        if (!w.loaded("Err_1") || !shown.empty()) return;
        shown = w.caption(qv::Err_1::LblErrHead) + " / " + w.caption(qv::Err_1::LblErr_1);
        w.press(tk::Key::Enter);
    };
    playJukeBox(true);
    w.backend().onIdle = nullptr;
    EXPECT_EQ(lines(), (Strings{"GUSMOD C:\\MODS\\A.MOD "}));
    EXPECT_EQ(shown, "Play Attempt Error / GUSMOD: program not found");
    expectBackWithQueue({"A.MOD", "B.MOD", "C.MOD"});
}

TEST_F(JukeBoxPlay, WithLoopItStartsOverUntilAKeyAfterASongTakesOneKeyAndStops) {
    startIn("C:\\MODS", {"MODS/A.MOD", "MODS/B.MOD"});
    queue(2);
    onSong = [this](std::size_t n) {
        // Song 3 is A.MOD again, so the queue has already wrapped round when the keys arrive.
        if (n == 3) {
            pressKeyOutsideTheWindows();
            pressKeyOutsideTheWindows();
        }
        return msdos::RunOutcome{};
    };
    playJukeBox(true);
    EXPECT_EQ(lines(), (Strings{"GUSMOD C:\\MODS\\A.MOD ", "GUSMOD C:\\MODS\\B.MOD ",
                                "GUSMOD C:\\MODS\\A.MOD "}));
    // Two keys were pressed during the song; one is left, so the poll takes a single key and does
    // not drain the queue.
    EXPECT_EQ(w.backend().consoleKeys.size(), 1u);
    expectBackWithQueue({"A.MOD", "B.MOD"});
}

TEST_F(JukeBoxPlay, AKeyPressedDuringTheOpeningMessageIsSeenOnlyAfterTheFirstSong) {
    startIn("C:\\MODS", {"MODS/A.MOD", "MODS/B.MOD", "MODS/C.MOD"});
    queue(3);
    // The key is already waiting when the JukeBox starts, so a poll during the opening message
    // would stop it before any song.
    pressKeyOutsideTheWindows();
    playJukeBox(true);
    EXPECT_EQ(lines(), (Strings{"GUSMOD C:\\MODS\\A.MOD "}));
    ASSERT_EQ(songs.size(), 1u);
    // The key is still unread when the first song starts; the empty queue checked next shows that
    // the poll after the song took it.
    EXPECT_EQ(songs[0].keysWaiting, 1u);
    EXPECT_TRUE(w.backend().consoleKeys.empty());
    expectBackWithQueue({"A.MOD", "B.MOD", "C.MOD"});
}

TEST_F(JukeBoxPlay, AnInterpreterThatCannotStartEndsTheJukeBoxWithTheLaunchersError) {
    startIn("C:\\MODS", {"MODS/A.MOD", "MODS/B.MOD"});
    queue(2);
    onSong = [](std::size_t) {
        msdos::RunOutcome outcome;
        outcome.started = false;
        outcome.reason = "no /bin/sh";
        return outcome;
    };
    qvtest::DialogSteps steps(w, {[&] {
                                  EXPECT_TRUE(w.form("Err_1").visible());
                                  EXPECT_EQ(w.caption(qv::Err_1::LblErrHead), "Play Attempt Error");
                                  EXPECT_EQ(w.caption(qv::Err_1::LblErr_1), "no /bin/sh");
                                  w.press(tk::Key::Enter);
                              }});
    EXPECT_TRUE(steps.runAfter([this] { playJukeBoxKeys(true); }));
    EXPECT_EQ(songs.size(), 1u);
    expectBackWithQueue({"A.MOD", "B.MOD"});
}

TEST_F(JukeBoxPlay, WithoutAPlayerProgramItShowsTheErrorAndLeavesTheWindowAsItWas) {
    w.writeConfig({qvtest::ProgramWorld::playerSet("Silent", "", "*.MOD", "", "", 1)});
    startIn("C:\\MODS", {"MODS/A.MOD", "MODS/B.MOD"});
    queue(2);
    qvtest::DialogSteps steps(w, {
        [&] {
            EXPECT_TRUE(w.form("Err_1").visible());
            EXPECT_EQ(w.caption(qv::Err_1::LblErrHead), "No Player Specified");
            w.press(tk::Key::Enter);
        },
        [&] {
            EXPECT_TRUE(jboxDisplayed());
            EXPECT_EQ(w.app().activeWindow(), &w.form("JBox"));
            EXPECT_EQ(items(0), (Strings{"A.MOD", "B.MOD"}));
            EXPECT_EQ(list(0).listIndex(), 1);
            EXPECT_EQ(qv::State.SavedCount, 0);
            w.press(tk::Key::Esc);
        }});
    EXPECT_TRUE(steps.runAfter([this] {
        w.alt('J');
        w.press(tk::Key::Down);
        w.alt('P');
    }));
    EXPECT_TRUE(songs.empty());
    EXPECT_TRUE(w.loaded("JBox"));
}

}  // namespace
}  // namespace jbtest
