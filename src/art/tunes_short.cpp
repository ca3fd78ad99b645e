// The short pieces: between periods, the menu, the launcher and the help.
#include <string_view>

#include "art/compositions.h"

namespace art::music {

// Builds the score in one pass: the clarinet tune and the parsed harmony start at beat 0, the pad
// joins for eight bars in the middle, and a closing chord is laid under the tune's final bar.
Score restless() {
  Score s;
  s.bpm = 120;  // three beats a bar
  Part& clarinet = s.add(0, gm::Clarinet);
  Part& bass = s.add(1, gm::Piano);
  Part& chords = s.add(2, gm::Piano);
  Part& pizz = s.add(3, gm::Pizzicato);
  Part& pad = s.add(4, gm::SlowStrings);
  // Twenty-three chords of ':2.', three beats each, fill 69 beats, one bar short of the clarinet's
  // 24 bars; the closing chords at beat 69 cover that last bar.
  const char* harmony = "Dm:2. Dm A7 A7 Dm Dm Gm A7 Dm Dm Bb F Gm A7 Dm Dm Gm Gm Dm/F Dm Bb Gm A7";
  Pen(clarinet, 0, 80, 0.95)(
      "a4:4 d5 f5 | a5:2 f5:4 | e5:4 c#5 a4 | e5:2. | f5:4 d5 a4 | a4:2 f4:4 | g4:4 bb4 d5 | c#5:2. |"
      "d5:4 f5 a5 | a5:2 g5:4 | f5:4 d5 bb4 | c5:2. | bb4:4 d5 g5 | g5:2 e5:4 | f5:4 a5 f5 | d5:2. |"
      "g5:4 f5 e5 | d5:2 bb4:4 | a4:4 c5 f5 | f5:2 d5:4 | d5:4 f5 bb5 | bb5:2 g5:4 | e5:4 c#5 a4 | d5:2.");
  // Parsed once and shared by the piano oom-pah and the pizzicato line, so both follow the same
  // chord changes.
  auto spans = progression(harmony);
  Pen low(bass, 0, 70, 0.9), mid(chords, 0, 52, 0.7);
  oomPah(low, mid, spans, 38, 57, 1, 2);
  Pen plucked(pizz, 0, 60, 0.5);
  bassLine(plucked, spans, 38, 3);
  // Starts at beat 24, bar 9. Its eight chords (24 beats) repeat bars 9 to 16 of the harmony, Dm
  // Dm Bb F Gm A7 Dm Dm, so the pad agrees with the other parts.
  Pen strings(pad, 24, 40, 1.0);
  blocks(strings, progression("Dm:2. Dm Bb F Gm A7 Dm Dm"), 62, 3);
  Pen(bass, 69, 70, 1.0)("d2+d3:2.");
  Pen(chords, 69, 56, 1.0)("f3+a3+d4:2.");
  Pen(pad, 69, 44, 1.0)("d4+f4+a4:2.");
  fit(s, 36);
  return s;
}

// Five 32-beat sections built by the section lambda follow one another at beats 0 to 128, then
// comes a five-bar tutti from 160 and a final chord at 180.
Score allegro() {
  Score s;
  s.bpm = 150;
  Part& violin = s.add(0, gm::Violin);
  Part& piano = s.add(1, gm::Piano);
  Part& cello = s.add(2, gm::Cello);
  Part& flute = s.add(3, gm::Flute);
  Part& oboe = s.add(4, gm::Oboe);
  Part& pad = s.add(5, gm::Strings);
  const char* themeA =
      "g5:4 d5:8 d5 g5:4 b5 | a5:4 f#5:8 d5 a5:4 c6 | b5:8 a5 g5 f#5 g5:4 d5 | e5:8 f#5 g5 e5 f#5:4 a5 |"
      "g5:2 d5:4 b4 | c5:8 d5 e5 c5 d5:4 f#5 | a5:8 g5 f#5 e5 d5:4 c5 | b4:2 g4";
  // Ten chords add to 4 + 4 + 4 + 2 + 2 + 4 + 2 + 2 + 4 + 4 = 32 beats, matching themeA's eight
  // four-beat bars.
  const char* chordsA = "G:1 D7 G C:2 D G:1 Am:2 D D7:1 G";
  const char* themeC =
      "e5:4 g5 b5 g5 | f#5:4 a5 d#5 b4 | e5:8 f#5 g5 a5 b5:4 e5 | c5:4 e5 d#5 f#5 |"
      "g5:2 e5 | e5:4 c5 b4 d#5 | f#5:8 e5 d#5 e5 f#5:4 a5 | g5:2 e5";
  const char* chordsC = "Em:1 B7 Em Am:2 B7 Em:1 C:2 B7 B7:1 Em";
  // Transposes tune and harmony by the same shift: the tune through the pen's shift, and the
  // chords by rewriting each span's pitch classes before any accompaniment reads them.
  auto section = [&](double at, Part& lead, const char* tune, const char* chords, int shift, bool strings) {
    Pen(lead, at, 84, 0.85).shift(shift)(tune);
    auto spans = progression(chords);
    for (auto& sp : spans) {
      // Adding 12 keeps the value non-negative before %, since in C++ -5 % 12 is -5. A root of 0
      // with shift -5 becomes (0 - 5 + 12) % 12 = 7, and a root of 7 becomes 2.
      sp.chord.root = (sp.chord.root + shift + 12) % 12;
      sp.chord.bass = (sp.chord.bass + shift + 12) % 12;
      for (int& t : sp.chord.tones) t = (t + shift + 12) % 12;
    }
    Pen alberti(piano, at, 58, 0.9);
    broken(alberti, spans, 55, 3, {0, 2, 1, 2}, 0.5);
    Pen low(cello, at, 70, 0.8);
    bassLine(low, spans, 36, 2, true);
    if (strings) {
      Pen hold(pad, at, 46, 1.0);
      blocks(hold, spans, 62, 3);
    }
  };
  section(0, violin, themeA, chordsA, 0, false);
  section(32, flute, themeA, chordsA, 0, true);
  // Under the flute's section the violin keeps the theme an octave lower and softer (64 against
  // 84), printed from the same string.
  Pen(violin, 32, 64, 0.85).shift(-12)(themeA);
  // The oboe's pass lowers tune and chords together by five semitones.
  section(64, oboe, themeA, chordsA, -5, false);
  section(96, violin, themeA, chordsA, 0, false);
  section(128, violin, themeC, chordsC, 0, true);
  // The theme's first five bars once more, all together, and the last chord.
  Pen(violin, 160, 90, 0.85)("g5:4 d5:8 d5 g5:4 b5 | a5:4 f#5:8 d5 a5:4 c6 | b5:8 a5 g5 f#5 g5:4 d5 | e5:8 f#5 g5 e5 f#5:4 a5 | g5:2 d5:4 b4");
  // Written an octave below the violin's line and raised back by shift(12), so the flute sounds
  // the same pitches as the violin.
  Pen(flute, 160, 76, 0.85).shift(12)("g4:4 d4:8 d4 g4:4 b4 | a4:4 f#4:8 d4 a4:4 c5 | b4:8 a4 g4 f#4 g4:4 d4 | e4:8 f#4 g4 e4 f#4:4 a4 | g4:2 d4:4 b3");
  // Twenty beats (4 + 4 + 4 + 2 + 2 + 4), the length of the five tutti bars, so this accompaniment
  // ends at beat 180 under the last chord.
  auto ending = progression("G:1 D7 G C:2 D G:1");
  Pen alberti(piano, 160, 62, 0.9);
  broken(alberti, ending, 55, 3, {0, 2, 1, 2}, 0.5);
  Pen low(cello, 160, 74, 0.8);
  bassLine(low, ending, 36, 2, true);
  Pen hold(pad, 160, 50, 1.0);
  blocks(hold, ending, 62, 3);
  // Violin and flute strike the same four-note chord.
  for (Part* p : {&violin, &flute}) Pen(*p, 180, 88, 1.0)("g4+b4+d5+g5:1");
  Pen(piano, 180, 70, 1.0)("g3+b3+d4:1");
  Pen(cello, 180, 80, 1.0)("g2:1");
  Pen(pad, 180, 56, 1.0)("g3+d4+b4:1");
  fit(s, 75);
  return s;
}

// Lays the five strains end to end from the strains table. Each strain's own chords set how far
// the start beat moves, and the closing chord lands at the sum.
Score tataMarch() {
  Score s;
  s.bpm = 120;  // two beats a bar
  Part& trumpet = s.add(0, gm::Trumpet);
  Part& trombone = s.add(1, gm::Trombone);
  Part& tuba = s.add(2, gm::Tuba);
  Part& glock = s.add(3, gm::Glockenspiel);
  Part& horn = s.add(4, gm::FrenchHorn);
  Part& kit = s.add(gm::DrumChannel, 0);
  // Local to this function; lead picks the part that carries the tune, and bells adds a
  // glockenspiel copy above it.
  struct Strain {
    const char* tune;
    const char* chords;
    Part* lead;
    bool bells;
  };
  const Strain strains[] = {
      {"f4:8 f4 bb4:4 | f4:8 f4 d5:4 | f4:8 bb4 d5 f5 | f5:4 r", "Bb:2 Bb Bb F7", &trumpet, false},
      {"d5:4 bb4:8 d5 | f5:4 d5 | c5:8 a4 c5 eb5 | f5:4 c5 | a4:8 c5 eb5 c5 | f4:4 a4 | bb4:8 d5 f5 d5 | bb4:4 r |"
       "d5:4 bb4:8 d5 | ab5:4 f5 | g5:8 eb5 bb4 eb5 | g5:4 bb5 | f5:8 d5 bb4 d5 | c5:8 eb5 a4 c5 | bb4:4 f4 | bb4:4 r",
       "Bb:2 Bb F7 F7 F7 F7 Bb Bb Bb Bb7 Eb Eb Bb F7 Bb Bb", &trumpet, false},
      {"g4:4. ab4:8 | bb4:2 | ab4:4. g4:8 | f4:2 | d4:8 f4 ab4 bb4 | d5:4 bb4 | eb5:4 bb4 | g4:2 |"
       "g4:4. ab4:8 | bb4:4 db5 | c5:4 eb5 | ab5:2 | g5:8 eb5 bb4 g4 | f4:8 ab4 d5 f5 | eb5:2 | a4:4 c5",
       "Eb:2 Eb Bb7 Bb7 Bb7 Bb7 Eb Eb Eb Eb7 Ab Ab Eb Bb7 Eb F7", &horn, true},
      {"d5:4 bb4:8 d5 | f5:4 d5 | c5:8 a4 c5 eb5 | f5:4 c5 | a4:8 c5 eb5 c5 | f4:4 a4 | bb4:8 d5 f5 d5 | bb4:4 r |"
       "d5:4 bb4:8 d5 | ab5:4 f5 | g5:8 eb5 bb4 eb5 | g5:4 bb5 | f5:8 d5 bb4 d5 | c5:8 eb5 a4 c5 | bb4:4 f4 | bb4:4 r",
       "Bb:2 Bb F7 F7 F7 F7 Bb Bb Bb Bb7 Eb Eb Bb F7 Bb Bb", &trumpet, true},
      {"bb4:8 d5 f5 bb5 | f5:8 d5 bb4 d5 | c5:8 eb5 a4 c5 | bb4:4 f4", "Bb:2 Bb F7 Bb", &trumpet, false},
  };
  const std::vector<Beat> street = {{gm::Kick, "x...x..."}, {gm::Snare, "..x.x.xx"}, {gm::Ride, "x.x.x.x."}};
  double at = 0;
  for (const Strain& st : strains) {
    Pen(*st.lead, at, 90, 0.8)(st.tune);
    // The horn strain gets its copy two octaves up (24), while the trumpet strains get theirs one
    // octave up (12).
    if (st.bells) Pen(glock, at, 62, 0.5).shift(st.lead == &horn ? 24 : 12)(st.tune);
    auto spans = progression(st.chords);
    Pen low(tuba, at, 86, 0.7), offBeats(trombone, at, 66, 0.5);
    oomPah(low, offBeats, spans, 34, 58, 0.5);
    // Passes half the strain's length as the count. The first strain's four half-note chords give
    // 8 beats, so 4; the second's sixteen give 32, so 16. The cast drops any fraction.
    drums(kit, at, 2, static_cast<int>(lengthOf(spans) / 2), street, 58);
    at += lengthOf(spans);
  }
  // Starts at the beat where the last strain's chords end.
  Pen(kit, at, 100)("c#3:2");
  Pen(trumpet, at, 100, 1.0)("bb4+d5+f5:2");
  Pen(trombone, at, 90, 1.0)("d4+f4+bb4:2");
  Pen(tuba, at, 96, 1.0)("bb1:2");
  Pen(horn, at, 84, 1.0)("f4:2");
  fit(s, 57);
  return s;
}

// Thirty-two chords of three beats give 96 beats, matching the accordion's 32 bars, so the closing
// chord at 96 follows the tune's last bar.
Score musette() {
  Score s;
  s.bpm = 150;  // three beats a bar
  Part& accordion = s.add(0, gm::Accordion);
  Part& guitar = s.add(1, gm::NylonGuitar);
  Part& bass = s.add(2, gm::AcousticBass);
  const char* harmony = "G:2. G D7 D7 D7 D7 G G G G7 C Cm G D7 G G Em Em B7 B7 Em Em Am B7 C C G G Am D7 G G";
  Pen(accordion, 0, 84, 0.9)(
      "d5:4 g5 b5 | a5:2 g5:4 | f#5:4 a5 c6 | c6:2 a5:4 | c6:4 a5 f#5 | d5:2 e5:4 | d5:4 g5 b5 | d6:2. |"
      "d6:4 b5 g5 | f5:4 g5 b5 | c6:4 e6 c6 | eb6:4 c6 g5 | d6:4 b5 g5 | a5:4 c6 f#5 | g5:2 d5:4 | g5:2. |"
      "b5:4 e6 b5 | g5:2 e5:4 | f#5:4 a5 d#6 | b5:2. | e6:4 b5 g5 | e5:2 g5:4 | a5:4 c6 e6 | d#6:2 b5:4 |"
      "c6:4 g5 e5 | c5:2 e5:4 | d5:4 g5 b5 | d6:2 b5:4 | c6:4 a5 e5 | f#5:4 a5 c6 | b5:4 d6 a5 | g5:2 r:4");
  auto spans = progression(harmony);
  Pen low(bass, 0, 76, 0.8), strum(guitar, 0, 58, 0.6);
  oomPah(low, strum, spans, 36, 57, 1, 2);
  Pen(accordion, 96, 84, 1.0)("g4+b4+d5+g5:2.");
  Pen(guitar, 96, 64, 1.0)("g3+b3+d4+g4:2.");
  Pen(bass, 96, 80, 1.0)("g1:2.");
  fit(s, 40);
  return s;
}

// Each bar is five pitches read from a string and played as two identical two-beat halves. The
// strings join from the fifth bar, and the running beat puts the final chord at 19 × 4 = 76.
Score prelude() {
  Score s;
  s.bpm = 64;
  Part& right = s.add(0, gm::Piano);
  Part& left = s.add(1, gm::Piano);
  Part& pad = s.add(2, gm::SlowStrings);
  // Five notes a bar, broken the old way: the two low ones held, the three high ones rising twice.
  static const char* const bars[] = {
      "c4 e4 g4 c5 e5",  "c4 d4 a4 d5 f5",  "b3 d4 g4 d5 f5",   "c4 e4 g4 c5 e5",  "c4 e4 a4 e5 a5",
      "c4 d4 f#4 a4 d5", "b3 d4 g4 d5 g5",  "b3 c4 e4 g4 c5",   "a3 c4 e4 g4 c5",  "d3 a3 d4 f#4 c5",
      "g3 b3 d4 g4 b4",  "g3 bb3 e4 g4 c#5", "f3 a3 d4 a4 d5",  "f3 ab3 d4 f4 b4", "e3 g3 c4 g4 c5",
      "e3 f3 a3 c4 f4",  "d3 f3 a3 c4 f4",  "g2 d3 g3 b3 f4",   "c3 e3 g3 c4 e4"};
  double at = 0;
  for (const char* bar : bars) {
    int n[5];
    // Splits the bar on single spaces into n[0] to n[4]. Every string in the bars table holds
    // exactly five names, and the loop relies on that.
    std::string_view rest(bar);
    for (int& p : n) {
      size_t blank = rest.find(' ');
      p = pitch(rest.substr(0, blank));
      // The last name has no blank after it: find returns npos, substr(0, npos) takes the rest of
      // the view, and rest is then set empty.
      rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
    }
    // The bar's four beats split into two halves, at h = at and at + 2.
    for (int half = 0; half < 2; ++half) {
      const double h = at + 2.0 * half;
      Pen lh(left, h, 60, 1.0), rh(right, h, 64, 0.95);
      // The lowest note holds the whole half (2 beats). The second enters a sixteenth later and
      // lasts 1.75, so both stop together at h + 2.
      lh.note(h, 2, n[0], 62);
      lh.note(h + 0.25, 1.75, n[1], 54);
      // Six sixteenths from h + 0.5: k % 3 cycles n[2], n[3], n[4] twice and ends at h + 0.5 + 6 ×
      // 0.25 = h + 2. The first of each group (k = 0 and 3) plays at 66, the rest at 58.
      for (int k = 0; k < 6; ++k) rh.note(h + 0.5 + 0.25 * k, 0.25, n[2 + k % 3], k % 3 == 0 ? 66 : 58);
    }
    // at reaches 16 after four bars, so from the fifth bar on the pad holds the bass an octave up
    // and the fourth pitch for the whole bar.
    if (at >= 16) {
      Pen strings(pad, at, 34, 1.0);
      strings.note(at, 4, n[0] + 12, 34);
      strings.note(at, 4, n[3], 30);
    }
    at += 4;
  }
  Pen(left, at, 60, 1.0)("c2+c3:1");
  Pen(right, at, 56, 1.0)("g3+c4+e4+g4+c5:1");
  Pen(pad, at, 36, 1.0)("c3+g3+e4:1");
  scaleLoudness(s, 1.8);
  fit(s, 76);
  return s;
}

// Plays the six sections of the form table in sequence. The first five are 24 beats each and the
// closing phrase is 3 + 3 + 2 + 1 = 9 beats, which puts the final chord at 129.
Score minuetC() {
  Score s;
  s.bpm = 120;  // three beats a bar
  Part& harpsichord = s.add(0, gm::Harpsichord);
  Part& strings = s.add(1, gm::Strings);
  Part& cello = s.add(2, gm::Cello);
  Part& oboe = s.add(3, gm::Oboe);
  const char* tuneA = "c5:4 eb5 g5 | f5:4 d5 b4 | c5:4 g4 eb5 | ab5:2 f5:4 | f5:4 ab5 d5 | b4:4 d5 g5 | eb5:4 d5:8 c5 b4:4 | c5:2.";
  const char* chordsA = "Cm:2. G7 Cm Fm Dm7b5 G7 Cm:4 G7:2 Cm:2.";
  const char* tuneB = "g5:4 bb5 g5 | f5:4 d5 bb4 | eb5:4 g5 bb5 | c6:2 ab5:4 | ab5:4 f5 c5 | d5:4 f5 ab5 | g5:2 eb5:4 | d5:4 b4 g4";
  const char* chordsB = "Eb:2. Bb7 Eb Ab Fm Bb7 Eb G7";
  const char* tuneTrio = "e5:4 g5 c6 | b4:4 d5 f5 | e5:4 c5 g4 | a4:4 c5 f5 | g5:4 e5 c5 | d5:4 f5 b4 | c5:2 e5:4 | d5:2 b4:4";
  const char* chordsTrio = "C:2. G7 C F C G7 C G7";
  struct Section {
    const char* tune;
    const char* chords;
    bool oboeLeads;
  };
  // The order is A, A with oboe, B, A with oboe, trio, then a three-bar close with oboe.
  const Section form[] = {{tuneA, chordsA, false}, {tuneA, chordsA, true},        {tuneB, chordsB, false},
                          {tuneA, chordsA, true},  {tuneTrio, chordsTrio, false}, {"c5:4 eb5 g5 | c6:4 g5 eb5 | ab5:4 f5 b4",
                                                                                    "Cm:2. Cm Fm:2 G7:4", true}};
  double at = 0;
  for (const Section& sec : form) {
    Pen(harpsichord, at, 80, 0.85)(sec.tune);
    // In sections marked oboeLeads, the oboe doubles the harpsichord's tune at the same pitch.
    if (sec.oboeLeads) Pen(oboe, at, 74, 0.95)(sec.tune);
    auto spans = progression(sec.chords);
    Pen hold(strings, at, 48, 0.95);
    blocks(hold, spans, 58, 3, 1);
    Pen low(cello, at, 70, 0.9);
    bassLine(low, spans, 36, 3);
    // Advances by the chord length, so the next section starts where this one's harmony ends.
    at += lengthOf(spans);
  }
  Pen(harpsichord, at, 84, 1.0)("c4+eb4+g4+c5:2.");
  Pen(oboe, at, 74, 1.0)("c5:2.");
  Pen(strings, at, 54, 1.0)("g3+c4+eb4:2.");
  Pen(cello, at, 74, 1.0)("c2+c3:2.");
  fit(s, 67);
  return s;
}

// Advances at by fixed numbers rather than by lengthOf, so each step must equal its section's
// chords. Six, sixteen, sixteen, twelve and four chords of three beats give 18, 48, 48, 36 and 12.
Score carillon() {
  Score s;
  s.bpm = 150;  // three beats a bar
  Part& bells = s.add(0, gm::TubularBells);
  Part& horn = s.add(1, gm::FrenchHorn);
  Part& strings = s.add(2, gm::Strings);
  Part& cello = s.add(3, gm::Cello);
  Part& flute = s.add(4, gm::Flute);
  Part& pizz = s.add(5, gm::Pizzicato);
  Part& timpani = s.add(6, gm::Timpani);
  const char* intro = "E:2. E C#m7 C#m7 E E";
  const char* chordsA = "E:2. E A E E C#m F#m7 B7 E E A Am E B7 E E";
  const char* tuneA = "b4:2. | e5:2 b4:4 | c#5:2. | b4:2. | g#4:4 b4 e5 | e5:2 c#5:4 | a4:4 c#5 e5 | d#5:2. |"
                      "e5:2 g#5:4 | b5:2. | a5:2 e5:4 | c5:2 e5:4 | b4:2 e5:4 | f#5:2 d#5:4 | e5:2. | e5:2 r:4";
  const char* chordsB = "C#m:2. C#m G#7 G#7 C#m C#m F#m G#7 A A E E F#m B7 E E";
  const char* tuneB = "g#5:4 e5 c#5 | e5:2 c#5:4 | c5:4 d#5 g#5 | f#5:2 d#5:4 | e5:4 g#5 c#6 | c#6:2 g#5:4 | a5:4 f#5 c#5 |"
                      "c5:2 d#5:4 | c#5:4 e5 a5 | a5:2 e5:4 | g#5:4 b5 e6 | e6:2 b5:4 | a5:4 f#5 c#5 | d#5:4 f#5 a5 |"
                      "g#5:2 e5:4 | e5:2 b4:4";
  const char* chordsA2 = "E:2. E A E E C#m F#m7 B7 E E A Am";
  const char* tuneA2 = "b4:2. | e5:2 b4:4 | c#5:2. | b4:2. | g#4:4 b4 e5 | e5:2 c#5:4 | a4:4 c#5 e5 | d#5:2. |"
                       "e5:2 g#5:4 | b5:2. | a5:2 e5:4 | c5:2 e5:4";
  const char* chordsCoda = "E:2. B7 E E";
  const char* tuneCoda = "e5:4 g#5 b5 | a5:4 f#5 d#5 | e5:2 g#5:4 | b5:2.";
  // The bells peal their chord downwards, a note a beat, the whole piece through.
  auto peal = [&](double at, const char* chords, int level) {
    Pen pen(bells, at, level, 0.9);
    return broken(pen, progression(chords), 74, 3, {2, 1, 0}, 1);
  };
  // When bowed, writes the cello plus held string chords at level minus 24. Otherwise it writes
  // the pizzicato part alone, and bassLine's last argument changes from 0 to 1.
  auto ground = [&](double at, const char* chords, int level, bool bowed) {
    auto spans = progression(chords);
    Pen low(bowed ? cello : pizz, at, level, bowed ? 0.95 : 0.5);
    bassLine(low, spans, 40, bowed ? 0 : 1);
    if (bowed) {
      Pen hold(strings, at, level - 24, 1.0);
      blocks(hold, spans, 60, 3);
    }
  };
  double at = 0;
  peal(at, intro, 74);
  ground(at, intro, 60, true);
  at += 18;
  peal(at, chordsA, 66);
  ground(at, chordsA, 68, true);
  Pen(horn, at, 82, 0.95)(tuneA);
  at += 48;
  peal(at, chordsB, 50);
  // B takes the plucked bass, so its held strings are written just below at a fixed 40 instead of
  // through ground.
  ground(at, chordsB, 66, false);
  Pen(flute, at, 80, 0.9)(tuneB);
  Pen hold(strings, at, 40, 1.0);
  blocks(hold, progression(chordsB), 60, 3);
  at += 48;
  peal(at, chordsA2, 72);
  ground(at, chordsA2, 74, true);
  Pen(horn, at, 88, 0.95)(tuneA2);
  // The strings double the horn an octave higher.
  Pen(strings, at, 70, 0.95).shift(12)(tuneA2);
  // Twelve bars with a stroke at bars 1, 5 and 9, matching the twelve chords of chordsA2.
  Pen(timpani, at, 70, 0.8)("e2:2. | r | r | r | e2 | r | r | r | e2 | r | r | r");
  at += 36;
  peal(at, chordsCoda, 76);
  ground(at, chordsCoda, 76, true);
  Pen(horn, at, 90, 0.95)(tuneCoda);
  Pen(flute, at, 80, 0.95).shift(12)(tuneCoda);
  // at is now 18 + 48 + 48 + 36 + 12 = 162.
  at += 12;
  Pen(bells, at, 90, 1.0)("e4+b4+e5:2.");
  Pen(horn, at, 88, 1.0)("e4:2.");
  Pen(strings, at, 70, 1.0)("e3+g#3+b3+e4:2.");
  Pen(cello, at, 76, 1.0)("e2:2.");
  Pen(timpani, at, 80, 1.0)("e2:2.");
  fit(s, 66);
  return s;
}

// Ten four-beat bars over eleven chords summing to 4 + 2 + 2 + 4 + 7 × 4 = 40 beats; the closing
// chord in every part starts at beat 40.
Score jingle() {
  Score s;
  s.bpm = 120;
  Part& trumpet = s.add(0, gm::Trumpet);
  Part& brass = s.add(1, gm::Brass);
  Part& tuba = s.add(2, gm::Tuba);
  Part& glock = s.add(3, gm::Glockenspiel);
  Part& timpani = s.add(4, gm::Timpani);
  Part& kit = s.add(gm::DrumChannel, 0);
  const char* tune = "g4:8 g4 c5:4 e5:8 e5 g5:4 | a5:4. g5:8 e5:4 c5 | d5:8 d5 g5:4 b5:8 b5 d6:4 | c6:2 g5 |"
                     "e5:8 f5 g5 a5 g5:4 e5 | f5:8 g5 a5 b5 c6:4 a5 | g5:4 e5 d5 b4 | c5:4 e5 g5 c6 |"
                     "a5:4 f5 d5 f5 | g5:4 f5:8 e5 d5:4 b4";
  const char* chords = "C:1 F:2 C G:1 C C F G C Dm G7";
  Pen(trumpet, 0, 96, 0.85)(tune);
  // From beat 16 the glockenspiel repeats bars 5 to 8 of the tune an octave higher.
  Pen(glock, 16, 70, 0.5).shift(12)("e5:8 f5 g5 a5 g5:4 e5 | f5:8 g5 a5 b5 c6:4 a5 | g5:4 e5 d5 b4 | c5:4 e5 g5 c6");
  auto spans = progression(chords);
  Pen stabs(brass, 0, 76, 0.55);
  blocks(stabs, spans, 62, 3, 1);
  Pen low(tuba, 0, 84, 0.8);
  bassLine(low, spans, 36, 2, true);
  Pen timp(timpani, 0, 76, 0.9);
  bassLine(timp, spans, 43, 4);
  // Passes 4 and 10, and 4 × 10 = 40 beats, the span of the tune before the last chord.
  drums(kit, 0, 4, 10, {{gm::Kick, "x...x..."}, {gm::Snare, "..x...xx"}, {gm::ClosedHat, "x.x.x.x."}}, 62);
  // The c#3 strikes mark the first beat and the final chord.
  Pen(kit, 0, 100)("c#3:4");
  Pen(kit, 40, 110)("c#3:4");
  Pen(trumpet, 40, 100, 1.0)("c5+e5+g5+c6:1");
  Pen(brass, 40, 90, 1.0)("c4+e4+g4:1");
  Pen(tuba, 40, 92, 1.0)("c2:1");
  Pen(glock, 40, 76, 1.0)("c6:1");
  Pen(timpani, 40, 90, 1.0)("c2:1");
  fit(s, 22);
  return s;
}

// Twelve chords of three beats fill 36 beats, the twelve bars of the box's tune, so every closing
// note sits at 36.
Score musicBox() {
  Score s;
  s.bpm = 100;  // three beats a bar
  Part& box = s.add(0, gm::MusicBox);
  Part& harp = s.add(1, gm::Harp);
  Part& pad = s.add(2, gm::SlowStrings);
  Part& cello = s.add(3, gm::Cello);
  const char* chords = "F:2. C7 F Bb F Dm Gm C7 Bb F C7 F";
  Pen(box, 0, 78, 0.9)("c6:4 a5 f5 | g5:4 bb5 e5 | f5:4 a5 c6 | d6:2 bb5:4 | c6:4 a5 f5 | d5:4 f5 a5 | g5:4 bb5 d6 | c6:2 bb5:4 |"
                       "d6:4 bb5 f5 | a5:4 c6 f6 | e6:4 c6 g5 | f5:2.");
  auto spans = progression(chords);
  Pen arp(harp, 0, 56, 1.0);
  // Tone order {0, 1, 2} with the last argument 1 walks the chord upward one note per beat.
  broken(arp, spans, 55, 3, {0, 1, 2}, 1);
  Pen hold(pad, 0, 36, 1.0);
  blocks(hold, spans, 60, 3);
  Pen low(cello, 0, 48, 0.95);
  bassLine(low, spans, 36);
  Pen(box, 36, 70, 1.0)("f5+a5+c6:2.");
  Pen(harp, 36, 60, 1.0)("f2+c3+f3+a3:2.");
  Pen(pad, 36, 34, 1.0)("f3+a3+c4:2.");
  Pen(cello, 36, 50, 1.0)("f2:2.");
  scaleLoudness(s, 1.4);
  fit(s, 25);
  return s;
}

}  // namespace art::music
