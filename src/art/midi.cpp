/*
 * Writes note data as a format-1 standard MIDI file in memory. makeMidi writes the header chunk,
 * then a track that holds only the tempo, then one track per part. Each part becomes a list of
 * events at absolute ticks, and track sorts them, turns the times into delta times with varlen and
 * wraps the body in an MTrk chunk whose length put32be writes big-endian.
 */
#include "art/midi.h"

#include <algorithm>

namespace art {

namespace {

// Sorting by order at equal ticks also puts the program change (0) ahead of the note-offs (1) and
// the note-ons (2).
struct Event {
  std::uint32_t tick;
  int order;  // note-offs before note-ons at the same tick
  std::vector<std::uint8_t> bytes;
};

// Seven bits per byte, most significant group first, with the top bit set on every byte but the
// last: 200 becomes 0x81 0x48. Five bytes hold any 32-bit value.
void varlen(Bytes& out, std::uint32_t v) {
  std::uint8_t buf[5];
  int n = 0;
  buf[n++] = v & 0x7F;
  while ((v >>= 7) != 0) buf[n++] = static_cast<std::uint8_t>(0x80 | (v & 0x7F));
  while (n > 0) out.push_back(buf[--n]);
}

void put32be(Bytes& out, std::uint32_t v) {
  for (int i = 3; i >= 0; --i) out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}

Bytes track(std::vector<Event> events) {
  // The sort is stable, so events equal in both tick and order keep the order they were pushed in.
  // Once sorted, e.tick - last can never go below zero.
  std::stable_sort(events.begin(), events.end(),
                   [](const Event& a, const Event& b) { return a.tick != b.tick ? a.tick < b.tick : a.order < b.order; });
  Bytes body;
  std::uint32_t last = 0;
  for (const auto& e : events) {
    varlen(body, e.tick - last);
    last = e.tick;
    body.insert(body.end(), e.bytes.begin(), e.bytes.end());
  }
  // A zero delta, then the end-of-track meta event.
  varlen(body, 0);
  body.insert(body.end(), {0xFF, 0x2F, 0x00});
  Bytes out = {'M', 'T', 'r', 'k'};
  put32be(out, static_cast<std::uint32_t>(body.size()));
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

}  // namespace

Bytes makeMidi(int beatsPerMinute, const std::vector<Part>& parts) {
  Bytes out = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
  auto tracks = static_cast<std::uint16_t>(parts.size() + 1);
  out.push_back(static_cast<std::uint8_t>(tracks >> 8));
  out.push_back(static_cast<std::uint8_t>(tracks & 0xFF));
  out.push_back(static_cast<std::uint8_t>(TicksPerBeat >> 8));
  out.push_back(static_cast<std::uint8_t>(TicksPerBeat & 0xFF));
  // std::max guards against a zero or negative tempo. At 120 bpm this gives 500000 microseconds
  // per beat, written below as the three bytes of the tempo meta event.
  std::uint32_t usPerBeat = 60000000u / static_cast<std::uint32_t>(std::max(1, beatsPerMinute));
  Bytes tempo = track({{0, 0,
                        {0xFF, 0x51, 0x03, static_cast<std::uint8_t>(usPerBeat >> 16),
                         static_cast<std::uint8_t>((usPerBeat >> 8) & 0xFF), static_cast<std::uint8_t>(usPerBeat & 0xFF)}}});
  out.insert(out.end(), tempo.begin(), tempo.end());
  for (const Part& p : parts) {
    std::vector<Event> events;
    std::uint8_t ch = p.channel & 0x0F;
    events.push_back({0, 0, {static_cast<std::uint8_t>(0xC0 | ch), p.program}});
    for (const Note& n : p.notes) {
      events.push_back({n.start, 2, {static_cast<std::uint8_t>(0x90 | ch), n.pitch, n.velocity}});
      events.push_back({n.start + n.length, 1, {static_cast<std::uint8_t>(0x80 | ch), n.pitch, 0}});
    }
    Bytes t = track(std::move(events));
    out.insert(out.end(), t.begin(), t.end());
  }
  return out;
}

}  // namespace art
