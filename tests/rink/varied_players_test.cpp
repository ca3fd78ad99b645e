// Varied players: a person who presses whatever the screen offers, at any moment. From the launcher on, in
// virtual time, it presses any shown, enabled control that lies on top where it presses (cards of either
// hand by double-click or right press, the answers of the questions, " CARTES NEUVES", the pack, the
// team-mate button, the pause columns, "RÉSUMER" and " MATCH CANCEL", "Jouer Autre Exercice" and the rest
// of the end-of-period screen, the menu's entries, names and opponents), in turn and out of turn, during
// flights, slides and plays, and plays exercise after exercise. After every action the 144 cards are
// accounted for and the scores have not gone down; before every tick the program must not stall; every
// exercise ends, its end-of-period screen comes, and nothing of it runs after its end. A lit or flashing
// card never ignores three double-clicks in a row, a side to play always has something that moves its turn
// on, no question of one side (the Period card's, the discard question, the Next Options) stands open in
// the other side's turn, a person's hand is live only in its side's open turn (not once the turn is over
// and waits for its hand-over), never two pucks stand on the rink at once, and a screen never leaves nothing
// to press. Now and then the pause comes at any moment of an exercise, in the computer's turn too, whether a
// pause column is in use then or not; under the panel no card leaves a hand, no turn passes and the exercise
// clock neither runs nor ticks. A run keeps within its budget of actions, time and memory, and one that runs
// out of it fails with its story. RDX_SOAK_SEEDS=n plays n seeds a mode instead of the suite's few;
// RDX_SOAK_SEED=n plays seed n alone and tells every action of it when it fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "menu/menu_page2.h"
#include "rink/cards_out.h"
#include "rink/exercise_watch.h"
#include "services/form2.h"
#include "services/frm_period.h"
#include "support/harness.h"
#include "support/launcher_road.h"
#include "support/presses.h"
#include "support/stall_detector.h"

namespace {

using namespace game;
using harness::Gesture;

// The suite's share: a few seconds a mode.
constexpr int SuiteSeeds = 8;
// Each run plays through this many exercises (ended or cancelled).
constexpr int ExercisesARun = 3;
constexpr int ActionsARun = 6000;
// Its exercises, their screens and the roads between them fit in a few hours of play, and the program's
// memory stays within bounds however long it is played.
constexpr std::int64_t LongestRunMs = 4 * 60 * 60 * 1000;
constexpr long MemoryGrowthMiB = 1024;
// A screen on which nothing can be pressed for this long has left the player stuck.
constexpr std::int64_t LongestWithNothingToPressMs = 2 * 60 * 1000;
// A side to play always has something that moves the turn on: a card, the team-mate button, the pack, a
// burn or a question's answer; plays, flights and the team-mates' own steps leave it without for a while.
constexpr std::int64_t LongestWithoutAMoveMs = 90 * 1000;
// A lit or flashing card answers a double-click: it is played, refused with the Next Options, or opens the
// Period card's question.
constexpr int DeadDoubleClicksAllowed = 2;
// An exercise lasts at most ten minutes of its clock; pauses and goals stop the clock for a while.
constexpr std::int64_t LongestExerciseMs = 40 * 60 * 1000;
constexpr int FirstDealCards = 32;
// One action in so many is a pause at any moment of the exercise.
constexpr int AnyMomentPauseOdds = 150;
// A person shuffles and deals within a minute or two of the rink's coming.
constexpr std::int64_t LongestBeforeTheDealMs = 10 * 60 * 1000;
// The end-of-period screen follows the end after a few ticks of the message timer.
constexpr std::int64_t ScreenAfterEndMs = 60 * 1000;

// How often a person presses a control, against 1 for any other; 0: never (it ends the program).
const std::map<std::string, double> Weights = {
    {"Form1.Option2Disagree", 0},     {"Form1.ImgCloseWndw", 0},           {"FormSortie.LblLveRnk", 0},         {"HockeyRXForm.ImgMenuezX2", 0.03},
    {"HockeyRXForm.LblRsumez2", 0.3}, {"FrmPeriod.LblPlayEncore", 3},      {"FrmPeriod.LblSvgrdeP", 0.2},
    {"FrmPeriod.ImgSvgrdeP", 0.2},    {"FrmPeriod.ImgClosePO", 0.2},       {"FrmPeriod.CmdAirHockey", 0.3},
    {"HockeyRXForm.LblPrdOT", 0.2},
};

// The launcher's choice of each mode: the player plays one mode a run, the play button's draws scripted
// for it.
const char* ModeButton(MatchModeWord mode) {
  return mode == MatchModeWord::HUMvsHUM ? "LblPlayFriend" : "LblPlayComp";
}

bool IsModeButton(const forms::Control& c) {
  return c.form()->name() == "Form1" && (c.name() == "LblPlayComp" || c.name() == "LblPlayFriend");
}

bool IsPlayButton(const forms::Control& c) { return c.form()->name() == "Form1" && c.name() == "LblLtsPlay"; }

const char* GestureName(Gesture g) {
  switch (g) {
    case Gesture::Click: return "click";
    case Gesture::DoubleClick: return "double-click";
    case Gesture::RightPress: return "right press";
    case Gesture::MoveOver: return "move over";
  }
  return "";
}

struct Figures {
  int runs = 0, exercises = 0, cancelled = 0, actions = 0;
  int otherMode = 0;  // exercises dealt in another way to play than the run's
  int stalls = 0, countBreaks = 0, scoreDrops = 0, noDeal = 0, noEnd = 0, noScreen = 0, afterEnd = 0;
  int deadCards = 0, noMove = 0, strayQuestions = 0, liveHands = 0, twoPucks = 0, movedUnderPause = 0;
  int pauses = 0, pausesOutOfTurn = 0;  // panels opened, and of those in a turn no person plays
  std::int64_t virtualMs = 0;
  std::vector<std::string> failures;
};

// One exercise on the rink as the player met it.
struct Exercise {
  HockeyRXForm* rink = nullptr;
  std::unique_ptr<rinktest::CardsOut> out;
  std::int64_t arrivedAt = 0;
  std::int64_t dealtAt = -1;
  std::int64_t overAt = -1;
  bool screenCame = false;
  int plyrScore = 0, compScore = 0;
  int playedAtEnd = 0, burnedAtEnd = 0;
  MatchState atEnd;
  // The side each question on show was asked of: the Period card's, the discard question, the Next Options.
  std::array<TurnCode, 3> askedOf{TurnCode::na, TurnCode::na, TurnCode::na};
  // The one puck at every change, the board drawn and read at most every two minutes of play.
  rinktest::PuckWatch pucks{120000};
};

// The match as the pause panel found it, and the cards that came in under it since.
struct Paused {
  OneBased<CardCode, 32> hand{};
  TurnCode turn = TurnCode::na;
  int penaltyStage = 0, ticksLeft = 0, played = 0, burned = 0;
};

class VariedPlayer {
 public:
  VariedPlayer(MatchModeWord mode, std::uint64_t seed, bool lateTicks, std::size_t logLength)
      : h_(seed), mode_(mode), chance_(seed * 2654435761u + 17), watch_(h_, Rules()), logLength_(logLength) {
    if (lateTicks) h_.rt().scheduler().setLateTicks(seed + 99991);
  }

