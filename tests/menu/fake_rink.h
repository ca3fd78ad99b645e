#pragma once
// A rink that is only there: the menu's side windows ask whether it is loaded (the flag, set by the test)
// and whether its exercise is over.
#include "board/rink_entry.h"
#include "shared/globals.h"

namespace menutest {

struct FakeRink : game::RinkEntry {
  game::MatchState match;
  explicit FakeRink(bool periodOver = false) {
    match.PeriodOver = periodOver;
    game::seatRinkEntry(this);
    game::session().FormLoadedFlags.HockeyRXFormLoaded = true;
  }
  ~FakeRink() override {
    game::session().FormLoadedFlags.HockeyRXFormLoaded = false;
    game::seatRinkEntry(nullptr);
  }
  FakeRink(const FakeRink&) = delete;
  FakeRink& operator=(const FakeRink&) = delete;
  void Show() override {}
  void Hide() override {}
  void Unload() override {}
  double Top() const override { return 0; }
  void IceAdvantage() override {}
  void NewPeriod() override {}
  void ToutCesse() override {}
  void Jeu2PGvsComp() override {}
  void OpenTableHockey() override {}
  game::MatchState& Match() override { return match; }
  void SetExerciseClockLabel(const std::string&) override {}
  void SetDiscardCountDownLabel(const std::string&) override {}
  void StartRimShow() override {}
  void EndDiscardCountDown() override {}
};

}  // namespace menutest
