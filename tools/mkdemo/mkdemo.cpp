// Writes a tiny ProTracker module of our own: the 1084-byte header with "M.K.", one pattern of
// a short tune in four channels, and one looped sample. Used to give a first run something to
// play.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int kSampleWords = 16;  // 32 bytes: one cycle of the waveform
constexpr int kRows = 64;
constexpr int kChannels = 4;

void putText(Bytes& out, const std::string& text, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i) out.push_back(i < text.size() ? text[i] : 0);
}

void putWord(Bytes& out, int v) {  // big-endian, as the format stores it
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
}

void putSampleHeaders(Bytes& out) {
    putText(out, "quorvane demo wave", 22);
    putWord(out, kSampleWords);
    out.push_back(0);   // finetune
    out.push_back(48);  // volume
    putWord(out, 0);    // loop start (words)
    putWord(out, kSampleWords);
    for (int i = 1; i < 31; ++i) {
        putText(out, "", 22);
        putWord(out, 0);
        out.push_back(0);
        out.push_back(0);
        putWord(out, 0);
        putWord(out, 1);  // an empty sample's loop length is 1 by convention
    }
}

void putNote(Bytes& out, int sample, int period, int effect, int param) {
    out.push_back(static_cast<std::uint8_t>((sample & 0xF0) | (period >> 8)));
    out.push_back(static_cast<std::uint8_t>(period & 0xFF));
    out.push_back(static_cast<std::uint8_t>(((sample & 0x0F) << 4) | effect));
    out.push_back(static_cast<std::uint8_t>(param));
}

// Amiga periods of C-2 D-2 E-2 G-2 A-2 C-3.
constexpr std::array<int, 6> kScale{428, 381, 339, 285, 254, 214};

void putPattern(Bytes& out) {
    for (int row = 0; row < kRows; ++row) {
        for (int ch = 0; ch < kChannels; ++ch) {
            const bool lead = ch == 0 && row % 4 == 0;
            const bool bass = ch == 1 && row % 16 == 0;
            if (row == 0 && ch == 3) {
                putNote(out, 0, 0, 0xF, 5);  // speed 5
            } else if (lead) {
                putNote(out, 1, kScale[(row / 4 * 3) % kScale.size()], 0, 0);
            } else if (bass) {
                putNote(out, 1, kScale[(row / 16) % 2 * 3] * 2, 0, 0);
            } else {
                putNote(out, 0, 0, 0, 0);
            }
        }
    }
}

void putSample(Bytes& out) {
    for (int i = 0; i < kSampleWords * 2; ++i) {
        const double v = std::sin(2 * M_PI * i / (kSampleWords * 2));
        out.push_back(static_cast<std::uint8_t>(static_cast<std::int8_t>(std::lround(v * 100))));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: mkdemo OUTPUT.MOD\n");
        return 2;
    }
    Bytes out;
    putText(out, "quorvane demo", 20);
    putSampleHeaders(out);
    out.push_back(1);    // song length: one position
    out.push_back(127);
    for (int i = 0; i < 128; ++i) out.push_back(0);
    for (char c : std::string("M.K.")) out.push_back(static_cast<std::uint8_t>(c));
    putPattern(out);
    putSample(out);

    std::FILE* f = std::fopen(argv[1], "wb");
    if (!f || std::fwrite(out.data(), 1, out.size(), f) != out.size() || std::fclose(f) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
