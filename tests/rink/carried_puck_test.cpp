// The figures of the plays carrying the puck, on the dealt rink: the skater of the play, the checker or
// scorer, the penalty-shot figure and the light show's skater, each in colour and in the black and white of
// its blink, with a marker on the ice, with none while the play has the puck with its skater, and with none
// once a marker has carried it away. Counted from the drawn frame: the puck where the rule says; read from
// the picture painted: the black-and-white figure grey away from its puck, the skater where he stands
// without it. And the one owner of the puck on the ice, and the puck a penalty's turn shows at the dot of the
// end-zone face-off on the table.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "board/carried_puck.h"
#include "forms/stand_in.h"
#include "platform/qt/qt_platform.h"
#include "rink/exercise_watch.h"
#include "rink/rink_fixture.h"
#include "rules/rules_engine.h"
#include "rules/zone_kit.h"
#include "shared/card_table.h"
#include "shared/picture_library.h"

namespace {

using namespace game;

struct Rgb {
  int r, g, b, a;
};

Rgb PixelAt(const forms::Bitmap& picture, int x, int y) {
  const std::uint32_t p = picture.pixels[static_cast<std::size_t>(y * picture.width + x)];
  const int a = static_cast<int>(p >> 24);
  const auto channel = [a](std::uint32_t v) { return a == 0 ? 0 : static_cast<int>(v & 0xFF) * 255 / a; };
  return {channel(p >> 16), channel(p >> 8), channel(p), a};
}

bool NearAny(const std::vector<rinktest::Spot>& spots, int x, int y, double reach) {
  for (const rinktest::Spot& s : spots)
    if (std::hypot(x - s.x, y - s.y) <= reach) return true;
  return false;
}

struct CarriedPuck : rinktest::RinkFixture {
  HockeyRXForm* rink = nullptr;
  void SetUp() override { DealAndStill(rink); }
};

TEST_F(CarriedPuck, EachFigureInColourAndInBlackAndWhiteCarriesItWhereTheRuleSays) {
  auto& b = *rink;
  enum class Ice { MarkerShown, WithTheSkater, CarriedAway };
  const struct {
    const char* name;
    forms::Image* figure;
    int pose;  // a play it shows on the rink
    bool rulesPlay;
  } figures[] = {{"skater", &b.ImgJoueur, 24, true},
                 {"checker or scorer", &b.ImgJoueurREF, 24, true},
                 {"penalty-shot figure", &b.ImgHiYlw, 31, false},
                 {"light show's skater", &b.ImgSpotzRink, 1, false}};
  const double across = art::rink::PuckSize / forms::TwipsPerPixel;
  for (const auto& f : figures) {
    for (const bool blackAndWhite : {false, true}) {
      for (const Ice ice : {Ice::MarkerShown, Ice::WithTheSkater, Ice::CarriedAway}) {
        SCOPED_TRACE(std::string(f.name) + (blackAndWhite ? " in black and white" : " in colour") + ", " +
                     (ice == Ice::MarkerShown ? "a marker on the ice" : ice == Ice::WithTheSkater ? "none, the puck with the skater" : "none, carried away"));
        for (const forms::Image* other : rinktest::PlayFigures(b)) const_cast<forms::Image*>(other)->setVisible(false);
        PucksOff(b);
        // The marker rests far from the figure, in the other end.
        b.ShpePuckMid.move(6600, 2900);
        b.ShpePuckMid.setVisible(ice == Ice::MarkerShown);
        HandThePuck(b.state, b, ice != Ice::CarriedAway);
        forms::Image& figure = *f.figure;
        const forms::Picture own = blackAndWhite ? library::PoseBW(f.pose) : library::Pose(f.pose);
        figure.setPicture(own);
        // On the ice, or over it, in its middle.
        figure.move(f.figure->container() == &b.PicBxPUCK ? 3000 : 3000 + b.PicBxPUCK.left(),
                    f.figure->container() == &b.PicBxPUCK ? 1200 : 1200 + b.PicBxPUCK.top());
        figure.setVisible(true);

        const bool carries = ice != Ice::MarkerShown && (!f.rulesPlay || ice == Ice::WithTheSkater);
        const forms::Bitmap frame = platform::qt::renderForm(b);
        const forms::RectF area = figure.rectInForm();
        const std::vector<rinktest::Spot> pucks = rinktest::PucksIn(frame, area, across);
        EXPECT_EQ(pucks.size(), carries ? 1u : 0u) << rinktest::Where(pucks);

        // The picture painted, beside the figure's own: the same skater in the same place, and in black and
        // white grey everywhere but on its puck.
        const forms::Picture shown = forms::painted(figure);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown != own, carries);
        const forms::Bitmap with = rinktest::PixelsOf(shown), without = rinktest::PixelsOf(own);
        ASSERT_EQ(with.width, without.width);
        std::vector<rinktest::Spot> inPicture;
        for (const rinktest::Spot& p : pucks)
          inPicture.push_back({p.x - static_cast<int>(area.x), p.y - static_cast<int>(area.y)});
        int skater = 0, kept = 0, coloured = 0;
        for (int y = 0; y < with.height; ++y)
          for (int x = 0; x < with.width; ++x) {
            const Rgb w = PixelAt(with, x, y), o = PixelAt(without, x, y);
            const bool puck = NearAny(inPicture, x, y, across / 2 + 2);
            if (blackAndWhite && w.a >= 200 && !puck &&
                std::max({std::abs(w.r - w.g), std::abs(w.g - w.b), std::abs(w.r - w.b)}) > 12)
              ++coloured;
            if (o.a < 200) continue;
            ++skater;
            kept += w.a >= 200 && std::abs(w.r - o.r) + std::abs(w.g - o.g) + std::abs(w.b - o.b) <= 24;
          }
        EXPECT_EQ(coloured, 0) << "pixels of colour in the black and white figure";
        ASSERT_GT(skater, 0);
        // The carried puck covers a few of the skater's pixels at his stick; the rest stay where they were.
        EXPECT_GE(kept * 100, skater * 90) << kept << " of " << skater << " of the skater's pixels kept";
      }
    }
  }
}

