#pragma once
// The stall rules of an exercise on the rink: who can act, when the exercise is over, and the timers that
// tick for ever without carrying the play on.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "art/rink_geometry.h"
#include "board/turn_kit.h"
#include "forms/runtime.h"
#include "platform/qt/qt_platform.h"
#include "rink/hockey_rx_form.h"
#include "rink/puck_count.h"
#include "rink/pucks_drawn.h"
#include "shared/globals.h"
#include "support/harness.h"
#include "support/render.h"
#include "support/stall_detector.h"

namespace rinktest {

inline bool Usable(const forms::Control& c) { return c.shown() && c.usable(); }

// A human side can act when a card of its hand in turn is enabled and marked playable, or, before a card
// of its turn, held and enabled (to burn it), or when the pack, " CARTES NEUVES", the end-of-turn button or
// an answer of the Period card's or the discard question is there to click.
inline bool SomeoneCanAct(game::HockeyRXForm& rink) {
  using namespace game;
  const auto& s = rink.state;
  const bool side1 = s.TurnSide == TurnCode::PlyrTurn;
  const bool side2Human =
      s.TurnSide == TurnCode::CompTurn && session().CombatMode && session().MatchMode == MatchModeWord::HUMvsHUM;
  if (!side1 && !side2Human) return false;
  for (int n = 1; n <= 8; ++n) {
    if (!session().CombatMode && side1 && s.GameFlags[flag::Playable(n)] && Usable(rink.imgIPyrCard(n))) return true;
    if (session().CombatMode && side1 && s.PlayableSide1[n] && Usable(rink.Img1Human(n))) return true;
    if (side2Human && s.PlayableSide2[n] && Usable(rink.Img2Human(n))) return true;
  }
  // Before a card of the turn a side that plays may burn a card of its hand.
  if (s.CardsThisTurn == 0 && SideMayPlay(s, s.TurnSide))
    for (int n = 1; n <= 8; ++n) {
      const forms::Image& card = !session().CombatMode ? rink.imgIPyrCard(n) : side1 ? rink.Img1Human(n) : rink.Img2Human(n);
      if (s.HandCodes[side1 ? n : n + 8] != EmptySlotMark && Usable(card)) return true;
    }
  const forms::Control* buttons[] = {&rink.imgPack, &rink.LblNewCards, &rink.LblEndTurn, &rink.LblPeriodCardNo,
                                     &rink.LblDiscardNo};
  for (const forms::Control* c : buttons)
    if (Usable(*c)) return true;
  return false;
}

// Decorations and clocks that tick for ever without carrying the play on; on the two-sided board the
// playable cards' flash too (against the computer the same timer finishes the computer's burn).
inline std::set<std::string> AmbientTimers(bool twoSided) {
  std::set<std::string> timers = {
      // Decorations: the ice shimmer, the message pulse, the callouts, the blinks, the rim and face-off
      // lights, the referee figure, the button glow, the music player's status.
      "HockeyRXForm.TmrAROID2", "HockeyRXForm.TmrAROID3", "HockeyRXForm.TmrAROID4", "HockeyRXForm.TimerMSGcolor",
      "HockeyRXForm.TimerCardIcoAnim", "HockeyRXForm.TimerSmPicBk1", "HockeyRXForm.TimerSmPicBk2",
      "HockeyRXForm.TimerRnkRimPS", "HockeyRXForm.TimerFOCircum",
      "HockeyRXForm.TimerREFLRpx", "HockeyRXForm.TimerBoardz", "FrmPeriod.TimerButonAnim", "Form2.MMControl1_Status",
      // The clocks and the watchdog run through the whole exercise whatever the players do.
      "FrmPeriod.Timer20min", "HockeyRXForm.TimerOveride"};
  if (twoSided) timers.insert("HockeyRXForm.TmrHmnsBlnk");
  return timers;
}

// A play shown again after every stage pause carries nothing on: on the two-sided board (unless a
// stoppage replayed while a face-off is due, which gives way to the face-off), and for side 1's own card
// against the computer while side 1's turn goes on. A goal is shown once and handed to its celebration.
inline bool PlayShownAgain(const game::MatchState& s) {
  using namespace game;
  if (s.PlayCode == PlayCodeWord::NoPuckMove || s.PlayCode == PlayCodeWord::ScresLft ||
      s.PlayCode == PlayCodeWord::ScresRght || s.TableKind == kind::WA || s.TableKind == kind::PST)
    return false;
  if (!session().CombatMode) return s.TurnSide == TurnCode::PlyrTurn;
  const bool stoppage = s.TableKind == kind::ICG || s.TableKind == kind::OS || s.TableKind == kind::OOR ||
                        s.TableKind == kind::TLP;
  return !(stoppage && s.NextOptions[1] == FaceOffCode && s.FaceOffCue == FaceOffCueWord::FaceOff);
}

// The penalty sign blinks for as long as the penalty runs; it carries the turn on only until its
// announcement has handed it on. The animation's clocks carry nothing on while a play is only shown
// again, and the path mover nothing while no play runs and no goal's light flashes.
inline bool AmbientNow(const game::HockeyRXForm& rink, const std::string& timer) {
  using namespace game;
  const MatchState& s = rink.state;
  // The opening comet leads to the skate-in; the marquees' steps carry the skate-in (which shuffles a
  // refused deck again) and the goal celebration (which hands the turn back) on.
  if (timer == "HockeyRXForm.TimerRnkShowRim") return s.CometTag != CometTagWord::YLWrimFirst;
  if (timer == "HockeyRXForm.TimerBoardz2")
    return s.ShowState != ShowStateWord::Patinez && s.ShowState != ShowStateWord::LanceCompte;
  if (timer == "HockeyRXForm.TimerPTY") return !s.PenaltyFresh;
  const bool clock = timer == "HockeyRXForm.TimerPukZoom1" || timer == "HockeyRXForm.TimerPukZoom2" ||
                     timer == "HockeyRXForm.TimerGdPck";
  if (clock && PlayShownAgain(s)) return true;
  return timer == "HockeyRXForm.TimerGdPck" && s.PlayCode == PlayCodeWord::NoPuckMove &&
         s.TableKind != kind::DS && s.TableKind != kind::SCRS && rink.LblIceAdv.caption().empty();
}

inline harness::StallRules ExerciseStallRules(game::HockeyRXForm& rink) {
  harness::StallRules rules;
  rules.someoneCanAct = [&rink] { return SomeoneCanAct(rink); };
  rules.finished = [&rink] { return rink.state.PeriodOver; };
  rules.ambientTimers = AmbientTimers(game::session().CombatMode);
  rules.ambientNow = [&rink](const std::string& timer) { return AmbientNow(rink, timer); };
  return rules;
}

// What lies over the rink and is no ice, its pictures' pucks on none, where it is painted: the cards (shown
// large across the rink's top edge, where a zoom with no card paints nothing, and the hands' cards, which
// fly from the pack over the rink to their places), the panels that ask the player first, and the words
// written over the ice, whose hyphens and full stops are no puck (but where a puck lies over them).
inline std::vector<forms::RectF> CoversOfTheRink(const game::HockeyRXForm& rink) {
  std::vector<forms::RectF> covers = WordsOverTheIce(rink);
  std::vector<const forms::Image*> cards = {&rink.ImgScrZoom(1), &rink.ImgScrZoom(2)};
  for (const forms::ControlArray<forms::Image>* hand : {&rink.imgIPyrCard, &rink.imgICmpCard, &rink.Img1Human, &rink.Img2Human})
    for (int n = hand->lbound(); n <= hand->ubound(); ++n) cards.push_back(&(*hand)(n));
  for (const forms::Image* card : cards)
    if (const std::optional<PaintedPicture> painted = card->shown() ? PictureAsPainted(*card) : std::nullopt)
      covers.push_back(painted->shows);
  for (const forms::Control* panel : {&rink.FrameDiscard, &rink.FramePeriodend, &rink.FrameRsumes})
    if (panel->shown()) covers.push_back(panel->rectInForm());
  return covers;
}

// The pucks a player sees on the rink now: the board drawn, its rink read, over which the figures of the
// plays stand.
inline std::vector<Spot> PucksOnTheRink(const game::HockeyRXForm& rink, const forms::Bitmap& frame) {
  return PucksIn(frame, rink.PicBxPUCK.clientRectInForm(), art::rink::PuckSize / forms::TwipsPerPixel,
                 CoversOfTheRink(rink));
}
inline std::vector<Spot> PucksOnTheRink(const game::HockeyRXForm& rink) {
  return PucksOnTheRink(rink, platform::qt::renderForm(rink));
}

// A control by its name, with its index in its array.
inline std::string Describe(const forms::Control& c) {
  return c.index() >= 0 ? c.name() + "(" + std::to_string(c.index()) + ")" : c.name();
}

inline std::string Where(const std::vector<Spot>& pucks) {
  std::string out;
  for (const Spot& p : pucks) out += " (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
  return out;
}

// The markers and the play's figures stand inside the rink picture, the others on the board over it.
inline bool OnTheIce(const game::HockeyRXForm& rink, const forms::Control& c) {
  const forms::PictureBox& ice = rink.PicBxPUCK;
  const bool inside = c.container() == &ice;
  const double left = inside ? c.left() : c.left() - ice.left(), top = inside ? c.top() : c.top() - ice.top();
  return left < ice.width() && left + c.width() > 0 && top < ice.height() && top + c.height() > 0;
}

// Somebody on the rink has the puck: a marker stands for it on the ice, or a figure shows a play whose
// skater holds, carries or shoots it, the skater of the play and the checker or scorer only where the test's
// own account of the play says it is with them now (`withTheFigure`: before its flight takes it, or where
// the play leaves it with them when its stage ends); the penalty-shot figure and the light show's skater
// keep theirs while they show.
inline bool SomebodyHasThePuck(const game::HockeyRXForm& rink, bool withTheFigure) {
  for (const forms::Control* marker : PuckMarkers(rink))
    if (marker->shown() && OnTheIce(rink, *marker)) return true;
  for (const forms::Image* figure : PlayFigures(rink)) {
    const bool rulesPlay = figure == &rink.ImgJoueur || figure == &rink.ImgJoueurREF;
    if (OnTheIce(rink, *figure) && PlaysWithThePuck.count(PoseShown(*figure)) && (!rulesPlay || withTheFigure))
      return true;
  }
  return false;
}

// The middles of the puck markers standing on the ice, in the pixels of the drawn form.
inline std::vector<Spot> MarkersOnTheIce(const game::HockeyRXForm& rink) {
  std::vector<Spot> out;
  const forms::RectF ice = rink.PicBxPUCK.clientRectInForm();
  for (const forms::Control* marker : PuckMarkers(rink))
    if (marker->shown() && OnTheIce(rink, *marker))
      out.push_back({static_cast<int>(ice.x + (marker->left() + marker->width() / 2) / forms::TwipsPerPixel),
                     static_cast<int>(ice.y + (marker->top() + marker->height() / 2) / forms::TwipsPerPixel)});
  return out;
}

// Watches the one puck at every change: from what the board holds (the markers and the trail's discs on the
// ice, the figures whose painted picture carries a puck), never two painted at once, and no figure taking
// the puck farther than five puck widths from where it was last seen but at a new play's start. Now and then,
// at most once in `gapMs` of play, when what paints a puck changed or when nothing paints one, the board is
// drawn and read against the watch's reading of that moment, both ways: every puck a player reads in its
// pixels is one the watch holds, and every puck the watch holds that a player could read and nothing covers
// is in the pixels. That proves the watch reads what is drawn, and finds a puck painted by something it
// does not know.
class PuckWatch {
 public:
  explicit PuckWatch(std::int64_t gapMs) : gapMs_(gapMs) {}

