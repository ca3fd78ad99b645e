// Two match pieces for the piano: a rag in four strains, and a slow nocturne in broken triplets.
#include "art/compositions.h"

namespace art::music {

namespace {

// Pairs a right-hand tune with its chord string: mapleRag hands melody to a Pen and chords to
// progression, and the two strings of a strain are written to last the same number of beats.
struct Strain {
  const char* melody;
  const char* chords;
};

// The rag, in 2/4: the right hand syncopates (sixteenth, eighth, sixteenth) over a striding left hand.
constexpr Strain ragIntro = {"eb6:16 eb6:8 eb6:16 db6:8 bb5:8 | g5:16 g5:8 g5:16 eb5:8 db5:8 | c5:8 eb5 g5 bb5 | db6:4 r",
                             "Eb7:2 Eb7 Ab:4 Eb7 Eb7:2"};
// The chords add to 12 + 2 + 14 + 2 + 2 = 32 beats (six halves, two quarters, seven halves, two
// quarters, one half), which matches the sixteen two-beat bars of melody.
constexpr Strain ragA = {
    "eb5:16 ab5:8 c6:16 eb6:8 c6:8 | ab5:16 c6:8 ab5:16 eb5:4 | g5:16 bb5:8 db6:16 eb6:8 db6:8 | c6:8 ab5:16 eb5:16 ab5:4 |"
    "eb5:16 ab5:8 c6:16 gb6:8 eb6:8 | f6:8 db6:16 ab5:16 f5:4 | eb5:16 ab5:8 c6:16 a5:8 c6:8 | bb5:16 d6:8 f6:16 ab6:4 |"
    "g6:8 eb6:16 bb5:16 g5:8 eb5:8 | db6:16 bb5:8 g5:16 eb5:4 | eb5:16 ab5:8 c6:16 eb6:8 c6:8 | ab5:16 c6:8 ab5:16 eb5:4 |"
    "f5:16 ab5:8 db6:16 f6:8 db6:8 | e5:16 ab5:8 db6:16 e6:8 db6:8 | c6:8 ab5:8 bb5:8 g5:8 | ab5:4 ab4:4",
    "Ab:2 Ab Eb7 Ab Ab7 Db Ab:4 F7 Bb7:2 Eb7 Eb7 Ab Ab Db Dbm Ab:4 Eb7 Ab:2"};
constexpr Strain ragB = {
    "bb5:16 bb5:8 bb5:16 g5:8 eb5:8 | db6:16 bb5:8 g5:16 bb5:4 | c6:16 c6:8 c6:16 ab5:8 eb5:8 | c6:16 eb6:8 c6:16 ab5:4 |"
    "ab5:16 ab5:8 ab5:16 f5:8 c5:8 | bb5:16 g5:8 e5:16 c5:4 | f5:16 ab5:8 c6:16 f6:8 c6:8 | d6:8 bb5:16 f5:16 ab5:4 |"
    "g5:16 bb5:8 eb6:16 g6:8 eb6:8 | db6:8 bb5:16 g5:16 eb5:4 | eb5:16 ab5:8 c6:16 eb6:8 ab6:8 | a5:16 c6:8 eb6:16 f6:4 |"
    "d6:16 f6:8 d6:16 bb5:8 ab5:8 | g5:16 bb5:8 db6:16 eb6:4 | c6:8 ab5:8 g5:8 bb5:8 | ab5:4 r:4",
    "Eb7:2 Eb7 Ab Ab Fm C7 Fm Bb7 Eb7 Eb7 Ab F7 Bb7 Eb7 Ab:4 Eb7 Ab:2"};
constexpr Strain ragC = {  // the trio, in D-flat
    "f5:8 ab5 db6:4 | ab5:16 db6:8 f6:16 db6:4 | eb6:8 c6 ab5 gb5 | f5:16 gb5:8 ab5:16 c6:4 |"
    "eb6:8 c6 ab5 eb5 | gb5:16 ab5:8 c6:16 eb6:4 | db6:8 ab5 f5 db5 | f5:16 ab5:8 db6:16 f6:4 |"
    "f6:8 db6 b5 ab5 | bb5:16 db6:8 gb6:16 bb5:4 | gb5:8 bb5 db6 bb5 | a5:16 db6:8 gb6:16 a5:4 |"
    "ab5:8 f5 ab5 d6 | eb6:8 db6 c6 gb5 | f5:8 ab5 db6 f6 | db6:4 r",
    "Db:2 Db Ab7 Ab7 Ab7 Ab7 Db Db Db7 Gb Gb Gbm Db:4 Bb7 Eb7 Ab7 Db:2 Db"};
constexpr Strain ragD = {
    "c6:16 c6:8 c6:16 eb6:8 c6:8 | ab5:16 c6:8 eb6:16 ab6:4 | gb6:16 gb6:8 gb6:16 eb6:8 c6:8 | ab5:16 c6:8 eb6:16 gb6:4 |"
    "f6:16 f6:8 f6:16 db6:8 ab5:8 | f5:16 ab5:8 db6:16 f6:4 | e6:16 e6:8 e6:16 db6:8 ab5:8 | e5:16 ab5:8 db6:16 e6:4 |"
    "eb6:8 c6:16 ab5:16 eb5:8 ab5:8 | a5:16 c6:8 eb6:16 f6:4 | f6:8 d6:16 bb5:16 ab5:8 f5:8 | g5:16 bb5:8 db6:16 eb6:4 |"
    "c6:16 eb6:8 ab6:16 eb6:8 c6:8 | db6:8 f6:8 e6:8 db6:8 | c6:8 ab5:8 g5:8 bb5:8 | ab5:4 r:4",
    "Ab:2 Ab Ab7 Ab7 Db Db Dbm Dbm Ab F7 Bb7 Eb7 Ab Db:4 Dbm Ab Eb7 Ab:2"};
constexpr Strain ragTag = {"eb5:16 ab5:8 c6:16 eb6:8 c6:8 | ab5:8 eb6:16 ab6:16 eb6:8 c6:8 | db6:8 bb5:8 g5:8 eb5:8",
                           "Ab:2 Ab Eb7"};

}  // namespace

// Walks the form table once, writing each turn's hands, doubling and bass from one start beat, and
// then strikes a final chord at the total length.
Score mapleRag() {
  Score s;
  s.bpm = 96;  // two beats a bar
  Part& right = s.add(0, gm::Piano);
  Part& leftBass = s.add(1, gm::Piano);
  Part& leftChords = s.add(2, gm::Piano);
  Part& clarinet = s.add(3, gm::Clarinet);
  Part& bass = s.add(4, gm::AcousticBass);

  // One pass through a strain; a repeat reuses the same Strain pointer and differs from the first
  // pass in these two flags.
  struct Turn {
    const Strain* strain;
    bool octaves;  // the right hand doubles its tune an octave below, the second time round
    bool clarinetToo;
  };
  // The turns run intro, A A, B B, A, trio C C, D and tag. Octaves are off for the intro and for
  // the first A, B and C, and on in every other turn.
  const Turn form[] = {{&ragIntro, false, false}, {&ragA, false, false}, {&ragA, true, false}, {&ragB, false, false},
                       {&ragB, true, false},     {&ragA, true, false},  {&ragC, false, true}, {&ragC, true, true},
                       {&ragD, true, false},     {&ragTag, true, false}};
  // Start beat of the current turn, advanced by each turn's chord length, so all parts of a turn
  // begin together and the final chord starts at the sum.
  double at = 0;
  for (const Turn& t : form) {
    Pen(right, at, 84, 0.8)(t.strain->melody);
    // Uses the same string at velocity 66 instead of 84, with shift(-12), so the lower copy keeps
    // the tune's rhythm note for note.
    if (t.octaves) Pen(right, at, 66, 0.8).shift(-12)(t.strain->melody);
    // True only for the two ragC turns.
    if (t.clarinetToo) Pen(clarinet, at, 70, 0.9).shift(-12)(t.strain->melody);
    // Parsed once per turn; the same spans feed the piano's left hand and the bass part, so both
    // follow the same changes.
    auto spans = progression(t.strain->chords);
    Pen low(leftBass, at, 80, 0.85), mid(leftChords, at, 62, 0.6);
    oomPah(low, mid, spans, 32, 58, 0.5);
    Pen doubled(bass, at, 58, 0.8);
    bassLine(doubled, spans, 32, 1, true);
    // The length comes from the chords: ragIntro's Eb7:2 Eb7 Ab:4 Eb7 Eb7:2 gives 2 + 2 + 1 + 1 +
    // 2 = 8 beats, the same as its four bars of melody.
    at += lengthOf(spans);
  }
  // The last chord, struck with both hands.
  Pen(right, at, 96, 1.0)("ab4+c5+eb5+ab5:4");
  Pen(leftBass, at, 92, 1.0)("ab1+ab2:4");
  Pen(leftChords, at, 80, 1.0)("eb3+ab3+c4:4");
  Pen(bass, at, 80, 1.0)("ab1:4");
  scaleLoudness(s, 1.3);
  fit(s, 172);
  return s;
}

namespace {

// The nocturne's harmony, a chord a bar (or half a bar); C-sharp minor.
constexpr const char* moonIntro = "C#m:1 C#m/B A:2 D/F# G#7:1";
constexpr const char* moonA =
    "C#m:1 C#m/B A F#m:2 G#7 C#m:1 F#m/A D#m7b5:2 G#7 C#m C#m/B A F#m B7:1 E E/G#:2 A F#m:1 G#7 C#m:2 F#m G#7:1 "
    "C#m G#7";
constexpr const char* moonMelodyA =
    "r:2. g#4:8. g#4:16 | g#4:2. g#4:8. g#4:16 | a4:2. e4:4 | a4:2 g#4 | g#4:2. g#4:8. g#4:16 |"
    "a4:2. a4:8. a4:16 | a4:2 g#4 | g#4:2 e4 | e4:2 f#4 | f#4:2. d#4:4 | e4:1 | b4:2 c#5 | c#5:2. a4:4 |"
    "c5:2 g#4 | g#4:2 a4 | f#4:2 d#4 | e4:1 | d#4:2 g#4";
constexpr const char* moonB =
    "E:1 B7/D# C#m G#m/B A E/G# F#m7 B7 E A D#m7b5 G#7 C#m A F#m G#7 G#7 C#m/G# G#7 G#7";
constexpr const char* moonMelodyB =
    "g#4:1 | f#4:1 | e4:1 | d#4:1 | c#4:2 e4 | b3:2 g#4 | a4:2 c#5 | b4:2 a4 |"
    "g#4:1 | a4:2 c#5 | c#5:2 a4 | c5:2 f#4 | g#4:1 | a4:2 e4 | f#4:2 a4 | g#4:2 f#4 |"
    "g#4:1 | g#4:1 | c5:2 g#4 | f#4:2 d#4";
constexpr const char* moonCoda =
    "C#m:1 C#m F#m G#7 C#m A D/F# G#7 C#m:2 G#7 C#m G#7 C#m:1 C#m G#7 C#m G#7 C#m";
constexpr const char* moonMelodyCoda =
    "g#4:1 | e4:1 | a4:1 | g#4:1 | g#4:2 e4 | e4:1 | f#4:1 | g#4:1 |"
    "e4:2 d#4 | e4:2 d#4 | e4:1 | c#4:1 | d#4:1 | c#4:1 | c4:1 | c#4:1";

}  // namespace

// Chains five calls to the passage lambda, each starting where the previous one's chords ended,
// then writes a closing chord in four of the five parts at that beat.
Score moonlight() {
  Score s;
  s.bpm = 48;
  Part& arps = s.add(0, gm::Piano);
  Part& bass = s.add(1, gm::Piano);
  Part& melody = s.add(2, gm::Piano);
  Part& pad = s.add(3, gm::SlowStrings);
  Part& cello = s.add(4, gm::Cello);

  // One passage: the triplets, the bass in octaves, the tune, and the strings when asked.
  auto passage = [&](double at, const char* chords, const char* tune, Part& singer, int arpLevel, int tuneLevel,
                     int padLevel, int shift) {
    auto spans = progression(chords);
    Pen triplets(arps, at, arpLevel, 0.95);
    // Tone indices {0, 1, 2} cycle through the chord at 1.0 / 3.0 of a beat per note, which gives
    // three notes to the beat.
    broken(triplets, spans, 61, 3, {0, 1, 2}, 1.0 / 3.0);
    // Two pens write to one part: the bass lines at 37 and 25 lie twelve apart, an octave, and the
    // upper one is louder (arpLevel + 8 against + 4).
    Pen low(bass, at, arpLevel + 8, 1.0), lower(bass, at, arpLevel + 4, 1.0);
    bassLine(low, spans, 37);
    bassLine(lower, spans, 25);
    // A null tune, as in the intro, writes no melody; shift moves the whole tune, and is -12 for
    // the second A on the cello.
    if (tune) Pen(singer, at, tuneLevel, 0.97).shift(shift)(tune);
    // The strings sound only for positive levels; the intro and the first A pass 0.
    if (padLevel > 0) {
      Pen strings(pad, at, padLevel, 1.0);
      blocks(strings, spans, 56, 3);
    }
    // Returns the end beat so the calls below can chain.
    return at + lengthOf(spans);
  };
  double at = passage(0, moonIntro, nullptr, melody, 62, 0, 0, 0);
  at = passage(at, moonA, moonMelodyA, melody, 64, 92, 0, 0);
  at = passage(at, moonB, moonMelodyB, cello, 54, 70, 40, 0);
  // The A music again, with the tune on the cello an octave down, softer triplets (52) and strings
  // at 44.
  at = passage(at, moonA, moonMelodyA, cello, 52, 74, 44, -12);
  at = passage(at, moonCoda, moonMelodyCoda, melody, 56, 82, 36, 0);
  // The last chord, low and long.
  Pen(arps, at, 58, 1.0)("g#3+c#4+e4:1");
  Pen(bass, at, 62, 1.0)("c#2+c#3:1");
  Pen(melody, at, 66, 1.0)("c#4:1");
  Pen(pad, at, 34, 1.0)("c#3+g#3+e4:1");
  scaleLoudness(s, 1.6);
  fit(s, 387);
  return s;
}

}  // namespace art::music
