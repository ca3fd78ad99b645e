#include "match/exercise_setup.h"

#include <array>
#include <initializer_list>
#include <string>

#include "presentation/rink_spot_form_standin.h"
#include "rink/hockey_rx_form.h"
#include "services/form2.h"
#include "services/frm_period_standin.h"
#include "shared/globals.h"
#include "shared/home_ice.h"

namespace game {

namespace {

using forms::Color;
using forms::rgb;

// Home ice: a draw of 1..6 against P(1..3) says FIRST or LAST, and a draw of 1..40 falls in group A or
// B; FIRST with A or LAST with B gives home ice to side 1.
constexpr std::array<int, 20> HomeGroupA{1, 2, 4, 5, 8, 12, 13, 14, 17, 20, 23, 24, 25, 26, 28, 30, 31, 34, 38, 39};

constexpr std::array<CaseGroup<const char*>, 5> Tunes{{
    {{Perm(1), Val(8)}, "prdrondo1m27s"},
    {{Perm(4), Val(7)}, "prd5th6m30s"},
    {{Perm(3), Val(10)}, "prdmapl2m52s"},
    {{Perm(2), Perm(6)}, "prdmoon6m27s"},
    {{Perm(5), Val(9)}, "prdcane2m52s"},
}};

constexpr std::array<CaseGroup<const char*>, 3> BurnStyles{{
    {{Perm(1), Perm(2), Val(8)}, "ONEway"},
    {{Perm(3), Perm(4), Val(10)}, "TWOways"},
    {{Perm(5), Perm(6), Val(7), Val(9)}, "AlterWays"},
}};

constexpr std::array<CaseGroup<const char*>, 6> StallingLimits{{
    {{Perm(1)}, "10"},
    {{Perm(3)}, "11"},
    {{Perm(5)}, "12"},
    {{Perm(2)}, "13"},
    {{Perm(4)}, "9"},
    {{Perm(6)}, "8"},
}};

constexpr std::array<CaseGroup<const char*>, 6> MateCallouts{{
    {{Perm(6)}, "donne-la MOI"},
    {{Perm(4)}, "   PAR   ICI"},
    {{Perm(1)}, "Laisse moi faire"},
    {{Perm(3)}, "Je suis à découvert"},
    {{Perm(5)}, "C'est le moment"},
    {{Perm(2)}, "ici mon vieux"},
}};

constexpr std::array<CaseGroup<const char*>, 6> Side1Callouts{{
    {{Perm(6)}, "Simple ou Pas"},
    {{Perm(3)}, "Pourrait être Bon"},
    {{Perm(1)}, "J'ai Bien Essayé"},
    {{Perm(5)}, "Je Suis Par Ici"},
    {{Perm(2)}, "Laisse-moi Prouver"},
    {{Perm(4)}, "Puis Moi Alors ?"},
}};

constexpr std::array<CaseGroup<const char*>, 2> CometWays{{
    {{Perm(1), Perm(4), Perm(5)}, "Top--->"},
    {{Perm(2), Perm(3), Perm(6)}, "<---Top"},
}};

constexpr std::array<CaseGroup<Color>, 2> BoardTitleColours{{
    {{Val(1), Val(2)}, rgb(216, 241, 252)},
    {{Val(3), Val(4)}, rgb(243, 251, 254)},
}};

struct CaptionColours {
  Color captions;  // Label1(0..5)
  Color counts;    // the six count labels
};
constexpr Color White = forms::colors::White;
constexpr Color Yellow = forms::colors::Yellow;
constexpr std::array<CaseGroup<CaptionColours>, 11> ScoreboardColours{{
    {{Val(14), Perm(1)}, {rgb(124, 210, 251), White}},
    {{Val(7)}, {rgb(234, 205, 108), White}},
    {{Perm(2)}, {rgb(204, 234, 252), Yellow}},
    {{Val(8)}, {rgb(0, 184, 255), White}},
    {{Val(13), Perm(3)}, {rgb(222, 242, 254), White}},
    {{Val(9), Val(11)}, {rgb(202, 233, 253), White}},
    {{Val(12), Perm(4)}, {rgb(181, 181, 181), White}},
    {{Perm(5)}, {rgb(234, 205, 108), White}},
    {{Val(10)}, {rgb(244, 193, 90), White}},
    {{Perm(6)}, {rgb(245, 183, 87), Yellow}},
    {{Val(15)}, {rgb(154, 154, 154), White}},
}};

constexpr std::array<Color, 8> GoalRingColours{rgb(216, 241, 252), rgb(243, 251, 254), rgb(1, 128, 254),
                                               rgb(204, 234, 252), rgb(158, 202, 237), rgb(181, 197, 210),
                                               rgb(202, 224, 240), rgb(253, 255, 189)};

constexpr std::array<const char*, 5> StoppageLimits{"Three", "Four", "Five", "Six", "Seven"};

constexpr std::array<Color, 25> ClockColours{
    rgb(255, 136, 27),  rgb(245, 83, 5),    rgb(254, 105, 105), rgb(245, 183, 87),  rgb(181, 181, 181),
    rgb(202, 233, 253), rgb(12, 145, 224),  rgb(244, 193, 90),  rgb(190, 214, 241), rgb(176, 171, 182),
    rgb(172, 221, 251), rgb(254, 158, 158), rgb(192, 237, 252), rgb(233, 233, 233), rgb(0, 255, 0),
    rgb(234, 205, 108), rgb(0, 184, 255),   rgb(124, 210, 251), rgb(208, 231, 255), rgb(192, 192, 192),
    rgb(224, 224, 224), rgb(192, 230, 252), rgb(255, 0, 0),     rgb(254, 173, 173), rgb(222, 242, 254)};

struct SideDraw {
  int matchStyle;
  const char* layout;
};
constexpr std::array<CaseGroup<SideDraw>, 2> SideLayouts{{
    {{Perm(1), Perm(2)}, {1, SideLayout::ODD}},
    {{Perm(3), Perm(4)}, {2, SideLayout::EVEN}},
}};

struct ExerciseLength {
  int ticks;
  const char* shown;
};
constexpr std::array<CaseGroup<ExerciseLength>, 6> ExerciseLengths{{
    {{Val(1), Val(8)}, {120, "10 : 00"}},
    {{Val(2), Val(12)}, {108, "09 : 00"}},
    {{Val(3), Val(5)}, {96, "08 : 00"}},
    {{Val(4), Val(10)}, {84, "07 : 00"}},
    {{Val(6), Val(9)}, {72, "06 : 00"}},
    {{Val(7), Val(11)}, {60, "05 : 00"}},
}};

constexpr std::array<CaseGroup<const char*>, 3> CombatChoices{{
    {{Val(1), Val(5)}, "choiceONE"},
    {{Val(3), Val(4)}, "choiceTWO"},
    {{Val(2), Val(6)}, "choiceTHREE"},
}};

// Burn caps: each row draws once and sets up to three caps from the column that holds the value.
using Cap = int DiscardCaps::*;
struct CapRow {
  int range;
  std::array<Cap, 3> caps;  // unused cells are null
  int groups;
  std::array<CaseGroup<std::array<int, 3>>, 7> columns;
};
constexpr std::array<CapRow, 12> BurnCapRows{{
    {4, {&DiscardCaps::DiscardCapFO}, 4, {{{{Perm(1)}, {8}}, {{Perm(2)}, {9}}, {{Perm(3)}, {10}}, {{Perm(4)}, {11}}}}},
    {4, {&DiscardCaps::DiscardCapPSS}, 4, {{{{Perm(1)}, {6}}, {{Perm(2)}, {7}}, {{Perm(3)}, {8}}, {{Perm(4)}, {9}}}}},
    {4, {&DiscardCaps::DiscardCapCHK}, 4, {{{{Perm(1)}, {6}}, {{Perm(2)}, {7}}, {{Perm(3)}, {8}}, {{Perm(4)}, {5}}}}},
    {4, {&DiscardCaps::DiscardCapRCVR}, 4, {{{{Perm(1)}, {4}}, {{Perm(2)}, {7}}, {{Perm(3)}, {6}}, {{Perm(4)}, {5}}}}},
    {4, {&DiscardCaps::DiscardCapITCP}, 4, {{{{Perm(1)}, {4}}, {{Perm(2)}, {3}}, {{Perm(3)}, {6}}, {{Perm(4)}, {5}}}}},
    {4,
     {&DiscardCaps::DiscardCapDS, &DiscardCaps::DiscardCapOOR, &DiscardCaps::DiscardCapMP},
     4,
     {{{{Perm(1)}, {2, 1, 2}}, {{Perm(2)}, {1, 2, 1}}, {{Perm(3)}, {2, 1, 1}}, {{Perm(4)}, {1, 2, 2}}}}},
    {7,
     {&DiscardCaps::DiscardCapBS, &DiscardCaps::DiscardCapOZ},
     7,
     {{{{Perm(1)}, {2, 3}},
       {{Perm(2)}, {3, 2}},
       {{Perm(3)}, {1, 3}},
       {{Perm(4)}, {2, 2}},
       {{Val(7)}, {2, 3}},
       {{Val(6)}, {3, 2}},
       {{Val(5)}, {3, 1}}}}},
    {4, {&DiscardCaps::DiscardCapWS}, 4, {{{{Perm(1)}, {4}}, {{Perm(2)}, {3}}, {{Perm(3)}, {2}}, {{Perm(4)}, {5}}}}},
    {4, {&DiscardCaps::DiscardCapSLP}, 4, {{{{Perm(1)}, {4}}, {{Perm(2)}, {3}}, {{Perm(3)}, {2}}, {{Perm(4)}, {5}}}}},
    {6,
     {&DiscardCaps::DiscardCapSCRS},
     6,
     {{{{Perm(1)}, {4}}, {{Perm(2)}, {3}}, {{Perm(3)}, {2}}, {{Perm(4)}, {4}}, {{Val(5)}, {4}}, {{Val(6)}, {2}}}}},
    {4,
     {&DiscardCaps::DiscardCapICG, &DiscardCaps::DiscardCapOS, &DiscardCaps::DiscardCapNZ},
     4,
     {{{{Perm(1)}, {1, 2, 2}}, {{Perm(2)}, {2, 1, 1}}, {{Perm(3)}, {1, 2, 1}}, {{Perm(4)}, {2, 1, 2}}}}},
    {4,
     {&DiscardCaps::DiscardCapBRK, &DiscardCaps::DiscardCapDNZ},
     4,
     {{{{Perm(1)}, {1, 1}}, {{Perm(2)}, {2, 2}}, {{Perm(3)}, {1, 2}}, {{Perm(4)}, {2, 1}}}}},
}};

bool RinkLoading() {
  const std::string& handshake = Form2::get().Label6.tag();
  return handshake == RinkLoadHandshake::initiate || handshake == RinkLoadHandshake::NEW_GAME_ONLY;
}

void unloadIfLoaded(bool loaded, const char* name) {
  if (!loaded) return;
  if (forms::Form* f = forms::runtime().findForm(name)) f->unload();
}

}  // namespace

void ExerciseSetup::IceAdvantage() {
  auto& G = g();
  auto& form2 = Form2::get();
  auto& frmPeriod = FrmPeriod::get();
  P = DrawPermutation(6);

  unloadIfLoaded(G.FormLoadedFlags.FormSortieLoaded, "FormSortie");
  frmPeriod.CmdAirHockey.setTag("");
  if (!G.FormLoadedFlags.RinkSPOTSetYLWLoaded) RinkSPOTSetYLW::get().load();

  rink.LblTime2.setTag("PRD begin");
  rink.LblTime.setCaption("20 : 00");
  rink.ClockUnits = 120;
  rink.lblRemain.setCaption("144");

  StopTimers();
  rink.BlinkPhase = 0;

  if (G.MatchStyle == 0) {
    DrawHomeTeam();
    G.NewGamePending = false;
  }

  form2.ImgHidePuzz.setTag("switch");
  G.NextTune = DrawCase(10, Tunes, P);
  form2.MMControl1.setTag("RDXmidi");
  xMidiJoue();

  const std::string burnStyle = DrawCase(10, BurnStyles, P);
  frmPeriod.ImgREFwho(40).setTag(burnStyle);
  const std::string& opponent = G.ComputerTeamName;
  const bool blunt = opponent == "Essoreurs" || opponent == "Vorqs Jouteurs";
  const bool sly = opponent == "Étourdis Infâme" || opponent == "Railleurs Rusé";
  if (burnStyle == "ONEway" && (blunt || sly)) rink.LblCom.setTag(blunt ? "ONEway" : "TWOways");
  if (burnStyle == "TWOways" && (blunt || sly)) rink.LblCom.setTag(blunt ? "TWOways" : "ONEway");

  ApplyHomeIceNameRule();
  frmPeriod.TimerButonAnim.setEnabled(false);

  rink.ImgDisYN.setTag(DrawCase(6, StallingLimits, P));
  rink.TimerCardIcoAnim.setTag(DrawCase(6, MateCallouts, P));
  if (G.CombatMode) rink.ImgHum1Bck.setTag(DrawCase(6, Side1Callouts, P));
  rink.TimerRnkRimPS.setTag(DrawCase(6, CometWays, P));

  ResetExercise();
  DrawBoardColours();
  rink.ImgSBLftB.setTag(DrawOneOf(StoppageLimits));
  DrawCometColour();

  const Color clock = DrawOneOf(ClockColours);
  rink.LblTime.setForeColor(clock);
  rink.LblTime2.setForeColor(clock);
  rink.LblTime2.setToolTipText("horloge Exercice sans arrêt");
  rink.LblTime2.setVisible(true);
  rink.BurnSlot = 0;

  if (RinkLoading()) {
    rink.ImgCDtime.move(5760, 3420);
    rink.LblCntDwnDscrd.move(5800, 3510);
    for (forms::Control* c :
         {static_cast<forms::Control*>(&rink.ImgCDtime), static_cast<forms::Control*>(&rink.LblCntDwnDscrd)}) {
      c->setVisible(true);
      c->zOrder(0);
    }
    rink.show();
  }
  SetupMatch();
}

void ExerciseSetup::DrawHomeTeam() {
  const int u = Draw(6);
  const bool first = u == P(1) || u == P(2) || u == P(3);
  const int v = Draw(40);
  bool groupA = false;
  for (int a : HomeGroupA) groupA = groupA || a == v;
  GiveHomeIce(first == groupA ? TurnCode::PlyrTurn : TurnCode::CompTurn);
}

// "JOUEUR ZUK" always plays at home, in every exercise. A second player of that name has home ice when
// that player holds side 2 (the two-human mode); otherwise no side holds the name and SetupMatch draws.
void ExerciseSetup::ApplyHomeIceNameRule() {
  auto& G = g();
  const std::string zuk = "JOUEUR ZUK";
  if (G.PlayerTeamName == zuk) {
    GiveHomeIce(TurnCode::PlyrTurn);
  } else if (G.Player2TeamName == zuk) {
    if (G.CombatMode && Form2::get().Label1.tag() == MatchMode::HUMvsHUM) {
      GiveHomeIce(TurnCode::CompTurn);
    } else {
      G.HomeSide.clear();
      G.HomeTeamName = zuk;
    }
  }
}

void ExerciseSetup::StopTimers() {
  for (forms::Timer* t :
       {&rink.TimerAirHcky,     &rink.TimerCardIcoAnim, &rink.TimerBoardz,   &rink.TimerBoardz2,  &rink.TimerCompSlow,
        &rink.TimerGdPck,       &rink.TimerPTY,         &rink.TimerPTY2,     &rink.TimerPukZoom1, &rink.TimerPukZoom2,
        &rink.TimerRechaud,     &rink.TimerSLPandWS2,   &rink.TimerSmPicBk1, &rink.TimerSmPicBk2, &rink.TimerToutUsage,
        &rink.TimerFOCircum,    &rink.TimerREFLRpx,     &rink.TimerSzeCrdA,  &rink.TimerRnkRimPS, &rink.TimerRnkShowRim,
        &rink.TimerShrnkNewCrds})
    t->setEnabled(false);
  rink.dealFlights.Abandon();
}

void ExerciseSetup::ResetExercise() {
  auto& G = g();
  auto& form2 = Form2::get();
  auto& frmPeriod = FrmPeriod::get();
  auto& r = rink;

  // Shared tags; the hint order is drawn again at the next shuffle.
  for (int k = 1; k <= 23; ++k) frmPeriod.ImgBtnz(k).setTag("");
  frmPeriod.Timer20min.setTag("");
  form2.Label2.setTag("");
  form2.Tmr2PGvsComp.setTag("");
  form2.Label7.setTag("");
  frmPeriod.ImgREFwho(34).setTag("");
  frmPeriod.Imgrnk.setTag("");

  // The turn.
  r.CardsThisTurn = r.CardsToRefill = r.CompCardsToTake = r.CardsDrawn = r.PenaltyStage = r.CompNextSlot = 0;
  r.StageCount = r.StallTicks = r.HintIndex = r.BurnStreak = r.PathStep = r.CycleCount = 0;
  r.NextOptions[16] = 0;  // the exercise's first shuffle has not happened
  r.NextOpsStep[1] = 0;
  r.CompDeciding = r.DiscardDone = r.PoseBlinking = r.CompMayPlay = r.StallPenaltyDue = false;
  G.PeriodOver = false;
  r.CardSide = r.PossessionSide = "na";
  r.CompState = CompStateWord::waiting;

  // The play.
  r.PlayCode = NoPuckMove;
  r.PlaySituation = r.PenaltyMode = r.CompLastDiscard = r.PlaySoundFile = r.DirY = r.LastPlayCode = "na";
  r.DiscardScheme = r.DirX = r.ShowState = "na";
  r.DumpSide = r.OutOfRinkFrom = "Finis";
  r.PenaltyState = PenaltyStateWord::finiPuni;
  r.FaceOffSpot = NZCtrIce;
  r.MateLastDiscard.clear();
  G.PickedKey.clear();
  r.RimShiftTwips = 400;
  r.RimLightWay = "LRght";
  r.ChainCode = r.ChainSlot = r.AiCounter = r.LineupWingCount = r.LineupCenterCount = 0;
  r.Used = UsedKinds{};

  // Counters of the exercise.
  r.PenaltiesCalled = r.ShotsTaken = r.PeriodGoals = r.HomeChecks = r.VisitorChecks = 0;
  r.MateGoalCount = r.PlyrGoalCount = r.DiscardPileCount = 0;

  // Control tags.
  for (forms::Component* c : std::initializer_list<forms::Component*>{
           &r.TimerOveride, &r.LblBoardTtl, &r.LblTtlNxtOps, &r.ImgRondx, &r.LblPrdOT, &r.Frame1Human, &r.FrameScrBoard,
           &r.LblCardName, &r.FrameComCards, &r.ImgComcrds, &r.TimerSzeCrdA, &r.ScoreAirHPyr, &r.ImgJoueur,
           &r.lblPlayerDeal, &r.ShpePuckMid, &r.LblYou})
    c->setTag("");
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &r.ImgHum1Bck, &r.ImgHum2Bck, &r.LblPrdOT, &r.PicBxPUCK, &r.PixScrCom, &r.PixScrPlyr, &r.ImgJoueur})
    c->setToolTipText("");
  r.ImgScrPlyr.setTag("empty");
  r.ImgDscrd.setTag("NoPlyrNo");

  r.LblPuckNow.setCaption("");
  r.LblZonePuck.setCaption(PuckZoneWord::NEUTzone);
  r.LblPckB4.setCaption(PuckZoneWord::NEUTzone);

  r.LblNewCards.setTransparent(true);
  r.LblNewCards.move(3340, 640);
  r.LblNewCards.setHeight(580);
  r.LblNewCards.setVisible(true);
  r.LblNewCards.setEnabled(false);
  r.LblPeriodOver.setVisible(false);
  for (forms::Control* c : std::initializer_list<forms::Control*>{&r.LblPrdOT, &r.imgBack, &r.imgPack})
    c->setVisible(true);
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &r.ShapeValide, &r.ImgREFLR, &r.Label1Human, &r.Label2Human, &r.Label1TM, &r.Label2TM, &r.ImgJoueurREF,
           &r.ImgNmePty, &r.ImgPtyNoGo, &r.ShapePty, &r.ShapeCompte, &r.LblPenalized, &r.LblPtyNmeWho, &r.LblPtyWhat})
    c->setVisible(false);
  for (forms::Control* c : std::initializer_list<forms::Control*>{&r.ImgDscrd, &r.PixDscrd, &r.ImgScrPlyr, &r.ImgScrCom,
                                                                  &r.PixScrCom, &r.PixScrPlyr})
    c->setEnabled(false);

  // The rink picture.
  r.PicBxPUCK.setBackColor(forms::colors::Black);
  const bool standardIce = frmPeriod.ImgIce.tag().empty();
  if (standardIce) r.PicBxPUCK.setPicture(frmPeriod.ImgIce.picture());
  if (G.IceCustomColour) r.PicBxPUCK.setBackColor(form2.Label1.backColor());
  if (standardIce) unloadIfLoaded(G.FormLoadedFlags.RinkArcEnCielLoaded, "RinkArcEnCiel");
}