  // A card was put down: its play places the puck anew.
  void NewPlay() { trail_.NewPlay(); }

  // Empty while the rink shows one puck at the most, where the play has it; else what is wrong.
  std::string Look(const game::HockeyRXForm& rink, std::int64_t nowMs) {
    std::string wrong = trail_.See(rink);
    if (wrong.empty() && forms::runtime().changes() != coverLookedAt_) {
      coverLookedAt_ = forms::runtime().changes();
      for (const DrawnPuck& p : trail_.now())
        if (const forms::Control* figure = p.carried ? nullptr : FigureOver(rink, p)) {
          wrong = Describe({p}) + " lies under " + Describe(*figure) + ", which the design does not bring in front of it";
          break;
        }
    }
    if (!wrong.empty()) return wrong + ", drawn in " + Keep(platform::qt::renderForm(rink));
    if (gapMs_ <= 0 || (drawn_ > 0 && nowMs - drawnAt_ < gapMs_)) return {};
    std::vector<std::intptr_t> now;
    for (const DrawnPuck& p : trail_.now())
      now.insert(now.end(), {reinterpret_cast<std::intptr_t>(p.by), static_cast<std::intptr_t>(p.x),
                             static_cast<std::intptr_t>(p.y)});
    if (drawn_ > 0 && !now.empty() && now == sampled_) return {};
    sampled_ = std::move(now);
    ++drawn_;
    drawnAt_ = nowMs;
    const forms::Bitmap frame = platform::qt::renderForm(rink);
    wrong = Proof(rink, trail_.now(), frame);
    return wrong.empty() ? wrong : wrong + ", drawn in " + Keep(frame);
  }
  // How many times the board was drawn to be read.
  int drawn() const { return drawn_; }

