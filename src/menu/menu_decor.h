#pragma once
// The menu's running decorations as steps on small states: the title that fades from black to grey and
// back, the flashing " Nouveau MATCH", the light running along the boards of the menu rink, the example
// puck shot into a goal while "Pas à Pas" hops between the corners, and the flashing panel skins. The
// menu's timers read their state from the controls, take one step and show the result.
#include <string>

#include "forms/types.h"

namespace game {

// ---- Title fade (the phase is "GO", "wait" or empty; the way "PLUS", "MIN" or empty) ----
struct TitleFade {
  std::string phase;
  std::string way;
  int level = 0;    // grey level of the title, red = green = blue
  int profile = 0;  // 1..6, drawn once a visit
};
// One tick; gives the timer's next interval (the one it has when the tick leaves it alone).
int TitleFadeTick(TitleFade& fade, int interval);
struct FadeSteps {
  int down, up;
};
FadeSteps FadeStepsOf(int profile);

// ---- " Nouveau MATCH" flash (the phase is empty: a colour next, or "BLACK") ----
struct MatchFlash {
  std::string phase;
  int last = 0;  // 1..18, the last colour shown; 0 before the first
  forms::Color colour = 0;
};
// One tick; gives the next interval.
int MatchFlashTick(MatchFlash& flash);
// The colour drawn, never the last one again: a draw equal to it moves one index on (back from 18).
int NextFlashIndex(int last, int draw);
forms::Color FlashColour(int n);

// ---- The rim light ("LRght": along the top boards, left to right; "RLeft": bottom, right to left) ----
struct RimLight {
  std::string way = "LRght";
  int step = 400;
  double left = 0, top = 0;
  bool shown = false;
  forms::Color colour = 0;
};
// The start of a sweep, where its way begins.
void StartRimSweep(RimLight& rim);
// One step of the sweep; true once the sweep is over (the light is then hidden).
bool StepRimSweep(RimLight& rim);

// ---- The example puck ("LRght": shot at the right-hand goal; "RLeft": at the left-hand one) ----
struct Spot {
  double left, top;
};
int XampleStepOf(int draw);  // draw 1..8
// The next corner of "Pas à Pas" by its rule ("ClockW", "CntrClock", "Anyhow"); the turning rules keep
// their place in `corner` (1..4), "Anyhow" draws one.
Spot NextPasaPasCorner(const std::string& rule, int& corner);

struct PuckExample {
  std::string way = "LRght";
  int step = 300;
  int skaterPose = 0;  // the picture of the skater taking the shot
  Spot skater{0, 0};
  double puckLeft = 0, puckTop = 0;
  bool skaterShown = false, puckShown = false;
  bool net = false;
  Spot netAt{0, 0};
  std::string netSide;  // "LeftGoal": the net at the right-hand end; "RightGoal": at the left-hand end
  bool exitShown = false;
  Spot exitAt{0, 0};
  bool pasaPasShown = true;
  std::string siren;  // the latch: empty, "Snd" or "OFF"
};
struct ExampleSurroundings {
  bool netGreets = false;  // the pointer left the menu buttons for the rink ("ExitGame")
  bool sirenHeld = false;  // " Nouveau MATCH" was pointed at since the pointer last crossed the rink
  bool iceWater = false, iceCustomColour = false;
};
// The start of an example, after the step of the puck has been drawn.
void StartPuckExample(PuckExample& x);
struct ExampleStep {
  bool over = false;   // the puck reached an end: the next example follows after a pause
  bool siren = false;  // the siren sounds now
};
ExampleStep StepPuckExample(PuckExample& x, const ExampleSurroundings& around);

// ---- The panel skins: the resting skin, with a 500 ms flash every 2.5 s ----
struct SkinFlash {
  bool flashing;
  int interval;
};
SkinFlash NextSkin(bool flashing);

}  // namespace game