void ExerciseSetup::DrawBoardColours() {
  rink.LblBoardTtl.setForeColor(DrawCase(4, BoardTitleColours));
  const CaptionColours& colours = DrawCase(15, ScoreboardColours, P);
  for (int i = 0; i <= 5; ++i) rink.Label1(i).setForeColor(colours.captions);
  for (forms::Label* count : {&rink.LblHomeSOG, &rink.LblHomePnltys, &rink.LblHomeGoals, &rink.LblVisSOG,
                              &rink.LblVisPnltys, &rink.LblVisGoals})
    count->setForeColor(colours.counts);
  rink.ShapeCompte.setBorderColor(DrawOneOf(GoalRingColours));
}

// A draw of 1..5 that falls on P(6) is moved to P(w), so one of P(1)..P(5) always names the colour.
void ExerciseSetup::DrawCometColour() {
  int w = Draw(5);
  if (w == P(6)) w = P(w);
  struct Word {
    int k;
    const char* word;
  };
  constexpr Word words[] = {{3, "GREY"}, {4, "YELLOW"}, {5, "BLUE"}, {2, "GREEN"}, {1, "RED"}};
  for (const Word& entry : words) {
    if (w == P(entry.k)) {
      rink.ShowState = entry.word;
      return;
    }
  }
}

