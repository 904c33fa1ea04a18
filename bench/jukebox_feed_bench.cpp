// The JukeBox fed in bulk (bench/startup/jukebox_feed.h), its figures alone.
#include <cstdio>

#include "startup/jukebox_feed.h"

int main() {
    const bench::feed::Figures f = bench::feed::measure();
    std::printf("%-58s %10s %8s %8s\n", "measure (best of 5)", "us", "ratio", "target");
    std::printf("%-58s %10.0f %8s %8s\n", "start-up listing 10,000 files (baseline)", f.startup, "1.00", "");
    std::printf("%-58s %10.0f %8.2f %8s\n", "Insert on 10,000 files in 100 directories, until queued", f.insert,
                f.insert / f.startup, "< 1.2");
    std::printf("%-58s %10.0f %8.2f %8s\n", "start restoring a kept queue of 10,000 entries", f.restore,
                f.restore / f.startup, "< 1.2");
    return 0;
}