  // Plays its exercises; empty when all went well, else the kind of fault and what it was left with.
  std::pair<std::string, std::string> Play(Figures& figures) {
    h_.rt().setStartupForm(&Form2::get());
    Form2::get().load();
    const long memoryAtStart = ResidentMiB();
    std::int64_t nothingToPressSince = -1;
    while (!Done() && failure_.empty()) {
      if (actions_ >= ActionsARun || h_.now() >= LongestRunMs) {
        Fail("budget", "no end after " + std::to_string(actions_) + " actions and " + std::to_string(h_.now() / 60000) +
                           " min of play");
        break;
      }
      if (!Wait(Pause())) break;
      if (Act()) nothingToPressSince = -1;
      else if (nothingToPressSince < 0) nothingToPressSince = h_.now();
      else if (h_.now() - nothingToPressSince > LongestWithNothingToPressMs) Fail("stall", "nothing on the screen can be pressed" + ShownForms());
      Check();
      if (const long grown = ResidentMiB() - memoryAtStart; grown > MemoryGrowthMiB)
        Fail("budget", "the memory grew by " + std::to_string(grown) + " MiB");
    }
    figures.actions += actions_;
    figures.exercises += ended_ - cancelled_;
    figures.cancelled += cancelled_;
    figures.otherMode += otherMode_;
    figures.pauses += pauses_;
    figures.pausesOutOfTurn += pausesOutOfTurn_;
    figures.virtualMs += h_.now();
    return {kind_, failure_};
  }

 private:
  // Its exercises are over, the last one's screen shown.
  bool Done() const { return ended_ >= ExercisesARun && (!ex_.rink || ex_.screenCame); }

  harness::StallRules Rules() {
    harness::StallRules rules;
    rules.someoneCanAct = [this] { return SomeoneCanAct(); };
    rules.ambientTimers = rinktest::AmbientTimers(false);
    rules.ambientTimers.erase("HockeyRXForm.TimerRnkShowRim");
    // Before the deal the opening show leads to the skate-in, which shuffles a refused deck again. The
    // flash of the playable cards ticks for ever on the two-sided board only; against the computer the same
    // timer finishes the computer's burn. The way to play is the exercise's own: the menu's combat option changes it between exercises.
    rules.ambientNow = [this](const std::string& timer) {
      if (timer == "HockeyRXForm.TimerRnkShowRim") return ex_.dealtAt >= 0;
      if (timer == "HockeyRXForm.TmrHmnsBlnk") return session().CombatMode;
      return ex_.rink && rinktest::AmbientNow(*ex_.rink, timer);
    };
    return rules;
  }

  HockeyRXForm* Rink() const {
    return HockeyRXForm::exists() && HockeyRXForm::get().loaded() ? &HockeyRXForm::get() : nullptr;
  }

