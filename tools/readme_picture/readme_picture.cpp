// Writes the README's picture of the main window: the program drawn on the headless backend over
// a small music tree, as an SVG of its cell screen. Usage: readme_picture OUTPUT.svg
#include <fstream>
#include <iostream>

#include "support/program_world.h"
#include "support/screen_svg.h"

namespace {

void buildTree(qvtest::ProgramWorld& w) {
    for (const char* dir : {"MUSIC/CHIPTUNE", "MUSIC/ALBUMS"}) w.mkdir(dir);
    for (const char* song : {"ASTEROID.MOD", "BLUEMOON.MOD", "CAVERNS.MOD", "DEMO.MOD",
                             "ELEVATOR.MOD", "FIREWORK.MOD", "GLACIER.MOD", "HARBOUR.MOD"})
        w.touch(std::string("MUSIC/MODS/") + song);
    w.writeConfig({qvtest::ProgramWorld::playerSet("xmp", "XMP", "*.MOD", "", "", 1),
                   qvtest::ProgramWorld::playerSet("openmpt123", "OPENMPT123", "*.MOD"),
                   qvtest::ProgramWorld::playerSet("mpg123", "MPG123", "*.MP3")});
    w.cd("C:\\MUSIC\\MODS");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: readme_picture OUTPUT.svg\n";
        return 2;
    }
    // A fixed tree, so that the drive list's host directory is the same in every picture.
    qvtest::ProgramWorld w(std::filesystem::temp_directory_path() / "music");
    buildTree(w);
    w.start();
    w.press(tk::Key::Down);
    w.press(tk::Key::Down);
    w.press(tk::Key::Down);
    w.runUntilIdle();
    std::ofstream out(argv[1], std::ios::trunc);
    out << qvtest::toSvg(w.screen());
    if (!out) {
        std::cerr << "readme_picture: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