void ExerciseSetup::SetupMatch() {
  auto& G = g();
  rink.DirY = "na";
  Q = DrawPermutation(4);

  const SideDraw& side = DrawCase(4, SideLayouts, Q);
  G.MatchStyle = side.matchStyle;
  rink.SideLayout = side.layout;
  rink.LblPeriodis.move(7500, 140);

  const ExerciseLength& length = DrawCase(12, ExerciseLengths);
  G.ExerciseTicksLeft = length.ticks;
  rink.LblTime2.setCaption(length.shown);

  rink.PicCompPly.setTag("");
  rink.VisitorShots = rink.HomeShots = 0;
  G.PlyrScore = G.CompScore = G.CompDiscards = 0;
  rink.PowerPlayGoalsPlyr = rink.PowerPlayGoalsComp = 0;
  rink.PlyrDZPlays = rink.PlyrNZPlays = rink.PlyrOZPlays = 0;
  rink.CompDZPlays = rink.CompNZPlays = rink.CompOZPlays = 0;
  rink.LblUScr.setCaption("0");
  rink.LblCScr.setCaption("0");

  const bool odd = rink.SideLayout == SideLayout::ODD;
  rink.LblYou.setLeft(odd ? 40 : 10180);
  rink.LblUScr.setLeft(odd ? 460 : 10600);
  rink.LblCom.setLeft(odd ? 10180 : 40);
  rink.LblCScr.setLeft(odd ? 10600 : 460);

  // Every exercise has a home side: one that lost it (a cleared or unmatched name) gets it by the draw.
  if (G.HomeSide.empty()) DrawHomeTeam();
  RenameHomeTeam();
  LayOutScoreboard();
  if (G.CombatMode) LayOutTwoSidedHands();

  rink.ImgScrPlyr.move(8460, 420);
  rink.PixScrPlyr.move(8460, 420);
  rink.ImgScrCom.move(8940, 0);
  rink.PixScrCom.move(8940, 0);

  Form2::get().Label3.setTag(G.CombatMode ? std::string(DrawCase(6, CombatChoices)) : std::string());
  for (int n = 1; n <= 16; ++n) {
    rink.imgICmpCard(n).setToolTipText("");
    rink.imgIPyrCard(n).setToolTipText("");
  }
  DrawBurnCaps();
  DressTheBoard();

  rink.TurnSide = G.HomeSide;

  rink.ShpePuckRight.move(7800, 3600);
  rink.ShpePuckMid.move(5880, 3600);
  rink.ShpePuckLeft.move(4080, 3600);
  rink.PoseIndex = 100;

  for (int n = 1; n <= 8; ++n) rink.ImgPCards(n).setEnabled(false);
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &rink.Rondelix, &rink.ImgDscrd, &rink.PixDscrd, &rink.ImgScrCom, &rink.ImgScrPlyr, &rink.PixScrCom,
           &rink.PixScrPlyr, &rink.ImgMenuezX2(0), &rink.ImgMenuezX2(1), &rink.imgPack})
    c->setEnabled(false);
  rink.LblEndTurn.setVisible(false);
  rink.ImgEndTurn.setVisible(false);
  FrmPeriod::get().TimerButonAnim.setEnabled(false);

  rink.ShowBackward = !odd;

  const bool countDownLoaded = G.FormLoadedFlags.FormCountDownLoaded;
  if (RinkLoading()) {
    G.GlowTarget = "Shuffle";
    G.GlowStyle = "BluDwnUpFA";
    rink.TimerToutUsage.setInterval(1000);
    rink.ShapeComet.setTag("YLWrimFirst");
    rink.StepY = 3;
    rink.PathStep = 0;
    Form2::get().Label6.setTag(RinkLoadHandshake::Completed);
    if (countDownLoaded) {
      rink.LancePuckMove();
      return;
    }
  }
  if (!countDownLoaded) Debute1Go();
}

