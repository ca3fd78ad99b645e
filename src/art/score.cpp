/*
 * Turns a small text notation into notes on the parts of a Score. Note names, chord symbols and
 * durations are parsed here, and a Pen writes notes into one part while tracking its own beat,
 * duration, gate, velocity and shift. The accompaniment helpers (blocks, bassLine, broken, oomPah,
 * drums) lay chord spans out as notes and leave their pens at the end of what they wrote.
 * scaleLoudness and fit then rework the notes already in a score, and lengthMs gives its running
 * time.
 */
#include "art/score.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace art::music {

namespace {

// Maps a lowercase letter to its semitone within the octave, c = 0 up to b = 11; any other
// character gives -1, which the caller turns into an exception.
constexpr int pitchClassOf(char letter) {
  switch (letter) {
    case 'c': return 0;
    case 'd': return 2;
    case 'e': return 4;
    case 'f': return 5;
    case 'g': return 7;
    case 'a': return 9;
    case 'b': return 11;
  }
  return -1;
}

// A letter and its sharps or flats, from the front of `text`; returns the pitch class and eats them.
int takeNoteName(std::string_view& text) {
  if (text.empty()) throw std::invalid_argument("empty note");
  int pc = pitchClassOf(static_cast<char>(std::tolower(static_cast<unsigned char>(text[0]))));
  if (pc < 0) throw std::invalid_argument("bad note: " + std::string(text));
  text.remove_prefix(1);
  // Each '#' raises and each lowercase 'b' after the letter lowers by one semitone, so "bb" is B
  // flat; the wrap below brings "cb" from -1 to 11.
  while (!text.empty() && (text[0] == '#' || text[0] == 'b')) {
    pc += text[0] == '#' ? 1 : -1;
    text.remove_prefix(1);
  }
  return (pc + 12) % 12;
}

// Reads a length as a fraction of a whole note, so "4" is one beat, "8" half a beat and "1" four
// beats; each '.' multiplies by 1.5 and each 't' by 2/3, so "8." is 0.75 beats and "8t" is 1/3 of
// a beat.
double durationOf(std::string_view d) {
  size_t digits = 0;
  while (digits < d.size() && std::isdigit(static_cast<unsigned char>(d[digits]))) ++digits;
  if (digits == 0) throw std::invalid_argument("bad duration: " + std::string(d));
  double beats = 4.0 / std::stoi(std::string(d.substr(0, digits)));
  for (char c : d.substr(digits)) {
    if (c == '.') beats *= 1.5;
    else if (c == 't') beats *= 2.0 / 3.0;
    else throw std::invalid_argument("bad duration: " + std::string(d));
  }
  return beats;
}

// Words between blanks and bar lines.
std::vector<std::string_view> tokens(std::string_view text) {
  // Bar lines count as blanks, so they only separate tokens and add no time.
  auto gap = [](char c) { return c == '|' || std::isspace(static_cast<unsigned char>(c)); };
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && gap(text[i])) ++i;
    size_t start = i;
    while (i < text.size() && !gap(text[i])) ++i;
    if (i > start) out.push_back(text.substr(start, i - start));
  }
  return out;
}

// Rounds to the nearest tick; negative beats become 0.
std::uint32_t ticks(double beats) { return static_cast<std::uint32_t>(std::lround(std::max(0.0, beats) * TicksPerBeat)); }

}  // namespace

// The octave number follows the name, with octave -1 starting at pitch 0, so "c4" is (4 + 1) * 12
// + 0 = 60 and "a4" is 69.
int pitch(std::string_view name) {
  int pc = takeNoteName(name);
  if (name.empty()) throw std::invalid_argument("note without octave");
  return (std::stoi(std::string(name)) + 1) * 12 + pc;
}