  bool SomeoneCanAct() {
    HockeyRXForm* rink = Rink();
    if (rink && rink->visible() && !rink->state.PeriodOver && !session().AirHockeyOn) {
      if (rinktest::SomeoneCanAct(*rink)) return true;
      const forms::Control* more[] = {&rink->LblShuffle, &rink->lblPlayerDeal, &rink->LblRsumez,
                                      &rink->LblDiscardYs, &rink->LblPeriodCardYs};
      for (const forms::Control* c : more)
        if (rinktest::Usable(*c)) return true;
      return false;
    }
    // Off the rink, or after its end: a button of another screen.
    for (forms::Control* c : harness::PressableControls(h_.rt()))
      if (Weight(*c) > 0 && (c->onClick || c->onDblClick || c->onMouseDown) && harness::PointOnTop(h_.rt(), *c))
        return true;
    return false;
  }

  double Weight(const forms::Control& c) const {
    if (IsModeButton(c)) return c.name() == ModeButton(mode_) ? 1 : 0;
    auto it = Weights.find(c.form()->name() + "." + c.name());
    if (it != Weights.end()) return it->second;
    // Hover feedback alone moves nothing on.
    return c.onClick || c.onDblClick || c.onMouseDown ? 1 : 0.2;
  }

  // A person's pause before the next press: often none at all, often the length of a flight, sometimes long.
  std::int64_t Pause() {
    const int kind = Uniform(1, 20);
    if (kind <= 5) return Uniform(0, 100);
    if (kind <= 12) return Uniform(100, 1000);
    if (kind <= 18) return Uniform(1000, 4000);
    return Uniform(4000, 20000);
  }

  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(chance_); }

  Gesture GestureFor(const forms::Control& c) {
    if (IsPlayButton(c)) return Gesture::Click;
    const int d = Uniform(1, 20);
    if (c.onDblClick) {
      if (d <= 12) return Gesture::DoubleClick;
      if (d <= 16 && c.onMouseDown) return Gesture::RightPress;
      return d <= 19 ? Gesture::Click : Gesture::MoveOver;
    }
    if (c.onClick) {
      if (d <= 17) return Gesture::Click;
      if (d == 18) return Gesture::DoubleClick;
      return d == 19 && c.onMouseDown ? Gesture::RightPress : Gesture::MoveOver;
    }
    if (c.onMouseDown) return d <= 10 ? Gesture::Click : Gesture::RightPress;
    return Gesture::MoveOver;
  }

  // At the menu a person also types the teams' names and picks the opponent: the run's own way to play
  // (a friend's team in the friends' runs, a computer team in the others), names right or wrong.
  bool TypeAtMenu() {
    if (!session().FormLoadedFlags.MenuPage2Loaded || Uniform(1, 3) != 1) return false;
    MenuPage2& menu = MenuPage2::get();
    std::vector<forms::Control*> fields;
    for (forms::Control* c : {static_cast<forms::Control*>(&menu.TxtNamePlyr),
                              static_cast<forms::Control*>(&menu.TxtNamePlyr2), static_cast<forms::Control*>(&menu.Combo1)})
      if (harness::PointOnTop(h_.rt(), *c)) fields.push_back(c);
    if (fields.empty()) return false;
    forms::Control* field = fields[static_cast<std::size_t>(Uniform(0, static_cast<int>(fields.size()) - 1))];
    ++actions_;
    if (field == &menu.Combo1) {
      std::vector<int> items;
      for (int i = 0; i < menu.Combo1.listCount(); ++i)
        if ((menu.Combo1.list(i) == "AMI Joueur 2") == (mode_ == MatchModeWord::HUMvsHUM)) items.push_back(i);
      const int item = items[static_cast<std::size_t>(Uniform(0, static_cast<int>(items.size()) - 1))];
      Log("pick " + menu.Combo1.list(item));
      menu.Combo1.userSelect(item);
      return true;
    }
    static const char* const Names[] = {"Les Castors", "Les Copains", "", "Essoreurs", "MON  ÉQUIPE", "JOUEUR DEUX",
                                        "Les Grands Castors"};
    const std::string name = Names[Uniform(0, 6)];
    Log("type \"" + name + "\" into " + field->name());
    harness::Perform(h_.rt(), Gesture::Click, *harness::PointOnTop(h_.rt(), *field));
    if (h_.rt().focused() != field) return true;
    auto& box = static_cast<forms::TextBox&>(*field);
    box.setSelStart(0);
    box.setSelLength(999);
    if (name.empty()) h_.rt().pressBackspace();
    else h_.rt().typeText(name);
    return true;
  }

