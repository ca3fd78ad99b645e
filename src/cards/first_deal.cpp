/*
 * Deals an exercise's first 32 cards. A click on the deal label resets the board and the
 * pre-period show. Side 1's places 1..8 are then dealt one at a time, and the other three hands of
 * eight follow at once. Against the computer each of side 1's cards flies through DealFlights, and
 * the deal resumes from the FirstDealGoesOn landing. In combat mode no flight runs, so
 * AfterSide1Card and DealSide1Card call each other eight times in one chain. FirstDealPlace
 * carries the place being dealt from step to step.
 */
#include "cards/first_deal.h"

#include <string>

#include "cards/card_model.h"
#include "cards/deal_flights.h"
#include "cards/lineup.h"
#include "match/turn_flow.h"
#include "menu/menu_screens.h"
#include "services/side_screens.h"
#include "shared/globals.h"
#include "shared/picture_library.h"

namespace game {

namespace {

// A skater image, picked by member pointer, with the left and top it takes for the face-off.
struct SkaterPlace {
  forms::Image RinkBoard::*skater;
  double left;
  double top;
};
// The six skaters line up for the opening face-off.
constexpr SkaterPlace OpeningLineUp[] = {
    {&RinkBoard::ImgSBRghtT, 6320, 480}, {&RinkBoard::ImgSBRghtB, 6320, 2280}, {&RinkBoard::ImgSBLftT, 1200, 480},
    {&RinkBoard::ImgSBLftB, 1200, 2280}, {&RinkBoard::ImgSBCIR, 4080, 1400},   {&RinkBoard::ImgSBCIL, 3420, 1400},
};

}  // namespace

void FirstDeal::lblPlayerDeal_Click() {
  Prepare();
  state.FirstDealPlace = 1;
  DealSide1Card();
}

void FirstDeal::Prepare() {
  board.ImgPCards(7).setLeft(10000);
  board.ImgPCards(8).setLeft(10000);

  board.TimerGdPck.setEnabled(false);
  board.TimerPeriod.setEnabled(false);
  board.LblPrdOT.setToolTipText("comment JOUER");
  board.LblShuffle.setVisible(false);
  board.ImgShuffle.setVisible(false);
  state.DealLocked = true;
  ShowDealButton(board, false);

  if (!screens().ExerciseClockRunning()) screens().StartExerciseClock();
  state.PeriodNotBegun = false;
  board.LblPeriodOver.setCaption("Period Started Now");
  state.ShuffleDone = false;

  board.ImgHiYlw.setVisible(false);
  board.ImgSpotzRink.setVisible(false);
  menu().ReleaseRinkSpots();  // the skate-in is over
  board.TimerBoardz2.setEnabled(false);
  board.TimerBoardz.setEnabled(false);
  board.TimerToutUsage.setEnabled(false);
  state.CycleCount = state.SpotPattern = state.SpotFrame = state.ShowInterval = state.ShowFrame = 0;

  state.LineupDefenceCount = state.LineupOffenceCount = state.LineupRoughCount = 0;
  state.LineupWingCount = state.LineupCenterCount = 0;
  state.LineupGrades.fill("na");
  board.LblPenalized.setVisible(false);
  board.LblOverCardz.setVisible(false);
  HideLineupLines(board);
  // With the kind flags cleared and ClearStore run, the toggle on the sixth line-up label stays
  // idle until Player2Deck stores side 2's rating.
  state.GameFlags.fill(1, CardKinds, false);
  lineup_.ClearStore();
  state.HintIndex = 0;

  if (state.MatchStyle != 0) {
    auto& banner = board.LblIceAdv;
    // Centres the banner on the puck box. A box at 3000 that is 2000 wide and a banner 1600 wide
    // give 3000 + 1000 - 800 = 3200.
    banner.setLeft(board.PicBxPUCK.left() + board.PicBxPUCK.width() / 2 - banner.width() / 2);
    banner.setTop(4700);
    banner.setTransparent(false);
    banner.setBackColor(16575180);
    banner.setForeColor(4210752);
    banner.setCaption("C'est l'Équipe à Domicile qui Débutera la Première");
    banner.setVisible(true);
    board.TimerGdPck.setInterval(100);
  }

  // After a whole deck the count restarts at 0, so lblRemain, which shows DeckSize - CardsDrawn,
  // counts a full deck down.
  if (state.CardsDrawn >= DeckSize) {
    board.imgPack.setVisible(true);
    state.CardsDrawn = 0;
  }
  const forms::Color plate = settings().CardPlateColour;
  for (int n = 1; n <= 8; ++n) {
    auto& card = board.imgIPyrCard(n);
    // Each image starts on the pack, where its flight leaves from, and stays disabled. Its plate
    // label takes its holder's box.
    card.move(board.imgPack.left(), board.imgPack.top());
    // The hand stays out of reach until every card is on its holder.
    card.setEnabled(false);
    const auto& holder = board.ImgPCards(n);
    board.LblPyrCard(n).setBackColor(plate);
    board.LblPyrCard(n).move(holder.left(), holder.top(), holder.width(), holder.height());
  }

  // During the deal imgCrdzRnk stands in for the puck box, with its picture and place.
  // DealOtherHands swaps them back.
  board.imgCrdzRnk.setPicture(board.PicBxPUCK.picture());
  board.imgCrdzRnk.setBorderStyle(0);
  board.imgCrdzRnk.move(board.PicBxPUCK.left(), board.PicBxPUCK.top());
  board.imgCrdzRnk.setVisible(true);
  board.PicBxPUCK.setVisible(false);
  if (settings().IceCustomColour)
    if (forms::Picture water = menu().WaterIcePicture()) board.imgCrdzRnk.setPicture(std::move(water));
}

void FirstDeal::DealSide1Card() {
  const int n = state.FirstDealPlace;
  const CardIndex kind = DealDeckCardInto(state, n);
  auto& card = board.imgIPyrCard(state.FlyCardNo);
  // With plain fronts the flying card shows the back while image 16 holds the plain face.
  // AfterSide1Card copies that face onto image n and shows its plate.
  if (settings().PlainCardFronts) {
    card.setPicture(board.imgBack.picture());
    board.imgIPyrCard(16).setPicture(library::PlainFace(kind));
  } else {
    card.setPicture(library::CardFace(kind));
  }
  if (session().CombatMode) {
    AfterSide1Card();
    return;
  }
  // Places 1..3 fly by DealPCard and places 4..8 by DealPCardR2, matching the card ranges each of
  // them takes.
  if (n <= 3)
    flights_.DealPCard(FlightLanding::FirstDealGoesOn);
  else
    flights_.DealPCardR2(FlightLanding::FirstDealGoesOn);
}

void FirstDeal::AfterSide1Card() {
  const int n = state.FirstDealPlace;
  state.FlyCardNo += 1;
  if (!session().CombatMode) board.imgIPyrCard(n).setLeft(board.ImgPCards(n).left());
  if (settings().PlainCardFronts) {
    board.imgIPyrCard(n).setPicture(board.imgIPyrCard(16).picture());
    board.LblPyrCard(n).setVisible(true);
  }
  board.lblRemain.setCaption(std::to_string(DeckSize - state.CardsDrawn));
  // Places 1..7 deal the next place at once. For example, after place 3, FirstDealPlace becomes 4
  // and that card goes by DealPCardR2. Place 8 hands over to the other hands.
  if (state.FirstDealPlace < 8) {
    state.FirstDealPlace += 1;
    DealSide1Card();
    return;
  }
  DealOtherHands();
}

void FirstDeal::DealOtherHands() {
  board.imgIPyrCard(16).setPicture(nullptr);
  board.PicBxPUCK.setVisible(true);
  board.imgCrdzRnk.setVisible(false);
  if (settings().IceCustomColour) board.LblRnkClor.setVisible(false);
  for (int n = 1; n <= 8; ++n) {
    auto& holder = board.ImgPCards(n);
    holder.setPicture(session().CombatMode ? board.imgBack.picture() : nullptr);
    holder.setVisible(true);
    if (!session().CombatMode) board.imgIPyrCard(n).setLeft(holder.left());
  }
  for (const SkaterPlace& s : OpeningLineUp) (board.*s.skater).setVisible(true);

  // Side 2, side 1's team-mates, side 2's team-mates: always the detailed faces.
  struct Hand {
    forms::ControlArray<forms::Image>& images;
    int firstImage;
    HandSlot firstPlace;
  };
  // Each row gives an image array, its first image and its first hand place. After side 1's places
  // 1..8 the rows fill places 9..16, 17..24 and 25..32. For example, place 25 goes on
  // imgICmpCard(9) and place 32 on imgICmpCard(16).
  const Hand hands[] = {{board.imgICmpCard, 1, 9}, {board.imgIPyrCard, 9, 17}, {board.imgICmpCard, 9, 25}};
  for (const Hand& hand : hands) {
    for (int k = 0; k < 8; ++k) {
      const CardIndex kind = DealDeckCardInto(state, hand.firstPlace + k);
      hand.images(hand.firstImage + k).setPicture(library::CardFace(kind));
    }
  }
  board.lblRemain.setCaption(std::to_string(DeckSize - state.CardsDrawn));
  FinishDeal();
}

void FirstDeal::FinishDeal() {
  for (const SkaterPlace& s : OpeningLineUp) (board.*s.skater).move(s.left, s.top);
  for (int n = 1; n <= 8; ++n) board.ImgPCards(n).setVisible(true);
  board.LblIceAdv.setVisible(false);
  board.LblAsstCoach.setVisible(false);

  board.imgPack.setEnabled(true);
  board.imgPack.setToolTipText("Restent " + board.lblRemain.caption());
  board.ImgScrCom.setToolTipText("Cartes jouées vont ici");
  board.ImgScrPlyr.setToolTipText("Cartes jouées vont ici");

  state.ShowState = ShowStateWord::DanseButFini;
  state.GameFlags[flag::LineUpPending] = true;
  board.TimerRechaud.setEnabled(true);
  // Side 1's cards, disabled by Prepare, become playable only once all four hands are dealt.
  for (int n = 1; n <= 8; ++n) board.imgIPyrCard(n).setEnabled(true);

  // Against the computer the override timer is armed and the turn hub gives the first turn at
  // once; the combat set-up below is skipped.
  if (!session().CombatMode) {
    board.TimerOveride.setInterval(15000);
    board.TimerOveride.setEnabled(true);
    turnFlow().DispatchTurn();
    return;
  }

  // The two hands wait off their places, side 1 where its frame stands, and slide in on Tmr2JCrdsNV.
  const bool side1Left = board.Frame1Human.left() < 500;
  for (int n = 1; n <= 8; ++n) {
    board.Img1Human(n).setLeft(side1Left ? -700 : 4200);
    board.Img2Human(n).setLeft(side1Left ? 4200 : -700);
    // No hand takes a card while the hands slide in: the first turn's opening enables the hand in turn.
    for (auto* image : {&board.Img1Human(n), &board.Img2Human(n)}) {
      image->setEnabled(false);
      image->setVisible(true);
      image->setMouseIcon(board.ImgAnimCur(1).picture());
      image->setMousePointer(forms::MousePointer::Custom);
    }
  }
  board.ShapeRem1HUM.setLeft(side1Left ? -700 : 4200);
  board.ShapeRem2HUM.setLeft(side1Left ? 4200 : -700);
  state.StartSlideTag = side1Left ? TwoSidedSlideWord::StartPRD : TwoSidedSlideWord::Start2PRD;
  // The relay starts with the left hand's card nearest the centre.
  state.SlideMarkSide1.fill(SlideMarkWord::none);
  state.SlideMarkSide2.fill(SlideMarkWord::none);
  (side1Left ? state.SlideMarkSide1 : state.SlideMarkSide2)[4] = SlideMarkWord::go;
  board.Frame1Human.setVisible(true);
  board.Frame2Human.setVisible(true);
  board.Tmr2JCrdsNV.setEnabled(true);
  // Only with the computer on both sides is the override timer armed for the slide-in.
  if (session().MatchMode == MatchModeWord::COMvsCOM) {
    board.TimerOveride.setInterval(15000);
    board.TimerOveride.setEnabled(true);
  }
}

}  // namespace game
