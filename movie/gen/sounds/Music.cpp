// The four background pieces. Each closes with a pickup that leads back into its first bar, so the
// loop runs on as one piece of music.
#include <functional>
#include <string_view>

#include "movie/gen/sounds/Catalogue.h"

namespace sounds {
namespace {

using Bars = std::vector<std::string_view>;

// Calls `write(bar, chord symbol, first beat of the bar, notes)` for each bar.
std::vector<NoteEvent> perBar(
    const Bars& bars, double barBeats,
    const std::function<void(int, std::string_view, double, std::vector<NoteEvent>&)>& write) {
    std::vector<NoteEvent> out;
    for (size_t i = 0; i < bars.size(); ++i) write(int(i), bars[i], double(i) * barBeats, out);
    return out;
}

// Sunny pop in C major, 4/4, eight bars: a pulse lead over a bouncing bass, piano stabs on the
// off-beats and a straight backbeat.
Piece sunnyPop() {
    const Bars bars = {"C", "G", "Am", "F", "C", "G", "F", "G"};
    Piece p{32, {}, {}};
    p.parts.push_back({Voice::Pulse, 0.45f, 0.9,
                       melody("E5:.5 G5:.5 C6:1 B5:.5 G5:.5 E5:1 "
                              "D5:1 G5:.5 F5:.5 E5:.5 D5:.5 B4:1 "
                              "C5:.5 E5:.5 A5:1 G5:.5 E5:.5 C5:1 "
                              "A4:.5 C5:.5 F5:1 E5:.5 D5:.5 C5:1 "
                              "E5:.5 G5:.5 C6:1 D6:.5 C6:.5 G5:1 "
                              "B5:.5 A5:.5 G5:1 D5:.5 E5:.5 F5:1 "
                              "A5:.75 G5:.25 F5:.5 E5:.5 D5:1 C5:1 "
                              "D5:1 B4:.5 C5:.5 D5:1 B4:.5 D5:.5")});
    const int bounce[8] = {0, 0, 12, 0, 7, 0, 12, 7};
    p.parts.push_back(
        {Voice::PluckBass, 0.7f, 0.8, perBar(bars, 4, [&](int, auto c, double at, auto& out) {
             for (int e = 0; e < 8; ++e)
                 out.push_back({at + e * 0.5, 0.5, chord(c, 2).root + bounce[e], e % 2 ? 0.6 : 0.85});
         })});
    p.parts.push_back({Voice::EPiano, 0.16f, 0.8, perBar(bars, 4, [](int, auto c, double at, auto& out) {
                           Chord ch = chord(c, 4);
                           for (int b = 0; b < 4; ++b)
                               for (int t = 0; t < 3; ++t)
                                   out.push_back({at + b + 0.5, 0.4, ch.tone(t), 0.7});
                       })});
    p.drums.push_back({Drum::Kick, 0.9f, steps("X.......X.x.....", 0.25, 8)});
    p.drums.push_back({Drum::Snare, 0.45f, steps("....X.......X...", 0.25, 7)});
    auto fill = steps("....X.....x.Xxx.", 0.25, 1, 28);
    p.drums.back().hits.insert(p.drums.back().hits.end(), fill.begin(), fill.end());
    p.drums.push_back({Drum::HatClosed, 0.35f, steps("x.o.x.o.x.o.x.ox", 0.25, 8)});
    return p;
}

// A quick waltz in G major, 3/4: a sixteen-bar marimba tune and a two-bar vamp, strings holding the
// harmony, bass on the first beat and plucked chords on the second and third.
Piece marimbaWaltz() {
    const Bars bars = {"G", "G", "C", "G", "D", "D7", "G", "G", "Em",
                       "C", "G", "D", "C", "D", "D7", "G", "G", "D7"};
    Piece p{54, {}, {}};
    p.parts.push_back({Voice::Marimba, 0.6f, 0.9,
                       melody("D5:1 G5:1 B5:1 A5:1 G5:.5 F#5:.5 G5:1 E5:1 G5:1 C6:1 B5:1.5 A5:.5 G5:1 "
                              "F#5:1 A5:1 D6:1 C6:1 B5:.5 A5:.5 F#5:1 G5:1 B5:1 D6:1 G5:2 D5:1 "
                              "E5:1 G5:1 B5:1 C6:1 B5:.5 A5:.5 G5:1 D5:1 G5:1 B5:1 A5:1.5 G5:.5 F#5:1 "
                              "E5:1 G5:1 C6:1 D6:1 C6:.5 B5:.5 A5:1 C6:1 A5:.5 F#5:.5 D5:1 G5:2 r:1 "
                              "r:3 r:2 B4:.5 C5:.5")});
    p.parts.push_back(
        {Voice::UprightBass, 0.8f, 0.9, perBar(bars, 3, [](int i, auto c, double at, auto& out) {
             Chord ch = chord(c, 2);
             out.push_back({at, 1, i % 2 ? ch.tone(2) - 12 : ch.root, 0.9});
         })});
    p.parts.push_back({Voice::Harp, 0.22f, 0.9, perBar(bars, 3, [](int, auto c, double at, auto& out) {
                           Chord ch = chord(c, 4);
                           for (int b = 1; b < 3; ++b)
                               for (int t = 0; t < 3; ++t)
                                   out.push_back({at + b, 0.8, ch.tone(t), b == 1 ? 0.8 : 0.6});
                       })});
    p.parts.push_back({Voice::Strings, 0.12f, 1.0, perBar(bars, 3, [](int, auto c, double at, auto& out) {
                           Chord ch = chord(c, 3);
                           for (int t = 1; t < 4; ++t) out.push_back({at, 3.0, ch.tone(t), 0.6});
                       })});
    p.drums.push_back({Drum::Shaker, 0.18f, steps("..xoxo", 0.5, 18)});
    p.drums.push_back({Drum::Triangle, 0.1f, steps("X", 24, 2)});
    return p;
}

// A slow, lilting barcarolle in A minor, 6/8, ten bars, counted in eighths: a breathy flute over a harp
// rocking through each chord, a frame drum marking the two big beats.
Piece flutedBarcarolle() {
    const Bars bars = {"Am", "Dm", "G", "C", "F", "Dm", "E7", "Am", "F", "E"};
    Piece p{60, {}, {}};
    p.parts.push_back({Voice::Flute, 0.5f, 0.95,
                       melody("E5:3 A5:2 B5:1 C6:2 B5:1 A5:2 F5:1 D5:3 G5:2 A5:1 B5:2 A5:1 G5:2 E5:1 "
                              "F5:2 A5:1 C6:2 A5:1 D6:3 C6:2 B5:1 G#5:2 B5:1 D6:2 B5:1 A5:5 r:1 "
                              "C6:3 A5:2 F5:1 G#5:3 B4:2 D5:1")});
    const int rock[6] = {0, 2, 3, 4, 3, 2};
    p.parts.push_back({Voice::Harp, 0.3f, 0.9, perBar(bars, 6, [&](int, auto c, double at, auto& out) {
                           Chord ch = chord(c, 3);
                           for (int e = 0; e < 6; ++e)
                               out.push_back({at + e, 1.5, ch.tone(rock[e]), e == 0 || e == 3 ? 0.85 : 0.6});
                       })});
    p.parts.push_back({Voice::UprightBass, 0.7f, 0.85, perBar(bars, 6, [](int, auto c, double at, auto& out) {
                           double root = chord(c, 2).root;
                           out.push_back({at, 3, root, 0.9});
                           out.push_back({at + 3, 3.0, root + 7, 0.7});
                       })});
    p.drums.push_back({Drum::FrameDrum, 0.55f, steps("X..o..", 1, 10)});
    p.drums.push_back({Drum::Shaker, 0.12f, steps(".oo.oo", 1, 10)});
    return p;
}

// A twelve-bar shuffle in F, 4/4: muted brass over a walking bass, organ stabs on the swung
// off-beats, hats and a soft backbeat.
Piece organShuffle() {
    const Bars bars = {"F7", "F7", "F7", "F7", "Bb7", "Bb7", "F7", "F7", "C7", "Bb7", "F7", "C7"};
    Piece p{48, {}, {}};
    p.parts.push_back(
        {Voice::Brass, 0.5f, 0.85,
         melody("C5:2/3 D5:1/3 F5:1 Eb5:2/3 F5:1/3 r:1 Ab5:2/3 A5:1/3 C6:1 A5:1 F5:1 "
                "C5:2/3 D5:1/3 F5:1 Eb5:2/3 F5:1/3 A5:1 C6:2/3 A5:1/3 F5:2/3 Eb5:1/3 C5:2 "
                "D5:2/3 F5:1/3 Ab5:1 Bb5:1 Ab5:1 F5:2/3 D5:1/3 Bb4:2 r:1 "
                "C5:2/3 D5:1/3 F5:1 A5:1 C6:1 A5:2/3 F5:1/3 D5:1 C5:2 "
                "G5:2/3 Bb5:1/3 C6:1 Bb5:2/3 G5:1/3 E5:1 F5:2/3 D5:1/3 Bb4:1 D5:1 F5:1 "
                "A5:2/3 C6:1/3 A5:1 F5:2/3 D5:1/3 C5:1 E5:2/3 G5:1/3 Bb5:1 G5:1 E5:2/3 Bb4:1/3")});
    // Walking bass: up the chord, then back down to a half step that leads into the next root.
    p.parts.push_back(
        {Voice::UprightBass, 0.8f, 0.95, perBar(bars, 4, [&](int i, auto c, double at, auto& out) {
             auto rootOf = [](std::string_view s) {
                 double r = chord(s, 2).root;
                 return r < 40 ? r + 12 : r;
             };
             double root = rootOf(c), next = rootOf(bars[size_t(i + 1) % bars.size()]);
             const double up[4] = {root, root + 4, root + 7, root + 9};
             const double down[4] = {root + 12, root + 9, root + 7, next + (next > root ? -1 : 1)};
             for (int b = 0; b < 4; ++b)
                 out.push_back({at + b, 1.0, i % 2 ? down[b] : up[b], b % 2 ? 0.7 : 0.9});
         })});
    p.parts.push_back({Voice::Organ, 0.12f, 0.8, perBar(bars, 4, [](int, auto c, double at, auto& out) {
                           Chord ch = chord(c, 4);
                           for (int t = 0; t < 4; ++t) {
                               out.push_back({at, 2.0 / 3, ch.tone(t), 0.8});
                               out.push_back({at + 5.0 / 3, 1.0 / 3, ch.tone(t), 0.7});
                               out.push_back({at + 11.0 / 3, 1.0 / 3, ch.tone(t), 0.7});
                           }
                       })});
    p.drums.push_back({Drum::Kick, 0.7f, steps("x...o...", 0.5, 12)});
    p.drums.push_back({Drum::Snare, 0.3f, steps("..x...x.", 0.5, 12)});
    p.drums.push_back({Drum::HatClosed, 0.3f, steps("x.oxx.ox", 0.5, 12, 0, true)});
    p.drums.push_back({Drum::Ride, 0.12f, steps("X", 16, 3)});
    return p;
}

}  // namespace

Piece musicPiece(int k) {
    switch (k) {
        case 1:
            return sunnyPop();
        case 2:
            return marimbaWaltz();
        case 3:
            return flutedBarcarolle();
        default:
            return organShuffle();
    }
}

}  // namespace sounds