  // The pucks read in `frame` against `held`, the reading of the board as it was drawn, both ways. Empty
  // when they agree; else what is wrong.
  static std::string Proof(const game::HockeyRXForm& rink, const std::vector<DrawnPuck>& held,
                           const forms::Bitmap& frame) {
    const std::vector<Spot> read = PucksOnTheRink(rink, frame);
    const auto near = [](const Spot& r, const DrawnPuck& p) {
      return std::hypot(r.x - p.x, r.y - p.y) <= std::max(p.across, 8.0);
    };
    const std::string paints = held.empty() ? "none" : Describe(held);
    for (const Spot& r : read)
      if (std::none_of(held.begin(), held.end(), [&](const DrawnPuck& p) { return near(r, p); }))
        return "a puck read at" + Where({r}) + " that the board paints nowhere (it paints " + paints + ")";
    for (const DrawnPuck& p : held) {
      if (!Readable(rink, p) || std::any_of(read.begin(), read.end(), [&](const Spot& r) { return near(r, p); }))
        continue;
      const PuckCover cover = CoverOf(rink, p);
      if (cover.figure)
        return "the board paints " + Describe({p}) + " under " + Describe(*cover.figure) +
               ", which the design does not bring in front of it, and no puck is read there (read:" + Where(read) + ")";
      if (!cover.byDesign)
        return "the board paints " + Describe({p}) + ", which nothing covers, and no puck is read there (read:" +
               Where(read) + ")";
    }
    return {};
  }

