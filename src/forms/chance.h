#pragma once
// The one source of chance of the program. Seeded once per run and never reseeded; tests script it.
#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <vector>

namespace forms {

class Chance {
 public:
  virtual ~Chance() = default;
  virtual int uniform(int n) = 0;  // 1..n, each with equal chance; n < 1 counts as 1
  virtual double unit() = 0;       // [0, 1)
};

class SeededChance : public Chance {
 public:
  explicit SeededChance(std::uint64_t seed);
  int uniform(int n) override;
  double unit() override;

 private:
  std::mt19937_64 engine_;
};

// Plays back draws a test has written down, then falls back to a seeded generator. Each draw is logged
// with its range so that a test can check which N a procedure drew from.
class ScriptedChance : public Chance {
 public:
  explicit ScriptedChance(std::uint64_t seed = 1) : fallback_(seed) {}
  struct Draw {
    int n = 0;         // range of uniform(n); 0 for unit()
    int value = 0;     // value returned by uniform
    double unitValue = 0;
    bool scripted = false;
  };
  // Queue values for the next uniform draws; expectedN 0 accepts any range.
  void push(int value, int expectedN = 0);
  void push(std::initializer_list<int> values);
  // Queue a value for the next draw from 1..n only: draws from other ranges before it (a decoration that
  // runs meanwhile) take the generator's own.
  void pushAmid(int value, int n);
  void pushUnit(double value);
  bool pending() const { return !queue_.empty(); }
  size_t pendingCount() const { return queue_.size(); }
  void clear() { queue_.clear(); }
  const std::vector<Draw>& log() const { return log_; }
  void clearLog() { log_.clear(); }
  // The draws whose range did not match what the script expected: "expected N=6, drew from 1..9".
  const std::vector<std::string>& mismatches() const { return mismatches_; }

  int uniform(int n) override;
  double unit() override;

 private:
  struct Item {
    bool isUnit = false;
    int value = 0;
    int expectedN = 0;
    double unitValue = 0;
    bool amid = false;
  };
  std::deque<Item> queue_;
  std::vector<Draw> log_;
  std::vector<std::string> mismatches_;
  SeededChance fallback_;
};

}  // namespace forms