  static long ResidentMiB() {
    long pages = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
      if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
      std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024) / 1024;
  }

  std::string ShownForms() {
    std::string forms = " (shown, back to front:";
    for (const forms::Form* f : h_.rt().paintOrder()) forms += " " + f->name() + (f->enabled() ? "" : " disabled");
    return forms + ")";
  }

  // Now and then the pause comes at any moment of an exercise: in the computer's turn, during a play, a
  // flight, a penalty or the hand-over, as if a pause column were in use then. Not under a question of the
  // side to play (the discard question, the Period card's): it holds the board itself until it is answered.
  bool PauseAtAnyMoment() {
    HockeyRXForm* rink = ex_.rink;
    if (!rink || Rink() != rink || ex_.dealtAt < 0 || rink->state.PeriodOver || rink->state.PausePanelOpen ||
        !rink->visible() || session().AirHockeyOn || rink->FrameDiscard.visible() ||
        rink->FramePeriodend.visible() || Uniform(1, AnyMomentPauseOdds) != 1)
      return false;
    ++actions_;
    Log("pause at any moment");
    rink->presentation.ImgMenuezX2_Click(0);
    return true;
  }

  // Presses something; false when nothing on the screen can be pressed.
  bool Act() {
    if (TypeAtMenu() || PauseAtAnyMoment()) return true;
    std::vector<forms::Control*> candidates;
    std::vector<double> weights;
    for (forms::Control* c : harness::PressableControls(h_.rt())) {
      const double w = Weight(*c);
      if (w <= 0) continue;
      candidates.push_back(c);
      weights.push_back(w);
    }
    while (!candidates.empty()) {
      std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
      const std::size_t k = pick(chance_);
      forms::Control& c = *candidates[k];
      const std::optional<harness::ScreenPoint> at = harness::PointOnTop(h_.rt(), c);
      if (!at) {
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(k));
        weights.erase(weights.begin() + static_cast<std::ptrdiff_t>(k));
        continue;
      }
      const Gesture gesture = GestureFor(c);
      Log(std::string(GestureName(gesture)) + " " + c.path());
      ++actions_;
      if (IsPlayButton(c)) {
        // Its hover draws too: the way to play is scripted once the pointer is over it.
        h_.rt().pointerMove(at->x, at->y);
        harness::ScriptPlayButton(h_, mode_);
      }
      const bool lit = gesture == Gesture::DoubleClick && LitCard(c);
      const TurnCode hand = HandOf(c);
      const Snapshot before = Snap();
      harness::Perform(h_.rt(), gesture, *at);
      if (lit) CountAnswer(c, before);
      NoteQuestionsAsked(hand, before);
      return true;
    }
    return false;
  }

  // A card of the hand in turn that shows it may be played: its light against the computer, its flash on
  // the two-sided board. A question open over the hand holds every card until it is answered, and the Next
  // Options a refused card showed hold the two-sided hands until they go.
  bool LitCard(const forms::Control& c) {
    HockeyRXForm* rink = ex_.rink;
    if (!rink || Rink() != rink || c.form() != rink || c.index() < 1 || c.index() > 8) return false;
    if (rink->FrameDiscard.visible() || rink->FramePeriodend.visible() || rink->FrameNextOps.visible()) return false;
    const MatchState& s = rink->state;
    const int n = c.index();
    if (c.name() == "imgIPyrCard")
      return !session().CombatMode && (rink->ImgValide(n).visible() || (s.CardLightsOn && s.GameFlags[flag::Playable(n)]));
    const bool flashing = rink->TmrHmnsBlnk.enabled();
    if (c.name() == "Img1Human") return s.TurnSide == TurnCode::PlyrTurn && s.PlayableSide1[n] && flashing;
    if (c.name() == "Img2Human")
      return s.TurnSide == TurnCode::CompTurn && session().MatchMode == MatchModeWord::HUMvsHUM && s.PlayableSide2[n] &&
             flashing;
    return false;
  }

  struct Snapshot {
    OneBased<CardCode, 32> hand{};
    std::size_t sounds = 0;
    bool options = false, period = false, discard = false;
  };
  Snapshot Snap() {
    Snapshot snap;
    snap.sounds = h_.sounds().size();
    if (HockeyRXForm* rink = ex_.rink; rink && Rink() == rink) {
      snap.hand = rink->state.HandCodes;
      snap.options = rink->FrameNextOps.visible();
      snap.period = rink->FramePeriodend.visible();
      snap.discard = rink->FrameDiscard.visible();
    }
    return snap;
  }

  // The frames of the questions a side is asked, in the order of Exercise::askedOf.
  static std::array<const forms::Frame*, 3> Questions(const HockeyRXForm& rink) {
    return {&rink.FramePeriodend, &rink.FrameDiscard, &rink.FrameNextOps};
  }
  static constexpr std::array<const char*, 3> QuestionNames{"the Period card's question", "the discard question",
                                                            "the Next Options"};

  // The side whose captain hand a control is a card of; none for any other control. Read before the press,
  // which may unload the control's form.
  TurnCode HandOf(const forms::Control& c) const {
    if (!ex_.rink || Rink() != ex_.rink || c.form() != ex_.rink) return TurnCode::na;
    if (c.name() == "imgIPyrCard" || c.name() == "Img1Human") return TurnCode::PlyrTurn;
    return c.name() == "Img2Human" ? TurnCode::CompTurn : TurnCode::na;
  }

  // A question that a press opened is asked of the side whose hand was pressed; one opened otherwise, of the
  // side in turn.
  void NoteQuestionsAsked(TurnCode hand, const Snapshot& before) {
    HockeyRXForm* rink = ex_.rink;
    if (!rink || Rink() != rink) return;
    const std::array<bool, 3> wasOpen{before.period, before.discard, before.options};
    for (std::size_t q = 0; q < 3; ++q)
      if (!wasOpen[q] && Questions(*rink)[q]->visible())
        ex_.askedOf[q] = hand != TurnCode::na ? hand : rink->state.TurnSide;
  }

  // No question of one side stands open in the other side's turn, from the deal to the end; looked at
  // before every tick.
  void WatchTheQuestions() {
    if (!ex_.rink || Rink() != ex_.rink || ex_.dealtAt < 0 || ex_.rink->state.PeriodOver) return;
    const HockeyRXForm& rink = *ex_.rink;
    const TurnCode turn = rink.state.TurnSide;
    for (std::size_t q = 0; q < 3; ++q) {
      TurnCode& side = ex_.askedOf[q];
      if (!Questions(rink)[q]->visible()) {
        side = TurnCode::na;
        continue;
      }
      if (side == TurnCode::na) side = turn;
      const bool sidesTurn = turn == TurnCode::PlyrTurn || turn == TurnCode::CompTurn;
      if (sidesTurn && turn != side) {
        std::ostringstream what;
        what << QuestionNames[q] << " of " << side << " stands open in the turn of " << turn;
        return Fail("stray question", what.str());
      }
    }
  }

  // One puck on the rink at every tick, from the rink's coming to its end. Looked at before every tick.
  void WatchThePucks() {
    if (!ex_.rink || Rink() != ex_.rink) return;
    if (const std::string pucks = ex_.pucks.Look(*ex_.rink, h_.now()); !pucks.empty()) Fail("pucks", pucks);
  }

  // A person's hand is live only in its side's open turn: fewer than three cards down, no burn waiting for
  // its clock tick, no hand-over of the two-sided board waiting for its tick, the pause panel closed. Under
  // the panel no card, neither the pack, " CARTES NEUVES" nor the team-mate button is live. Looked at before
  // every tick.
  void WatchTheHands() {
    if (!ex_.rink || Rink() != ex_.rink || ex_.dealtAt < 0 || ex_.rink->state.PeriodOver) return;
    HockeyRXForm& rink = *ex_.rink;
    const MatchState& s = rink.state;
    if (s.PausePanelOpen) {
      std::vector<const forms::Control*> live{&rink.imgPack, &rink.LblNewCards, &rink.LblEndTurn};
      for (int n = 1; n <= 8; ++n)
        for (const forms::Control* card : {static_cast<const forms::Control*>(&rink.imgIPyrCard(n)),
                                           static_cast<const forms::Control*>(&rink.Img1Human(n)),
                                           static_cast<const forms::Control*>(&rink.Img2Human(n))})
          live.push_back(card);
      for (const forms::Control* c : live)
        if (rinktest::Usable(*c)) return Fail("live hand", c->path() + " is live under the pause panel");
    }
    const bool side2Person = session().CombatMode && session().MatchMode == MatchModeWord::HUMvsHUM;
    for (const TurnCode side : {TurnCode::PlyrTurn, TurnCode::CompTurn}) {
      const bool side1 = side == TurnCode::PlyrTurn;
      if (!side1 && !side2Person) continue;
      const HandOverWord over = side1 ? HandOverWord::Human1Over1 : HandOverWord::Human2Over2;
      const bool handOverDue = s.HandOverTag == over && s.TurnSwitchTag == TurnSwitchWord::NxtTmTrn;
      if (s.TurnSide == side && s.CardsThisTurn < 3 && !s.DiscardDone && !handOverDue) continue;
      for (int n = 1; n <= 8; ++n) {
        const forms::Image& card = !session().CombatMode ? rink.imgIPyrCard(n) : side1 ? rink.Img1Human(n) : rink.Img2Human(n);
        if (!rinktest::Usable(card)) continue;
        std::ostringstream what;
        what << card.path() << " is live in a turn of " << side << " that is not open";
        return Fail("live hand", what.str());
      }
    }
  }

  // Under the pause panel nothing of the match moves on, whoever's turn it is: no card leaves a hand (new
  // cards may settle into empty places), none is played or burned, the turn does not pass, no penalty turn is
  // served, the exercise does not end, and its clock neither runs nor ticks. Looked at before every tick.
  void WatchThePause() {
    HockeyRXForm* rink = ex_.rink;
    if (!rink || Rink() != rink || ex_.dealtAt < 0) {
      paused_.reset();
      return;
    }
    const MatchState& s = rink->state;
    if (paused_ && s.PeriodOver) return Fail("moved under the pause", "the exercise ended under the pause panel");
    if (!s.PausePanelOpen || s.PeriodOver) {
      paused_.reset();
      return;
    }
    const Paused now{s.HandCodes, s.TurnSide, s.PenaltyStage, s.ExerciseTicksLeft, ex_.out->played, ex_.out->burned};
    if (!paused_) {
      paused_ = now;
      ++pauses_;
      if (!PersonToPlay(*rink, true)) ++pausesOutOfTurn_;
      return;
    }
    if (const std::string what = MovedOn(*paused_, now); !what.empty())
      return Fail("moved under the pause", what + " under the pause panel");
    paused_->hand = now.hand;
  }

  // What moved on between the match as the panel found it and as it stands; empty when nothing did.
  static std::string MovedOn(const Paused& was, const Paused& now) {
    std::ostringstream what;
    for (HandSlot slot = 1; slot <= 32; ++slot)
      if (was.hand[slot] != EmptySlotMark && now.hand[slot] != was.hand[slot]) {
        what << "card " << was.hand[slot] << " left place " << slot;
        return what.str();
      }
    if (now.played != was.played || now.burned != was.burned) return "a card was played or burned";
    if (now.turn != was.turn) {
      what << "the turn passed from " << was.turn << " to " << now.turn;
      return what.str();
    }
    if (now.penaltyStage != was.penaltyStage) return "a penalty turn was served";
    if (now.ticksLeft != was.ticksLeft) return "the exercise clock ticked";
    if (FrmPeriod::get().Timer20min.enabled()) return "the exercise clock runs";
    return {};
  }

  // A double-click on a lit card that changes nothing, no sound, no card, no frame, was ignored.
  void CountAnswer(const forms::Control& card, const Snapshot& before) {
    const Snapshot after = Snap();
    const bool answered = after.hand != before.hand || after.sounds != before.sounds ||
                          after.options != before.options || after.period != before.period;
    if (answered) {
      deadDoubleClicks_ = 0;
      return;
    }
    if (++deadDoubleClicks_ > DeadDoubleClicksAllowed)
      Fail("dead card", card.path() + " is lit and ignores " + std::to_string(deadDoubleClicks_) + " double-clicks in a row");
  }

  // A person is to play: side 1, or side 2 of two people at one screen, after the deal and before the end,
  // the pause panel closed (or, asked so, open).
  bool PersonToPlay(const HockeyRXForm& rink, bool underThePanel = false) const {
    const MatchState& s = rink.state;
    if (ex_.dealtAt < 0 || s.PeriodOver || (s.PausePanelOpen && !underThePanel) || !rink.visible()) return false;
    return s.TurnSide == TurnCode::PlyrTurn ||
           (s.TurnSide == TurnCode::CompTurn && session().CombatMode && session().MatchMode == MatchModeWord::HUMvsHUM);
  }

  // Something the side to play can press that moves its turn on. On the two-sided board the hand lock,
  // held with no Next Options frame whose time runs to give it back, leaves its cards dead.
  bool SomethingMovesTheTurnOn(HockeyRXForm& rink) {
    const MatchState& s = rink.state;
    const bool side1 = s.TurnSide == TurnCode::PlyrTurn;
    const bool lockGoes = rink.FrameNextOps.visible() && rink.TimerPeriod.enabled();
    const bool handLive = !(session().CombatMode && s.PackClickGuard && !lockGoes);
    const auto pressable = [this](const forms::Control& c) { return harness::PointOnTop(h_.rt(), c).has_value(); };
    for (int n = 1; n <= 8 && handLive; ++n) {
      const forms::Image& card = !session().CombatMode ? rink.imgIPyrCard(n) : side1 ? rink.Img1Human(n) : rink.Img2Human(n);
      const bool marked = !session().CombatMode ? s.GameFlags[flag::Playable(n)] : side1 ? s.PlayableSide1[n] : s.PlayableSide2[n];
      const bool burnable = s.CardsThisTurn == 0 && s.HandCodes[side1 ? n : n + 8] != EmptySlotMark;
      if ((marked || burnable) && pressable(card)) return true;
    }
    const std::initializer_list<const forms::Control*> others{&rink.imgPack, &rink.LblNewCards, &rink.LblEndTurn,
                                                              &rink.LblPeriodCardNo, &rink.LblDiscardNo};
    for (const forms::Control* c : others)
      if (pressable(*c)) return true;
    return false;
  }

  void WatchTheSideToPlay() {
    HockeyRXForm* rink = ex_.rink;
    if (!rink || Rink() != rink || !PersonToPlay(*rink) || SomethingMovesTheTurnOn(*rink)) {
      withoutAMoveSince_ = -1;
      return;
    }
    if (withoutAMoveSince_ < 0) withoutAMoveSince_ = h_.now();
    else if (h_.now() - withoutAMoveSince_ > LongestWithoutAMoveMs)
      Fail("no move", "the side to play has had nothing that moves its turn on since " + std::to_string(withoutAMoveSince_) + " ms");
  }

  void Log(std::string what) {
    std::ostringstream line;
    line << h_.now() << " ms " << what;
    if (ex_.rink && Rink() == ex_.rink) {
      const MatchState& s = ex_.rink->state;
      line << " [turn " << s.TurnSide << ", " << s.CardsThisTurn << " down" << (s.DiscardDone ? ", burning" : "")
           << (ex_.rink->FrameDiscard.visible() ? ", question open" : "")
           << (ex_.rink->FramePeriodend.visible() ? ", Period question open" : "")
           << (ex_.rink->FrameNextOps.visible() ? ", options shown" : "") << (s.PackClickGuard ? ", hand lock" : "") << "]";
    }
    log_.push_back(line.str());
    if (log_.size() > logLength_) log_.pop_front();
  }

  // Virtual time passes tick by tick, the stall detector asked before every tick.
  bool Wait(std::int64_t ms) {
    auto& scheduler = h_.rt().scheduler();
    const std::int64_t end = h_.now() + ms;
    while (failure_.empty()) {
      Follow();
      WatchTheQuestions();
      WatchTheHands();
      WatchThePucks();
      WatchThePause();
      if (!failure_.empty()) break;
      if (const std::string why = watch_.stall(); !why.empty()) {
        Fail("stall", why);
        break;
      }
      const auto due = scheduler.nextDue();
      if (!due || *due > end) {
        scheduler.advance(end - h_.now());
        break;
      }
      scheduler.advance(*due - h_.now());
    }
    // The harness logs every draw for the tests that read them; the player reads none, and a screen that
    // draws at every tick would have the log grow for as long as it is played.
    h_.chance().clearLog();
    Check();
    return failure_.empty();
  }

  // A rink loaded since the last look is a new exercise: its cards are counted from the start.
  void Follow() {
    HockeyRXForm* rink = Rink();
    if (ex_.rink && (!rink || rink->contracts.rules != ex_.out.get())) Leave();
    if (!rink || ex_.rink) return;
    ex_.rink = rink;
    ex_.arrivedAt = h_.now();
    ex_.out = std::make_unique<rinktest::CardsOut>(*rink->contracts.rules);
    ex_.out->onPlay = [this] { ex_.pucks.NewPlay(); };
    rink->contracts.rules = ex_.out.get();
  }

  // The rink went: its exercise ended, or was cancelled.
  void Leave() {
    if (ex_.dealtAt >= 0 && ex_.overAt < 0) {
      ++ended_;
      ++cancelled_;
    }
    ex_ = Exercise{};
  }

  void Check() {
    if (!failure_.empty()) return;
    Follow();
    HockeyRXForm* rink = ex_.rink;
    if (!rink) return;
    const MatchState& s = rink->state;
    const rinktest::CardsOut& out = *ex_.out;
    if (ex_.dealtAt < 0) {
      // Set up, the first deal under way: the scores start again, and the cards are counted once dealt.
      ex_.plyrScore = s.PlyrScore;
      ex_.compScore = s.CompScore;
      if (s.CardsDrawn < FirstDealCards) {
        if (h_.now() - ex_.arrivedAt > LongestBeforeTheDealMs) Fail("no deal", "the cards are never dealt");
        return;
      }
      ex_.dealtAt = h_.now();
      Log("(dealt)");
      // Counted, not failed: an exercise that comes by another road than the play button (the menu's
      // stand-in, a cancel) keeps the way to play as it was, which may be another.
      if (session().MatchMode != mode_) ++otherMode_;
    }
    const int inHands = rinktest::CardsInHands(s);
    const int inFlight = s.DiscardDone ? 1 : 0;  // burned, its clock tick to come
    if (inHands + out.played + out.burned + inFlight != s.CardsDrawn) {
      std::ostringstream what;
      what << inHands << " in hands, " << out.played << " played, " << out.burned << " burned, " << inFlight
           << " burning, of " << s.CardsDrawn << " drawn";
      return Fail("count", what.str());
    }
    if (s.PlyrScore < ex_.plyrScore || s.CompScore < ex_.compScore)
      return Fail("score", "the score went down to " + std::to_string(s.PlyrScore) + "-" + std::to_string(s.CompScore));
    ex_.plyrScore = s.PlyrScore;
    ex_.compScore = s.CompScore;

    if (!s.PeriodOver) {
      if (h_.now() - ex_.dealtAt > LongestExerciseMs) Fail("no end", "the exercise does not end");
      WatchTheSideToPlay();
      return;
    }
    if (ex_.overAt < 0) {
      ++ended_;
      Log("(the exercise is over)");
      ex_.overAt = h_.now();
      ex_.playedAtEnd = out.played;
      ex_.burnedAtEnd = out.burned;
      ex_.atEnd = s;
    }
    if (out.played != ex_.playedAtEnd || out.burned != ex_.burnedAtEnd || s.HandCodes != ex_.atEnd.HandCodes ||
        s.CardsDrawn != ex_.atEnd.CardsDrawn)
      return Fail("after end", "a card moved after the end of the exercise");
    if (FrmPeriod::exists() && FrmPeriod::get().visible()) ex_.screenCame = true;
    if (!ex_.screenCame && h_.now() - ex_.overAt > ScreenAfterEndMs)
      Fail("no screen", "the end-of-period screen does not come");
  }

  void Fail(const std::string& kind, const std::string& what) {
    if (!failure_.empty()) return;
    kind_ = kind;
    std::ostringstream out;
    out << what << " at " << h_.now() << " ms, exercise " << ended_ + (ex_.overAt < 0 ? 1 : 0);
    if (ex_.rink && Rink() == ex_.rink) out << "; " << rinktest::DescribeTurn(*ex_.rink, h_.rt());
    out << "; last actions:";
    for (const std::string& line : log_) out << "\n    " << line;
    failure_ = out.str();
  }

  harness::Harness h_;
  MatchModeWord mode_;
  std::mt19937_64 chance_;  // the player's own: the program's chance draws as it would
  harness::StallDetector watch_;
  Exercise ex_;
  int ended_ = 0, cancelled_ = 0, actions_ = 0, otherMode_ = 0, pauses_ = 0, pausesOutOfTurn_ = 0;
  std::optional<Paused> paused_;
  int deadDoubleClicks_ = 0;
  std::int64_t withoutAMoveSince_ = -1;
  std::size_t logLength_;
  std::deque<std::string> log_;
  std::string kind_, failure_;
};

