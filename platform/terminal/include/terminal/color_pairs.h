#pragma once
// Curses colour pairs handed out on first use: a terminal may have fewer pairs than the 17 x 17
// combinations of 16 colours and its default, but a screen uses only a few of them.
#include <array>
#include <functional>
#include <utility>

namespace term {

class ColorPairs {
public:
    // define(pair, fore, back) sets a pair up (init_pair); colours are 0-15 or -1, the default.
    using Define = std::function<void(short pair, short fore, short back)>;

    ColorPairs(int available, Define define) : available_(available), define_(std::move(define)) {}

    // The pair for fore on back. Default on default is pair 0; when every pair is taken, pair 0.
    short pairFor(short fore, short back);

private:
    static constexpr int kSide = 17;
    int available_;
    Define define_;
    short next_ = 1;
    std::array<short, kSide * kSide> pairs_{};
};

}  // namespace term
