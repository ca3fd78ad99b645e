/*
 * Implements Scene, which builds a sound by laying short synthesized layers into one Mix at given
 * times and gains. Each gesture method makes its layers from filtered noise (through burst or
 * synth::sweptNoise), from ring, or from its own oscillator loop, and shapes them with envelopes.
 * It then hands each layer to mix_.add with a start time in seconds. Random variation comes only
 * from the single noise_ member, which is built from the scene's name, through direct draws or
 * through vary. Gestures may be called in any order. take is the last step: it applies the room
 * and the loudness to the mixed buffer.
 */
#include "art/sound_kit.h"

#include <algorithm>
#include <cmath>

namespace art::sfx {

using synth::bandPass;
using synth::highPass;
using synth::lowPass;
using synth::Mode;
using synth::Oscillator;
using synth::Rate;
using synth::Ramp;
using synth::ring;
using synth::samplesFor;
using synth::Strike;
using synth::TwoPi;

// noise_ is built from the name and mix_ from the length, so one Scene serves one named sound.
Scene::Scene(std::string_view name, double seconds) : noise_(synth::Noise::named(name)), mix_(seconds) {}

// Makes samplesFor(seconds) samples, each a noise draw run through the filter and multiplied by
// the Strike envelope at that sample's time. The filter is taken by value, so its running state
// belongs to this burst alone.
Signal Scene::burst(double seconds, const Strike& shape, synth::Biquad filter) {
  Signal s(static_cast<size_t>(samplesFor(seconds)));
  for (size_t i = 0; i < s.size(); ++i)
    s[i] = static_cast<float>(filter.run(static_cast<float>(noise_.bipolar())) * shape.at(static_cast<double>(i) / Rate));
  return s;
}

// The pitch gets a small random offset: vary(0.03) multiplies it by 1 plus 0.03 times a noise
// draw. p then scales the first value of every ring triple, so one draw moves all five partials
// together.
void Scene::clack(double at, double gain, double pitch) {
  double p = pitch * vary(0.03);
  mix_.add(at, burst(0.01, {0.0003, 0, 0.0015}, highPass(1500)), 0.9 * gain);
  mix_.add(at, ring({{950 * p, 0.018, 1.0}, {1720 * p, 0.012, 0.7}, {2650 * p, 0.008, 0.5}, {3900 * p, 0.005, 0.3},
                     {420 * p, 0.025, 0.35}},
                    0.16),
           gain);
}

void Scene::crack(double at, double gain) {
  // The blade meets the ice just before the puck: a low thump, then the crack of the stick.
  mix_.add(at - 0.012, ring({{120, 0.03, 0.8}, {210, 0.02, 0.4}}, 0.15), 0.8 * gain);
  // The thump's noise and its ring start at the same early time, 12 ms before the crack layers at
  // `at`.
  mix_.add(at - 0.012, burst(0.05, {0.001, 0, 0.012}, lowPass(700)), 0.8 * gain);
  mix_.add(at, burst(0.04, {0.0003, 0.002, 0.006}, highPass(400)), 1.2 * gain);
  mix_.add(at, ring({{620, 0.03, 1.0}, {1350, 0.02, 0.8}, {2300, 0.012, 0.6}, {3300, 0.008, 0.4}, {180, 0.06, 0.4}},
                    0.3),
           gain);
}

// Noise swept from fromHz to toHz, shaped by a ramp that peaks at 85% of the length and then drops
// to zero.
void Scene::swish(double at, double seconds, double gain, double fromHz, double toHz) {
  Signal s = synth::sweptNoise(noise_, seconds, fromHz, toHz, 1.2);
  Ramp shape{{{0, 0}, {seconds * 0.85, 1}, {seconds, 0}}};
  for (size_t i = 0; i < s.size(); ++i) {
    double k = shape.at(static_cast<double>(i) / Rate);
    // Squaring the ramp value steepens the swell, so a ramp value of 0.5 gives 0.25, and most of
    // the energy arrives near the peak.
    s[i] *= static_cast<float>(k * k);
  }
  mix_.add(at, s, gain * 1.6);
}

// The level falls linearly from 1 at the start to 0 at `seconds`. Both filters live outside the
// loop so their state carries from sample to sample.
void Scene::slide(double at, double seconds, double gain) {
  Signal s(static_cast<size_t>(samplesFor(seconds)));
  auto hiss = bandPass(2600, 0.8);
  auto rumble = lowPass(300);
  for (size_t i = 0; i < s.size(); ++i) {
    double t = static_cast<double>(i) / Rate, k = 1.0 - t / seconds;
    float n = static_cast<float>(noise_.bipolar());
    // The same noise sample feeds both filters, mixed as 0.5 hiss and 1.2 rumble.
    s[i] = static_cast<float>(k * (0.5 * hiss.run(n) + 1.2 * rumble.run(n)));
  }
  mix_.add(at, s, gain);
}

void Scene::tap(double at, double gain) {
  mix_.add(at, burst(0.006, {0.0002, 0, 0.001}, highPass(2000)), 0.5 * gain);
  // Only the lowest partial is varied. The upper two stay fixed, so taps differ in body rather
  // than in sparkle.
  mix_.add(at, ring({{600 * vary(0.05), 0.012, 1.0}, {1300, 0.008, 0.6}, {2100, 0.005, 0.3}}, 0.08), gain);
}

// Four clacks, each starting a randomized gap after the last.
void Scene::sticks(double at, double gain) {
  double t = at;
  for (int i = 0; i < 4; ++i) {
    // The gain falls 18% per clack: 1.0, 0.82, 0.64 and 0.46 before vary. The pitch is 0.75 plus
    // 0.5 times a unit draw.
    clack(t, gain * (1.0 - 0.18 * i) * vary(0.15), 0.75 + 0.5 * noise_.unit());
    t += 0.025 + 0.045 * noise_.unit();
  }
}

// Splits `seconds` into `strokes` equal strokes, each starting at at + k × stroke. Each stroke's
// noise sweep, band-pass crunch and envelope are built fresh.
void Scene::skates(double at, double seconds, int strokes, double gain, double bright) {
  const double stroke = seconds / strokes;
  for (int k = 0; k < strokes; ++k) {
    // Each stroke is 5% longer than its slot, so neighbours overlap. Even strokes sweep from 3200
    // Hz and odd ones from 3700 Hz, times bright, each up to 1.5 times that. With bright 1, stroke
    // 1 goes from 3700 Hz to 5550 Hz.
    double len = stroke * 1.05, from = (3200 + 500 * (k % 2)) * bright, to = from * 1.5;
    Signal carve = synth::sweptNoise(noise_, len, from, to, 1.4);
    auto crunch = bandPass(900 * bright, 1.0);
    // The envelope peaks at 60% of the stroke, falls to 0.4 at 82%, and ends at zero.
    Ramp shape{{{0, 0}, {len * 0.6, 1}, {len * 0.82, 0.4}, {len, 0}}};
    double grain = 1.0;
    for (size_t i = 0; i < carve.size(); ++i) {
      // The grain factor is redrawn every 40 samples and held in between, which gives a stepped
      // roughness.
      if (i % 40 == 0) grain = 0.65 + 0.35 * noise_.unit();  // the blade catching the ice's grain
      double e = shape.at(static_cast<double>(i) / Rate);
      carve[i] = static_cast<float>(e * grain * (carve[i] + 0.35 * crunch.run(static_cast<float>(noise_.bipolar()))));
    }
    mix_.add(at + k * stroke, carve, gain * 1.4 * vary(0.1));
  }
}

// A fixed 0.5 s sweep falling from 6000 Hz to 2800 Hz, cut into grain every 30 samples by a factor
// of 0.55 plus 0.45 times a unit draw.
void Scene::stop(double at, double gain) {
  Signal s = synth::sweptNoise(noise_, 0.5, 6000, 2800, 0.7);
  Strike shape{0.02, 0.12, 0.09};
  double grain = 1.0;
  for (size_t i = 0; i < s.size(); ++i) {
    if (i % 30 == 0) grain = 0.55 + 0.45 * noise_.unit();
    s[i] *= static_cast<float>(shape.at(static_cast<double>(i) / Rate) * grain);
  }
  mix_.add(at, s, gain * 1.8);
}

// Three impact layers, then a gated band-pass shake. rattle scales only the high ring and the
// shake, so at rattle 0 just the low thud remains.
void Scene::boards(double at, double gain, double rattle) {
  mix_.add(at, ring({{75, 0.12, 1.0}, {118, 0.09, 0.7}, {190, 0.06, 0.5}, {340, 0.03, 0.3}}, 0.7), gain);
  mix_.add(at, burst(0.12, {0.001, 0, 0.02}, lowPass(900)), 0.9 * gain);
  mix_.add(at + 0.01, ring({{420, 0.25, 0.12}, {870, 0.18, 0.08}}, 0.8), gain * rattle);
  // The glass above the boards shakes in its frame.
  Signal shake = burst(0.45, {0.005, 0.02, 0.11}, bandPass(2800, 2.0));
  // gate starts at 0, but the first pass (i = 0) sets it before any sample is scaled.
  double gate = 0;
  for (size_t i = 0; i < shake.size(); ++i) {
    // Every 300 samples the gate is chosen: if a unit draw is below 0.55, it takes a second draw
    // between 0.4 and 1.0; otherwise it drops to 0.1.
    if (i % 300 == 0) gate = noise_.unit() < 0.55 ? noise_.between(0.4, 1.0) : 0.1;
    shake[i] *= static_cast<float>(gate);
  }
  mix_.add(at + 0.01, shake, 0.5 * gain * rattle);
}

void Scene::glass(double at, double gain) {
  mix_.add(at, burst(0.03, {0.0005, 0, 0.006}, highPass(300)), 1.0 * gain);
  mix_.add(at, ring({{260, 0.22, 0.6}, {610, 0.16, 0.45}, {1180, 0.1, 0.3}, {2050, 0.06, 0.2}}, 0.9), gain);
  // A glass hit also shakes the boards, 4 ms later, at 0.35 of the gain with rattle 1.2.
  boards(at + 0.004, 0.35 * gain, 1.2);
}

void Scene::post(double at, double gain) {
  clack(at, 0.5 * gain, 1.25);
  // A hollow steel tube: the partials of a free bar, the lowest one ringing longest.
  double f = 1180 * vary(0.02);
  // f is 1180 Hz varied by 2%. The upper partials are at 2.756 and 5.404 times f, and the 410 Hz
  // partial stays fixed.
  mix_.add(at, ring({{f, 0.9, 1.0}, {f * 2.756, 0.45, 0.5}, {f * 5.404, 0.22, 0.3}, {410, 0.3, 0.35}}, 1.6), 0.9 * gain);
}

// A 0.25 s sine thump whose frequency glides down, plus two noise bursts for the pad's body.
void Scene::pad(double at, double gain) {
  Signal s(static_cast<size_t>(samplesFor(0.25)));
  Oscillator thump(Oscillator::Wave::Sine);
  for (size_t i = 0; i < s.size(); ++i) {
    double t = static_cast<double>(i) / Rate;
    // The frequency falls from 140 Hz to 70 Hz over the first 0.06 s and then holds. At t = 0.03
    // it is 140 − 70 × 0.5 = 105 Hz.
    s[i] = static_cast<float>(thump.step(140 - 70 * std::min(1.0, t / 0.06)) * Strike{0.002, 0.01, 0.06}.at(t));
  }
  mix_.add(at, s, gain);
  mix_.add(at, burst(0.15, {0.001, 0, 0.03}, lowPass(500)), 1.1 * gain);
  mix_.add(at, burst(0.06, {0.0008, 0, 0.012}, bandPass(700, 1.0)), 0.8 * gain);
}

void Scene::glove(double at, double gain) {
  mix_.add(at, burst(0.06, {0.0008, 0, 0.012}, bandPass(1600, 1.2)), 1.5 * gain);
  mix_.add(at, ring({{230, 0.03, 0.6}, {520, 0.02, 0.3}}, 0.15), gain);
}

void Scene::twine(double at, double gain) {
  Signal s = burst(0.45, {0.01, 0.05, 0.1}, bandPass(1800, 0.7));
  for (size_t i = 0; i < s.size(); ++i)
    s[i] *= static_cast<float>(0.6 + 0.4 * std::sin(TwoPi * 18.0 * static_cast<double>(i) / Rate));
  mix_.add(at, s, 1.4 * gain);
}

// Five bounces, each with a new random pitch between 700 Hz and 1400 Hz.
void Scene::seats(double at, double gain) {
  double t = at, g = gain, gap = 0.16;
  for (int i = 0; i < 5; ++i) {
    double f = noise_.between(700, 1400);
    mix_.add(t, ring({{f, 0.03, 1.0}, {f * 1.8, 0.02, 0.5}, {f * 0.45, 0.04, 0.4}}, 0.15), g);
    mix_.add(t, burst(0.01, {0.0003, 0, 0.002}, highPass(1500)), 0.4 * g);
    // The gap shrinks by ×0.75 and the gain by ×0.7 after each bounce. Bounces land at at, +0.16,
    // +0.28, +0.37 and +0.4375 s.
    t += gap;
    gap *= 0.75;
    g *= 0.7;
  }
}

void Scene::whistle(double at, double seconds, double gain, double pitch) {
  // A pea whistle: two chambers a step apart, the pea rattling the tone at thirty-odd times a second,
  // and the referee's breath around it.
  Signal s(static_cast<size_t>(samplesFor(seconds)));
  // The base pitch is 2750 Hz times pitch, with a 1% random offset.
  const double f0 = 2750 * pitch * vary(0.01);
  double phaseA = 0, phaseB = 0, warble = 0, warbleHz = 38, drift = 0;
  auto breath = bandPass(f0, 3.0);
  auto air = highPass(4000);
  for (size_t i = 0; i < s.size(); ++i) {
    double t = static_cast<double>(i) / Rate;
    // Every 64 samples the trill rate takes a random step, clamped to 28–46 Hz, and so does a
    // small pitch drift, clamped to ±1%.
    if (i % 64 == 0) {
      warbleHz = std::clamp(warbleHz + noise_.bipolar() * 1.5, 28.0, 46.0);
      drift = std::clamp(drift + noise_.bipolar() * 0.002, -0.01, 0.01);
    }
    // warble is a phase in cycles, advanced by warbleHz per second. Its sine drives both the pitch
    // trill and the level trill.
    warble += warbleHz / Rate;
    double trill = std::sin(TwoPi * warble);
    // bend starts 8% low and reaches 1.0 once the 25 ms onset is done. Over the final 40 ms it
    // sags by up to 3% more.
    double onset = std::min(1.0, t / 0.025), bend = 0.92 + 0.08 * onset - 0.03 * std::max(0.0, (t - seconds + 0.04) / 0.04);
    double f = f0 * bend * (1.0 + 0.035 * trill + drift);
    phaseA += f / Rate;
    // The second chamber runs 1.12 times the first. A small second harmonic of the first is added
    // as well.
    phaseB += f * 1.12 / Rate;
    double tone = std::sin(TwoPi * phaseA) + 0.45 * std::sin(TwoPi * phaseB) + 0.08 * std::sin(TwoPi * 2 * phaseA);
    // The level rises over 25 ms, fades over the last 30 ms, and follows the trill between 0.4 and
    // 1.0.
    double level = onset * std::min(1.0, (seconds - t) / 0.03) * (0.7 + 0.3 * trill);
    float n = static_cast<float>(noise_.bipolar());
    s[i] = static_cast<float>(level * (tone + 0.6 * breath.run(n) + 0.06 * air.run(n)));
  }
  mix_.add(at, s, 0.5 * gain);
}

// Each chord note adds two slightly detuned saws and a quieter square into s. The sum is filtered,
// soft-clipped and shaped. With an empty chord, s stays silent.
void Scene::horn(double at, double seconds, double gain, const std::vector<double>& chordHz) {
  Signal s(static_cast<size_t>(samplesFor(seconds)), 0.0f);
  for (double hz : chordHz) {
    // Each oscillator is started from its own noise draw, so the chord's voices don't all begin
    // together.
    Oscillator a(Oscillator::Wave::Saw, noise_.unit()), b(Oscillator::Wave::Saw, noise_.unit());
    Oscillator c(Oscillator::Wave::Square, noise_.unit());
    double vib = noise_.unit(), f = hz;
    for (size_t i = 0; i < s.size(); ++i) {
      if (i % 32 == 0) {  // the scoop and the vibrato are slow: followed at a control rate
        double t = static_cast<double>(i) / Rate;
        // The pitch scoops up from 3% flat over the first 80 ms. On top of that comes a ±0.3%
        // vibrato at 5.5 Hz with a random offset per note. f is updated every 32 samples and held
        // in between.
        double scoop = 0.97 + 0.03 * std::min(1.0, t / 0.08);
        f = hz * scoop * (1.0 + 0.003 * std::sin(TwoPi * (5.5 * t + vib)));
      }
      // The saws sit 0.23% above and below f. Dividing by the number of notes keeps the summed
      // chord level independent of how many notes it has.
      s[i] += static_cast<float>((a.step(f * 1.0023) + b.step(f * 0.9977) + 0.3 * c.step(f)) / chordHz.size());
    }
  }
  auto tone = lowPass(1400, 0.8);
  // Rises over 60 ms, holds near 0.95 until 0.25 s before the end, then falls to zero.
  Ramp shape{{{0, 0}, {0.06, 1}, {seconds - 0.25, 0.95}, {seconds, 0}}};
  for (size_t i = 0; i < s.size(); ++i)
    s[i] = static_cast<float>(std::tanh(2.0 * tone.run(s[i])) * shape.at(static_cast<double>(i) / Rate));
  mix_.add(at, s, gain);
}

void Scene::buzzer(double at, double seconds, double gain) {
  Signal s(static_cast<size_t>(samplesFor(seconds)));
  Oscillator a(Oscillator::Wave::Square), b(Oscillator::Wave::Square), c(Oscillator::Wave::Saw);
  auto body = bandPass(900, 0.7);
  auto top = lowPass(3000);
  Ramp shape{{{0, 0}, {0.01, 1}, {seconds - 0.08, 1}, {seconds, 0}}};
  for (size_t i = 0; i < s.size(); ++i) {
    // Squares at 180 Hz and 226 Hz over a 90 Hz saw, then band-passed, low-passed and soft-clipped
    // by tanh. The ramp gives a 10 ms attack and an 80 ms release.
    double v = a.step(180) + 0.8 * b.step(226) + 0.6 * c.step(90);
    s[i] = static_cast<float>(std::tanh(1.5 * top.run(body.run(static_cast<float>(v)) * 1.5f)) *
                              shape.at(static_cast<double>(i) / Rate));
  }
  mix_.add(at, s, gain);
}

void Scene::motor(double at, double seconds, double gain, double fromHz, double toHz, bool passing) {
  Signal s(static_cast<size_t>(samplesFor(seconds)));
  Oscillator hum(Oscillator::Wave::Saw), whine(Oscillator::Wave::Sine), gear(Oscillator::Wave::Sine);
  auto warm = lowPass(900);
  auto shave = bandPass(1200, 0.6);
  double fire = 0, f = fromHz, near = 1.0;
  for (size_t i = 0; i < s.size(); ++i) {
    double t = static_cast<double>(i) / Rate;
    if (i % 32 == 0) {  // the engine's speed and distance change slowly: followed at a control rate
      // The speed glides exponentially from fromHz to toHz. For 40 → 78 Hz over 3 s, at 1.5 s f =
      // 40 × √1.95 ≈ 55.9 Hz.
      f = fromHz * std::pow(toHz / fromHz, t / seconds);
      // When passing, the level is 0.3 at both ends and 1.0 at the midpoint, following sin² of the
      // progress.
      near = passing ? 0.3 + 0.7 * std::pow(std::sin(M_PI * t / seconds), 2.0) : 1.0;
    }
    // fire turns at half the engine rate and swells the engine's level by ±30%.
    fire += f * 0.5 / Rate;
    double engine = warm.run(hum.step(f)) * (1.0 + 0.3 * std::sin(TwoPi * fire));
    // Whine and gear tones ride at 13 and 19 times the engine rate, so they glide with it. The
    // whine also has a slight 3 Hz wobble.
    double teeth = 0.3 * whine.step(f * 13.0 * (1 + 0.002 * std::sin(TwoPi * 3 * t))) + 0.12 * gear.step(f * 19.0);
    double ice = shave.run(static_cast<float>(noise_.bipolar())) * (0.8 + 0.2 * std::sin(TwoPi * 1.3 * t));
    s[i] = static_cast<float>(near * (1.2 * engine + teeth + 0.6 * ice));
  }
  mix_.add(at, s, gain);
}

void Scene::latch(double at, double gain) {
  // A bright click followed 50 ms later by a softer second click, over a tiny high-passed burst.
  mix_.add(at, ring({{2900, 0.012, 1.0}, {4300, 0.008, 0.7}, {6100, 0.006, 0.4}, {1800, 0.08, 0.1}}, 0.3), gain);
  mix_.add(at + 0.05, ring({{2600, 0.01, 0.8}, {3900, 0.007, 0.5}}, 0.1), 0.6 * gain);
  mix_.add(at, burst(0.005, {0.0002, 0, 0.001}, highPass(3000)), 0.4 * gain);
}

void Scene::door(double at, double gain) {
  mix_.add(at, ring({{95, 0.11, 1.0}, {160, 0.08, 0.7}, {310, 0.05, 0.5}, {720, 0.03, 0.3}}, 0.7), gain);
  mix_.add(at, burst(0.1, {0.0008, 0, 0.015}, lowPass(2500)), 1.2 * gain);
  // The door's impact also sets the boards ringing, 3 ms later, at 0.3 of the gain with rattle
  // 1.5.
  boards(at + 0.003, 0.3 * gain, 1.5);
}

void Scene::flick(double at, double gain, double bright) {
  mix_.add(at, burst(0.01, {0.0003, 0, 0.0015}, highPass(3000)), 0.8 * gain);
  // bright moves only the middle band's centre, 5000 Hz times bright. The click and the 1200 Hz
  // body stay fixed.
  mix_.add(at, burst(0.08, {0.002, 0, 0.018}, bandPass(5000 * bright, 0.9)), 1.6 * gain);
  mix_.add(at, burst(0.06, {0.001, 0, 0.012}, bandPass(1200, 1.0)), 0.6 * gain);
}

void Scene::riffle(double at, double seconds, double gain) {
  // The two halves of the deck fall into each other card by card, then are squared with two taps.
  const int cards = 56;
  // The card falls fill the first 70% of `seconds`. The two squaring taps come after them, at 80%
  // and 90%.
  const double span = seconds * 0.7;
  auto air = lowPass(2500);
  Signal bed(static_cast<size_t>(samplesFor(span)));
  for (size_t i = 0; i < bed.size(); ++i) {
    // The bed's level is a half-sine over its own length, zero at both ends.
    double k = static_cast<double>(i) / static_cast<double>(bed.size());
    bed[i] = static_cast<float>(air.run(static_cast<float>(noise_.bipolar())) * std::sin(M_PI * k));
  }
  mix_.add(at, bed, 0.25 * gain);
  for (int c = 0; c < cards; ++c) {
    double k = static_cast<double>(c) / cards;
    // Card times follow 0.5 − 0.5 cos(πk), so cards bunch at the start and end of the span and
    // spread out in the middle. k = 0.5 lands at half the span. Each time gets a jitter of 4 ms
    // times a noise draw.
    double t = at + span * (0.5 - 0.5 * std::cos(M_PI * k)) + 0.004 * noise_.bipolar();
    // Each card is a short burst with a random decay and a random band between 3000 Hz and 5500
    // Hz. Its gain is between 1.0 and 2.0 times gain.
    mix_.add(t, burst(0.02, {0.0002, 0, noise_.between(0.002, 0.005)}, bandPass(noise_.between(3000, 5500), 2.0)),
             gain * noise_.between(0.5, 1.0) * 2.0);
  }
  // For the 1.15 s shuffle, the taps fall at 0.92 s and 1.035 s after `at`.
  for (double tapAt : {seconds * 0.8, seconds * 0.9}) {
    mix_.add(at + tapAt, ring({{300, 0.02, 1.0}, {900, 0.01, 0.5}}, 0.1), 0.7 * gain);
    mix_.add(at + tapAt, burst(0.02, {0.0005, 0, 0.004}, bandPass(2500, 1.0)), 0.6 * gain);
  }
}

void Scene::whoosh(double at, double seconds, double gain, double fromHz, double toHz) {
  Signal s = synth::sweptNoise(noise_, seconds, fromHz, toHz, 0.9);
  for (size_t i = 0; i < s.size(); ++i)
    s[i] *= static_cast<float>(std::pow(std::sin(M_PI * static_cast<double>(i) / static_cast<double>(s.size())), 2.0));
  mix_.add(at, s, 1.6 * gain);
}

void Scene::chime(double at, double gain, double hz, double decay) {
  // Partials at 1, 2, 3.003 and 4.2 times hz, with decays shortening toward the top. At 784 Hz
  // they sit near 1568, 2354 and 3293 Hz. The ring lasts six times decay.
  mix_.add(at,
           ring({{hz, decay, 1.0}, {2 * hz, decay * 0.6, 0.35}, {3.003 * hz, decay * 0.4, 0.15}, {4.2 * hz, decay * 0.25, 0.08}},
                decay * 6, 0.002),
           gain);
}

void Scene::blip(double at, double gain, double hz, double seconds) {
  // The buffer is 2.5 times `seconds`, which leaves room for the Strike's tail. At 0.08 s that is
  // 0.2 s, with Strike{0.003, 0.032, 0.02}.
  Signal s(static_cast<size_t>(samplesFor(seconds * 2.5)));
  Strike shape{0.003, seconds * 0.4, seconds * 0.25};
  for (size_t i = 0; i < s.size(); ++i) {
    double t = static_cast<double>(i) / Rate;
    s[i] = static_cast<float>((std::sin(TwoPi * hz * t) + 0.2 * std::sin(TwoPi * 2 * hz * t)) * shape.at(t));
  }
  mix_.add(at, s, gain);
}

// Applies the room, then the loudness, to the mix's own buffer in place, and returns a copy of the
// result.
Signal Scene::take(double room, double loudness) {
  Signal& s = mix_.samples();
  synth::arenaRoom(s, room);
  synth::finish(s, loudness);
  return s;
}

}  // namespace art::sfx
