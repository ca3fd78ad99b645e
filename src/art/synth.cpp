/*
 * Implements the synthesis kit: name-seeded noise, biquad coefficient tuning, envelope and ramp
 * lookup, modal ringing, swept band-passed noise, layer mixing, a small reverb and the finishing
 * chain. ring and sweptNoise return new Signals that Mix::add can place at a start time. arenaRoom
 * and finish change a Signal in place, and finish calls loudness itself. Biquad::tune only
 * rewrites the coefficients and keeps the filter's history, so sweptNoise can retune a filter
 * while it runs.
 */
#include "art/synth.h"

#include <algorithm>
#include <cmath>

namespace art::synth {

Noise Noise::named(std::string_view name) {
  std::uint32_t h = 2166136261u;  // FNV-1a
  for (char c : name) {
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  // A zero hash is replaced by the constructor's fixed seed, since xorshift started at zero would
  // stay at zero.
  return Noise(h);
}

void Biquad::tune(double hz, double q) {
  // The clamp to 10 Hz .. 0.45·Rate keeps w below 0.9π radians per sample, so the formulas below
  // stay within the usable band.
  hz = std::clamp(hz, 10.0, Rate * 0.45);
  double w = TwoPi * hz / Rate;
  double cw = std::cos(w);
  double alpha = std::sin(w) / (2.0 * q);
  double b0 = 0, b1 = 0, b2 = 0, a0 = 1, a1 = 0, a2 = 0;
  switch (kind_) {
    case Kind::LowPass:
      b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = (1 - cw) / 2;
      a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
      break;
    case Kind::HighPass:
      b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = (1 + cw) / 2;
      a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
      break;
    case Kind::BandPass:  // unit gain at the centre
      b0 = alpha, b1 = 0, b2 = -alpha;
      a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
      break;
    case Kind::Peak: {
      // A = 10^(gainDb/40) is the square root of the linear gain. At +6 dB, A ≈ 1.41, which
      // roughly doubles the level at the centre.
      double a = std::pow(10.0, gainDb_ / 40.0);
      b0 = 1 + alpha * a, b1 = -2 * cw, b2 = 1 - alpha * a;
      a0 = 1 + alpha / a, a1 = -2 * cw, a2 = 1 - alpha / a;
      break;
    }
  }
  // Dividing every coefficient by a0 lets run treat a0 as 1. The default a0 of 1 leaves the
  // coefficients unchanged for any kind not handled above.
  b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0, a1_ = a1 / a0, a2_ = a2 / a0;
}

double Strike::at(double t) const {
  if (t < 0) return 0;
  // Rises linearly to 1 (attack 0.002 at t 0.001 gives 0.5), holds at 1, then falls to 1/e after
  // one decay time.
  if (t < attack) return t / attack;
  t -= attack;
  if (t < hold) return 1;
  return std::exp(-(t - hold) / decay);
}

double Ramp::at(double t) const {
  if (points.empty()) return 0;
  // Points are read in stored order. Two points at the same time form a step, and the t1 > t0 test
  // returns the later level instead of dividing by zero.
  if (t <= points.front().first) return points.front().second;
  for (size_t i = 1; i < points.size(); ++i) {
    const auto& [t1, v1] = points[i];
    if (t <= t1) {
      const auto& [t0, v0] = points[i - 1];
      return t1 > t0 ? v0 + (v1 - v0) * (t - t0) / (t1 - t0) : v1;
    }
  }
  return points.back().second;
}

Signal ring(const std::vector<Mode>& modes, double seconds, double attack) {
  Signal out(static_cast<size_t>(samplesFor(seconds)), 0.0f);
  for (const Mode& m : modes) {
    if (m.hz >= Rate * 0.45) continue;  // above what the rate can carry: it would fold back as a false tone
    // A recursive sine: one multiply per sample, and an exact exponential fall.
    double w = TwoPi * m.hz / Rate;
    // The per-sample factor is chosen so that decay·Rate samples of it multiply to e^-1.
    double fall = std::exp(-1.0 / (m.decay * Rate));
    double c = 2.0 * std::cos(w) * fall;
    double y2 = 0.0, y1 = std::sin(w) * fall;  // sin(0) and the next sample, already falling
    // Starting at index 1 leaves out[0] at zero, which is sin(0). y1 holds the value for index 1.
    for (size_t i = 1; i < out.size(); ++i) {
      out[i] += static_cast<float>(m.amp * y1);
      // The recurrence y[n] = 2·r·cos(w)·y[n-1] − r²·y[n-2] generates r^n·sin(nw), so each sample
      // costs one multiply-add pair.
      double y = c * y1 - fall * fall * y2;
      y2 = y1;
      y1 = y;
    }
  }
  // A linear fade-in is applied once to the sum of all modes. An attack of zero samples skips the
  // loop.
  auto attackSamples = static_cast<size_t>(attack * Rate);
  for (size_t i = 0; i < std::min(attackSamples, out.size()); ++i)
    out[i] *= static_cast<float>(static_cast<double>(i) / static_cast<double>(attackSamples));
  return out;
}

Signal sweptNoise(Noise& noise, double seconds, double fromHz, double toHz, double q) {
  Signal out(static_cast<size_t>(samplesFor(seconds)));
  Biquad f = bandPass(fromHz, q);
  // The length is floored at 1 so the exponent i/n runs from 0 towards 1 without dividing by zero.
  const double n = std::max<double>(1.0, static_cast<double>(out.size()));
  for (size_t i = 0; i < out.size(); ++i) {
    // Retuned every 32 samples on an exponential glide: halfway through a 200 to 800 Hz sweep,
    // 200·4^0.5 gives 400 Hz.
    if (i % 32 == 0) f.tune(fromHz * std::pow(toHz / fromHz, static_cast<double>(i) / n), q);
    out[i] = f.run(static_cast<float>(noise.bipolar()));
  }
  return out;
}

void Mix::add(double at, const Signal& s, double gain) {
  // Negative start times clamp to sample 0. Any part of the layer past the end of the mix is
  // dropped; the buffer never grows.
  auto start = static_cast<size_t>(std::max(0, samplesFor(at)));
  for (size_t i = 0; i < s.size() && start + i < samples_.size(); ++i)
    samples_[start + i] += static_cast<float>(s[i] * gain);
}

// The input, scaled by 0.15, feeds six parallel damped feedback combs. Their sum passes through
// three all-passes in series and is added to each dry sample at wet times. Zero or negative wet
// leaves the signal unchanged.
void arenaRoom(Signal& s, double wet, double size) {
  if (wet <= 0) return;
  struct Comb {
    std::vector<float> line;
    size_t pos = 0;
    float store = 0;
  };
  constexpr int combLengths[] = {558, 594, 638, 678, 711, 745};
  constexpr int passLengths[] = {278, 220, 170};
  std::vector<Comb> combs;
  // size scales every delay length, so size 1 gives the first comb 558 samples.
  for (int len : combLengths) combs.push_back({std::vector<float>(static_cast<size_t>(len * size), 0.0f)});
  std::vector<Comb> passes;
  for (int len : passLengths) passes.push_back({std::vector<float>(static_cast<size_t>(len * size), 0.0f)});
  const float feedback = 0.80f, damp = 0.35f;
  for (float& x : s) {
    float in = x * 0.15f, acc = 0;
    for (Comb& c : combs) {
      float out = c.line[c.pos];
      // A one-pole low-pass inside the feedback loop; a higher damp dulls each repeat more.
      c.store = out * (1 - damp) + c.store * damp;
      c.line[c.pos] = in + c.store * feedback;
      c.pos = (c.pos + 1) % c.line.size();
      acc += out;
    }
    for (Comb& a : passes) {
      float buffered = a.line[a.pos];
      a.line[a.pos] = acc + buffered * 0.5f;
      a.pos = (a.pos + 1) % a.line.size();
      acc = buffered - acc;
    }
    x += static_cast<float>(wet) * acc;
  }
}

double loudness(const Signal& s) {
  const size_t window = static_cast<size_t>(0.2 * Rate), hop = static_cast<size_t>(0.02 * Rate);
  std::vector<double> sums(s.size() + 1, 0.0);
  // Prefix sums of squares turn each window's energy into a single subtraction.
  for (size_t i = 0; i < s.size(); ++i) sums[i + 1] = sums[i] + static_cast<double>(s[i]) * s[i];
  double best = 0;
  size_t w = std::min(window, s.size());
  // Windows start every hop samples. A signal shorter than 200 ms is measured as one window of its
  // whole length.
  for (size_t i = 0; i + w <= s.size(); i += hop) best = std::max(best, sums[i + w] - sums[i]);
  return w == 0 ? 0.0 : std::sqrt(best / static_cast<double>(w));
}

void finish(Signal& s, double targetLoudness) {
  // Rumble and DC below 35 Hz are removed first, so they count towards neither the peak nor the
  // loudness.
  highPass(35.0).runAll(s);
  double peak = 0;
  for (float v : s) peak = std::max(peak, static_cast<double>(std::fabs(v)));
  double level = loudness(s);
  if (peak <= 0 || level <= 0) return;
  // Loud enough for its class, but a sharp crack may not be pushed more than a little into the limiter.
  double gain = std::min(targetLoudness / level, 1.4 / peak);
  constexpr double knee = 0.7;
  for (float& v : s) {
    double x = v * gain, a = std::fabs(x);
    // Soft knee: magnitudes above 0.7 approach 1 through tanh, and the 0.98 factor keeps every
    // output below 0.98.
    if (a > knee) a = knee + (1.0 - knee) * std::tanh((a - knee) / (1.0 - knee));
    v = static_cast<float>(std::copysign(a * 0.98, x));
  }
  const size_t fadeIn = std::min(s.size(), static_cast<size_t>(0.003 * Rate));
  const size_t fadeOut = std::min(s.size(), static_cast<size_t>(0.030 * Rate));
  for (size_t i = 0; i < fadeIn; ++i) s[i] *= static_cast<float>(i) / static_cast<float>(fadeIn);
  for (size_t i = 0; i < fadeOut; ++i) {
    double k = static_cast<double>(i) / static_cast<double>(fadeOut);
    // A raised-cosine fade-out over the last 30 ms, reaching zero at the final sample.
    s[s.size() - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(M_PI * k));
  }
}

}  // namespace art::synth