// A symbol is a root, a quality matched exactly against the table, and an optional "/bass":
// "am7/g" gives root 9, tones {9, 0, 4, 7} and bass 7. Tones follow the table's order, so "9" and
// "add9" put the ninth last.
Chord chord(std::string_view symbol) {
  struct Quality {
    std::string_view name;
    std::vector<int> steps;
  };
  static const Quality qualities[] = {
      {"", {0, 4, 7}},         {"m", {0, 3, 7}},          {"7", {0, 4, 7, 10}},   {"m7", {0, 3, 7, 10}},
      {"maj7", {0, 4, 7, 11}}, {"dim", {0, 3, 6}},        {"dim7", {0, 3, 6, 9}}, {"aug", {0, 4, 8}},
      {"sus4", {0, 5, 7}},     {"6", {0, 4, 7, 9}},       {"m6", {0, 3, 7, 9}},   {"m7b5", {0, 3, 6, 10}},
      {"9", {0, 4, 7, 10, 2}}, {"7sus4", {0, 5, 7, 10}}, {"5", {0, 7}},          {"add9", {0, 4, 7, 2}}};
  Chord c;
  std::string_view rest = symbol;
  c.root = takeNoteName(rest);
  std::string_view quality = rest.substr(0, rest.find('/'));
  auto q = std::find_if(std::begin(qualities), std::end(qualities), [&](const Quality& x) { return x.name == quality; });
  if (q == std::end(qualities)) throw std::invalid_argument("bad chord: " + std::string(symbol));
  for (int s : q->steps) c.tones.push_back((c.root + s) % 12);
  c.bass = c.root;
  if (size_t slash = rest.find('/'); slash != std::string_view::npos) {
    std::string_view bass = rest.substr(slash + 1);
    c.bass = takeNoteName(bass);
  }
  return c;
}

// A token is a chord with an optional ":duration" that carries over to the tokens after it,
// starting from 4 beats, so "c:2 f g:4" gives spans of 2, 2 and 1 beats.
std::vector<Span> progression(std::string_view text) {
  std::vector<Span> out;
  double beats = 4;
  for (std::string_view t : tokens(text)) {
    size_t colon = t.find(':');
    if (colon != std::string_view::npos) beats = durationOf(t.substr(colon + 1));
    out.push_back({chord(t.substr(0, colon)), beats});
  }
  return out;
}

double lengthOf(const std::vector<Span>& spans) {
  double sum = 0;
  for (const Span& s : spans) sum += s.beats;
  return sum;
}

Part& Score::add(std::uint8_t channel, std::uint8_t program) {
  // One part a channel, sixteen at most: room for them all up front keeps the parts handed out in place.
  if (parts.size() == 16) throw std::invalid_argument("more parts than MIDI channels");
  parts.reserve(16);
  parts.push_back({channel, program, {}});
  return parts.back();
}

// The shift is applied before the range check, so a shifted pitch outside 0..127 throws instead of
// being clipped; the sounding length is beats times gate, never under one tick, and velocity is
// clamped to 1..127.
void Pen::note(double beat, double beats, int pitch, int velocity) const {
  pitch += shift_;
  if (pitch < 0 || pitch > 127) throw std::invalid_argument("note out of range");
  part_->notes.push_back({ticks(beat), std::max<std::uint32_t>(1, ticks(beats * gate_)), static_cast<std::uint8_t>(pitch),
                          static_cast<std::uint8_t>(std::clamp(velocity, 1, 127))});
}

// A token is a note such as "c4:8", notes joined by '+' to sound together, or "r" for a rest. A
// trailing ' caps the gate at 0.45 and a trailing > adds 18 to the velocity. Durations carry over
// as in progression, and the beat advances after every token, rests included.
Pen& Pen::operator()(std::string_view notation) {
  for (std::string_view t : tokens(notation)) {
    bool shortNote = false, accent = false;
    while (!t.empty() && (t.back() == '\'' || t.back() == '>')) {
      (t.back() == '\'' ? shortNote : accent) = true;
      t.remove_suffix(1);
    }
    size_t colon = t.find(':');
    if (colon != std::string_view::npos) lastBeats_ = durationOf(t.substr(colon + 1));
    std::string_view head = t.substr(0, colon);
    if (head != "r") {
      // The gate is restored so that a short mark affects only its own token.
      double saved = gate_;
      if (shortNote) gate_ = std::min(gate_, 0.45);
      while (!head.empty()) {
        size_t plus = head.find('+');
        note(beat_, lastBeats_, pitch(head.substr(0, plus)), velocity_ + (accent ? 18 : 0));
        head = plus == std::string_view::npos ? std::string_view() : head.substr(plus + 1);
      }
      gate_ = saved;
    }
    beat_ += lastBeats_;
  }
  return *this;
}

// Tries each chord tone from 14 below to 2 above `near` as the bottom, stacks the next chord tones
// above it until there are `count`, and keeps the stack whose mean lies closest to `near`. A tie
// keeps the lower stack. For C major near 60 with count 3, the stack 55, 60, 64 (mean 59.67) beats
// 60, 64, 67 (mean 63.67).
std::vector<int> voicing(const Chord& c, int near, int count) {
  std::vector<int> best;
  double bestScore = 1e9;
  for (int bottom = near - 14; bottom <= near + 2; ++bottom) {
    if (std::find(c.tones.begin(), c.tones.end(), ((bottom % 12) + 12) % 12) == c.tones.end()) continue;
    std::vector<int> v{bottom};
    for (int p = bottom + 1; static_cast<int>(v.size()) < count; ++p)
      if (std::find(c.tones.begin(), c.tones.end(), p % 12) != c.tones.end()) v.push_back(p);
    double mean = 0;
    for (int p : v) mean += p;
    mean /= static_cast<double>(v.size());
    double score = std::fabs(mean - near);
    if (score < bestScore) bestScore = score, best = v;
  }
  return best;
}

