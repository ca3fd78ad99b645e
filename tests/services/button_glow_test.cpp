// The button-glow service: the frames each style shows tick after tick, the move into a new style's range,
// and where each target's frame goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/button_glow.h"
#include "services/frm_period.h"
#include "shared/globals.h"
#include "shared/picture_library.h"
#include "support/harness.h"

namespace {

std::vector<int> Frames(const std::string& style, int ticks, int frame = 0, bool stepDown = false) {
  std::vector<int> shown;
  for (int t = 0; t < ticks; ++t) shown.push_back(game::GlowTick(style, frame, stepDown));
  return shown;
}

TEST(ButtonGlow, EachStyleShowsItsFramesInItsMotion) {
  struct Row {
    const char* style;
    std::vector<int> frames;
  };
  const Row rows[] = {
      {"BluFA", {6, 7, 8, 9, 6, 7, 8, 9, 6, 7}},
      {"BluUpFA", {9, 8, 7, 6, 9, 8, 7, 6, 9, 8}},
      {"BluDwnUpFA", {6, 7, 8, 9, 9, 8, 7, 6, 6, 7}},
      {"BrwnG", {10, 11, 12, 13, 10, 11, 12, 13, 10, 11}},
      {"BrwnUpG", {13, 12, 11, 10, 13, 12, 11, 10, 13, 12}},
      {"BrwnDwnUpG", {10, 11, 12, 13, 13, 12, 11, 10, 10, 11}},
      {"SilverA", {14, 15, 16, 17, 14, 15, 16, 17, 14, 15}},
      {"SilverUpA", {17, 16, 15, 14, 17, 16, 15, 14, 17, 16}},
      {"SilverDwnUpA", {14, 15, 16, 17, 17, 16, 15, 14, 14, 15}},
      {"YlwUpFA", {33, 32, 31, 30, 33, 32, 31, 30, 33, 32}},
      {"SUNfrm", {18, 19, 20, 21, 22, 22, 21, 20, 19, 18, 18, 19}},
      {"NA", {0, 0, 0, 0}},
      {"", {0, 0, 0, 0}},
  };
  for (const Row& r : rows)
    EXPECT_EQ(Frames(r.style, static_cast<int>(r.frames.size())), r.frames) << r.style;
}

// After a change of style the next tick shows the new range's first frame, not one of the old range; a
// frame out of bounds starts again from 0.
TEST(ButtonGlow, ANewStyleStartsInItsOwnRange) {
  EXPECT_EQ(Frames("SilverA", 2, 8), (std::vector<int>{14, 15}));
  EXPECT_EQ(Frames("BluUpFA", 2, 15, false), (std::vector<int>{9, 8}));
  EXPECT_EQ(Frames("SUNfrm", 3, 30, false), (std::vector<int>{22, 21, 20}));
  EXPECT_EQ(Frames("SUNfrm", 2, 7, true), (std::vector<int>{18, 19}));
  EXPECT_EQ(Frames("BluFA", 2, 501), (std::vector<int>{6, 7}));
  // The Period card's "OUI" to "NON": only the target changes, the sun motion runs on without a jump.
  int frame = 20;
  bool down = true;
  EXPECT_EQ(game::GlowTick("SUNfrm", frame, down), 20);
  EXPECT_EQ(game::GlowTick("SUNfrm", frame, down), 19);
}

TEST(ButtonGlow, TheTargets) {
  struct Row {
    const char* target;
    const char* form;
    const char* control;
    int index;
  };
  const Row rows[] = {
      {"Shuffle", "HockeyRXForm", "ImgShuffle", -1},   {"EndTurn?", "HockeyRXForm", "ImgEndTurn", -1},
      {"EndP2Turn", "HockeyRXForm", "ImgEndTurn", -1}, {"YesPeriod", "HockeyRXForm", "ImgPrdCrdyn", 0},
      {"NoPeriod", "HockeyRXForm", "ImgPrdCrdyn", 1},  {"YesDiscard", "HockeyRXForm", "ImgPrdCrdyn", 2},
      {"NoDiscard", "HockeyRXForm", "ImgPrdCrdyn", 3}, {"ViewCards", "MenuPage2", "ImgVCE", 0},
      {"NewGame", "MenuPage2", "ImgVCE", 1},           {"FrontYes", "MenuPage2", "ImgFrntCrds", 0},
      {"FrontNo", "MenuPage2", "ImgFrntCrds", 1},      {"ExitGame", "", "", -1},
      {"LeaveRink", "FormSortie", "ImgLveRnk", -1},    {"NoLeaveRnk", "FormSortie", "ImgCncel", -1},
      {"Update", "frmUpdate", "ImgUpdater", -1},       {"VoirMenu", "FrmPeriod", "ImgStatz", 0},
      {"NA", "", "", -1},                              {"", "", "", -1},
      {"Anything", "", "", -1},
  };
  for (const Row& r : rows) {
    const game::GlowPlace p = game::GlowTargetPlace(r.target);
    EXPECT_EQ(p.form ? game::word(*p.form) : "", r.form) << r.target;
    EXPECT_STREQ(p.control, r.control) << r.target;
    EXPECT_EQ(p.index, r.index) << r.target;
  }
}

// The timer puts each frame on the target's button while its form is loaded; "NA" for a style puts the
// resting picture there at every tick; an unknown target, or a hidden button, only steps the frames.
TEST(ButtonGlow, TheTimerGlowsTheTargetsButton) {
  harness::Harness h;
  auto& period = game::FrmPeriod::get();
  period.show();
  period.hide();
  auto& s = game::session();
  s.GlowTarget = "VoirMenu";
  s.GlowStyle = "SilverA";
  s.GlowFrame = 0;
  period.TimerButonAnim.setEnabled(true);
  std::vector<int> shown;
  for (int tick = 0; tick < 5; ++tick) {
    h.advance(80);
    for (int n = 0; n <= 33; ++n)
      if (period.ImgStatz(0).picture() == game::library::Button(n)) shown.push_back(n);
  }
  EXPECT_EQ(shown, (std::vector<int>{14, 15, 16, 17, 14}));
  s.GlowStyle = "NA";
  h.advance(160);
  EXPECT_EQ(period.ImgStatz(0).picture(), game::library::Button(0));
  s.GlowStyle = "BluFA";
  s.GlowTarget = "Somewhere";
  h.advance(160);
  EXPECT_EQ(period.ImgStatz(0).picture(), game::library::Button(0));
  EXPECT_EQ(s.GlowFrame, 8);
  // A hidden button keeps its picture while the frames step on.
  s.GlowTarget = "VoirMenu";
  period.ImgStatz(0).setVisible(false);
  h.advance(160);
  EXPECT_EQ(period.ImgStatz(0).picture(), game::library::Button(0));
  EXPECT_EQ(s.GlowFrame, 10);
}

}  // namespace
