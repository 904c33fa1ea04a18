#pragma once
// Terminal input bytes to keys and mouse events: a pure function of the bytes and the time
// between them, so that every terminal's way of sending a key can be tested from a table.
//
// A sequence that is not finished yet (a lone ESC, half a CSI sequence, part of a UTF-8
// character) waits. Once the ESC delay has passed without more bytes it is taken as it stands:
// ESC alone is Esc, ESC and '[', 'O', ']', 'P', '_' or '^' is Alt with that character, anything
// longer is dropped.
//
// What a terminal sends that is no key is swallowed whole, however long, so that none of it is
// typed as text or taken for Alt+letter: the strings of OSC (ESC ]), DCS (ESC P), APC (ESC _),
// PM (ESC ^) and SOS (ESC X, when more follows at once: alone it is Alt+'X') up to their end
// (ST, BEL, CAN or SUB; or an ESC that starts something else), a CSI sequence longer than any key
// up to its final byte, and the replies to a player's queries (cursor position, modes). A string
// or sequence left unfinished when the ESC delay has passed is dropped.
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "display/cell_screen.h"
#include "display/input_event.h"

namespace term {

class InputDecoder {
public:
    using Ms = std::chrono::milliseconds;
    static constexpr Ms kDefaultEscDelay{30};

    explicit InputDecoder(Ms escDelay = kDefaultEscDelay) : escDelay_(escDelay) {}

    // The terminal cell (0-based) where the screen's top-left cell is drawn, and the screen's
    // size; mouse reports are made relative to it and reports outside the screen are dropped.
    void setOrigin(int row, int col, tk::ScreenSize screen = {});

    // Decodes the bytes that arrived at `now`. Bytes left waiting by an earlier call for longer
    // than the ESC delay are taken as they stand first.
    std::vector<tk::InputEvent> feed(std::string_view bytes, Ms now);

    // Something is waiting for more bytes; flush() at deadline() takes it as it stands.
    bool pending() const { return !buffer_.empty() || swallowing_ != Swallow::None; }
    Ms deadline() const { return lastArrival_ + escDelay_; }
    std::vector<tk::InputEvent> flush(Ms now);

private:
    // What is being swallowed up to its end, across reads.
    enum class Swallow { None, Csi, String };
    struct Step {
        std::size_t used = 0;
        std::optional<tk::InputEvent> event;
        bool wait = false;  // the bytes so far are an unfinished sequence
        Swallow swallow = Swallow::None;  // the bytes used begin something to swallow
    };
    static Step waitMore() { return {0, std::nullopt, true}; }
    static Step swallowFrom(std::size_t used, Swallow what) { return {used, std::nullopt, false, what}; }

    void decode(bool asTheyStand, std::vector<tk::InputEvent>& out);
    std::size_t swallow(std::string_view s);
    Step step(std::string_view s, bool asTheyStand) const;
    Step escape(std::string_view s, bool asTheyStand) const;
    Step utf8(std::string_view s, bool asTheyStand) const;
    Step csi(std::string_view s) const;
    Step ss3(std::string_view s) const;
    Step x10Mouse(std::string_view s) const;
    Step sgrMouse(std::string_view params, char final, std::size_t used) const;
    std::optional<tk::InputEvent> mouse(int code, int x, int y, bool release) const;

    Ms escDelay_;
    Ms lastArrival_{0};
    std::string buffer_;
    Swallow swallowing_ = Swallow::None;
    tk::ScreenSize screen_;
    int originRow_ = 0;
    int originCol_ = 0;
};

}  // namespace term