int FromEnvironment(const char* name) {
  const char* env = std::getenv(name);
  return env ? std::max(std::atoi(env), 0) : 0;
}

void Soak(MatchModeWord mode, const char* label, bool lateTicks) {
  const auto start = std::chrono::steady_clock::now();
  const int one = FromEnvironment("RDX_SOAK_SEED");
  const int first = one ? one : 1;
  const int last = one ? one : first - 1 + (FromEnvironment("RDX_SOAK_SEEDS") ? FromEnvironment("RDX_SOAK_SEEDS") : SuiteSeeds);
  const std::size_t logLength = one ? ActionsARun : 12;
  Figures figures;
  int slowestSeed = first;
  double slowestSeconds = 0;
  for (int seed = first; seed <= last; ++seed) {
    ++figures.runs;
    const auto runStart = std::chrono::steady_clock::now();
    const auto [kind, what] = VariedPlayer(mode, static_cast<std::uint64_t>(seed), lateTicks, logLength).Play(figures);
    if (const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - runStart).count();
        took > slowestSeconds) {
      slowestSeconds = took;
      slowestSeed = seed;
    }
    if (what.empty()) continue;
    const std::map<std::string, int Figures::*> counters = {
        {"stall", &Figures::stalls},         {"count", &Figures::countBreaks}, {"score", &Figures::scoreDrops},
        {"no deal", &Figures::noDeal},       {"no end", &Figures::noEnd},      {"actions", &Figures::noEnd},
        {"no screen", &Figures::noScreen},   {"budget", &Figures::noEnd},
        {"dead card", &Figures::deadCards},  {"no move", &Figures::noMove},
        {"after end", &Figures::afterEnd},   {"stray question", &Figures::strayQuestions},
        {"live hand", &Figures::liveHands},  {"pucks", &Figures::twoPucks},
        {"moved under the pause", &Figures::movedUnderPause}};
    figures.*counters.at(kind) += 1;
    figures.failures.push_back(std::string(label) + ", seed " + std::to_string(seed) + ": " + kind + ": " + what);
  }
  const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf(
      "%s: %d runs, %d exercises ended, %d cancelled, %d dealt in another way to play, %d actions, %.0f min of "
      "play; %d stalls, %d card-count "
      "breaks, %d scores down, %d without deal, %d without end, %d without screen, %d moved after the end, %d lit "
      "cards dead, %d sides to play without a move, %d questions open in the other side's turn, %d hands live "
      "out of their side's open turn, %d times two pucks on the rink, %d pauses (%d in a turn no person plays) "
      "under which the match moved on %d times; %.1f s, the slowest seed %d in %.2f s\n",
      label, figures.runs, figures.exercises, figures.cancelled, figures.otherMode, figures.actions,
      figures.virtualMs / 60000.0, figures.stalls, figures.countBreaks, figures.scoreDrops, figures.noDeal,
      figures.noEnd, figures.noScreen, figures.afterEnd, figures.deadCards, figures.noMove, figures.strayQuestions,
      figures.liveHands, figures.twoPucks, figures.pauses, figures.pausesOutOfTurn, figures.movedUnderPause,
      seconds, slowestSeed, slowestSeconds);
  for (const std::string& failure : figures.failures) ADD_FAILURE() << failure;
}

TEST(VariedPlayers, AgainstTheComputer) { Soak(MatchModeWord::none, "against the computer", false); }
TEST(VariedPlayers, TwoPeopleAtOneScreen) { Soak(MatchModeWord::HUMvsHUM, "HUMvsHUM", false); }
TEST(VariedPlayers, TheComputerOnTheTwoSidedBoard) { Soak(MatchModeWord::COMvsCOM, "COMvsCOM", false); }
TEST(VariedPlayers, AgainstTheComputerWithLateTicks) { Soak(MatchModeWord::none, "against the computer, late ticks", true); }
TEST(VariedPlayers, TwoPeopleAtOneScreenWithLateTicks) { Soak(MatchModeWord::HUMvsHUM, "HUMvsHUM, late ticks", true); }
TEST(VariedPlayers, TheComputerOnTheTwoSidedBoardWithLateTicks) {
  Soak(MatchModeWord::COMvsCOM, "COMvsCOM, late ticks", true);
}

}  // namespace
