// The game's 62 sound effects, each a short recipe of gestures on the ice, in the stands or on the table.
#include "art/registry.h"
#include "art/sound_kit.h"
#include "art/wav.h"

namespace art {

namespace {

using sfx::CrowdShape;
using sfx::Scene;
using sfx::Vowel;

// Loudness of each class (the loudest 200 ms, RMS): the ice and the crowd alike, the whistle a little
// under them since the ear hears its pitch best, the clicks of the table and the screens well under.
constexpr double Play = 0.17;
constexpr double Whistle = 0.13;
// Each recipe names one of these three classes as its loudness, and makeSound passes it to
// Scene::take.
constexpr double Table = 0.09;

// The chords of the arena's goal horn and a home-team fanfare voicing.
const std::vector<double> hornChord{116.5, 146.8, 174.6, 233.1};    // B-flat major, low
// hornChord sounds in PokDS and PokSCheer2; this lower chord sounds only in PokSCRS.
const std::vector<double> hornChord2{103.8, 130.8, 155.6, 207.7};   // A-flat major, lower still

// The fields follow CrowdShape's order. roar is an "ah" of 40 voices spread over 120–340 Hz, with
// breath 0.5 and a 0.25 s swell. It has no fall, a 1.5 semitone lift, 12 claps a second and 2
// whistles.
constexpr CrowdShape roar{Vowel::Ah, 40, 120, 340, 0.5, 0.25, 0, 1.5, 12, 2};
constexpr CrowdShape cheer{Vowel::Eh, 36, 130, 360, 0.45, 0.35, 0, 2.0, 25, 3};
// A boo swells slowly (0.6 s), falls 1.5 semitones, and has no lift, claps or whistles.
constexpr CrowdShape boo{Vowel::Oo, 36, 90, 200, 0.3, 0.6, 1.5, 0, 0, 0};
// The sigh falls 5 semitones after a 1 semitone lift.
constexpr CrowdShape ohh{Vowel::Oh, 32, 110, 280, 0.3, 0.2, 5.0, 1.0, 0, 0};
constexpr CrowdShape murmur{Vowel::Eh, 24, 110, 260, 0.6, 0.5, 0.5, 0, 4, 0};
// A gasp swells in 0.12 s, lifts 2 semitones and then falls 3.
constexpr CrowdShape gasp{Vowel::Oh, 28, 120, 300, 0.45, 0.12, 3.0, 2.0, 0, 0};

// One row per sound effect. play is a plain function pointer, so each recipe's lambda must capture
// nothing. The lambdas reach the chords and crowd shapes as namespace-scope names.
struct Recipe {
  const char* name;
  // The scene's length, passed to Scene and so to its Mix.
  double seconds;
  double room;      // how much of the arena's hall is heard
  double loudness;  // the class's loudness
  // Called once on a fresh Scene to lay in the gestures.
  void (*play)(Scene&);
};

// The names and their order match soundNames in sounds_stub.cpp.
constexpr Recipe recipes[] = {
    // Plays of the cards: stick, puck, skates, the net and the boards.
    {"PokBS", 0.9, 0.25, Play, [](Scene& s) { s.skates(0.0, 0.3, 1, 0.3); s.swish(0.18, 0.18, 0.4, 900, 2200); s.clack(0.36, 0.8, 0.85); s.slide(0.38, 0.45, 0.12); }},
    {"PokBRK", 2.8, 0.3, Play, [](Scene& s) { s.skates(0.0, 1.6, 5, 0.5); s.skates(1.6, 0.8, 4, 0.55, 1.15); s.crowd(0.3, 2.5, 0.45, gasp); s.clack(2.45, 0.7); }},
    {"PokDNZ", 1.6, 0.35, Play, [](Scene& s) { s.clack(0.02, 0.9); s.slide(0.05, 0.7, 0.15); s.boards(0.75, 0.8, 0.8); s.boards(1.1, 0.3, 0.5); }},
    {"PokDOZ", 1.8, 0.35, Play, [](Scene& s) { s.swish(0.0, 0.15, 0.3, 800, 2400); s.clack(0.15, 1.0, 0.9); s.glass(0.55, 0.8); s.boards(0.95, 0.45, 1.3); s.slide(1.0, 0.6, 0.1); }},
    {"PokDS", 4.6, 0.35, Play, [](Scene& s) { s.clack(0.02, 0.6, 1.3); s.twine(0.1, 0.5); s.horn(0.25, 2.6, 0.8, hornChord); s.crowd(0.15, 4.4, 0.9, roar); }},
    {"PokHP", 1.9, 0.3, Play, [](Scene& s) { s.swish(0.0, 0.12, 0.3, 1000, 2600); s.clack(0.12, 0.8, 1.1); s.post(0.42, 1.0); s.crowd(0.55, 1.3, 0.35, gasp); }},
    {"PokICG", 2.4, 0.35, Play, [](Scene& s) { s.clack(0.02, 0.9, 0.95); s.slide(0.05, 1.0, 0.18); s.boards(1.05, 0.6, 0.6); s.whistle(1.45, 0.8, 0.7); }},
    {"PokITCP", 0.9, 0.25, Play, [](Scene& s) { s.sticks(0.02, 0.7); s.clack(0.2, 0.9, 0.9); s.skates(0.3, 0.5, 2, 0.25); }},
    {"PokITCP2", 1.1, 0.25, Play, [](Scene& s) { s.stop(0.0, 0.6); s.clack(0.28, 1.0, 1.05); s.tap(0.55, 0.5); s.slide(0.3, 0.6, 0.1); }},
    {"PokMN", 1.7, 0.35, Play, [](Scene& s) { s.swish(0.0, 0.12, 0.3, 1100, 2600); s.clack(0.12, 0.9, 1.05); s.boards(0.55, 0.8, 1.2); s.crowd(0.5, 1.2, 0.25, ohh); }},
    {"PokMP", 1.5, 0.3, Play, [](Scene& s) { s.clack(0.02, 0.8); s.slide(0.05, 0.8, 0.2); s.tap(0.35, 0.35); s.boards(0.9, 0.5, 0.6); }},
    {"PokNZ1", 1.6, 0.25, Play, [](Scene& s) { s.skates(0.0, 1.45, 3, 0.6); s.tap(1.3, 0.4); }},
    {"PokNZOZ", 1.8, 0.25, Play, [](Scene& s) { s.skates(0.0, 1.0, 3, 0.5); s.clack(0.75, 0.8); s.slide(0.78, 0.4, 0.1); s.clack(1.25, 0.7, 0.9); s.skates(1.3, 0.45, 1, 0.4); }},
    {"PokOZ1", 2.0, 0.3, Play, [](Scene& s) { s.skates(0.0, 1.8, 4, 0.55, 1.1); s.crowd(0.2, 1.8, 0.35, murmur); }},
    {"PokOZ2", 1.6, 0.25, Play, [](Scene& s) { s.skates(0.0, 0.8, 2, 0.45); s.stop(0.75, 0.7); s.tap(1.15, 0.5); s.tap(1.3, 0.5); }},
    {"PokOOR1", 1.9, 0.35, Play, [](Scene& s) { s.swish(0.0, 0.25, 0.4, 600, 2400); s.crack(0.26, 1.0); s.glass(0.42, 1.0); s.crowd(0.6, 1.3, 0.3, gasp); }},
    {"PokOOR2", 2.6, 0.35, Play, [](Scene& s) { s.clack(0.02, 0.9, 1.1); s.whoosh(0.05, 0.5, 0.25, 3000, 1200); s.seats(0.6, 0.8); s.whistle(1.5, 0.7, 0.7, 1.03); }},
    {"PokOOR3", 2.2, 0.35, Play, [](Scene& s) { s.swish(0.0, 0.3, 0.4, 500, 2000); s.crack(0.31, 1.0); s.boards(0.5, 0.9, 1.4); s.whistle(1.1, 0.25, 0.6); s.whistle(1.45, 0.6, 0.6); }},
    {"PokOS", 1.5, 0.3, Play, [](Scene& s) { s.skates(0.0, 0.5, 1, 0.3); s.whistle(0.25, 0.28, 0.8, 1.02); s.whistle(0.65, 0.75, 0.8, 1.02); }},
    {"PokPSTxxx", 0.5, 0.2, Play, [](Scene& s) { s.whoosh(0.0, 0.3, 0.5, 900, 4000); s.blip(0.12, 0.35, 880, 0.05); s.blip(0.22, 0.35, 1175, 0.07); s.tap(0.02, 0.4); }},
    {"PokRBD", 1.3, 0.3, Play, [](Scene& s) { s.clack(0.02, 0.8, 1.05); s.pad(0.2, 1.0); s.clack(0.55, 0.8, 0.95); s.slide(0.57, 0.5, 0.1); }},
    {"PokRCVR", 1.1, 0.25, Play, [](Scene& s) { s.stop(0.0, 0.5); s.tap(0.32, 0.5); s.clack(0.45, 0.75, 0.9); s.skates(0.6, 0.45, 1, 0.3); }},
    {"PokSCRS", 4.8, 0.35, Play, [](Scene& s) { s.swish(0.0, 0.25, 0.4, 600, 2400); s.crack(0.26, 0.9); s.twine(0.36, 0.8); s.horn(0.5, 2.8, 0.8, hornChord2); s.crowd(0.4, 4.4, 0.95, cheer); }},
    {"PokSLP1", 1.4, 0.35, Play, [](Scene& s) { s.swish(0.0, 0.32, 0.45, 500, 2600); s.crack(0.33, 1.0); s.slide(0.36, 0.3, 0.08); }},
    {"PokSLP2", 1.7, 0.4, Play, [](Scene& s) { s.skates(0.0, 0.35, 1, 0.3); s.swish(0.3, 0.42, 0.5, 400, 2000); s.crack(0.73, 1.0); s.crowd(0.85, 0.85, 0.25, gasp); }},
    {"PokSPass1", 0.9, 0.25, Play, [](Scene& s) { s.clack(0.02, 0.8); s.slide(0.04, 0.4, 0.15); s.clack(0.45, 0.55, 0.85); }},
    {"PokSPass2", 1.1, 0.25, Play, [](Scene& s) { s.swish(0.0, 0.12, 0.25, 1200, 3000); s.clack(0.12, 0.7, 1.15); s.tap(0.4, 0.3); s.slide(0.14, 0.6, 0.12); s.clack(0.75, 0.6, 0.8); }},
    {"PokSVE1", 1.4, 0.3, Play, [](Scene& s) { s.clack(0.02, 0.7, 1.05); s.pad(0.22, 1.0); s.stop(0.3, 0.3); s.crowd(0.4, 1.0, 0.2, murmur); }},
    {"PokSVE2", 1.6, 0.3, Play, [](Scene& s) { s.swish(0.0, 0.1, 0.3, 1200, 2800); s.clack(0.1, 0.8, 1.15); s.glove(0.3, 1.0); s.crowd(0.45, 1.15, 0.4, CrowdShape{Vowel::Ah, 24, 120, 320, 0.6, 0.15, 0, 1, 30, 0}); }},
    {"PokTLP", 2.2, 0.35, Play, [](Scene& s) { s.clack(0.02, 0.9, 0.95); s.slide(0.05, 0.9, 0.16); s.clack(0.9, 0.5, 0.85); s.whistle(1.1, 0.2, 0.7, 0.98); s.whistle(1.4, 0.6, 0.7, 0.98); }},
    {"PokWA", 1.8, 0.3, Play, [](Scene& s) { s.skates(0.0, 1.1, 1, 0.6, 0.9); s.clack(1.05, 0.8, 0.85); s.slide(1.07, 0.35, 0.1); s.pad(1.3, 0.5); }},
    {"PokWS1", 0.9, 0.3, Play, [](Scene& s) { s.swish(0.0, 0.14, 0.35, 1000, 2800); s.clack(0.14, 1.0, 1.05); s.slide(0.16, 0.3, 0.08); }},
    {"PokWS2", 1.1, 0.3, Play, [](Scene& s) { s.skates(0.0, 0.3, 1, 0.25); s.swish(0.2, 0.24, 0.4, 700, 2200); s.clack(0.44, 1.0, 0.92); s.twine(0.56, 0.3); }},

    // The crowd after a check and at face-offs.
    {"PokCHKCrowdBoo", 3.6, 0.35, Play, [](Scene& s) { s.boards(0.05, 0.7, 1.4); s.crowd(0.25, 3.3, 1.5, boo); }},
    {"PokCHKCrowdRoar", 3.6, 0.35, Play, [](Scene& s) { s.boards(0.05, 0.7, 1.4); s.crowd(0.15, 3.4, 1.5, roar); }},
    {"PokCHKCrowdX", 2.8, 0.35, Play, [](Scene& s) { s.boards(0.05, 0.7, 1.6); s.glass(0.08, 0.3); s.crowd(0.2, 2.5, 1.2, gasp); }},
    {"PokFO1ohh", 2.6, 0.3, Play, [](Scene& s) { s.tap(0.05, 0.5); s.sticks(0.12, 0.8); s.crowd(0.25, 2.3, 0.9, ohh); }},
    {"PokFO2Crwd", 3.0, 0.3, Play, [](Scene& s) { s.tap(0.05, 0.5); s.sticks(0.12, 0.8); s.crowd(0.2, 2.8, 0.85, cheer); }},
    {"PokFO3Crwd", 3.0, 0.3, Play, [](Scene& s) { s.sticks(0.05, 0.8); s.skates(0.3, 0.6, 2, 0.35); s.crowd(0.1, 2.9, 0.9, CrowdShape{Vowel::Ah, 30, 110, 300, 0.55, 1.6, 0, 0.5, 40, 0}); }},
    {"PokFO4Crwd", 2.9, 0.3, Play, [](Scene& s) {
       // A short whistle at default pitch, 0.2 s long.
       s.whistle(0.0, 0.2, 0.5);
       s.sticks(0.35, 0.8);
       // The stands clap the arena's rhythm: clap, clap, clap-clap-clap.
       for (double t : {0.9, 1.2, 1.5, 1.65, 1.8}) s.claps(t, 0.5, 40);
       // The murmur runs from 0.5 s to 2.9 s, the end of the scene, under the five claps at
       // 0.9–1.8 s.
       s.crowd(0.5, 2.4, 0.45, murmur);
     }},

    // The referee and the penalty box.
    {"PokPTYr1", 1.5, 0.3, Whistle, [](Scene& s) { s.whistle(0.02, 1.2, 1.0); }},
    {"PokPTYr2", 2.0, 0.3, Whistle, [](Scene& s) { s.whistle(0.02, 0.22, 1.0, 1.04); s.whistle(0.38, 1.1, 1.0, 1.04); s.crowd(0.6, 1.4, 0.25, boo); }},
    {"PokPTYr3", 2.2, 0.3, Whistle, [](Scene& s) { s.whistle(0.02, 0.16, 1.0, 0.96); s.whistle(0.3, 0.16, 1.0, 0.96); s.whistle(0.58, 1.2, 1.0, 0.96); }},
    {"PokPTYBox1", 1.5, 0.3, Play, [](Scene& s) { s.latch(0.02, 0.6); s.door(0.3, 1.0); s.latch(0.75, 0.5); }},
    {"PokPTYBox2", 1.9, 0.3, Play, [](Scene& s) { s.door(0.02, 1.0); s.latch(0.12, 0.5); s.tap(0.8, 0.4); s.tap(0.95, 0.4); s.crowd(0.5, 1.35, 0.3, boo); }},

    // The end of a period, the goal celebrations and the line-up.
    {"PokPRD", 2.0, 0.35, Play, [](Scene& s) { s.buzzer(0.02, 1.7, 0.8); }},
    {"Pokboo2mn", 4.6, 0.35, Play, [](Scene& s) { s.crowd(0.0, 4.5, 1.0, CrowdShape{Vowel::Oo, 44, 85, 210, 0.3, 0.9, 2.0, 0, 0, 1}); }},
    {"PokSCheer1", 4.6, 0.35, Play, [](Scene& s) { s.crowd(0.0, 4.5, 1.0, CrowdShape{Vowel::Ah, 40, 120, 360, 0.5, 0.4, 0, 2.0, 30, 3}); }},
    {"PokSCheer2", 4.6, 0.35, Play, [](Scene& s) { s.crowd(0.0, 4.5, 1.0, CrowdShape{Vowel::Eh, 44, 130, 380, 0.4, 0.25, 0, 3.0, 18, 4}); s.horn(0.1, 1.1, 0.35, hornChord); }},

    // The turn, the table, the screens.
    {"PokEndT1", 0.8, 0.2, Table, [](Scene& s) { s.tap(0.0, 0.6); s.tap(0.12, 0.6); s.chime(0.2, 0.5, 784); s.chime(0.32, 0.5, 1175); }},
    {"PokEndT2", 1.0, 0.25, Play, [](Scene& s) { s.stop(0.0, 0.8); s.tap(0.5, 0.6); s.tap(0.65, 0.6); }},
    {"PokEndT3oh", 2.2, 0.3, Play, [](Scene& s) { s.crowd(0.0, 2.1, 0.9, CrowdShape{Vowel::Oh, 34, 110, 300, 0.3, 0.15, 7.0, 1.0, 0, 0}); }},
    {"PokFrmz", 0.6, 0.2, Table, [](Scene& s) { s.whoosh(0.0, 0.35, 0.6, 600, 2400); s.chime(0.22, 0.35, 1047, 0.25); }},
    {"PokCancel1", 0.45, 0.15, Table, [](Scene& s) { s.blip(0.0, 0.6, 660, 0.07); s.blip(0.12, 0.6, 440, 0.12); }},
    {"PokDscrd", 0.65, 0.2, Table, [](Scene& s) { s.flick(0.0, 0.8, 1.1); s.whoosh(0.02, 0.3, 0.4, 3000, 800); s.blip(0.28, 0.3, 330, 0.08); s.tap(0.3, 0.3); }},
    {"PokMNU", 0.8, 0.2, Table, [](Scene& s) { s.whoosh(0.0, 0.35, 0.5, 2400, 700); s.chime(0.2, 0.35, 1175, 0.2); s.chime(0.3, 0.35, 988, 0.2); s.chime(0.4, 0.35, 784, 0.3); }},
    {"PokOpsNext", 0.5, 0.15, Table, [](Scene& s) { s.blip(0.0, 0.5, 988, 0.05); s.blip(0.1, 0.5, 988, 0.05); s.blip(0.2, 0.5, 1319, 0.09); }},
    {"PokScardeal", 0.25, 0.1, Table, [](Scene& s) { s.flick(0.005, 1.0); }},
    {"PokSshuffle", 1.2, 0.15, Table, [](Scene& s) { s.riffle(0.0, 1.15, 0.8); }},
    {"PokZoomCrd", 0.45, 0.15, Table, [](Scene& s) { s.whoosh(0.0, 0.3, 0.6, 700, 3500); s.chime(0.25, 0.25, 1568, 0.12); }},

    // The ice machine between periods: one starts off, the other passes by.
    {"PokIceMchne1", 3.0, 0.3, Play, [](Scene& s) { s.motor(0.0, 3.0, 0.8, 40, 78); }},
    {"PokIceMchne2", 3.0, 0.3, Play, [](Scene& s) {
       // Falling from 70 Hz to 58 Hz with passing set, the machine is loudest at 1.5 s and drops
       // to 0.3 of that at both ends.
       s.motor(0.0, 3.0, 0.8, 70, 58, true);
       // The puck-like slide runs from 0.2 s to 2.8 s, fading linearly under the motor.
       s.slide(0.2, 2.6, 0.25);
     }},
};

// Builds one recipe's sound: a Scene with its name and length, the recipe's gestures, the room and
// loudness through take, and then WAV bytes from makeWav.
Bytes makeSound(const Recipe& r) {
  Scene scene(r.name, r.seconds);
  r.play(scene);
  return makeWav(scene.take(r.room, r.loudness));
}

}  // namespace

void addSounds(Registry& r) {
  // Each entry captures its recipe by reference and synthesizes only when called. recipes has
  // static storage duration, so the reference stays valid.
  for (const Recipe& recipe : recipes) r.sounds.push_back({recipe.name, [&recipe] { return makeSound(recipe); }});
}

}  // namespace art
