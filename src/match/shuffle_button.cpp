/*
 * Sets the board up for the two starts of an exercise. LblShuffle_Click disables the shuffle
 * button and stops the air-hockey controls. It resets the next options, face-off cues and card
 * flags to a centre-ice face-off, and shuffles the deck last. NewPeriod clears the finished
 * exercise's cards, pictures and puck markers and shows the waiting message. It then hands on to
 * IceAdvantage of the ExerciseSetup given at construction.
 */
#include "match/shuffle_button.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "board/turn_kit.h"
#include "cards/cards_dealing.h"
#include "match/exercise_setup.h"
#include "menu/menu_screens.h"
#include "services/side_screens.h"
#include "shared/globals.h"
#include "shared/home_ice.h"
#include "shared/picture_library.h"

namespace game {

namespace {
constexpr double HomeIceWidth = 6000;  // the banner's width, enough for the usual team names
}  // namespace

void ShuffleButton::LblShuffle_Click() {
  auto& r = board;
  state.ShuffleDone = true;
  r.LblShuffle.setEnabled(false);
  if (r.TimerAirHcky.enabled()) r.TimerAirHcky.setEnabled(false);
  for (forms::CommandButton* b : {&r.CmdAirHocky, &r.CmdAirHockyEnd, &r.CmdAHpause}) b->setVisible(false);
  state.DiscardDone = true;  // no burn before the deal
  ShowDealButton(r, false);
  Sonne("PokSshuffle");

  // Entry 16 is read before the fill below overwrites every option, so this test must stay ahead
  // of it; without the banner TimerGdPck simply stops.
  if (state.NextOptions[16] == 0) AnnounceHomeIce();
  else r.TimerGdPck.setEnabled(false);

  // With every option the face-off and all five rows showing "Hide", the face-off is the only
  // choice left.
  state.NextOptions.fill(FaceOffCode);

  for (int i = 1; i <= 5; ++i) {
    r.LblOpsNxt1(i).setCaption("Hide");
    r.ImgNxtOppz(i).setPicture(library::OptionIcon(49));
  }
  state.OptionRowEmpty.fill(true);
  ShowFaceOffAlone(state, r);

  state.FaceOffCue = FaceOffCueWord::FO;
  state.FaceOffSpot = FaceOffSpotCode::NZCtrIce;
  r.LblNewCards.setCaption("");
  state.FlyCardNo = 1;
  state.FlyHolderNo = 1;
  state.PuckSide = PuckSideWord::none;
  state.NextFaceOff = "NewFO";
  state.PuckAtLeft = state.PuckInNZ = state.PuckAtRight = false;
  state.PickedKey = NoCardKey;
  state.PlyrNeedsCards = state.CompRefillDue = state.CompNeedsCards = false;

  cards().ShuffleDeck();
}

// At the exercise's first shuffle: who has home ice, until the path mover's next tick hides it.
void ShuffleButton::AnnounceHomeIce() {
  auto& banner = board.LblIceAdv;
  banner.setTransparent(true);
  banner.setForeColor(forms::colors::Yellow);
  // If neither side has home ice the caption keeps its earlier text, but the banner is still sized
  // and shown.
  if (SideHasHomeIce(TurnCode::PlyrTurn))
    banner.setCaption("L'Équipe à Domicile sont les " + session().HomeTeamName + ", hourra!");
  else if (SideHasHomeIce(TurnCode::CompTurn))
    banner.setCaption("Les " + session().HomeTeamName + " sont l'Équipe à Domicile, hourra!");
  // A long team name widens the banner, centred over the rink, rather than wrapping it out of its height.
  const double text = forms::runtime().textMeasurer().measure(banner.font(), banner.caption(), 0).width;
  // Example: a caption measuring 420 pixels, with TwipsPerPixel at 15, gives 422 × 15 = 6330
  // twips, wider than the 6000 floor.
  banner.setWidth(std::max(HomeIceWidth, std::ceil(text + 2) * forms::TwipsPerPixel));
  // The puck box's centre minus half the banner keeps the banner centred at whatever width it
  // took.
  banner.setLeft(board.PicBxPUCK.left() + board.PicBxPUCK.width() / 2 - banner.width() / 2);
  banner.setTop(4740);
  banner.setVisible(true);
  board.TimerGdPck.setEnabled(false);
  board.TimerGdPck.setInterval(4000);
  board.TimerGdPck.setEnabled(true);
}

void ShuffleButton::NewPeriod() {
  auto& r = board;
  screens().StopRematch();
  menu().UnloadMenu();
  menu().LoadRinkSpots();

  // Names, zeroed score labels and the shuffle button's place are set once per new game; clearing
  // NewGamePending makes later periods skip this.
  if (session().NewGamePending) {
    ShowTeamName(r.LblYou, session().PlayerTeamName);
    ShowTeamName(r.LblCom, session().ComputerTeamName);
    for (forms::Label* l : {&r.LblUScr, &r.LblCScr, &r.LblHomeSOG, &r.LblHomePnltys, &r.LblHomeGoals, &r.LblVisSOG,
                            &r.LblVisPnltys, &r.LblVisGoals})
      l->setCaption("0");
    state.FaceOffSpot = FaceOffSpotCode::NZCtrIce;
    r.PicBxPUCK.setToolTipText("");
    ClearHomeIce();
    r.Line1.setVisible(false);
    r.LblShuffle.move(5340, 5610);
    r.ImgShuffle.move(5340, 5520);
    session().NewGamePending = false;
  }

  r.imgPack.setVisible(true);
  r.imgPack.setEnabled(false);
  r.imgBack.setVisible(true);
  r.PicBxPUCK.setVisible(false);
  r.FrameScrBoard.setVisible(false);
  HideMateButton();
  for (forms::Image* i : {&r.ImgDscrd, &r.ImgScrPlyr, &r.ImgScrCom}) i->setPicture(nullptr);
  for (forms::PictureBox* box : {&r.PixScrCom, &r.PixScrPlyr, &r.PixDscrd, &r.PicCompPly, &r.PicDBrastru}) {
    box->setPicture(nullptr);
    box->cls();
  }
  r.PixScrCom.setVisible(false);
  r.PixScrPlyr.setVisible(false);
  r.Frame1Human.setVisible(false);
  r.Frame2Human.setVisible(false);

  for (int n = 1; n <= 8; ++n) {
    r.ImgPCards(n).setPicture(nullptr);
    r.ImgPCards(n).setVisible(true);
    r.imgIPyrCard(n).setVisible(false);
    r.imgIPyrCard(n).move(r.imgPack.left(), r.imgPack.top());
    r.LblPyrCard(n).setVisible(false);
    r.imgICmpCard(n).setVisible(false);
  }
  // Slots up to 16 are cleared with both sides' fill flags, so OpenSide1 and OpenSide2 find no
  // refill pending.
  for (int n = 1; n <= 16; ++n) {
    r.imgIPyrCard(n).setPicture(nullptr);
    r.imgICmpCard(n).setPicture(nullptr);
    state.PlyrSlotsToFill[n] = false;
    state.CompSlotsToFill[n] = false;
  }

  screens().HideEndOfPeriod();
  Sonne("PokPRD");

  for (forms::Control* c : std::initializer_list<forms::Control*>{&r.ShpePuckRight, &r.ShpePuckLeft, &r.ShpePuckMid,
                                                                  &r.ShpePuckXample2, &r.ImgJoueur})
    c->setVisible(false);
  state.TableKey = "NZCI";
  state.ZoneNow = PuckZoneWord::NEUTzone;
  state.ZoneB4 = PuckZoneWord::NEUTzone;
  state.WhosCard = TurnCode::na;
  r.PicBxPUCK.setToolTipText("");

  // The message is hidden and its timer stopped before the caption changes, then centred on the
  // new text and started again.
  r.LblPeriodOver.setVisible(false);
  r.TimerPeriod.setEnabled(false);
  r.LblPeriodOver.setCaption("La Période débutera bientôt");
  CentreInRink(r.LblPeriodOver);
  r.LblPeriodOver.setVisible(true);
  r.TimerPeriod.setEnabled(true);

  setup_.IceAdvantage();
}

}  // namespace game
