// The game's 14 tunes, by the names the music service asks for; each lasts what its name says.
#include <memory>

#include "art/compositions.h"
#include "art/midi.h"
#include "art/registry.h"

namespace art {

namespace {

struct Tune {
  const char* name;
  music::Score (*compose)();
};

constexpr Tune tunes[] = {
    {"prdrondo1m27s", music::rondo},      {"prdcane2m52s", music::canon},       {"prd5th6m30s", music::fifth},
    {"prdmapl2m52s", music::mapleRag},    {"prdmoon6m27s", music::moonlight},   {"midinquiet36s", music::restless},
    {"malegro1m15s", music::allegro},     {"miditata57s", music::tataMarch},    {"mididfois40s", music::musette},
    {"menupre1m16s", music::prelude},     {"menucmoll1m7s", music::minuetC},    {"menucar1m6s", music::carillon},
    {"mididing22s", music::jingle},       {"midiinstr25s", music::musicBox},
};

}  // namespace

void addTunes(Registry& r) {
  // The note data is small and quick to write: it is composed here so that each tune's length is the one
  // its notes really have; the MIDI bytes are made when the tune is first played.
  for (const Tune& t : tunes) {
    auto score = std::make_shared<const music::Score>(t.compose());
    r.tunes.push_back({t.name, music::lengthMs(*score), [score] { return makeMidi(score->bpm, score->parts); }});
  }
}

}  // namespace art
