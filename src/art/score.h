#pragma once
// A small kit for writing the game's tunes as note data: a compact melody notation, chord symbols,
// accompaniment figures drawn from a chord progression, and the fitting of a piece to its exact length.
//
// Melody notation, tokens separated by blanks ("|" bar lines are only for the eye):
//   c4 f#5 bb3   a note: letter, sharps (#) or flats (b), octave (c4 = middle C)
//   c4+e4+g4     notes sounding together
//   r            a rest
//   :4 :8. :8t   a duration after a note or rest: 1 whole, 2 half, 4 quarter, 8, 16, 32; "." dotted,
//                "t" triplet. It holds for the following notes until another is given.
//   '  >         after the duration: short (staccato), or accented
#include <cstdint>
#include <string_view>
#include <vector>

#include "art/midi.h"

namespace art::music {

// General MIDI programs (0-based) and drum keys the tunes use.
namespace gm {
constexpr std::uint8_t Piano = 0, Harpsichord = 6, Celesta = 8, Glockenspiel = 9, MusicBox = 10, Vibraphone = 11,
                       TubularBells = 14, DrawbarOrgan = 16, PercussiveOrgan = 17, RockOrgan = 18, ChurchOrgan = 19,
                       Accordion = 21, NylonGuitar = 24, AcousticBass = 32, FingerBass = 33, Violin = 40, Viola = 41,
                       Cello = 42, Contrabass = 43, Tremolo = 44, Pizzicato = 45, Harp = 46, Timpani = 47,
                       Strings = 48, SlowStrings = 49, Choir = 52, Trumpet = 56, Trombone = 57, Tuba = 58,
                       MutedTrumpet = 59, FrenchHorn = 60, Brass = 61, Oboe = 68, Bassoon = 70, Clarinet = 71,
                       Piccolo = 72, Flute = 73;
constexpr std::uint8_t DrumChannel = 9;
constexpr std::uint8_t Kick = 36, Snare = 38, ClosedHat = 42, OpenHat = 46, Crash = 49, Ride = 51, Tambourine = 54,
                       Splash = 55, Triangle = 81, Clap = 39, LowTom = 45;
}  // namespace gm

int pitch(std::string_view name);  // "c4" is 60

struct Chord {
  int root = 0;             // pitch class
  std::vector<int> tones;   // pitch classes, root first
  int bass = 0;             // pitch class of the lowest note
};
Chord chord(std::string_view symbol);  // "C", "Am", "G7", "Bbmaj7", "F#dim7", "Csus4", "Dm7/C"

struct Span {
  Chord chord;
  double beats;
};
// "C:1 Am:2 F:4" with the melody's durations; a duration holds for the following chords.
std::vector<Span> progression(std::string_view text);
double lengthOf(const std::vector<Span>& spans);

// A piece: its tempo and its parts.
struct Score {
  int bpm = 120;
  std::vector<Part> parts;
  Part& add(std::uint8_t channel, std::uint8_t program);  // stays in place while the score is written
};

// Writes notes into a part from a beat onwards.
class Pen {
 public:
  explicit Pen(Part& part, double beat = 0, int velocity = 80, double gate = 0.9)
      : part_(&part), beat_(beat), velocity_(velocity), gate_(gate) {}
  Pen& at(double beat) { beat_ = beat; return *this; }
  Pen& vel(int velocity) { velocity_ = velocity; return *this; }
  Pen& gate(double gate) { gate_ = gate; return *this; }
  Pen& shift(int semitones) { shift_ = semitones; return *this; }
  Pen& rest(double beats) { beat_ += beats; return *this; }
  Pen& operator()(std::string_view notation);
  void note(double beat, double beats, int pitch, int velocity) const;
  double beat() const { return beat_; }
  int velocity() const { return velocity_; }

 private:
  Part* part_;
  double beat_;
  int velocity_;
  double gate_;
  int shift_ = 0;
  double lastBeats_ = 1.0;
};

// The pitch classes of a major scale, or of a minor one with its leading note raised, from the tonic.
std::vector<int> scale(int tonic, bool minor = false);
// A pitch moved by scale steps (a pitch outside the scale first falls to the scale note below it).
int step(int from, int steps, const std::vector<int>& scale);

// The chord's tones nearest to `near`, `count` of them, lowest first.
std::vector<int> voicing(const Chord& c, int near, int count);
// The chord's bass at or above `low`.
int bassOf(const Chord& c, int low);

// Accompaniment figures; each writes the whole progression from `beat` and returns the beat after it.
// Chords held (or struck every `every` beats), voiced around `near`.
double blocks(Pen& pen, const std::vector<Span>& spans, int near, int count, double every = 0);
// The bass: the root held, or struck every `every` beats alternating root and fifth.
double bassLine(Pen& pen, const std::vector<Span>& spans, int low, double every = 0, bool fifths = false);
// A broken chord: the voicing's notes in the given order (indexes into it, lowest 0), each `step` beats.
double broken(Pen& pen, const std::vector<Span>& spans, int near, int count, const std::vector<int>& order, double step);
// Oom-pah: the bass, then the chord `pahs` times (two for a waltz), every `step` beats; the bass alternates
// root and fifth.
double oomPah(Pen& bass, Pen& chords, const std::vector<Span>& spans, int low, int near, double step, int pahs = 1);

// A drum bar pattern: one string per drum, "x" a hit, "X" accented, "." silent, evenly over `beats`.
struct Beat {
  std::uint8_t key;
  const char* hits;
};
double drums(Part& part, double beat, double beats, int bars, const std::vector<Beat>& pattern, int velocity = 80);

// Every note struck harder or softer, so that a solo piano sits as loud as a full orchestra between them.
void scaleLoudness(Score& score, double factor);

// The piece ends its last notes exactly at `seconds`: the final chord is held or cut to it, so that the
// tune lasts what its name says. The tempo must divide a minute into whole microseconds.
void fit(Score& score, int seconds);
// The length a player computes: the last note-off at the score's tempo, in milliseconds.
int lengthMs(const Score& score);

}  // namespace art::music
