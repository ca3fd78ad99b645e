#pragma once
// The gestures of the game's sounds, built on the synthesis kit: what a stick, a puck, a skate, the boards,
// the referee, the arena, the crowd, the cards and the screens sound like. A sound is a short recipe of
// gestures placed in time on a scene.
#include <string_view>
#include <vector>

#include "art/synth.h"

namespace art::sfx {

using synth::Signal;

// The vowel a crowd sings: a cheer is open ("ah", "eh"), a boo is dark ("oo"), a disappointed sigh is "oh".
enum class Vowel { Ah, Eh, Oh, Oo };

struct CrowdShape {
  Vowel vowel = Vowel::Ah;
  int voices = 32;
  double lowHz = 110, highHz = 300;  // the spread of the voices' pitches
  double breath = 0.4;               // how much of each voice is air rather than tone
  double rise = 0.3;                 // seconds to the full swell
  double fall = 0.0;                 // semitones the voices drop by the end (an "ohh" falls)
  double lift = 0.0;                 // semitones the voices rise at the start (a cheer lifts)
  double claps = 0.0;                // claps a second at the peak
  int whistles = 0;                  // fans whistling through their fingers
};

class Scene {
 public:
  Scene(std::string_view name, double seconds);

  // Stick and puck.
  void clack(double at, double gain, double pitch = 1.0);  // stick on puck: a short woody clack
  void crack(double at, double gain);                       // the slap shot's contact, stick and ice
  void swish(double at, double seconds, double gain, double fromHz, double toHz);  // a stick through air
  void slide(double at, double seconds, double gain);  // the puck gliding on the ice
  void tap(double at, double gain);                    // a stick tapped on the ice
  void sticks(double at, double gain);                 // sticks clattering at a face-off or a steal

  // Skaters, goalies, the rink.
  void skates(double at, double seconds, int strokes, double gain, double bright = 1.0);
  void stop(double at, double gain);  // a hockey stop: the spray of shaved ice
  void boards(double at, double gain, double rattle = 1.0);
  void glass(double at, double gain);
  void post(double at, double gain);  // the ping of the puck on the goal post
  void pad(double at, double gain);
  void glove(double at, double gain);
  void twine(double at, double gain);  // the puck in the net
  void seats(double at, double gain);  // the puck bouncing among the seats

  // Officials and the arena.
  void whistle(double at, double seconds, double gain, double pitch = 1.0);
  void horn(double at, double seconds, double gain, const std::vector<double>& chordHz);
  void buzzer(double at, double seconds, double gain);
  void crowd(double at, double seconds, double gain, const CrowdShape& shape);
  void claps(double at, double gain, int hands);  // the stands clapping together, once
  // An engine whose speed glides between two rates; passing by, it swells and fades.
  void motor(double at, double seconds, double gain, double fromHz, double toHz, bool passing = false);
  void latch(double at, double gain);
  void door(double at, double gain);

  // Cards and screens.
  void flick(double at, double gain, double bright = 1.0);
  void riffle(double at, double seconds, double gain);
  void whoosh(double at, double seconds, double gain, double fromHz, double toHz);
  void chime(double at, double gain, double hz, double decay = 0.35);
  void blip(double at, double gain, double hz, double seconds = 0.08);

  // The finished sound: the arena's hall at `room`, then even loudness.
  Signal take(double room, double loudness);

 private:
  Signal burst(double seconds, const synth::Strike& shape, synth::Biquad filter);
  double vary(double amount) { return 1.0 + amount * noise_.bipolar(); }

  synth::Noise noise_;
  synth::Mix mix_;
};

}  // namespace art::sfx
