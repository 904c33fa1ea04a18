// The terminal painter on the main window, drawn by the program on the headless backend over a
// directory of 40 modules: a whole frame (the one written after a player run or anything else
// had the terminal) for xterm-256color as terminfo describes it, with repeat, erase and back
// colour erase, and for the same terminal without them, when every cell is written out; and the
// change one arrow key makes. Each prints the bytes its frame takes ("bytes").
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "support/program_world.h"
#include "terminal/glyph_table.h"
#include "terminal/terminal_caps.h"
#include "terminal/terminal_painter.h"

namespace {

// The main window with its first file current, and with the next one current.
struct Screens {
    tk::CellScreen first, next;
};

const Screens& screens() {
    static const Screens s = [] {
        qvtest::ProgramWorld w;
        for (int i = 1; i <= 40; ++i) w.touch("MODS/SONG" + std::to_string(i) + ".MOD");
        w.writeConfig({qvtest::ProgramWorld::playerSet("GusMod 2.04", "GUSMOD", "*.MOD", "", "", 1)});
        w.cd("C:\\MODS");
        w.start();
        w.runUntilIdle();
        Screens made{w.screen(), w.screen()};
        w.press(tk::Key::Down);
        w.runUntilIdle();
        made.next = w.screen();
        return made;
    }();
    return s;
}

// A painter for an 80 x 25 xterm-256color, with or without its repeat, erase and back colour
// erase, counting the bytes of its last write.
struct Painting {
    explicit Painting(bool strings) : caps(load(strings)), glyphs(true), painter(caps, glyphs, "", [this](std::string_view b) {
        last = b.size();
        benchmark::DoNotOptimize(b.data());
    }) {
        painter.setTerminalSize(25, 80);
    }
    static term::TerminalCaps load(bool strings) {
        std::optional<term::TerminalCaps> caps = term::TerminalCaps::load("xterm-256color");
        if (!caps) throw std::runtime_error("no terminfo entry for xterm-256color");
        if (!strings) {
            caps->rep.clear();
            caps->ech.clear();
            caps->backColorErase = false;
        }
        return std::move(*caps);
    }
    term::TerminalCaps caps;
    term::GlyphTable glyphs;
    std::size_t last = 0;
    term::TerminalPainter painter;
};

void BM_WholeFrame(benchmark::State& state, bool strings) {
    Painting p(strings);
    const tk::CellScreen& screen = screens().first;
    for (auto _ : state) {
        p.painter.invalidate();
        p.painter.present(screen);
    }
    state.counters["bytes"] = double(p.last);
}

void BM_ArrowKey(benchmark::State& state, bool strings) {
    Painting p(strings);
    const Screens& s = screens();
    p.painter.present(s.first);
    bool down = false;
    for (auto _ : state) {
        down = !down;
        p.painter.present(down ? s.next : s.first);
    }
    state.counters["bytes"] = double(p.last);
}

BENCHMARK_CAPTURE(BM_WholeFrame, rep_ech_bce, true);
BENCHMARK_CAPTURE(BM_WholeFrame, cell_by_cell, false);
BENCHMARK_CAPTURE(BM_ArrowKey, rep_ech_bce, true);
BENCHMARK_CAPTURE(BM_ArrowKey, cell_by_cell, false);

}  // namespace

BENCHMARK_MAIN();