// Gives the lowest pitch at or above `low` whose class is the chord's bass; bass 7 with low 40
// gives 43.
int bassOf(const Chord& c, int low) {
  int p = low;
  while (((p % 12) + 12) % 12 != c.bass) ++p;
  return p;
}

// Repeats the voicing every `every` beats, or once per span when `every` is 0 or less, and cuts
// the last hit at the span's end. A 3-beat span with every = 2 hits at 0 for 2 beats and at 2 for
// 1 beat.
double blocks(Pen& pen, const std::vector<Span>& spans, int near, int count, double every) {
  double beat = pen.beat();
  for (const Span& s : spans) {
    std::vector<int> v = voicing(s.chord, near, count);
    double step = every > 0 ? every : s.beats;
    // The 1e-9 margin stops rounding in the repeated additions from adding a sliver of a hit at
    // the span's end.
    for (double t = 0; t < s.beats - 1e-9; t += step)
      for (int p : v) pen.note(beat + t, std::min(step, s.beats - t), p, pen.velocity());
    beat += s.beats;
  }
  pen.at(beat);
  return beat;
}

// The minor form keeps the raised seventh (step 11).
std::vector<int> scale(int tonic, bool minor) {
  static const int majorSteps[] = {0, 2, 4, 5, 7, 9, 11}, minorSteps[] = {0, 2, 3, 5, 7, 8, 11};
  std::vector<int> out;
  for (int s : minor ? minorSteps : majorSteps) out.push_back((tonic + s) % 12);
  return out;
}

// A start that is off the scale first drops to the nearest scale tone below it, and each step then
// moves to the next scale pitch. In C major, 61 up 2 drops to 60 and then reaches 62 and 64.
int step(int from, int steps, const std::vector<int>& scale) {
  auto inScale = [&](int p) { return std::find(scale.begin(), scale.end(), ((p % 12) + 12) % 12) != scale.end(); };
  int p = from;
  while (!inScale(p)) --p;
  for (int k = 0; k < std::abs(steps); ++k) {
    p += steps > 0 ? 1 : -1;
    while (!inScale(p)) p += steps > 0 ? 1 : -1;
  }
  return p;
}

// On odd hits, when `fifths` is set, the fifth above the chord root is played instead of the bass,
// both placed at or above `low`; odd hits are also 6 softer.
double bassLine(Pen& pen, const std::vector<Span>& spans, int low, double every, bool fifths) {
  double beat = pen.beat();
  for (const Span& s : spans) {
    int root = bassOf(s.chord, low);
    int fifth = bassOf(Chord{0, {}, (s.chord.root + 7) % 12}, low);
    double step = every > 0 ? every : s.beats;
    int k = 0;
    for (double t = 0; t < s.beats - 1e-9; t += step, ++k)
      pen.note(beat + t, std::min(step, s.beats - t), fifths && k % 2 == 1 ? fifth : root, pen.velocity() - (k % 2) * 6);
    beat += s.beats;
  }
  pen.at(beat);
  return beat;
}

// Plays one voicing tone per step, following `order` cyclically and taking each index modulo the
// voicing size; the first hit of each cycle is 6 louder. The count restarts with each span, so
// every chord starts the order afresh.
double broken(Pen& pen, const std::vector<Span>& spans, int near, int count, const std::vector<int>& order, double step) {
  double beat = pen.beat();
  for (const Span& s : spans) {
    std::vector<int> v = voicing(s.chord, near, count);
    size_t k = 0;
    for (double t = 0; t < s.beats - 1e-9; t += step, ++k) {
      int accent = k % order.size() == 0 ? 6 : 0;
      pen.note(beat + t, step, v[static_cast<size_t>(order[k % order.size()]) % v.size()], pen.velocity() + accent);
    }
    beat += s.beats;
  }
  pen.at(beat);
  return beat;
}

