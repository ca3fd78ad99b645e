// A match piece of six and a half minutes on the four-note fate motif: the orchestra states it, the arena
// organ grooves on it, it wanders through the keys, then a march in C major carries it home.
#include "art/compositions.h"

namespace art::music {

namespace {

// The exposition in C minor (4/4, the motif in sixteenths).
constexpr const char* opening =
    "r:16 g4 g4 g4 eb4:2. | r:16 f4 f4 f4 d4:2. |"
    "r:16 g4 g4 g4 eb4:4 r:16 ab4 ab4 ab4 g4:4 | r:16 eb5 eb5 eb5 c5:2. |"
    "r:16 g4 g4 g4 d4:4 r:16 ab4 ab4 ab4 g4:4 | r:16 f5 f5 f5 d5:2. |"
    "r:16 g5 g5 g5 eb5:4 r:16 f5 f5 f5 d5:4 | r:16 eb5 eb5 eb5 c5:4 r:16 d5 d5 d5 b4:4 |"
    "c5:4 g4 eb4 c4 | g4:2 g3 |";
constexpr const char* openingChords = "Cm:1 G7 Cm Cm G7 G7 Cm:2 G7 Cm G7 Cm:1 G";
constexpr const char* openingAgain =
    "r:16 g4 g4 g4 eb4:2. | r:16 f4 f4 f4 d4:2. |"
    "r:16 g4 g4 g4 eb4:4 r:16 ab4 ab4 ab4 g4:4 | r:16 eb5 eb5 eb5 c5:2. |"
    "r:16 g4 g4 g4 d4:4 r:16 ab4 ab4 ab4 g4:4 | r:16 f5 f5 f5 d5:2. |";
constexpr const char* openingAgainChords = "Cm:1 G7 Cm Cm G7 G7";

// The horn's call and the singing second theme, in E-flat major (transposed for the return).
constexpr const char* hornCall = "r:16 bb3 bb3 bb3 eb4:2 f4:4 | bb3:1";
constexpr const char* hornCallChords = "Eb:1 Bb";
constexpr const char* secondTheme =
    "bb4:4 eb5 g5 f5 | bb4:2 ab4 | g4:4 bb4 eb5 c5 | bb4:1 | bb4:4 f5 g5 eb5 | c5:2 bb4 | ab4:4 g4 f4 ab4 | g4:1";
constexpr const char* secondChords = "Eb:1 Eb:2 Ab Eb:1 Bb Bb:2 Eb Ab Eb Bb7:1 Eb";
constexpr const char* closing =
    "r:16 bb4 bb4 bb4 g4:2. | r:16 ab4 ab4 ab4 f4:2. | r:16 g4 g4 g4 eb4:4 r:16 f4 f4 f4 d4:4 | eb4:2 bb3 | eb4:2 bb3 | eb4:1";
constexpr const char* closingChords = "Eb:1 Bb7 Eb:2 Bb7 Eb Bb Eb Bb Eb:1";

// The arena-organ groove: four-bar phrases of the motif over a rock beat.
constexpr const char* groove =
    "r:16 g4 g4 g4 eb4:2. | r:16 f4 f4 f4 d4:2. | r:16 g4 g4 g4 c5:4 r:16 bb4 bb4 bb4 ab4:4 | g4:2 b4:4 d5";
constexpr const char* grooveChords = "Cm:1 G Cm:2 Fm G:1";
constexpr const char* grooveRiff = "c5:8 g4 eb5 g4 d5 g4 eb5 g4 | c5:8 ab4 eb5 ab4 c5 ab4 eb5 ab4 | "
                                   "c5:8 f4 ab4 f4 c5 f4 ab4 f4 | b4:8 g4 d5 g4 f5 g4 d5 b4";
constexpr const char* riffChords = "Cm:1 Ab Fm G7";
constexpr const char* climb = "r:16 g4 g4 g4 b4:4 r:16 d5 d5 d5 f5:4 | r:16 g5 g5 g5 f5:4 r:16 d5 d5 d5 b4:4 |"
                              "r:16 g4 g4 g4 b4:4 r:16 d5 d5 d5 f5:4 | g5:2 g4:2";
constexpr const char* climbChords = "G7:1 G7 G7 G7";

// The development wanders through these keys, two bars each.
constexpr const char* wander = "Fm:1 Cm G Cm Ab Eb Bb Eb Db Fm G7 G7";

// A quiet oboe alone before the march.
constexpr const char* oboe = "g4:1 | ab4:2 g4 | f4:1 | eb4:2 d4 | c4:2 eb4 | d4:2 b3 | c4:1 | b3:1";
constexpr const char* oboeChords = "Cm:1 Fm:2 Cm G7:1 Cm:2 G Cm Cm G G Cm:1 G";

// The march in C major.
constexpr const char* marchA = "c5:4 e5 g5:2 | a5:4. g5:8 e5:4 c5 | d5:4 e5:8 f5 g5:4 d5 | e5:2 g4";
constexpr const char* marchAChords = "C:1 F:2 C G:1 C";
constexpr const char* marchA2 = "c5:4 e5 g5:2 | c6:4. b5:8 a5:4 g5 | f5:4 a5 e5 g5 | d5:2 g5";
constexpr const char* marchA2Chords = "C:1 Am F:2 C G:1";
constexpr const char* marchB = "e5:4 g5 c6 g5 | g5:4 f5 d5 b4 | c5:4 e5 g5 e5 | g5:1";
constexpr const char* marchBChords = "C:1 G7 C G";
constexpr const char* marchEnd = "c5:4 e5 g5 c6 | b5:4 g5 a5 b5 | c6:2 g5 | c6:1";
constexpr const char* marchEndChords = "C:1 G C C";

constexpr const char* coda =
    "r:16 g5 g5 g5 e5:2. | r:16 f5 f5 f5 d5:2. | r:16 g5 g5 g5 e5:4 r:16 g5 g5 g5 e5:4 | c6:4 r c6 r |"
    "c6:2 g5 | c6:2 g5 | c6:4 c6 c6 c6 | c6:1 | g5:4 e5 d5 b4";
constexpr const char* codaChords = "C:1 G7 C C C:2 G C G C:1 C G";

}  // namespace

Score fifth() {
  Score s;
  s.bpm = 100;
  Part& violins = s.add(0, gm::Strings);
  Part& brass = s.add(1, gm::Brass);
  Part& horn = s.add(2, gm::FrenchHorn);
  Part& flute = s.add(3, gm::Flute);
  Part& tremolo = s.add(4, gm::Tremolo);
  Part& basses = s.add(5, gm::Contrabass);
  Part& timpani = s.add(6, gm::Timpani);
  Part& organ = s.add(7, gm::RockOrgan);
  Part& bassGuitar = s.add(8, gm::FingerBass);
  Part& oboePart = s.add(10, gm::Oboe);
  Part& pad = s.add(11, gm::SlowStrings);
  Part& trumpet = s.add(12, gm::Trumpet);
  Part& kit = s.add(gm::DrumChannel, 0);

  // The orchestra under a passage: tremolo strings, the basses on the beat, the timpani on the bar.
  auto orchestra = [&](double at, const char* chords, int level, bool drumsToo = false) {
    auto spans = progression(chords);
    Pen trem(tremolo, at, level - 26, 0.95);
    blocks(trem, spans, 62, 3, 0.5);
    Pen low(basses, at, level - 10, 0.85);
    bassLine(low, spans, 36, 1);
    Pen timp(timpani, at, level - 16, 0.9);
    bassLine(timp, spans, 41, 4, true);
    if (drumsToo) drums(kit, at, 4, static_cast<int>(lengthOf(spans) / 4), {{gm::Kick, "x...x..."}, {gm::Snare, "..x...x."}}, level - 30);
  };
  // The motif on one chord: three quick repeated notes, then the held one.
  auto motif = [](Part& part, double at, int repeated, int held, int velocity, double hold = 3) {
    Pen pen(part, at, velocity, 0.9);
    for (int k = 1; k <= 3; ++k) pen.note(at + 0.25 * k, 0.25, repeated, velocity);
    pen.note(at + 1, hold, held, velocity);
  };
  const std::vector<Beat> rock = {{gm::Kick, "x..x..x."}, {gm::Snare, "..x...x."}, {gm::ClosedHat, "xxxxxxxx"}};
  const std::vector<Beat> rockClaps = {{gm::Kick, "x..x..x."}, {gm::Clap, "..x...x."}, {gm::ClosedHat, "xxxxxxxx"}};

  // Exposition (bars 0-39).
  Pen(violins, 0, 96, 0.9)(opening)(openingAgain);
  Pen(basses, 0, 90, 0.9).shift(-24)(opening);
  Pen(brass, 40, 92, 0.9)(openingAgain);
  orchestra(0, openingChords, 92);
  orchestra(40, openingAgainChords, 100, true);
  Pen(horn, 64, 96, 0.95)(hornCall);
  orchestra(64, hornCallChords, 84);
  Pen(violins, 72, 80, 0.98)(secondTheme);
  Pen(flute, 104, 76, 0.95).shift(12)(secondTheme);
  Pen(violins, 104, 64, 0.98)(secondTheme);
  // The motif murmurs on in the basses under the song.
  double bar = 72;
  for (int twice = 0; twice < 2; ++twice)
    for (const Span& c : progression(secondChords)) {
      int root = bassOf(c.chord, 36);
      motif(basses, bar, root, c.beats > 2 ? root - 5 : root, 70, c.beats - 1);
      bar += c.beats;
    }
  Pen secondPad(pad, 72, 52, 1.0);
  blocks(secondPad, progression(secondChords), 62, 3);
  blocks(secondPad, progression(secondChords), 62, 3);
  Pen(brass, 136, 96, 0.9)(closing);
  Pen(violins, 136, 90, 0.9).shift(12)(closing);
  orchestra(136, closingChords, 96, true);

  // The arena organ's groove (bars 40-63).
  double at = 160;
  for (int phrase = 0; phrase < 6; ++phrase, at += 16) {
    const char* melody = phrase == 3 ? grooveRiff : phrase == 5 ? climb : groove;
    const char* chords = phrase == 3 ? riffChords : phrase == 5 ? climbChords : grooveChords;
    Pen(organ, at, 90 + phrase, 0.85).shift(phrase == 1 || phrase == 4 ? 12 : 0)(melody);
    if (phrase == 2) Pen(brass, at, 84, 0.85).shift(-12)(groove);
    Pen comp(organ, at, 62, 0.45);
    blocks(comp, progression(chords), 55, 3, 0.5);
    Pen bg(bassGuitar, at, 92, 0.7);
    bassLine(bg, progression(chords), 28, 0.5);
    drums(kit, at, 4, 4, phrase == 4 ? rockClaps : rock, 74);
  }
  Pen(kit, 160, 100)("c#3:4");  // crash as the organ comes in

  // Development (bars 64-87): the motif falls through each key, the horns answering half a bar later.
  at = 256;
  int level = 70;
  for (const Span& key : progression(wander)) {
    std::vector<int> v = voicing(key.chord, 67, 3);
    motif(violins, at, v[2], v[1], level + 8);
    motif(violins, at + 4, v[1], v[0], level + 4);
    motif(horn, at + 2, v[0] - 12, v[2] - 12, level);
    const std::vector<Span> twoBars{{key.chord, 8}};
    Pen trem(tremolo, at, level - 20, 0.95);
    blocks(trem, twoBars, 60, 3, 0.5);
    Pen low(basses, at, level, 0.85);
    bassLine(low, twoBars, 36, 1);
    Pen timp(timpani, at, level - 10, 0.9);
    bassLine(timp, twoBars, 41, 4);
    at += 8;
    level += 2;
  }

  // Recapitulation (bars 88-119): the opening, then the second theme in C major.
  at = 352;
  Pen(violins, at, 100, 0.9)(opening)(openingAgain);
  Pen(organ, at, 84, 0.9)(opening)(openingAgain);
  Pen(basses, at, 92, 0.9).shift(-24)(opening);
  orchestra(at, openingChords, 96, true);
  orchestra(at + 40, openingAgainChords, 100, true);
  Pen(horn, at + 64, 96, 0.95).shift(-3)(hornCall);
  orchestra(at + 64, "C:1 G", 84);
  Pen(violins, at + 72, 84, 0.98).shift(-3)(secondTheme);
  Pen recapPad(pad, at + 72, 54, 1.0);
  blocks(recapPad, progression("C:1 C:2 F C:1 G G:2 C F C G7:1 C"), 60, 3);
  Pen(brass, at + 104, 96, 0.9).shift(-3)(closing);
  Pen(violins, at + 104, 90, 0.9).shift(9)(closing);
  orchestra(at + 104, "C:1 G7 C:2 G7 C G C G C:1", 96, true);

  // The oboe alone (bars 120-127).
  at = 480;
  Pen(oboePart, at, 78, 0.98)(oboe);
  Pen oboePad(pad, at, 46, 1.0);
  blocks(oboePad, progression(oboeChords), 58, 3);
  Pen oboeBass(basses, at, 56, 0.95);
  bassLine(oboeBass, progression(oboeChords), 36);

  // The march in C major (bars 128-151), then the coda (bars 152-161).
  at = 512;
  const std::vector<Beat> march = {{gm::Kick, "x...x..."}, {gm::Snare, "..x.xxx."}, {gm::Ride, "x.x.x.x."}};
  const char* tunes[] = {marchA, marchA2, marchB, marchA, marchB, marchEnd};
  const char* chords[] = {marchAChords, marchA2Chords, marchBChords, marchAChords, marchBChords, marchEndChords};
  for (int p = 0; p < 6; ++p, at += 16) {
    Pen(trumpet, at, 90 + 2 * p, 0.85)(tunes[p]);
    if (p >= 1) Pen(violins, at, 80 + 2 * p, 0.9).shift(12)(tunes[p]);
    if (p >= 3) Pen(organ, at, 80, 0.9)(tunes[p]);
    Pen stabs(brass, at, 72 + 2 * p, 0.5);
    blocks(stabs, progression(chords[p]), 60, 3, 1);
    orchestra(at, chords[p], 90 + p);
    drums(kit, at, 4, 4, march, 66 + 2 * p);
  }
  Pen(violins, at, 104, 0.9)(coda);
  Pen(brass, at, 100, 0.9).shift(-12)(coda);
  Pen(organ, at, 92, 0.9)(coda);
  Pen(trumpet, at, 96, 0.9)(coda);
  orchestra(at, codaChords, 104, true);
  // The last chord, everyone.
  Pen(kit, at, 110)("c#3:4");
  Pen(kit, at + 36, 110)("c#3:4");
  for (Part* p : {&violins, &organ, &brass}) Pen(*p, at + 36, 100, 1.0)("c4+e4+g4+c5:1");
  Pen(trumpet, at + 36, 100, 1.0)("c5:1");
  Pen(basses, at + 36, 100, 1.0)("c2:1");
  Pen(timpani, at + 36, 100, 1.0)("c2:1");
  scaleLoudness(s, 0.72);  // so many doublings: brought back to the level of the other pieces
  fit(s, 390);
  return s;
}

}  // namespace art::music