 private:
  // The frame is kept for a look at what was drawn.
  std::string Keep(const forms::Bitmap& frame) {
    const std::string file = (review::outputFolder() / ("pucks_wrong_" + std::to_string(++kept_) + ".png")).string();
    platform::qt::savePng(frame, file);
    return file;
  }

  std::int64_t gapMs_;
  PuckTrail trail_;
  std::uint64_t coverLookedAt_ = 0;
  std::vector<std::intptr_t> sampled_;
  int drawn_ = 0, kept_ = 0;
  std::int64_t drawnAt_ = 0;
};

// What the turn stands at, for a failure's message.
inline std::string DescribeTurn(const game::HockeyRXForm& rink, const forms::Runtime& rt) {
  using namespace game;
  const auto& s = rink.state;
  std::ostringstream out;
  out << "turn " << s.TurnSide << ", cards this turn " << s.CardsThisTurn << ", possession " << s.PossessionSide
      << ", table " << s.TableKind << ", options step " << s.NextOpsStep[1] << ", options[1] " << s.NextOptions[1]
      << ", drawn " << s.CardsDrawn << ", needs " << s.PlyrNeedsCards << "/" << s.CompNeedsCards << ", comp "
      << s.CompState << (s.CompDeciding ? " deciding" : "") << (s.CompMayPlay ? " may-play" : "") << ", discard "
      << s.DiscardDone << ", penalty " << s.PenaltyState << ", play " << s.PlayCode << ", relay "
      << session().CombatCompStep << ", hand-over " << s.HandOverTag << "/" << s.TurnSwitchTag << ", follow "
      << s.NewCardsFollowTag << ", zone " << s.ZoneNow << ", puck " << s.PuckSide << ", now " << s.PuckNowCode
      << ", situation " << s.PlaySituation << ", line-up " << s.GameFlags[flag::LineUpPending] << ", timers:";
  for (const forms::Timer* t : rt.armedTimers()) out << " " << t->name();
  out << ", hand:";
  for (HandSlot slot = 1; slot <= 16; ++slot) out << " " << s.HandCodes[slot];
  return out.str();
}

// A strip's watch before every tick, from what the board holds: never two pucks, and none back at a stick
// it left. The first fault fails the test, named by its play.
inline void FollowThePuckEveryTick(harness::Harness& h, const game::HockeyRXForm& rink, PuckTrail& trail) {
  h.setStallCheck([&h, &rink, &trail] {
    if (const std::string wrong = trail.See(rink); !wrong.empty() && !::testing::Test::HasFailure())
      ADD_FAILURE() << rink.state.PlayCode << " at " << h.now() << " ms: " << wrong;
    return std::string();
  });
}

}  // namespace rinktest
