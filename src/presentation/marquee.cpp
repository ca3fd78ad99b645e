/*
 * Runs the rink's marquee: a picture slides across a slot of the board one step per TimerBoardz2
 * tick, while a ring of spots blinks to a drawn pattern, either in the skate-in before the deal or
 * in a goal celebration. NextShowRound starts each pass. It draws the slot, blinks the scorer,
 * offers the shuffle, shows the advice and draws the height, then calls PickSpotPattern, which
 * picks the spots and starts the slide. Once a pass has covered PassLength, the slide calls
 * NextShowRound again. When the celebration's passes run out, EndCelebration puts the rink back.
 */
#include "presentation/marquee.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "cards/cards_dealing.h"
#include "menu/menu_screens.h"
#include "services/side_screens.h"
#include "shared/draws.h"
#include "shared/globals.h"
#include "shared/picture_library.h"

namespace game {

namespace marquee {

// Patterns are numbered from FirstPattern, so FirstPattern maps to the table's first entry.
const SpotCycle& PatternOf(int pattern) { return SpotPatterns[static_cast<std::size_t>(pattern - FirstPattern)]; }

// Returns the frame after the given one in the cycle, wrapping from the last to the first. A frame
// not in the cycle starts over at cycle[0]. With a cycle 3, 5, 7 of length 3, frame 7 gives 3.
int NextSpotFrame(int pattern, int frame) {
  const SpotCycle& p = PatternOf(pattern);
  for (int k = 0; k < p.length; ++k)
    if (p.cycle[static_cast<std::size_t>(k)] == frame) return p.cycle[static_cast<std::size_t>((k + 1) % p.length)];
  return p.cycle[0];
}

// Makes one pass in table order: each skip whose from equals the current value moves it on, so a
// later entry can continue from an earlier entry's to.
int SkipUnshown(int picture) {
  for (const Skip& skip : SkippedPictures)
    if (picture == skip.from) picture = skip.to;
  return picture;
}

}  // namespace marquee

namespace {

// Added to MarqueeLeft on each tick; the goal marquee covers a pass in fewer ticks than the
// skate-in.
constexpr int SkateStep = 315, GoalStep = 420;
constexpr int SkateTickMs = 120, GoalTickMs = 130;
constexpr int SpotsLeft = 2000, SpotsTop = 1820;  // the rink picture box's corner
// The two poses the goal marquee swaps between.
constexpr int StickLeft = 53, StickRight = 54;
constexpr double NameCentre = 6040, NameTop = 6160, NameWidth = 2000;  // the play's name under the rink

}  // namespace

void Marquee::NextShowRound() {
  auto& s = state;
  auto& b = board;
  // The sequencer rests while the marquee runs; EndCelebration arms it again.
  b.TimerToutUsage.setEnabled(false);
  if (b.ImgHiYlw.visible()) b.ImgHiYlw.setVisible(false);

  // Draw(n) is read as 1..n, as the Glows and Heights lookups index Draw(n) - 1.
  s.MarqueeSlot = Draw(13);
  s.MarqueeLeft = SlotLeft();
  const bool scored = s.PuckNowCode == PuckNowWord::Scores;
  if (scored) b.LblOverCardz.setVisible(false);

  // Past 30 the round drops back to 20, so a long skate-in keeps counting well above the blink
  // rounds 2..11.
  if (s.ShowRound > 30) s.ShowRound = 20;
  if (Celebrating() || SkatingIn()) ++s.ShowRound;

  // The scorer's name and score blink, one colour a pass.
  if (Celebrating() && s.ShowRound >= 2 && s.ShowRound <= 11) {
    // Even rounds are blue and odd rounds red, so rounds 2..11 give five of each.
    const forms::Color colour = s.ShowRound % 2 == 0 ? marquee::ScorerBlue : forms::colors::Red;
    const bool side1 = s.CardSide == TurnCode::PlyrTurn;
    if (side1 || s.CardSide == TurnCode::CompTurn)
      for (forms::Label* l : {side1 ? &b.LblYou : &b.LblCom, side1 ? &b.LblUScr : &b.LblCScr}) l->setForeColor(colour);
  }

  // Slots 1 and 2 also draw one of three glow styles for the session.
  if (s.MarqueeSlot <= 2 && !scored) {
    static constexpr const char* Glows[] = {"BluFA", "BluUpFA", "BluDwnUpFA"};
    session().GlowStyle = Glows[Draw(3) - 1];
  }
  OfferShuffle(scored);

  // During a celebration no advice is drawn, and LblPeriodOver is just hidden.
  if (!scored) {
    const int advice = DrawAdvice();
    ShowAdvice(advice);
    // A refused deck is shuffled again at every pass; the pass goes on with the last pattern and height.
    if (b.LblPeriodOver.caption() == PlayersNotReady) {
      cards().ShuffleDeck();
      return;
    }
    // CountRepeats compares with MarqueePic before it takes the new advice, so during the skate-in
    // MarqueePic holds the advice of the pass before.
    CountRepeats(advice);
    if (SkatingIn()) s.MarqueePic = advice;
  }
  b.LblPeriodOver.setVisible(false);

  // During the skate-in only, the height's advice flag decides whether the advice label shows on
  // this pass.
  const marquee::Height& height = marquee::Heights[static_cast<std::size_t>(Draw(11) - 1)];
  s.MarqueeTop = height.top;
  if (SkatingIn()) b.LblOverCardz.setVisible(height.advice);
  if (SkatingIn() && !s.DiscardDone) Sonne("PokPSTxxx");

  // The deal button answers the advice: dark while the advice shows, lit while it is away.
  const bool advising = b.LblOverCardz.visible();
  b.lblPlayerDeal.setBackColor(advising ? forms::colors::Black : forms::colors::Yellow);
  b.lblPlayerDeal.setForeColor(advising ? forms::colors::Yellow : forms::colors::Black);
  PickSpotPattern();
}

// "Brasser" is offered from the middle slots on, until the deal, and never while a goal is celebrated.
void Marquee::OfferShuffle(bool scored) {
  auto& s = state;
  auto& b = board;
  // Slots 5 and up start the button glow even when the period has begun and the shuffle stays
  // hidden. Lower slots, or a goal, hide the button and stop the glow.
  if (s.MarqueeSlot >= 5 && !scored) {
    if (s.PeriodNotBegun && (!s.ShuffleDone || b.lblPlayerDeal.visible()))
      for (forms::Control* c : std::initializer_list<forms::Control*>{&b.LblShuffle, &b.ImgShuffle}) {
        c->setEnabled(true);
        c->setVisible(true);
      }
    screens().StartButtonGlow();
    return;
  }
  b.LblShuffle.setVisible(false);
  b.ImgShuffle.setVisible(false);
  screens().StopButtonGlow();
}

// After four passes on the same advice the fifth offers the deal, or a centre if the deal is offered already.
int Marquee::DrawAdvice() {
  // Draw(9) is taken even when the repeat count overrides it. A returned 2 falls in ShowAdvice's
  // deal branch; 9 maps to StarAdvices[4].
  const int drawn = Draw(9);
  if (state.AdviceRepeat < 3) return drawn;
  return board.LblOverCardz.caption() == marquee::DealAdvice ? 9 : 2;
}

// Advice 1..2 shows the deal advice only after a shuffle with the players on the ice, and resets
// the repeat count. 4 shows the opponent's advice, and 5..9 pick StarAdvices[advice - 5] with its
// star line. 3 changes nothing. A face-off cue of none then overrides all of these with the first
// advice.
void Marquee::ShowAdvice(int advice) {
  auto& s = state;
  auto& label = board.LblOverCardz;
  const auto say = [&label](double size, forms::Color colour, std::string_view caption) {
    label.setFontSize(size);
    label.setForeColor(colour);
    label.setCaption(std::string(caption));
  };
  const bool shuffled = s.FaceOffCue == FaceOffCueWord::FO;
  if (advice <= 2) {
    if (shuffled && board.LblPeriodOver.caption() == PlayersOnTheIce) {
      s.StarLine = StarLineWord::none;
      s.AdviceRepeat = 0;
      say(24, 15786186, marquee::DealAdvice);
    }
  } else if (advice == 4) {
    if (shuffled) say(18, 12950136, marquee::OpponentAdvice);
  } else if (advice >= 5) {
    if (shuffled) {
      const marquee::StarAdvice& star = marquee::StarAdvices[static_cast<std::size_t>(advice - 5)];
      s.StarLine = star.star;
      say(24, 15785162, star.caption);
    }
  }
  if (s.FaceOffCue == FaceOffCueWord::none) {
    s.StarLine = StarLineWord::none;
    say(24, 12950136, marquee::FirstAdvice);
  }
}

// The count stops at 3, the level DrawAdvice acts on; a different advice sets it back to 0.
void Marquee::CountRepeats(int advice) {
  int& repeat = state.AdviceRepeat;
  if (advice != state.MarqueePic) repeat = 0;
  else if (repeat < 3) ++repeat;
}

void Marquee::PickSpotPattern() {
  auto& s = state;
  // Takes a random entry of a random permutation of the pattern count. With values 1..n,
  // FirstPattern - 1 + value lands in FirstPattern..LastPattern.
  const Permutation order = DrawPermutation(marquee::LastPattern - marquee::FirstPattern + 1);
  s.SpotPattern = marquee::FirstPattern - 1 + order(Draw(order.size()));
  if (Celebrating()) {
    // Rounds 1 and 6 of a celebration replay the goal's sound, but only when it is one of these
    // two files.
    if (s.ShowRound == 1 || s.ShowRound == 6) {
      if (s.PlaySoundFile == "PokDS.wav") Sonne("PokDS");
      else if (s.PlaySoundFile == "PokSCRS.wav") Sonne("PokSCRS");
    }
    // Returns before the frame is set or a slide starts, so no further pass begins.
    if (s.ShowRound > marquee::CelebrationPasses) {
      EndCelebration();
      return;
    }
  }
  s.SpotFrame = marquee::PatternOf(s.SpotPattern).first;
  if (SkatingIn()) SlideSkateMarquee();
  else if (Celebrating()) SlideGoalMarquee();
}

void Marquee::SlideSkateMarquee() {
  auto& s = state;
  auto& b = board;
  if (!b.TimerBoardz2.enabled()) b.TimerBoardz2.setEnabled(true);
  // CycleCount picks the pose, one per pass; at PicturesDone the loop count starts over and the
  // pose count goes back to 0.
  const bool restart = s.CycleCount == marquee::PicturesDone;
  if (restart) s.LoopCount = 0;
  // At the pass's end the picture goes back to the slot's start, and the next pose comes with a
  // new round.
  if (s.MarqueeLeft >= SlotLeft() + marquee::PassLength) {
    s.MarqueeLeft = SlotLeft();
    ++s.CycleCount;
    NextShowRound();
    return;
  }
  // LoopCount runs 1..10, and the spots move only on odd counts, so on every other tick.
  s.LoopCount = s.LoopCount == 10 ? 1 : s.LoopCount + 1;
  if (restart) s.CycleCount = 0;
  // Poses named in SkippedPictures are never shown; the count jumps past them.
  s.CycleCount = marquee::SkipUnshown(s.CycleCount);
  if (s.LoopCount % 2 == 1) s.SpotFrame = marquee::NextSpotFrame(s.SpotPattern, s.SpotFrame);

  b.ImgSpotzRink.setPicture(library::Pose(s.CycleCount));
  b.ImgSpotzRink.move(s.MarqueeLeft, s.MarqueeTop);
  b.ImgSpotzRink.setVisible(true);
  ShowPlayName(library::PoseTag(s.CycleCount));
  b.TimerBoardz2.setInterval(SkateTickMs);
  ShowSpots();
}

// The play's name stands centred under the rink on one line: a long name widens its label round the same
// centre rather than being cut.
void Marquee::ShowPlayName(const std::string& caption) {
  auto& name = board.LblPenalized;
  name.setFontSize(10);
  name.setAlignment(forms::Alignment::Center);
  name.setCaption(caption);
  const double textWidth = forms::runtime().textMeasurer().measure(name.font(), caption, 0).width;
  // The width is at least NameWidth. A wider text gets its pixel width plus 2, rounded up and
  // turned to twips. At 2000 the label spans 5040..7040.
  const double width = std::max(NameWidth, std::ceil(textWidth + 2) * forms::TwipsPerPixel);
  name.move(NameCentre - width / 2, NameTop, width, name.height());
  name.setVisible(true);
}

void Marquee::SlideGoalMarquee() {
  auto& s = state;
  auto& b = board;
  if (!b.TimerBoardz2.enabled()) b.TimerBoardz2.setEnabled(true);
  if (s.MarqueeLeft >= SlotLeft() + marquee::PassLength) {
    s.MarqueeLeft = SlotLeft();
    ++s.MarqueePic;
    NextShowRound();
    return;
  }
  // Above 54 the count wraps to 53, so once it reaches 53 it swaps between 53 and 54. The spots
  // move on every tick, twice as often as in the skate-in.
  if (++s.MarqueePic > StickRight) s.MarqueePic = StickLeft;
  s.SpotFrame = marquee::NextSpotFrame(s.SpotPattern, s.SpotFrame);
  b.ImgSpotzRink.setPicture(library::Pose(s.MarqueePic));
  b.ImgSpotzRink.move(s.MarqueeLeft, s.MarqueeTop);
  b.ImgSpotzRink.setVisible(true);
  b.TimerBoardz2.setInterval(GoalTickMs);
  ShowSpots();
}

void Marquee::ShowSpots() {
  auto& spots = board.ImgHiYlw;
  spots.setPicture(menu().SpotPicture(state.SpotFrame));
  spots.move(SpotsLeft, SpotsTop);
  spots.setVisible(true);
}

void Marquee::TimerBoardz2_Timer() {
  auto& s = state;
  auto& b = board;
  // The skaters stand again: the celebration is over.
  if ((Celebrating() || s.ShowState == ShowStateWord::DanseButFini) && b.ImgSBRghtT.visible()) {
    b.TimerBoardz2.setEnabled(false);
    return;
  }
  // The sequencer stays off while the marquee slides, so only the end of a pass moves the show on.
  if (SkatingIn() || Celebrating()) b.TimerToutUsage.setEnabled(false);
  if (SkatingIn()) {
    s.MarqueeLeft += SkateStep;
    SlideSkateMarquee();
  } else if (Celebrating()) {
    s.MarqueeLeft += GoalStep;
    SlideGoalMarquee();
  }
}

// The rink comes back with its six skaters at centre ice, the scorer's colours return, and the sequencer
// hands the turn back through the line-up.
void Marquee::EndCelebration() {
  auto& s = state;
  auto& b = board;
  GoalLightOut();
  b.ShapeCompte.setVisible(false);
  b.TimerSLPandWS2.setEnabled(false);
  b.ImgSpotzRink.setVisible(false);
  b.ImgHiYlw.setVisible(false);
  menu().ReleaseRinkSpots();
  b.PicBxPUCK.setVisible(true);
  // All six positions are set before any skater is shown, so none appears at its old place.
  static constexpr struct {
    forms::Image RinkBoard::*skater;
    int left, top;
  } CentreIce[] = {{&RinkBoard::ImgSBRghtT, 6320, 480}, {&RinkBoard::ImgSBRghtB, 6320, 2280},
                   {&RinkBoard::ImgSBLftT, 1200, 480},  {&RinkBoard::ImgSBLftB, 1200, 2280},
                   {&RinkBoard::ImgSBCIR, 4080, 1400},  {&RinkBoard::ImgSBCIL, 3420, 1400}};
  for (const auto& at : CentreIce) (b.*(at.skater)).move(at.left, at.top);
  b.ImgSBLftB.setPicture(library::TeamBack(1));
  for (const auto& at : CentreIce) (b.*(at.skater)).setVisible(true);
  s.ShowState = ShowStateWord::DanseButFini;
  b.TimerBoardz2.setEnabled(false);
  b.LblYou.setForeColor(forms::colors::White);
  b.LblUScr.setForeColor(forms::colors::White);
  b.LblCom.setForeColor(forms::colors::Yellow);
  b.LblCScr.setForeColor(forms::colors::Yellow);
  // ShowRound starts from 0 for the next skate-in or goal, and the sequencer's tick comes after
  // 500 ms.
  s.ShowRound = 0;
  b.TimerToutUsage.setInterval(500);
  b.TimerToutUsage.setEnabled(true);
}

}  // namespace game