void ExerciseSetup::LayOutScoreboard() {
  auto& G = g();
  const bool side1Home = G.HomeSide == TurnCode::PlyrTurn;
  if (G.CombatMode) {
    const Color home = forms::colors::White, visitors = forms::colors::Yellow;
    for (forms::Label* l : {&rink.LblYou, &rink.LblUScr}) l->setForeColor(side1Home ? home : visitors);
    for (forms::Label* l : {&rink.LblCom, &rink.LblCScr}) l->setForeColor(side1Home ? visitors : home);
  }
  const bool odd = rink.SideLayout == SideLayout::ODD;
  const bool homeOnLeft = side1Home == odd;
  FrmPeriod::get().ImgPeriod.setTag(std::string(side1Home ? "HT-Pyr-" : "HT-Cmp-") + (homeOnLeft ? "Left" : "Right"));
  rink.LblBoardTtl.setCaption(homeOnLeft ? "  DOMICILE     VISITEUR" : "  VISITEUR     DOMICILE");
  struct Column {
    double shots, penalties, goals;
  };
  constexpr Column left{480, 480, 820}, right{1640, 1640, 1960};
  const Column& home = homeOnLeft ? left : right;
  const Column& visitors = homeOnLeft ? right : left;
  rink.LblHomeSOG.move(home.shots, 560);
  rink.LblHomePnltys.move(home.penalties, 1040);
  rink.LblHomeGoals.move(home.goals, 1320);
  rink.LblVisSOG.move(visitors.shots, 560);
  rink.LblVisPnltys.move(visitors.penalties, 1040);
  rink.LblVisGoals.move(visitors.goals, 1320);
}