// The figures are painted again when the puck comes to the skater or leaves him, as they are at every change
// of a marker, a trail disc or the ice that holds them.
TEST_F(CarriedPuck, TheFiguresArePaintedAgainWhenWhatTheRuleReadsChanges) {
  auto& b = *rink;
  const auto marked = [](const forms::Runtime::ScreenChanges& changes, const forms::Control& c) {
    return std::find(changes.controls.begin(), changes.controls.end(), &c) != changes.controls.end();
  };
  HandThePuck(b.state, b, true);
  const std::vector<const forms::Control*> rulesFigures{&b.ImgJoueur, &b.ImgJoueurREF};
  const std::vector<const forms::Control*> all{&b.ImgJoueur, &b.ImgJoueurREF, &b.ImgHiYlw, &b.ImgSpotzRink};
  const struct {
    const char* change;
    std::function<void()> make;
    const std::vector<const forms::Control*>& painted;
  } changes[] = {{"the puck leaves the skater", [&] { HandThePuck(b.state, b, false); }, rulesFigures},
                 {"the puck comes back to him", [&] { HandThePuck(b.state, b, true); }, rulesFigures},
                 {"a marker shown", [&] { b.ShpePuckLeft.setVisible(true); }, all},
                 {"the marker hidden", [&] { b.ShpePuckLeft.setVisible(false); }, all},
                 {"a trail's disc shown", [&] { b.ShpeLargPuck(1).setVisible(true); }, all},
                 {"the ice hidden", [&] { b.PicBxPUCK.setVisible(false); }, all},
                 {"the ice shown", [&] { b.PicBxPUCK.setVisible(true); }, all},
                 {"the moving puck's rim", [&] { b.ShpePuckXample2.setBorderColor(forms::colors::Yellow); }, all}};
  for (const auto& c : changes) {
    h.rt().takeScreenChanges();
    c.make();
    const forms::Runtime::ScreenChanges now = h.rt().takeScreenChanges();
    for (const forms::Control* figure : c.painted) EXPECT_TRUE(marked(now, *figure)) << c.change << ": " << figure->name();
  }
}

