#pragma once
// A small synthesis kit for the game's sound effects: oscillators, seeded noise, biquad filters,
// envelopes, a mixing buffer and an arena room. Everything is mono float at the WAV writer's rate.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "art/wav.h"

namespace art::synth {

using Signal = std::vector<float>;

constexpr double Rate = SampleRate;
constexpr double TwoPi = 6.283185307179586;

inline int samplesFor(double seconds) { return seconds <= 0 ? 0 : static_cast<int>(seconds * Rate + 0.5); }

// Noise of the sounds comes from this xorshift generator, seeded by the sound's name, so that the same
// sound is always made of the same samples. It is not the game's chance: nothing of play depends on it.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed != 0 ? seed : 0x9E3779B9u) {}
  static Noise named(std::string_view name);
  std::uint32_t next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  double unit() { return (next() >> 8) * (1.0 / 16777216.0); }  // [0, 1)
  double bipolar() { return unit() * 2.0 - 1.0; }                 // [-1, 1)
  double between(double lo, double hi) { return lo + (hi - lo) * unit(); }

 private:
  std::uint32_t state_;
};

// A second-order filter (the cookbook forms); its tuning may change while it runs, for sweeps.
class Biquad {
 public:
  enum class Kind { LowPass, HighPass, BandPass, Peak };
  Biquad(Kind kind, double hz, double q, double gainDb = 0.0) : kind_(kind), gainDb_(gainDb) { tune(hz, q); }
  void tune(double hz, double q);
  float run(float x) {
    double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
  }
  void runAll(Signal& s) {
    for (float& v : s) v = run(v);
  }

 private:
  Kind kind_;
  double gainDb_;
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

inline Biquad lowPass(double hz, double q = 0.707) { return {Biquad::Kind::LowPass, hz, q}; }
inline Biquad highPass(double hz, double q = 0.707) { return {Biquad::Kind::HighPass, hz, q}; }
inline Biquad bandPass(double hz, double q) { return {Biquad::Kind::BandPass, hz, q}; }

// Band-limited oscillators (a polynomial step correction keeps the buzz of low notes clean).
class Oscillator {
 public:
  enum class Wave { Sine, Saw, Square };
  explicit Oscillator(Wave wave, double phase = 0.0) : wave_(wave), phase_(phase) {}
  float step(double hz) {
    const double dt = std::clamp(hz / Rate, 0.0, 0.49), t = phase_;
    double v = 0;
    switch (wave_) {
      case Wave::Sine: v = std::sin(TwoPi * t); break;
      case Wave::Saw: v = 2.0 * t - 1.0 - polyBlep(t, dt); break;
      case Wave::Square: v = (t < 0.5 ? 1.0 : -1.0) + polyBlep(t, dt) - polyBlep(t < 0.5 ? t + 0.5 : t - 0.5, dt); break;
    }
    phase_ += dt;
    if (phase_ >= 1.0) phase_ -= 1.0;
    return static_cast<float>(v);
  }

 private:
  // The correction of a hard step inside one sample, which is what makes a naive saw or square alias.
  static double polyBlep(double t, double dt) {
    if (t < dt) {
      t /= dt;
      return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
      t = (t - 1.0) / dt;
      return t * t + t + t + 1.0;
    }
    return 0.0;
  }

  Wave wave_;
  double phase_;
};

// Attack, hold, then an exponential fall with the given time constant; all in seconds.
struct Strike {
  double attack = 0.002;
  double hold = 0.0;
  double decay = 0.05;
  double at(double t) const;
  double length() const { return attack + hold + decay * 7.0; }
};

// A linear ramp through (time, level) points; before the first and after the last it keeps their levels.
struct Ramp {
  std::vector<std::pair<double, double>> points;
  double at(double t) const;
};

// Decaying sine partials: the ring of a struck body (wood, post, boards, bell).
struct Mode {
  double hz;
  double decay;  // seconds, time constant
  double amp;
};
Signal ring(const std::vector<Mode>& modes, double seconds, double attack = 0.0005);

// White noise through a band-pass whose centre glides from one frequency to another.
Signal sweptNoise(Noise& noise, double seconds, double fromHz, double toHz, double q);

// The sound's buffer: layers are added at their start time and summed.
class Mix {
 public:
  explicit Mix(double seconds) : samples_(static_cast<size_t>(samplesFor(seconds)), 0.0f) {}
  void add(double at, const Signal& s, double gain = 1.0);
  Signal& samples() { return samples_; }
  double seconds() const { return static_cast<double>(samples_.size()) / Rate; }

 private:
  Signal samples_;
};

// The arena's hall: a few feedback combs and all-passes mixed under the dry sound.
void arenaRoom(Signal& s, double wet, double size = 1.0);

// Finishing: no rumble or offset, even loudness for the sound's class, gentle limiting and short fades.
double loudness(const Signal& s);  // the loudest 200 ms, as RMS
void finish(Signal& s, double targetLoudness);

}  // namespace art::synth