// On the two-sided board each side's hand frame stands at its own end; the card backs tell home from
// visitors and left from right.
void ExerciseSetup::LayOutTwoSidedHands() {
  const bool side1Home = g().HomeSide == TurnCode::PlyrTurn;
  const bool side1Left = rink.SideLayout == SideLayout::ODD;
  rink.Frame1Human.move(side1Left ? 0 : 8000, 5500, 3990, 3480);
  rink.Frame2Human.move(side1Left ? 8000 : 0, 5500, 3990, 3480);
  auto backOf = [](bool home, bool left) { return home ? (left ? 3 : 4) : (left ? 1 : 2); };
  rink.TeamBackPlyr = backOf(side1Home, side1Left);
  rink.TeamBackComp = backOf(!side1Home, !side1Left);
  rink.TeamBlinkPlyr = rink.TeamBackPlyr + 51;
  rink.TeamBlinkComp = rink.TeamBackComp + 51;
  auto& backs = FrmPeriod::get().ImgBWCteams;
  for (int n = 1; n <= 8; ++n) {
    rink.Img1Human(n).setPicture(backs(rink.TeamBackPlyr).picture());
    rink.Img2Human(n).setPicture(backs(rink.TeamBackComp).picture());
  }
}

void ExerciseSetup::DrawBurnCaps() {
  for (const CapRow& row : BurnCapRows) {
    const int u = Draw(row.range);
    for (int c = 0; c < row.groups; ++c) {
      const auto& column = row.columns[static_cast<std::size_t>(c)];
      if (!column.holds(u, Q)) continue;
      for (std::size_t k = 0; k < row.caps.size(); ++k)
        if (row.caps[k]) rink.Caps.*row.caps[k] = column.outcome[k];
      break;
    }
  }
}