// The one puck keeps its look from a marker to a skater and back: after each side's card the carried
// puck wears the rim the card gave the markers, yellow for side 1 and silver for the computer, as drawn.
TEST_F(CarriedPuck, TheCarriedPuckWearsTheRimTheMarkersWear) {
  auto& b = *rink;
  const double across = art::rink::PuckSize / forms::TwipsPerPixel;
  // The ring round a puck's middle where its rim lies, its mean colour: the rim's, as it mixes with the
  // fill inside and the ice outside.
  const auto rimAround = [&](const forms::Bitmap& frame, const rinktest::Spot& middle) {
    Rgb mean{0, 0, 0, 255};
    int n = 0;
    for (int dy = -9; dy <= 9; ++dy)
      for (int dx = -9; dx <= 9; ++dx) {
        const double d = std::hypot(dx, dy);
        if (d < across / 2 - 1.5 || d > across / 2 + 0.5) continue;
        const Rgb c = PixelAt(frame, middle.x + dx, middle.y + dy);
        mean.r += c.r, mean.g += c.g, mean.b += c.b, ++n;
      }
    mean.r /= n, mean.g /= n, mean.b /= n;
    return mean;
  };
  const struct {
    TurnCode side;
    bool yellow;
  } sides[] = {{TurnCode::PlyrTurn, true}, {TurnCode::CompTurn, false}};
  for (const auto& side : sides) {
    SCOPED_TRACE(std::string(word(side.side)));
    // The card's board update colours the markers by the side that played it.
    b.state.WhosCard = b.state.CardSide = side.side;
    b.state.PuckSide = PuckSideWord::PckNZ;
    b.state.PlayCode = PlayCodeWord::NoPuckMove;
    b.ShpePuckMid.move(6600, 2900);
    b.match.UpdateBoardAfterCard();
    for (forms::Timer* t : h.rt().armedTimers()) t->setEnabled(false);
    for (forms::Control* c : std::initializer_list<forms::Control*>{&b.ImgJoueurREF, &b.ImgHiYlw, &b.ImgSpotzRink})
      c->setVisible(false);
    b.ImgJoueur.setPicture(library::Pose(24));
    b.ImgJoueur.move(3000, 1200);
    b.ImgJoueur.setVisible(true);
    ASSERT_TRUE(b.ShpePuckMid.shown());
    const forms::Bitmap withMarker = platform::qt::renderForm(b);
    const std::vector<rinktest::Spot> marker = rinktest::PucksOnTheRink(b, withMarker);
    ASSERT_EQ(marker.size(), 1u) << rinktest::Where(marker);
    PucksOff(b);
    HandThePuck(b.state, b, true);
    const forms::Bitmap carried = platform::qt::renderForm(b);
    const std::vector<rinktest::Spot> puck = rinktest::PucksIn(carried, b.ImgJoueur.rectInForm(), across);
    ASSERT_EQ(puck.size(), 1u) << rinktest::Where(puck);
    const Rgb onMarker = rimAround(withMarker, marker[0]), onSkater = rimAround(carried, puck[0]);
    // Yellow leaves out the blue; silver is as grey as the ice round it is pale blue.
    for (const Rgb& rim : {onMarker, onSkater})
      EXPECT_EQ((rim.r + rim.g) / 2 - rim.b > 25, side.yellow) << rim.r << "," << rim.g << "," << rim.b;
    EXPECT_LE(std::abs(onMarker.r - onSkater.r) + std::abs(onMarker.g - onSkater.g) + std::abs(onMarker.b - onSkater.b), 30)
        << onMarker.r << "," << onMarker.g << "," << onMarker.b << " against " << onSkater.r << "," << onSkater.g << ","
        << onSkater.b;
  }
}

}  // namespace