// Each cycle is one bass hit followed by `pahs` chord hits. `hits` runs across all spans, so root
// and fifth keep alternating through chord changes, while k restarts with each span; both pens end
// at the same beat.
double oomPah(Pen& bass, Pen& chords, const std::vector<Span>& spans, int low, int near, double step, int pahs) {
  double beat = bass.beat();
  int hits = 0;
  for (const Span& s : spans) {
    int root = bassOf(s.chord, low);
    int fifth = bassOf(Chord{0, {}, (s.chord.root + 7) % 12}, low);
    std::vector<int> v = voicing(s.chord, near, 3);
    int k = 0;
    for (double t = 0; t < s.beats - 1e-9; t += step, ++k) {
      if (k % (pahs + 1) == 0) bass.note(beat + t, step, hits++ % 2 == 0 ? root : fifth, bass.velocity());
      else
        for (int p : v) chords.note(beat + t, step, p, chords.velocity());
    }
    beat += s.beats;
  }
  bass.at(beat);
  chords.at(beat);
  return beat;
}

// Each row's hits string splits a bar of `beats` into equal slots, all rows sounding in the same
// bar. "x.x." in a 4-beat bar hits at beats 0 and 2 for one beat each, and an 'X' adds 25 to the
// velocity.
double drums(Part& part, double beat, double beats, int bars, const std::vector<Beat>& pattern, int velocity) {
  Pen pen(part, beat, velocity, 0.5);
  for (int bar = 0; bar < bars; ++bar)
    for (const Beat& b : pattern) {
      std::string_view hits(b.hits);
      for (size_t i = 0; i < hits.size(); ++i)
        if (hits[i] == 'x' || hits[i] == 'X') {
          double at = beat + bar * beats + beats * static_cast<double>(i) / static_cast<double>(hits.size());
          pen.note(at, beats / static_cast<double>(hits.size()), b.key, velocity + (hits[i] == 'X' ? 25 : 0));
        }
    }
  return beat + bars * beats;
}

// Rounds and clamps each velocity to 1..127, so scaling never silences a note.
void scaleLoudness(Score& score, double factor) {
  for (Part& p : score.parts)
    for (Note& n : p.notes) n.velocity = static_cast<std::uint8_t>(std::clamp(static_cast<int>(std::lround(n.velocity * factor)), 1, 127));
}

// The end tick is seconds * 8 * bpm, so 30 seconds at 120 bpm is 28800. No note may start at or
// past it, and bpm must divide 60000000 evenly.
void fit(Score& score, int seconds) {
  if (60000000 % score.bpm != 0) throw std::invalid_argument("tempo without whole microseconds per beat");
  const std::uint32_t end = static_cast<std::uint32_t>(seconds) * 8u * static_cast<std::uint32_t>(score.bpm);
  std::uint32_t lastStart = 0;
  for (const Part& p : score.parts)
    for (const Note& n : p.notes) lastStart = std::max(lastStart, n.start);
  if (lastStart >= end) throw std::invalid_argument("a note starts after the tune's end");
  // The final chord is every note struck within a sixteenth of the last one: it rings to the very end.
  for (Part& p : score.parts) {
    // A note that runs past the end is also cut back to it; every start lies before the end, so
    // these lengths stay positive.
    for (Note& n : p.notes)
      if (n.start + TicksPerBeat / 4 >= lastStart || n.start + n.length > end) n.length = end - n.start;
    // A key struck again while it still sounds on its channel is let go just before, as a player would.
    std::stable_sort(p.notes.begin(), p.notes.end(),
                     [](const Note& a, const Note& b) { return a.pitch != b.pitch ? a.pitch < b.pitch : a.start < b.start; });
    // With notes sorted by pitch and then start, each strike of a key is next to its following
    // strike, so one neighbour check finds every overlap; a cut note keeps at least one tick.
    for (size_t i = 0; i + 1 < p.notes.size(); ++i) {
      Note &a = p.notes[i], &b = p.notes[i + 1];
      if (a.pitch == b.pitch && a.start + a.length > b.start) a.length = std::max<std::uint32_t>(1, b.start - a.start);
    }
    p.notes.erase(std::remove_if(p.notes.begin(), p.notes.end(), [](const Note& n) { return n.length == 0; }), p.notes.end());
  }
}

// Uses the latest note end in ticks, with ticks * microseconds per beat / TicksPerBeat giving
// microseconds; adding half the divisor first rounds to the nearest millisecond.
int lengthMs(const Score& score) {
  std::uint64_t last = 0;
  for (const Part& p : score.parts)
    for (const Note& n : p.notes) last = std::max<std::uint64_t>(last, n.start + n.length);
  const std::uint64_t usPerBeat = 60000000u / static_cast<std::uint64_t>(score.bpm);
  return static_cast<int>((last * usPerBeat + TicksPerBeat * 500u) / (TicksPerBeat * 1000u));
}

}  // namespace art::music
