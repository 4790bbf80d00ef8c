#include "movie/gen/sounds/Score.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace sounds {
namespace {

// How far either side of a loop's seam the correction that brings its ends to zero reaches.
constexpr double kSeamSettleSec = 0.01;

double parseLength(std::string_view s) {
    std::string text(s);
    auto slash = text.find('/');
    if (slash == std::string::npos) return std::stod(text);
    return std::stod(text.substr(0, slash)) / std::stod(text.substr(slash + 1));
}

std::vector<std::string_view> split(std::string_view text, char sep) {
    std::vector<std::string_view> out;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t end = text.find(sep, pos);
        if (end == std::string_view::npos) end = text.size();
        if (end > pos) out.push_back(text.substr(pos, end - pos));
        pos = end + 1;
    }
    return out;
}

int pitchClass(char letter) {
    switch (letter) {
        case 'C':
            return 0;
        case 'D':
            return 2;
        case 'E':
            return 4;
        case 'F':
            return 5;
        case 'G':
            return 7;
        case 'A':
            return 9;
        case 'B':
            return 11;
    }
    throw std::invalid_argument(std::string("not a note letter: ") + letter);
}

// Reads a letter and an optional sharp or flat; returns the pitch class and how many chars it used.
std::pair<int, size_t> readPitch(std::string_view s) {
    int pc = pitchClass(s.at(0));
    if (s.size() > 1 && s[1] == '#') return {pc + 1, 2};
    if (s.size() > 1 && s[1] == 'b') return {pc - 1, 2};
    return {pc, 1};
}

// With tails wrapped round, the first sample is wherever the music stands at the seam, and the very
// first play would start with a step. Each side of the seam gets a smooth correction: a half raised
// cosine that is the sample's own value at the seam and fades to nothing `width` samples away, with a
// flat start at both ends. Both ends then sit at zero, so the seam joins as smoothly as before and the
// first play starts from silence. The correction is a slow bump far below the music's own level swings
// there (the downbeat lands on the seam).
void settleSeam(Samples& x, size_t width) {
    if (x.size() < 2 * width + 2 || width == 0) return;
    const float first = x.front(), last = x.back();
    for (size_t i = 0; i < width; ++i) {
        const float w = float(0.5 * (1 + std::cos(kPi * double(i) / double(width))));
        x[i] -= first * w;
        x[x.size() - 1 - i] -= last * w;
    }
}

}  // namespace

double noteNumber(std::string_view name) {
    auto [pc, used] = readPitch(name);
    int octave = std::stoi(std::string(name.substr(used)));
    return 12.0 * (octave + 1) + pc;
}

std::vector<NoteEvent> melody(std::string_view text, double startBeat, double velocity) {
    std::vector<NoteEvent> out;
    double beat = startBeat;
    for (auto token : split(text, ' ')) {
        auto colon = token.find(':');
        if (colon == std::string_view::npos)
            throw std::invalid_argument("note without length: " + std::string(token));
        double length = parseLength(token.substr(colon + 1));
        auto pitches = token.substr(0, colon);
        if (pitches != "r")
            for (auto p : split(pitches, '+')) out.push_back({beat, length, noteNumber(p), velocity});
        beat += length;
    }
    return out;
}

double Chord::tone(int i) const {
    int n = int(intervals.size());
    return root + intervals[size_t(i % n)] + 12 * (i / n);
}

Chord chord(std::string_view symbol, int octave) {
    auto [pc, used] = readPitch(symbol);
    std::string_view quality = symbol.substr(used);
    Chord c{12.0 * (octave + 1) + pc, {0, 4, 7}};
    if (quality == "m")
        c.intervals = {0, 3, 7};
    else if (quality == "7")
        c.intervals = {0, 4, 7, 10};
    else if (quality == "m7")
        c.intervals = {0, 3, 7, 10};
    else if (quality == "maj7")
        c.intervals = {0, 4, 7, 11};
    else if (!quality.empty())
        throw std::invalid_argument("unknown chord: " + std::string(symbol));
    return c;
}

std::vector<DrumHit> steps(std::string_view pattern, double stepBeats, int times, double startBeat,
                           bool swing) {
    std::vector<DrumHit> out;
    for (int r = 0; r < times; ++r) {
        for (size_t i = 0; i < pattern.size(); ++i) {
            double v = pattern[i] == 'X' ? 1.0 : pattern[i] == 'x' ? 0.7 : pattern[i] == 'o' ? 0.4 : 0.0;
            if (v == 0) continue;
            double beat = (double(r) * double(pattern.size()) + double(i)) * stepBeats;
            double within = beat - std::floor(beat);
            if (swing && std::abs(within - 0.5) < 1e-9) beat += 1.0 / 6.0;
            out.push_back({startBeat + beat, v});
        }
    }
    return out;
}

Samples renderLoop(const Piece& piece, double rate, size_t samples) {
    Samples out(samples, 0.0f);
    const double samplesPerBeat = double(samples) / piece.beats, secondsPerBeat = samplesPerBeat / rate;
    uint32_t seed = 1;
    for (const auto& part : piece.parts) {
        for (const auto& n : part.notes) {
            // A slip in a written melody would otherwise wrap round onto the first bars unnoticed.
            if (n.beat < 0 || n.beat >= piece.beats)
                throw std::out_of_range("note outside the loop at beat " + std::to_string(n.beat));
            const long start = std::lround(n.beat * samplesPerBeat);
            const uint32_t noteSeed = seed++ * 2654435761u;
            // A note that closes the loop is tied into the downbeat that follows (held its whole written
            // length) rather than let go early: the loop point never breathes. Whatever still sounds at
            // the loop end rings on into the first bar, where the next pass of the loop plays it.
            const bool closesLoop = n.beat + n.beats >= piece.beats - 1e-9;
            const double hold = n.beats * secondsPerBeat * (closesLoop ? 1.0 : part.legato);
            mixWrapped(out, renderVoice(part.voice, rate, n.midi, hold, n.velocity, noteSeed), start,
                       part.gain);
        }
    }
    for (const auto& drum : piece.drums) {
        for (const auto& h : drum.hits) {
            auto hit = renderDrum(drum.drum, rate, h.velocity, seed++ * 2654435761u);
            mixWrapped(out, hit, std::lround(h.beat * samplesPerBeat), drum.gain);
        }
    }
    settleSeam(out, size_t(std::lround(kSeamSettleSec * rate)));
    return out;
}

}  // namespace sounds