namespace {

// The rink's own pucks, as the one owner of the puck on the ice knows them.
enum class RinkPuck { Left, Mid, Right, Moving, Table, Trail };

struct OnePuckOwner : CarriedPuck {
  forms::Shape& shape(RinkPuck p) {
    switch (p) {
      case RinkPuck::Left: return rink->ShpePuckLeft;
      case RinkPuck::Mid: return rink->ShpePuckMid;
      case RinkPuck::Right: return rink->ShpePuckRight;
      case RinkPuck::Moving: return rink->ShpePuckXample2;
      case RinkPuck::Table: return rink->puck;
      case RinkPuck::Trail: break;
    }
    return rink->ShpeLargPuck(1);
  }
  std::vector<RinkPuck> shown() {
    std::vector<RinkPuck> out;
    for (RinkPuck p : {RinkPuck::Left, RinkPuck::Mid, RinkPuck::Right, RinkPuck::Moving, RinkPuck::Table})
      if (shape(p).visible()) out.push_back(p);
    bool trail = false;
    rink->ShpeLargPuck.forEach([&trail](forms::Shape& disc) { trail = trail || disc.visible(); });
    if (trail) out.push_back(RinkPuck::Trail);
    return out;
  }
  // Every puck off, each where the ice shows it: the rest markers at their ends and the middle, the moving
  // puck, the table hockey's and the trail between.
  void SpreadOnTheIce() {
    PucksOff(*rink);
    rink->puck.setVisible(false);
    rink->ShpeLargPuck.forEach([](forms::Shape& disc) { disc.setVisible(false); });
    rink->ShpePuckLeft.move(1500, 1700);
    rink->ShpePuckMid.move(3900, 1800);
    rink->ShpePuckRight.move(6000, 1700);
    rink->ShpePuckXample2.move(3000, 1000);
    rink->puck.move(4500, 1000);
    int step = 0;
    rink->ShpeLargPuck.forEach([&step](forms::Shape& disc) { disc.move(5000 + 20 * step++, 2500); });
  }
};

// Whatever shows a puck, it stands alone: the others go first, so that no change in between holds two,
// and a rest marker waits while the trail's disc or the penalty shot's figure holds the puck.
TEST_F(OnePuckOwner, EveryPuckShownStandsAloneAndARestMarkerWaitsWhileTheTrailOrAPenaltyShotHoldsIt) {
  using P = RinkPuck;
  const struct {
    const char* name;
    std::vector<P> before;
    bool penaltyShot;
    P show;
    bool shows;
    std::vector<P> after;
  } rows[] = {
      {"a rest marker beside the moving puck", {P::Moving}, false, P::Left, true, {P::Left}},
      {"the moving puck beside a rest marker", {P::Right}, false, P::Moving, true, {P::Moving}},
      {"another rest marker", {P::Left}, false, P::Right, true, {P::Right}},
      {"the same rest marker again", {P::Mid}, false, P::Mid, true, {P::Mid}},
      {"a rest marker beside the trail", {P::Trail}, false, P::Mid, false, {P::Trail}},
      {"the moving puck beside the trail", {P::Trail}, false, P::Moving, true, {P::Moving}},
      {"the trail's disc beside a rest marker", {P::Left}, false, P::Trail, true, {P::Trail}},
      {"the trail's disc beside the moving puck", {P::Moving}, false, P::Trail, true, {P::Trail}},
      {"a rest marker while a penalty shot is on the table", {}, true, P::Right, false, {}},
      {"the moving puck while a penalty shot is on the table", {}, true, P::Moving, true, {P::Moving}},
      {"a rest marker on an empty rink", {}, false, P::Left, true, {P::Left}},
      {"the table hockey's puck beside the moving puck", {P::Moving}, false, P::Table, true, {P::Table}},
      {"the table hockey's puck beside the trail", {P::Trail}, false, P::Table, true, {P::Table}},
      {"a rest marker beside the table hockey's puck", {P::Table}, false, P::Mid, true, {P::Mid}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    SpreadOnTheIce();
    rink->state.TableKind = row.penaltyShot ? kind::PST : kind::OZ;
    for (P p : row.before) shape(p).setVisible(true);
    EXPECT_EQ(ShowThePuck(rink->state, *rink, shape(row.show)), row.shows);
    EXPECT_EQ(shown(), row.after);
    EXPECT_EQ(PucksOnTheIce(*rink), row.after.empty() ? 0 : 1);
  }
}

// A puck shown past the owner, beside one on the ice, fails the test at that change, named.
TEST_F(OnePuckOwner, ASecondPuckShownPastTheOwnerFailsAtItsChange) {
  const struct {
    const char* name;
    RinkPuck first;
    std::function<void()> second;
  } rows[] = {
      {"the left rest marker shown beside the moving puck", RinkPuck::Moving, [&] { rink->ShpePuckLeft.setVisible(true); }},
      {"the left rest marker shown beside the trail's disc", RinkPuck::Trail, [&] { rink->ShpePuckLeft.setVisible(true); }},
      {"a rest marker parked beyond the ice brought onto it", RinkPuck::Mid, [&] { rink->ShpePuckRight.move(6000, 1700); }},
      {"the table hockey's puck shown beside the moving puck", RinkPuck::Moving, [&] { rink->puck.setVisible(true); }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    SpreadOnTheIce();
    rink->ShpePuckRight.move(-2000, 1700);
    rink->ShpePuckRight.setVisible(true);
    shape(row.first).setVisible(true);
    EXPECT_NONFATAL_FAILURE(row.second(), "a second puck on the ice");
  }
}

// The benchmarks time the game alone: the harness they build under no checks has the game call nothing of it
// at a control's change, where every test's harness looks at each change for a second puck.
TEST(BenchmarkHarness, HasTheGameCallNothingOfItAtAChange) {
  harness::Harness h(harness::Harness::DefaultSeed, harness::Checks::None);
  EXPECT_FALSE(h.rt().onGeometryChange);
}

}  // namespace

namespace {

using F = FaceOffSpotCode;

// What comes over the end-zone face-off staged at its dot before the penalty's turn is dispatched.
enum class Over { Nothing, Stalling, PenaltyCard };

struct DotRow {
  const char* what;
  F dot;
  Over over;
  const char* marker;  // the marker that shows the puck at the dot; none where the rules leave it nowhere
  double left, top;    // its place, in twips of the rink picture
};
void PrintTo(const DotRow& row, std::ostream* out) { *out << row.what; }

// The markers' places at the end-zone dots, from the face-off placement table of the rules.
const DotRow DotRows[] = {
    {"the left end's top dot", F::FOLeftTop, Over::Nothing, "ShpePuckLeft", 1400, 1090},
    {"the left end's bottom dot", F::FOLeftBtm, Over::Nothing, "ShpePuckLeft", 1440, 3000},
    {"the right end's top dot", F::FORightTop, Over::Nothing, "ShpePuckRight", 6400, 1090},
    {"the right end's bottom dot", F::FORightBtm, Over::Nothing, "ShpePuckRight", 6360, 2880},
    {"a stalling penalty called over the left end's face-off", F::FOLeftTop, Over::Stalling, nullptr, 0, 0},
    {"a stalling penalty called over the right end's face-off", F::FORightBtm, Over::Stalling, nullptr, 0, 0},
    {"a penalty card put down over the face-off", F::FOLeftBtm, Over::PenaltyCard, nullptr, 0, 0},
};

struct PuckAtTheDot : rinktest::RinkFixture, ::testing::WithParamInterface<DotRow> {
  HockeyRXForm* rink = nullptr;
  void SetUp() override { DealAndStill(rink); }

  // The end-zone face-off card on the table, its trail over: the face-off skater and the end's marker placed
  // at the dot by the rules; the pucks off the ice, as a step of the penalty before the turn may leave them
  // (the two-sided hand-over hides every marker), so that the dispatch itself shows the puck.
  void StageTheFaceOff(F dot) {
    MatchState& s = rink->state;
    s.TableKind = FaceOffCode;
    s.TableKey = cardKind(FaceOffCode - CardCodeOffset).key;
    s.FaceOffStaged = true;
    s.FaceOffPlay = true;
    HoldForFaceOff(dot, s, *rink);
    s.ZoneNow = s.PuckZone;
    rink->ImgJoueur.setPicture(library::Pose(11));
    rink->ImgJoueur.setVisible(true);
    rink->ShpeLargPuck.forEach([](forms::Shape& disc) { disc.setVisible(false); });
  }

  // Side 1 burns once more on the same card past its limit: the stalling penalty is called.
  void SideOneStalls() {
    MatchState& s = rink->state;
    s.BurnLimitTag = 8;
    s.BurnStreak = 8;
    s.StreakTableKey = s.TableKey;
    s.PlyrDZPlays = s.CompDZPlays = s.PlyrNZPlays = s.CompNZPlays = s.PlyrOZPlays = s.CompOZPlays = 0;
    s.StreakPlayTotal = 0;
    s.StallPenaltyDue = false;
    s.CardSide = s.TurnSide = TurnCode::PlyrTurn;
    s.BurnSideTag = BurnSideWord::BURNcardP;
    rink->contracts.rules->ResolveBurn();
    ASSERT_EQ(s.PenaltyMode, PenaltyModeWord::Ptygive) << "side 1 is penalised for stalling";
  }

  // Side 1 puts down a hooking card on the face-off.
  void SideOnePutsDownAPenalty() {
    MatchState& s = rink->state;
    s.PrevCardCode = FaceOffCode;
    s.TableKind = kind::PTYHK;
    s.TableKey = cardKind(kind::PTYHK - CardCodeOffset).key;
    s.CardSide = s.WhosCard = s.TurnSide = TurnCode::PlyrTurn;
    rink->contracts.rules->ResolvePlay();
    ASSERT_NE(s.PenaltyMode, PenaltyModeWord::na) << "the card calls a penalty";
  }
};

// Through a penalty's turns the puck stays in sight at the dot where the end-zone face-off on the table has
// put it, shown by that end's marker, as drawn; a penalty called over the face-off leaves it nowhere.
TEST_P(PuckAtTheDot, APenaltysTurnShowsThePuckAtTheDotOfTheFaceOffOnTheTable) {
  const DotRow& row = GetParam();
  StageTheFaceOff(row.dot);
  if (row.over == Over::Stalling) SideOneStalls();
  if (row.over == Over::PenaltyCard) SideOnePutsDownAPenalty();
  ASSERT_FALSE(HasFatalFailure());
  DispatchAPenaltyTurn(*rink);

  const std::vector<rinktest::DrawnPuck> held = rinktest::PucksDrawn(*rink);
  const forms::Bitmap frame = platform::qt::renderForm(*rink);
  const std::vector<rinktest::Spot> read = rinktest::PucksOnTheRink(*rink, frame);
  if (!row.marker) {
    EXPECT_TRUE(held.empty()) << rinktest::Describe(held);
    EXPECT_TRUE(read.empty()) << rinktest::Where(read);
  } else {
    ASSERT_EQ(held.size(), 1u) << rinktest::Describe(held);
    EXPECT_EQ(held[0].by->name(), row.marker);
    ASSERT_EQ(read.size(), 1u) << rinktest::Where(read);
    const forms::RectF ice = rink->PicBxPUCK.clientRectInForm();
    const double x = ice.x + (row.left + art::rink::PuckSize / 2) / forms::TwipsPerPixel;
    const double y = ice.y + (row.top + art::rink::PuckSize / 2) / forms::TwipsPerPixel;
    EXPECT_LE(std::hypot(read[0].x - x, read[0].y - y), 2) << "read at" << rinktest::Where(read) << ", the dot at ("
                                                           << x << ", " << y << ")";
  }
  if (HasFailure()) h.renderPng(*rink, "puck_at_the_dot_" + std::string(word(row.dot)));
}

INSTANTIATE_TEST_SUITE_P(EndZoneDots, PuckAtTheDot, ::testing::ValuesIn(DotRows));

}  // namespace
