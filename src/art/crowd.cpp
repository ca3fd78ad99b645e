// The crowd: many voices of their own pitch, onset and wavering, sung through the formants of one vowel,
// with the air of a full arena, claps and the odd whistle on top.
#include <algorithm>
#include <array>
#include <cmath>

#include "art/sound_kit.h"

namespace art::sfx {

using synth::bandPass;
using synth::Biquad;
using synth::Oscillator;
using synth::Rate;
using synth::Ramp;
using synth::samplesFor;
using synth::TwoPi;

namespace {

struct Formants {
  std::array<double, 3> hz;
  std::array<double, 3> gain;
};

constexpr Formants formantsOf(Vowel v) {
  switch (v) {
    case Vowel::Ah: return {{730, 1090, 2440}, {1.0, 0.7, 0.35}};
    case Vowel::Eh: return {{600, 1750, 2500}, {1.0, 0.6, 0.35}};
    case Vowel::Oh: return {{520, 860, 2400}, {1.0, 0.45, 0.12}};
    case Vowel::Oo: return {{320, 800, 2250}, {1.0, 0.3, 0.08}};
  }
  return {{730, 1090, 2440}, {1.0, 0.55, 0.22}};
}

// One vowel filter: three resonances in parallel, a little wider than one singer's since a crowd smears them.
class VowelFilter {
 public:
  VowelFilter(const Formants& f, double scale)
      : gain_(f.gain),
        bands_{bandPass(f.hz[0] * scale, 5.0), bandPass(f.hz[1] * scale, 6.0), bandPass(f.hz[2] * scale, 7.0)} {}
  float run(float x) {
    return static_cast<float>(gain_[0] * bands_[0].run(x) + gain_[1] * bands_[1].run(x) + gain_[2] * bands_[2].run(x));
  }

 private:
  std::array<double, 3> gain_;
  std::array<Biquad, 3> bands_;
};

}  // namespace

void Scene::crowd(double at, double seconds, double gain, const CrowdShape& shape) {
  const size_t n = static_cast<size_t>(samplesFor(seconds));
  const Formants vowel = formantsOf(shape.vowel);
  // Low voices and high voices go through vowels of their own size. Each voice's breath is the same kind
  // of noise, so the crowd's breath is drawn once, as loud as all the voices' breaths together.
  Signal low(n, 0.0f), high(n, 0.0f), breathing(n, 0.0f);
  const double split = std::sqrt(shape.lowHz * shape.highHz);
  constexpr size_t control = 32;  // pitch and loudness move slowly: they are followed at this step
  for (int v = 0; v < shape.voices; ++v) {
    double base = shape.lowHz * std::pow(shape.highHz / shape.lowHz, noise_.unit());
    double onset = shape.rise * 0.8 * noise_.unit();
    double end = seconds * (1.0 - 0.3 * noise_.unit());
    double peak = noise_.between(0.5, 1.0);
    Ramp level{{{onset, 0}, {onset + noise_.between(0.08, 0.3), peak}, {end - 0.25, peak * noise_.between(0.6, 1.0)}, {end, 0}}};
    double vibHz = noise_.between(4.0, 6.5), vibPhase = noise_.unit(), wander = 0, f = base, k = 0;
    Oscillator voice(Oscillator::Wave::Saw, noise_.unit());
    Signal& into = base < split ? low : high;
    const size_t first = static_cast<size_t>(onset * Rate) / control * control;
    const size_t last = std::min(n, static_cast<size_t>(end * Rate) + 1);
    for (size_t i = first; i < last; ++i) {
      if (i % control == 0) {
        double t = static_cast<double>(i) / Rate;
        k = level.at(t);
        if (i % (4 * control) == 0) wander = std::clamp(wander + noise_.bipolar() * 0.006, -0.03, 0.03);
        double along = std::clamp((t - onset) / std::max(0.1, end - onset), 0.0, 1.0);
        double semis = shape.lift * std::min(1.0, along * 5.0) - shape.fall * std::pow(along, 1.5);
        f = base * std::pow(2.0, semis / 12.0) * (1.0 + wander + 0.006 * std::sin(TwoPi * (vibHz * t + vibPhase)));
      }
      into[i] += static_cast<float>(k * voice.step(f) * (1.0 - shape.breath));
      breathing[i] += static_cast<float>(k * k);
    }
  }
  for (size_t i = 0; i < n; ++i) {
    float air = static_cast<float>(noise_.bipolar() * shape.breath * 1.6 * std::sqrt(breathing[i]));
    low[i] += air * 0.5f;
    high[i] += air * 0.5f;
  }
  VowelFilter lowVowel(vowel, 1.0), highVowel(vowel, 1.17);
  auto rumble = synth::lowPass(500);
  Ramp swell{{{0, 0}, {shape.rise, 1}, {seconds * 0.7, 0.85}, {seconds, 0}}};
  Signal s(n);
  const float perVoice = static_cast<float>(2.5 / std::sqrt(static_cast<double>(std::max(1, shape.voices))));
  for (size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / Rate;
    float hall = rumble.run(static_cast<float>(noise_.bipolar()));
    s[i] = static_cast<float>(swell.at(t) * (perVoice * (lowVowel.run(low[i]) + highVowel.run(high[i])) + 0.15 * hall));
  }
  mix_.add(at, s, gain);

  // Claps follow the swell: dense at its peak, sparse as it fades.
  const int claps = static_cast<int>(shape.claps * seconds);
  for (int c = 0; c < claps; ++c) {
    double t = noise_.between(0, seconds);
    double k = swell.at(t);
    if (noise_.unit() > k) continue;
    mix_.add(at + t,
             burst(0.03, {0.0005, 0, noise_.between(0.006, 0.014)}, bandPass(noise_.between(1000, 2400), 1.5)),
             gain * k * noise_.between(0.25, 0.6));
  }
  for (int w = 0; w < shape.whistles; ++w) {
    double len = noise_.between(0.35, 0.8), t0 = noise_.between(shape.rise * 0.5, std::max(shape.rise, seconds - len - 0.1));
    double f0 = noise_.between(1900, 2600);
    Signal tone(static_cast<size_t>(samplesFor(len)));
    double phase = 0;
    for (size_t i = 0; i < tone.size(); ++i) {
      double k = static_cast<double>(i) / static_cast<double>(tone.size());
      phase += f0 * (1.0 + 0.12 * std::sin(M_PI * k)) / Rate;  // up and back down
      tone[i] = static_cast<float>(std::sin(TwoPi * phase) * std::pow(std::sin(M_PI * k), 0.5));
    }
    mix_.add(at + t0, tone, gain * 0.1);
  }
}

void Scene::claps(double at, double gain, int hands) {
  for (int c = 0; c < hands; ++c)
    mix_.add(at + noise_.between(0, 0.045),
             burst(0.03, {0.0005, 0, noise_.between(0.006, 0.012)}, bandPass(noise_.between(1000, 2400), 1.5)),
             gain * noise_.between(0.3, 0.6));
}

}  // namespace art::sfx
