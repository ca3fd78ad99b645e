#pragma once
// A way in for the measure of the game at rest (bench/idle.sh), out of the player's way: only when its
// environment holds RDX_PLACES=1 does the game read its standard input, and for each line that comes there
// it writes on its standard output what the screen shows: the shown forms, front first; each shown control
// with the point of the desktop where a press reaches it (when one does) and its caption; the timers that
// run; and the probes of the loaded forms, each with the number it reads. What it reads is never looked
// at: a line only asks for one more report.
#include <cstdio>
#include <memory>

class QSocketNotifier;

namespace platform::qt {

class ScreenWindow;

class PlaceReport {
 public:
  // A report on the standard input and output when the environment asks for it; nothing otherwise.
  static std::unique_ptr<PlaceReport> ifAsked(const ScreenWindow& screen);
  // A report for each line read from input, written to output.
  PlaceReport(const ScreenWindow& screen, int input, std::FILE* output);
  ~PlaceReport();
  PlaceReport(const PlaceReport&) = delete;
  PlaceReport& operator=(const PlaceReport&) = delete;
  // Whether it still waits for lines: not once its input has ended or failed, where a notifier left on
  // would wake the game again and again for an input that has nothing more to give.
  bool reading() const;

 private:
  void read();
  void write() const;
  const ScreenWindow& screen_;
  int input_;
  std::FILE* output_;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace platform::qt
