/*
 * Draws and moves the ice shimmer's streaks. StreakTick handles each streak's timer: it draws a
 * colour when one is due, sets the running pace, shows the streak inside its band, steps it up and
 * left, hides it past its band's end or its side's limit, and lays a new one out in the same tick.
 * LayOutStreak draws the new streak's step, length, start, side and band, arms the pause and marks
 * the colour due. PickShimmerColor draws from the rows of a picker chosen for the match's ice, and
 * gives one colour to every streak waiting for one.
 */
#include "presentation/ice_shimmer.h"

#include "board/ice_shimmer_switch.h"
#include "forms/chance.h"
#include "forms/runtime.h"
#include "shared/globals.h"

namespace game {

namespace shimmer {

namespace {

// A span whose lo equals its hi, which DrawSpan returns without taking a draw.
constexpr Span One(int v) { return {v, v}; }

// One picker's rows: the always row comes first, then each row whose ice setting holds, in field
// order.
struct PickerRows {
  ShimmerColourRow always, aged, water;
  std::array<ShimmerColourRow, 4> white;  // IceWhitePick 1..4
  bool custom;  // a colour-swatch ice: the swatch's colour with a red drawn up to 39 above it
};

// Only the second picker sets custom, so only it adds the swatch row.
constexpr std::array<PickerRows, 3> Pickers{{
    {{{99, 224}, {225, 244}, {243, 250}},
     {{200, 249}, One(227), One(238)},
     {{200, 249}, One(227), One(238)},
     {{{{220, 250}, One(248), One(251)},
       {One(193), One(234), {203, 252}},
       {{220, 249}, One(245), One(255)},
       {One(200), One(242), {204, 253}}}},
     false},
    {{{0, 199}, One(255), One(255)},
     {{200, 249}, One(239), One(250)},
     {{200, 249}, One(217), One(241)},
     {{{{214, 253}, One(251), One(251)},
       {{200, 239}, One(243), One(252)},
       {{204, 243}, One(255), One(254)},
       {{170, 219}, One(242), One(254)}}},
     true},
    {{{99, 209}, {225, 247}, {243, 252}},
     {{200, 249}, One(240), One(248)},
     {{200, 249}, One(223), One(238)},
     {{{{242, 252}, {242, 261}, {242, 261}},
       {One(221), {225, 254}, One(249)},
       {{234, 253}, {234, 253}, {234, 253}},
       {One(200), {231, 249}, One(254)}}},
     false},
}};

// A draw is taken only for a real range. uniform(n) is read as 1..n, so {225, 244} draws
// uniform(20) and gives 225..244.
int DrawSpan(Span span, forms::Chance& chance) {
  return span.lo == span.hi ? span.lo : span.lo + chance.uniform(span.hi - span.lo + 1) - 1;
}

}  // namespace

// A whitePick outside 1..4 adds no white row. The swatch row spans ice.red..ice.red+39 with green
// and blue fixed: red 200 gives 200..239.
std::vector<ShimmerColourRow> ColourRows(int picker, const IceLook& ice) {
  const PickerRows& p = Pickers[static_cast<std::size_t>(picker - 1)];
  std::vector<ShimmerColourRow> rows{p.always};
  if (ice.aged) rows.push_back(p.aged);
  if (ice.water) rows.push_back(p.water);
  if (ice.whitePick >= 1 && ice.whitePick <= 4) rows.push_back(p.white[static_cast<std::size_t>(ice.whitePick - 1)]);
  if (ice.customColour && p.custom) rows.push_back({{ice.red, ice.red + 39}, One(ice.green), One(ice.blue)});
  return rows;
}

// Every row takes its draws from chance, but each row's colour overwrites the one before it. The
// list is never empty because the always row comes first.
forms::Color DrawShimmerColour(int picker, const IceLook& ice, forms::Chance& chance) {
  forms::Color colour = 0;
  for (const ShimmerColourRow& row : ColourRows(picker, ice)) {
    const int r = DrawSpan(row.red, chance);
    const int g = DrawSpan(row.green, chance);
    const int b = DrawSpan(row.blue, chance);
    colour = forms::rgb(r, g, b);
  }
  return colour;
}

// Away from the swatch ice the six faces split two each: 1 and 4 give picker 2, 2 and 6 give
// picker 3, 3 and 5 give picker 1.
int PickerFor(const IceLook& ice, forms::Chance& chance) {
  if (ice.customColour) return 2;
  switch (chance.uniform(6)) {
    case 1:
    case 4: return 2;
    case 2:
    case 6: return 3;
    default: return 1;
  }
}

// Streaks rise, so y1 shrinks. A No2 streak shows once y1 is under 2300 and ends at or below 1300.
// A band of none gives 0 here and in BandEndHeight.
int BandShowHeight(StreakBandWord band) {
  switch (band) {
    case StreakBandWord::No1: return 1300;
    case StreakBandWord::No2: return 2300;
    case StreakBandWord::No3: return 3400;
    default: return 0;
  }
}

int BandEndHeight(StreakBandWord band) {
  switch (band) {
    case StreakBandWord::No1: return 200;
    case StreakBandWord::No2: return 1300;
    case StreakBandWord::No3: return 2300;
    default: return 0;
  }
}

// Any side but Right, none included, gets 500.
int SideLeftLimit(StreakSideWord side) { return side == StreakSideWord::Right ? 4100 : 500; }

}  // namespace shimmer

namespace {

shimmer::IceLook IceOfTheMatch() {
  const Settings& s = settings();
  return {s.IceWhitePick, s.IceAged, s.IceWater, s.IceCustomColour, s.ShimmerRed, s.ShimmerGreen, s.ShimmerBlue};
}

void ShowStreak(StreakControls& c, bool on) {
  c.main.setVisible(on);
  c.copies.forEach([on](forms::Line& copy) { copy.setVisible(on); });
}

}  // namespace

// A streak whose flag is clear keeps its colour, so only the streaks waiting at this moment share
// the draw.
void IceShimmer::PickShimmerColor(int picker) {
  const forms::Color colour = shimmer::DrawShimmerColour(picker, IceOfTheMatch(), forms::runtime().chance());
  for (int k = 0; k < ShimmerStreaks; ++k) {
    ShimmerStreak& streak = state.Streaks[static_cast<std::size_t>(k)];
    if (!streak.ColourDue) continue;
    StreakControlsOf(board, k).main.setBorderColor(colour);
    streak.ColourDue = false;
  }
}

void IceShimmer::StreakTick(int streak) {
  ShimmerStreak& st = state.Streaks[static_cast<std::size_t>(streak)];
  StreakControls c = StreakControlsOf(board, streak);
  const shimmer::StreakPace& pace = shimmer::Paces[static_cast<std::size_t>(streak)];

  // The drawn colour also goes to any other streak still waiting for one.
  if (st.ColourDue) PickShimmerColor(shimmer::PickerFor(IceOfTheMatch(), forms::runtime().chance()));
  // The step's pace follows the pause; at every other tick the timer has just been armed at that pace, and
  // arming it again would only cost the scheduler a second time.
  if (c.timer.interval() != pace.stepMs) c.timer.setInterval(pace.stepMs);

  // A right-side streak that starts at x1 8000 stays hidden until it has slid under 7400, even
  // inside its band.
  if (st.Band != StreakBandWord::none && c.main.y1() < shimmer::BandShowHeight(st.Band) &&
      c.main.x1() < shimmer::ShowLeftOf)
    ShowStreak(c, true);

  // Both coordinates drop by StreakStep, so the streak moves diagonally. With step 500, y1 goes
  // from 4500 to 4000. The four copies stand 50, 100, 150 and 200 to the right, and x2 is set
  // again from x1 here.
  if (!st.LayOutDue) {
    const double y1 = c.main.y1() - st.StreakStep;
    const double x1 = c.main.x1() - st.StreakStep;
    c.main.setPoints(x1, y1, x1 + st.StreakLength, y1 + st.StreakLength);
    for (int k = 0; k <= 3; ++k) {
      const double beside = 50.0 * (k + 1);
      c.copies(k).setPoints(x1 + beside, y1, x1 + st.StreakLength + beside, y1 + st.StreakLength);
    }
  }

  // The test uses the position just stepped: a Left streak at x1 900 with step 400 reaches 500 and
  // ends on this tick. A Side of none never ends here.
  if (st.Side != StreakSideWord::none &&
      (c.main.y1() <= shimmer::BandEndHeight(st.Band) || c.main.x1() <= shimmer::SideLeftLimit(st.Side))) {
    ShowStreak(c, false);
    st.LayOutDue = true;
  }

  // The streak is laid out on the same tick it vanished, so its pause starts at once.
  if (st.LayOutDue) LayOutStreak(streak);
}

// A new streak starts below the ice on its side; its copies keep the colour of the streak just ended,
// and its own colour is drawn at the next tick, after the pause.
void IceShimmer::LayOutStreak(int streak) {
  ShimmerStreak& st = state.Streaks[static_cast<std::size_t>(streak)];
  StreakControls c = StreakControlsOf(board, streak);
  forms::Chance& chance = forms::runtime().chance();
  ShowStreak(c, false);
  // The step is 300..900, the length 300..500 and the start height 4050..5000.
  st.StreakStep = 100 * chance.uniform(7) + 200;
  st.StreakLength = 50 * chance.uniform(5) + 250;
  const int y1 = 50 * chance.uniform(20) + 4000;
  // Faces 1 to 3 give Right, so each side comes up half the time.
  const bool right = chance.uniform(6) <= 3;
  st.Side = right ? StreakSideWord::Right : StreakSideWord::Left;
  // On the right x1 is 6100..10000; on the left it is 2100..6000.
  const int x1 = 100 * chance.uniform(40) + (right ? 6000 : 2000);
  const int band = chance.uniform(6);
  // Faces 1 and 2 give No1, 3 and 4 give No2, 5 and 6 give No3.
  st.Band = band <= 2 ? StreakBandWord::No1 : band <= 4 ? StreakBandWord::No2 : StreakBandWord::No3;
  // Only x1 is set here; x2 follows at the first step.
  c.main.setY1(y1);
  c.main.setY2(y1 + st.StreakLength);
  c.main.setX1(x1);
  const forms::Color previous = c.main.borderColor();
  c.copies.forEach([previous](forms::Line& copy) { copy.setBorderColor(previous); });
  // Streak 0 pauses 200..800 ms (pauseDraws 7). StreakTick sets stepMs again on the next tick.
  c.timer.setInterval(100 * chance.uniform(shimmer::Paces[static_cast<std::size_t>(streak)].pauseDraws) + 100);
  st.LayOutDue = false;
  st.ColourDue = true;
}

}  // namespace game
