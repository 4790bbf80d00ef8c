#pragma once
// Pieces of music as readable note lists, and their rendering into a seamless loop.
//
// Melodies are written as text, one token per note: "E5:1" is E in octave 5 held one beat, "r:.5" a
// half-beat rest, "C4+E4+G4:2" a chord, and lengths may be fractions ("2/3" for a swung eighth).
// Drum parts are step strings: 'X' a loud hit, 'x' a normal one, 'o' a soft one, '.' nothing.
#include <string_view>
#include <vector>

#include "movie/gen/sounds/Synth.h"

namespace sounds {

struct NoteEvent {
    double beat = 0;   // onset, in beats from the start of the piece
    double beats = 1;  // written length
    double midi = 60;
    double velocity = 0.8;
};

struct Part {
    Voice voice;
    float gain = 1;
    double legato = 0.9;  // share of the written length that the note is held
    std::vector<NoteEvent> notes;
};

struct DrumHit {
    double beat = 0;
    double velocity = 1;
};

struct DrumPart {
    Drum drum;
    float gain = 1;
    std::vector<DrumHit> hits;
};

struct Piece {
    double beats = 0;  // the whole loop, a whole number of bars
    std::vector<Part> parts;
    std::vector<DrumPart> drums;
};

// MIDI number of a note name such as "C4", "F#5" or "Bb2" (C4 = 60).
double noteNumber(std::string_view name);

// The notes of a melody written from `startBeat`; see the notation above.
std::vector<NoteEvent> melody(std::string_view text, double startBeat = 0, double velocity = 0.8);

// Root (MIDI, in octave `octave`) and intervals of a chord symbol: "C", "Am", "G7", "Dm7", "Fmaj7".
struct Chord {
    double root = 60;
    std::vector<int> intervals;
    double tone(int i) const;  // i-th chord tone, climbing into higher octaves past the last
};
Chord chord(std::string_view symbol, int octave);

// A drum pattern of `stepBeats`-long steps, repeated `times` from `startBeat`. With `swing`, hits on
// the second half of a beat move to its last third.
std::vector<DrumHit> steps(std::string_view pattern, double stepBeats, int times = 1, double startBeat = 0,
                           bool swing = false);

// Renders the piece into exactly `samples` samples that loop seamlessly: notes that close the loop are
// held into the downbeat, anything that sounds past the end carries on at the beginning, as it would
// when the loop plays again, and both ends are eased to zero so that the first play starts cleanly.
Samples renderLoop(const Piece& piece, double rate, size_t samples);

}  // namespace sounds
