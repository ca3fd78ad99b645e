// Two match pieces: a rondo in the Turkish manner for the arena organ, and a canon for strings.
#include <array>

#include "art/compositions.h"

namespace art::music {

namespace {

// The rondo's refrain in A minor (2/4): the turn of four sixteenths that the janissary rondos love.
constexpr const char* refrain =
    "e5:16 d#5 e5 f5 e5:8 a4 | c5:16 b4 c5 d5 c5:8 a4 | b4:16 a4 g#4 a4 e5:8 e5 | f5:16 e5 d5 c5 b4:4 |"
    "e5:16 d#5 e5 f5 e5:8 a5 | g5:16 f5 e5 d5 c5:8 e5 | d5:16 c5 b4 a4 g#4:8 b4 | a4:4 r |"
    "c6:8 b5:16 a5 g#5:8 a5 | e5:8 f5:16 e5 d5:8 c5 | b4:16 c5 d5 e5 f5:8 d5 | e5:4 e4 |"
    "e5:16 d#5 e5 f5 e5:8 a5 | g5:16 f5 e5 d5 c5:8 e5 | d5:16 c5 b4 a4 g#4:8 b4 | a4:4 r |";
constexpr const char* refrainChords = "Am:2 Am E Dm:4 E Am:2 C Dm:4 E Am:2 Am Am Dm E Am C Dm:4 E Am:2";

// The first episode, in A major: a march in broken chords.
constexpr const char* march =
    "c#5:8 e5 a5 e5 | c#5:8 e5 a5:4 | b4:8 d5 g#5 d5 | b4:8 d5 g#5:4 |"
    "a4:16 b4 c#5 d5 e5:8 f#5 | e5:8 d5 c#5 b4 | c#5:16 d5 e5 c#5 b4:8 e4 | a4:4 r |"
    "e5:8 a5 c#6 a5 | e5:8 a5 c#6:4 | d5:8 g#5 b5 g#5 | d5:8 g#5 b5:4 |"
    "d6:16 c#6 b5 a5 f#5:8 d5 | e5:8 a5 c#5 e5 | d5:16 c#5 b4 c#5 b4:8 g#4 | a4:4 e4 |";
constexpr const char* marchChords = "A:2 A E7 E7 D A:4 E A E A:2 A A E7 E7 D A E7 A";

// The second episode, in F major: a song for the strings.
constexpr const char* song =
    "a5:4 g5:8 f5 | e5:8 f5 g5:4 | c5:8 d5 e5 f5 | g5:4 c5 | a5:8 bb5 c6 a5 | g5:8 f5 e5 d5 | c5:8 e5 g5 e5 | f5:4 r |"
    "d5:8 f5 a5 f5 | e5:8 g5 bb5:4 | a5:8 g5 f5 e5 | d5:4 bb4 | a4:8 c5 f5 a5 | g5:8 e5 c5 e5 | f5:8 a5 g5 e5 | g#5:4 b5 |";
constexpr const char* songChords = "F:2 C C7 C F Gm:4 C7 C7:2 F Dm C7 F Bb F C7 F:4 C7 E7:2";

constexpr const char* coda = "a5:16 g#5 a5 b5 c6:8 a5 | e5:16 d#5 e5 f5 e5:8 c5 | b4:16 c5 d5 e5 f5:8 g#5 | a5:8 e5 c5 e5 | a5:4 e5 | a5:2";
constexpr const char* codaChords = "Am:2 Am E7 Am E";  // and the final chord, struck once

}  // namespace

Score rondo() {
  Score s;
  s.bpm = 120;  // two beats a bar
  Part& organ = s.add(0, gm::DrawbarOrgan);
  Part& piano = s.add(1, gm::Piano);
  Part& strings = s.add(2, gm::Strings);
  Part& brass = s.add(3, gm::Brass);
  Part& bassPart = s.add(4, gm::AcousticBass);
  Part& comp = s.add(5, gm::PercussiveOrgan);
  Part& glock = s.add(6, gm::Glockenspiel);
  Part& kit = s.add(gm::DrumChannel, 0);

  const std::vector<Beat> janissary = {{gm::Kick, "x.x."}, {gm::Snare, "..x."}, {gm::ClosedHat, "xxxx"}};
  const std::vector<Beat> light = {{gm::Kick, "x..."}, {gm::Tambourine, ".x.x"}};
  auto accompany = [&](double at, const char* chords, int velocity) {
    Pen bass(bassPart, at, velocity, 0.8), chordsPen(comp, at, velocity - 22, 0.5);
    oomPah(bass, chordsPen, progression(chords), 36, 62, 0.5);
  };

  // A: the refrain on the organ.
  Pen(organ, 0, 92, 0.85)(refrain);
  accompany(0, refrainChords, 84);
  drums(kit, 0, 2, 16, janissary, 62);
  // B: the march on the piano, the brass answering its cadences.
  Pen(piano, 32, 88, 0.8)(march);
  Pen(brass, 32 + 14, 70, 0.9)("a4+c#5+e5:4 r | r:2 | r:2 | r:2 | r:2 | r:2 | r:2 | r:2 | a4+c#5+e5:4 e4+g#4+b4 | a4+c#5+e5:4 r");
  accompany(32, marchChords, 80);
  drums(kit, 32, 2, 16, light, 60);
  // A again, the glockenspiel an octave above.
  Pen(organ, 64, 94, 0.85)(refrain);
  Pen(glock, 64, 60, 0.5).shift(12)(refrain);
  accompany(64, refrainChords, 84);
  drums(kit, 64, 2, 16, janissary, 64);
  // C: the strings sing over a broken-chord piano; no drums.
  Pen(strings, 96, 82, 0.98)(song);
  Pen left(piano, 96, 58, 0.9);
  broken(left, progression(songChords), 55, 3, {0, 1, 2, 1}, 0.5);
  Pen low(bassPart, 96, 74, 0.9);
  bassLine(low, progression(songChords), 36, 1, true);
  // A for the last time, organ and brass together, then the coda.
  Pen(organ, 128, 96, 0.85)(refrain)(coda);
  Pen(brass, 128, 78, 0.85)(refrain)(coda);
  accompany(128, refrainChords, 88);
  accompany(160, codaChords, 90);
  drums(kit, 128, 2, 22, janissary, 68);
  Pen(kit, 128, 90, 0.5)("c#3:4");  // crash at the return
  Pen(kit, 170, 100, 0.5)("c#3:4");
  Pen(comp, 170, 80, 1.0)("a3+c4+e4:2");
  Pen(bassPart, 170, 90, 1.0)("a1:2");
  fit(s, 87);
  return s;
}

namespace {

// The ground of the canon: eight bass notes, a chord on each, two bars in all.
constexpr std::array<const char*, 8> ground = {"d3", "a2", "b2", "f#2", "g2", "d2", "g2", "a2"};
constexpr const char* groundChords = "D:4 A Bm F#m G D G A";

// Guide tones: one chord tone on each beat of the ground, which the figures below ornament.
constexpr std::array<std::array<const char*, 8>, 4> guides = {{
    {"f#5", "e5", "d5", "c#5", "b4", "a4", "b4", "c#5"},  // the famous falling line
    {"d5", "c#5", "b4", "a4", "g4", "f#4", "g4", "e4"},   // its lower third
    {"a5", "a5", "f#5", "f#5", "d5", "f#5", "g5", "e5"},
    {"d6", "c#6", "b5", "a5", "b5", "a5", "b5", "c#6"},
}};

enum class Figure { Quarter, UpThird, Octaves, TurnBelow, RunDown, Turn, Dotted, Triplet, Arpeggio, OffBeat };

struct Line {
  int guide;
  Figure figure;
};

// The first violin's lines in order; the second and third play them two and four bars later.
constexpr Line lines[] = {
    {0, Figure::Quarter},  {1, Figure::Quarter}, {-1, Figure::Quarter},  {0, Figure::RunDown}, {2, Figure::Turn},
    {1, Figure::UpThird},  {3, Figure::Dotted},  {0, Figure::TurnBelow}, {2, Figure::Octaves}, {3, Figure::OffBeat},
    {1, Figure::Arpeggio}, {0, Figure::Triplet}, {2, Figure::RunDown},   {3, Figure::Quarter}, {3, Figure::UpThird},
    {1, Figure::Dotted},   {2, Figure::UpThird}, {0, Figure::Quarter},
};

// The eighth-note line every performer knows, written out as it is.
constexpr const char* eighthsLine = "d5:8 f#5 a5 g5 f#5 d5 f#5 e5 d5 b4 d5 a5 g5 b5 a5 g5";

void writeLine(Pen& pen, const Line& line) {
  if (line.guide < 0) {
    pen(eighthsLine);
    return;
  }
  static const std::vector<int> dMajor = scale(2);
  const double start = pen.beat();
  for (int b = 0; b < 8; ++b) {
    const int g = pitch(guides[static_cast<size_t>(line.guide)][static_cast<size_t>(b)]);
    const double at = start + b;
    const int v = pen.velocity() + (b % 4 == 0 ? 6 : 0);
    auto up = [&](int n) { return step(g, n, dMajor); };
    auto seq = [&](std::initializer_list<int> ps, double each) {
      double t = at;
      for (int p : ps) pen.note(t, each, p, v), t += each;
    };
    switch (line.figure) {
      case Figure::Quarter: seq({g}, 1); break;
      case Figure::UpThird: seq({g, up(2)}, 0.5); break;
      case Figure::Octaves: seq({g, g - 12}, 0.5); break;
      case Figure::TurnBelow: seq({g, up(-1), up(-2), up(-1)}, 0.25); break;
      case Figure::RunDown: seq({g, up(-1), up(-2), up(-3)}, 0.25); break;
      case Figure::Turn: seq({g, up(1), g, up(-1)}, 0.25); break;
      case Figure::Dotted: pen.note(at, 0.75, g, v), pen.note(at + 0.75, 0.25, up(1), v - 8); break;
      case Figure::Triplet: seq({g, up(2), up(4)}, 1.0 / 3.0); break;
      case Figure::Arpeggio: seq({g, up(2), up(4), up(2)}, 0.25); break;
      case Figure::OffBeat: pen.note(at + 0.5, 0.5, g, v); break;
    }
  }
  pen.at(start + 8);
}

}  // namespace

Score canon() {
  Score s;
  s.bpm = 60;
  Part& first = s.add(0, gm::Violin);
  Part& second = s.add(1, gm::Violin);
  Part& third = s.add(2, gm::Strings);
  Part& cello = s.add(3, gm::Cello);
  Part& continuo = s.add(4, gm::Harpsichord);
  Part& pad = s.add(5, gm::SlowStrings);
  constexpr int cycles = 21;  // the last one ends on the tonic chord

  for (int c = 0; c < cycles - 2; ++c) {
    Pen bass(cello, c * 8.0, c == 0 ? 70 : 80, 0.95);
    for (const char* n : ground) bass(std::string(n) + ":4");
    Pen keys(continuo, c * 8.0, 54, 0.7);
    blocks(keys, progression(groundChords), 62, 3, 1);
  }
  // The violins enter one after another, each two bars behind the one before.
  constexpr int lineCount = static_cast<int>(std::size(lines));
  Part* voices[] = {&first, &second, &third};
  const int velocity[] = {84, 74, 70};
  for (int v = 0; v < 3; ++v) {
    Pen pen(*voices[v], 8.0 * (v + 1), velocity[v], 0.92);
    for (int l = 0; l < lineCount - v; ++l) writeLine(pen, lines[l]);
  }
  // The long strings hold the harmony once all three voices are in.
  for (int c = 4; c < cycles - 3; ++c) {
    Pen hold(pad, c * 8.0, 46, 1.0);
    blocks(hold, progression(groundChords), 57, 3);
  }
  // All together to close: the falling line in three parts, then the high line over it, then the tonic.
  const double close = 8.0 * (cycles - 2);
  Pen(first, close, 88, 0.95)("f#5:4 e5 d5 c#5 b4 a4 b4 c#5 | d6:4 c#6 b5 a5 b5 a5 b5 c#6 | d6:1");
  Pen(second, close, 78, 0.95)("d5:4 c#5 b4 a4 g4 f#4 g4 e4 | f#5:4 e5 d5 c#5 b4 a4 b4 c#5 | a5:1");
  Pen(third, close, 74, 0.95)("a4:4 a4 f#4 f#4 d4 f#4 g4 e4 | a4:4 a4 f#4 f#4 d4 f#4 g4 e4 | f#4:1");
  Pen bass(cello, close, 84, 0.95);
  for (int twice = 0; twice < 2; ++twice)
    for (const char* n : ground) bass(std::string(n) + ":4");
  bass("d2+d3:1");
  Pen keys(continuo, close, 58, 0.8);
  blocks(keys, progression("D:4 A Bm F#m G D G A D A Bm F#m G D G A D:1"), 62, 3, 1);
  Pen hold(pad, close, 52, 1.0);
  blocks(hold, progression("D:4 A Bm F#m G D G A D A Bm F#m G D G A D:1"), 57, 3);
  fit(s, 172);
  return s;
}

}  // namespace art::music