void ExerciseSetup::DressTheBoard() {
  auto& frmPeriod = FrmPeriod::get();
  rink.imgBack.setPicture(frmPeriod.imgBack.picture());
  rink.imgPack.setPicture(frmPeriod.imgPack.picture());
  rink.ImgPCards(7).setLeft(9990);
  rink.ImgPCards(8).setLeft(9990);
  for (int n = 1; n <= 8; ++n) {
    rink.ImgPCards(n).setPicture(rink.imgBack.picture());
    rink.ImgPCards(n).setVisible(true);
  }
  rink.ImgShuffle.setPicture(frmPeriod.ImgBtnz(2).picture());
  rink.ImgEndTurn.setPicture(frmPeriod.ImgBtnz(2).picture());
  rink.ImgMenuezX2(0).setPicture(rink.ImgColumn1bck.picture());
  rink.ImgMenuezX2(1).setPicture(rink.ImgColumn2bck.picture());
  rink.Rondelix.setPicture(rink.ImgRondx.picture());
}

void ExerciseSetup::Debute1Go() {
  auto& G = g();
  G.GlowTarget = "Shuffle";
  G.GlowStyle = "BluDwnUpFA";
  rink.TimerToutUsage.setInterval(1000);
  rink.ShapeComet.setTag("YLWrimFirst");
  rink.setEnabled(true);
  rink.TimerToutUsage.setEnabled(true);
  rink.LancePuckMove();
}

}  // namespace game
