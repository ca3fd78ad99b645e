/*
 * Prepares each exercise of a match. IceAdvantage draws a six-way permutation P, stops timers left
 * from the last exercise, and settles home ice by a draw and by the "JOUEUR ZUK" name rule. It
 * then picks the tune, burn style, callouts, comet and colours from the case tables, resets the
 * exercise words and calls SetupMatch. SetupMatch draws a four-way permutation Q, lays out sides,
 * exercise length, scores, scoreboard, hands and burn caps, and starts play either directly or
 * through Debute1Go. Tables read through P must be drawn after P, and those read through Q after
 * Q.
 */
#include "match/exercise_setup.h"

#include <array>
#include <initializer_list>
#include <string>

#include "animation/play_animation.h"
#include "board/turn_kit.h"
#include "cards/cards_dealing.h"
#include "menu/menu_screens.h"
#include "services/side_screens.h"
#include "shared/globals.h"
#include "shared/home_ice.h"
#include "shared/picture_library.h"

namespace game {

namespace {

using forms::Color;
using forms::rgb;

// Home ice: a draw of 1..6 against P(1..3) says FIRST or LAST, and a draw of 1..40 falls in group A or
// B; FIRST with A or LAST with B gives home ice to side 1.
constexpr std::array<int, 20> HomeGroupA{1, 2, 4, 5, 8, 12, 13, 14, 17, 20, 23, 24, 25, 26, 28, 30, 31, 34, 38, 39};

// Ten draws cover the six P slots and the values 7..10. Each belongs to exactly one row, so every
// draw picks a tune: for example, P(4) or 7 gives the second tune.
constexpr std::array<CaseGroup<const char*>, 5> Tunes{{
    {{Perm(1), Val(8)}, "prdrondo1m27s"},
    {{Perm(4), Val(7)}, "prd5th6m30s"},
    {{Perm(3), Val(10)}, "prdmapl2m52s"},
    {{Perm(2), Perm(6)}, "prdmoon6m27s"},
    {{Perm(5), Val(9)}, "prdcane2m52s"},
}};

// Of ten draws, three give ONEway, three give TWOways and four give AlterWays.
constexpr std::array<CaseGroup<BurnStyle>, 3> BurnStyles{{
    {{Perm(1), Perm(2), Val(8)}, BurnStyle::ONEway},
    {{Perm(3), Perm(4), Val(10)}, BurnStyle::TWOways},
    {{Perm(5), Perm(6), Val(7), Val(9)}, BurnStyle::AlterWays},
}};

// Each of the six P slots maps to its own stalling limit, from 8 to 13.
constexpr std::array<CaseGroup<int>, 6> StallingLimits{{
    {{Perm(1)}, 10},
    {{Perm(3)}, 11},
    {{Perm(5)}, 12},
    {{Perm(2)}, 13},
    {{Perm(4)}, 9},
    {{Perm(6)}, 8},
}};

// Each P slot gives one team-mate line, so every draw of 1..6 yields exactly one callout.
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

// The six P slots split three and three between the two comet directions.
constexpr std::array<CaseGroup<CometWayWord>, 2> CometWays{{
    {{Perm(1), Perm(4), Perm(5)}, CometWayWord::TopRight},
    {{Perm(2), Perm(3), Perm(6)}, CometWayWord::TopLeft},
}};

// Drawn with no permutation: values 1 and 2 give the first title colour and 3 and 4 the second.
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
// Fifteen draws: the six P slots plus the values 7..15, each in one row. The counts turn yellow
// only for P(2) and P(6); every other row keeps them white.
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

// One of these eight colours rings the goal counter.
constexpr std::array<Color, 8> GoalRingColours{rgb(216, 241, 252), rgb(243, 251, 254), rgb(1, 128, 254),
                                               rgb(204, 234, 252), rgb(158, 202, 237), rgb(181, 197, 210),
                                               rgb(202, 224, 240), rgb(253, 255, 189)};

// "Three" .. "Seven" stoppages in a row.
constexpr std::array<int, 5> StoppageLimits{3, 4, 5, 6, 7};

// One colour from this table is drawn and given to both clock labels, so they always match.
constexpr std::array<Color, 25> ClockColours{
    rgb(255, 136, 27),  rgb(245, 83, 5),    rgb(254, 105, 105), rgb(245, 183, 87),  rgb(181, 181, 181),
    rgb(202, 233, 253), rgb(12, 145, 224),  rgb(244, 193, 90),  rgb(190, 214, 241), rgb(176, 171, 182),
    rgb(172, 221, 251), rgb(254, 158, 158), rgb(192, 237, 252), rgb(233, 233, 233), rgb(0, 255, 0),
    rgb(234, 205, 108), rgb(0, 184, 255),   rgb(124, 210, 251), rgb(208, 231, 255), rgb(192, 192, 192),
    rgb(224, 224, 224), rgb(192, 230, 252), rgb(255, 0, 0),     rgb(254, 173, 173), rgb(222, 242, 254)};

struct SideDraw {
  int matchStyle;
  SideLayoutWord layout;
};
// Read through Q: Q(1) or Q(2) gives match style 1 with the ODD layout, and Q(3) or Q(4) gives
// style 2 with EVEN.
constexpr std::array<CaseGroup<SideDraw>, 2> SideLayouts{{
    {{Perm(1), Perm(2)}, {1, SideLayoutWord::ODD}},
    {{Perm(3), Perm(4)}, {2, SideLayoutWord::EVEN}},
}};

struct ExerciseLength {
  int ticks;
  const char* shown;
};
// Twelve draws, two per length. Ticks are 12 per shown minute: 120 ticks show "10 : 00" and 60
// ticks show "05 : 00".
constexpr std::array<CaseGroup<ExerciseLength>, 6> ExerciseLengths{{
    {{Val(1), Val(8)}, {120, "10 : 00"}},
    {{Val(2), Val(12)}, {108, "09 : 00"}},
    {{Val(3), Val(5)}, {96, "08 : 00"}},
    {{Val(4), Val(10)}, {84, "07 : 00"}},
    {{Val(6), Val(9)}, {72, "06 : 00"}},
    {{Val(7), Val(11)}, {60, "05 : 00"}},
}};

// Drawn with no permutation. Each combat choice takes two of the values 1..6.
constexpr std::array<CaseGroup<CombatChoiceWord>, 3> CombatChoices{{
    {{Val(1), Val(5)}, CombatChoiceWord::choiceONE},
    {{Val(3), Val(4)}, CombatChoiceWord::choiceTWO},
    {{Val(2), Val(6)}, CombatChoiceWord::choiceTHREE},
}};

// Burn caps: each row draws once and sets up to three caps from the column that holds the value.
using Cap = int DiscardCaps::*;
// range bounds the row's single draw. Each caps[k] points into DiscardCaps and receives outcome[k]
// of the matching column. groups counts the filled columns.
struct CapRow {
  int range;
  std::array<Cap, 3> caps;  // unused cells are null
  int groups;
  std::array<CaseGroup<std::array<int, 3>>, 7> columns;
};
// Every row's columns cover its whole range, so every row always sets its caps. Example: the first
// row draws 1..4 and, if the draw equals Q(2), DiscardCapFO becomes 9. In the range-7 row, a draw
// of 6 sets DiscardCapBS to 3 and DiscardCapOZ to 2.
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

// True only while a rink load is under way. SetupMatch sets the handshake to Completed, so only
// the first setup after a load takes the loading paths.
bool RinkLoading() {
  const HandshakeWord handshake = session().RinkLoadHandshake;
  return handshake == HandshakeWord::initiate || handshake == HandshakeWord::NEW_GAME_ONLY;
}

}  // namespace

void ExerciseSetup::IceAdvantage() {
  // P is drawn first because the tunes, burn styles, limits, callouts, comet, scoreboard colours
  // and the home-ice draw below all read it.
  P = DrawPermutation(6);

  screens().UnloadExitScreen();
  session().AirHockeyOn = false;
  menu().LoadRinkSpots();

  state.PeriodNotBegun = true;
  // The main clock is reset to "20 : 00" and 120 units. The exercise clock on LblTime2 gets its
  // own length in SetupMatch.
  board.LblTime.setCaption("20 : 00");
  state.ClockUnits = 120;
  board.lblRemain.setCaption("144");

  // Timers are stopped before any reset, so no tick from the last exercise acts on the board while
  // it is rebuilt.
  StopTimers();
  state.BlinkPhase = 0;

  // SetupMatch always leaves MatchStyle at 1 or 2, so the home team is drawn here only before the
  // first SetupMatch.
  if (state.MatchStyle == 0) {
    DrawHomeTeam();
    session().NewGamePending = false;
  }

  session().MusicSwitch = MusicSwitchWord::switchTune;
  session().NextTune = DrawCase(10, Tunes, P);
  session().MusicContext = MusicContextWord::RDXmidi;
  screens().xMidiJoue();

  const BurnStyle burnStyle = DrawCase(10, BurnStyles, P);
  state.DiscardStyle = burnStyle;
  const std::string& opponent = session().ComputerTeamName;
  const bool blunt = opponent == "Essoreurs" || opponent == "Vorqs Jouteurs";
  const bool sly = opponent == "Étourdis Infâme" || opponent == "Railleurs Rusé";
  // Only ONEway and TWOways draws are changed for these four opponents. Blunt teams keep the drawn
  // style and sly teams get the other one. An AlterWays draw leaves TeamBurnStyle as it was.
  if (burnStyle == BurnStyle::ONEway && (blunt || sly)) state.TeamBurnStyle = blunt ? BurnStyle::ONEway : BurnStyle::TWOways;
  if (burnStyle == BurnStyle::TWOways && (blunt || sly)) state.TeamBurnStyle = blunt ? BurnStyle::TWOways : BurnStyle::ONEway;

  // Runs after the home-ice draw, so the name rule overrides whatever the draw gave.
  ApplyHomeIceNameRule();
  screens().StopButtonGlow();

  state.BurnLimitTag = DrawCase(6, StallingLimits, P);
  state.MateCalloutTag = DrawCase(6, MateCallouts, P);
  if (session().CombatMode) state.TwoSidedCalloutTag = DrawCase(6, Side1Callouts, P);
  state.CometWay = DrawCase(6, CometWays, P);

  ResetExercise();
  DrawBoardColours();
  // Three to seven stoppages in a row, drawn with no permutation.
  state.StoppageLimit = DrawOneOf(StoppageLimits);
  DrawCometColour();

  const Color clock = DrawOneOf(ClockColours);
  board.LblTime.setForeColor(clock);
  board.LblTime2.setForeColor(clock);
  board.LblTime2.setToolTipText("horloge Exercice sans arrêt");
  board.LblTime2.setVisible(true);
  state.BurnSlot = 0;

  // While loading, the countdown picture and its label are placed, shown and raised to the top
  // before the rink form appears.
  if (RinkLoading()) {
    board.ImgCDtime.move(5760, 3420);
    board.LblCntDwnDscrd.move(5800, 3510);
    for (forms::Control* c :
         {static_cast<forms::Control*>(&board.ImgCDtime), static_cast<forms::Control*>(&board.LblCntDwnDscrd)}) {
      c->setVisible(true);
      c->zOrder(0);
    }
    board.rinkForm.show();
  }
  // Runs last, because it reads HomeSide after the draw and the name rule and relies on the words
  // ResetExercise cleared.
  SetupMatch();
}

void ExerciseSetup::DrawHomeTeam() {
  const int u = Draw(6);
  // Example: a draw equal to P(2) means FIRST; a draw of 13, which is in group A, then gives side
  // 1 home ice. A draw of P(5) (LAST) with 3 (not in A) also gives side 1, since both tests are
  // false.
  const bool first = u == P(1) || u == P(2) || u == P(3);
  const int v = Draw(40);
  bool groupA = false;
  for (int a : HomeGroupA) groupA = groupA || a == v;
  GiveHomeIce(first == groupA ? TurnCode::PlyrTurn : TurnCode::CompTurn);
}

// "JOUEUR ZUK" always plays at home, in every exercise. A second player of that name has home ice when
// that player holds side 2 (the two-human mode); otherwise no side holds the name and SetupMatch draws.
void ExerciseSetup::ApplyHomeIceNameRule() {
  const std::string zuk = "JOUEUR ZUK";
  // Side 1 is checked first, so if both sides carry the name, side 1 takes home ice.
  if (session().PlayerTeamName == zuk) {
    GiveHomeIce(TurnCode::PlyrTurn);
  } else if (session().Player2TeamName == zuk) {
    if (session().CombatMode && session().MatchMode == MatchModeWord::HUMvsHUM) {
      GiveHomeIce(TurnCode::CompTurn);
    } else {
      // A home side of na makes SetupMatch draw home ice, while the home team name still records
      // the name.
      session().HomeSide = TurnCode::na;
      session().HomeTeamName = zuk;
    }
  }
}

void ExerciseSetup::StopTimers() {
  auto& b = board;
  for (forms::Timer* t : {&b.TimerAirHcky, &b.TimerCardIcoAnim, &b.TimerBoardz,   &b.TimerBoardz2,  &b.TimerCompSlow,
                          &b.TimerGdPck,   &b.TimerPTY,         &b.TimerPTY2,     &b.TimerPukZoom1, &b.TimerPukZoom2,
                          &b.TimerRechaud, &b.TimerSLPandWS2,   &b.TimerSmPicBk1, &b.TimerSmPicBk2, &b.TimerToutUsage,
                          &b.TimerFOCircum, &b.TimerREFLRpx,    &b.TimerSzeCrdA,  &b.TimerRnkRimPS, &b.TimerRnkShowRim,
                          &b.TimerShrnkNewCrds})
    t->setEnabled(false);
  // Card flights still in the air are dropped along with the timers.
  cards().AbandonFlights();
}

void ExerciseSetup::ResetExercise() {
  auto& s = state;
  auto& b = board;

  // Shared words; the hint order is drawn again at the next shuffle.
  s.HintOrder.fill(0);
  session().ExerciseClockTag = ExerciseClockWord::none;
  s.TwoSidedStep = TwoSidedStepWord::none;
  session().CombatCompStep = CombatCompStepWord::none;
  s.BurnSideTag = BurnSideWord::none;
  s.LastAnimCode = PlayCodeWord::none;
  session().NamesPickedMark.clear();

  // The turn.
  s.CardsThisTurn = s.CardsToRefill = s.CompCardsToTake = s.CardsDrawn = s.PenaltyStage = s.CompNextSlot = 0;
  s.StageCount = s.StallTicks = s.HintIndex = s.BurnStreak = s.PathStep = s.CycleCount = 0;
  // Option slot 16 and NextOpsStep[1] are the only cells cleared here; the other cells of these
  // arrays keep their values.
  s.NextOptions[16] = 0;  // the exercise's first shuffle has not happened
  s.NextOpsStep[1] = 0;
  s.CompDeciding = s.DiscardDone = s.PoseBlinking = s.CompMayPlay = s.StallPenaltyDue = false;
  state.PeriodOver = false;
  s.CardSide = s.PossessionSide = TurnCode::na;
  s.CompState = CompStateWord::waiting;

  // The play.
  s.PlayCode = PlayCodeWord::NoPuckMove;
  s.PlaySituation = SituationCode::na;
  s.PenaltyMode = PenaltyModeWord::na;
  s.LastPlayCode = PlayCodeWord::na;
  s.CompLastDiscard = s.PlaySoundFile = s.DiscardScheme = "na";
  s.DirY = s.DirX = PathDirWord::na;
  s.ShowState = ShowStateWord::na;
  s.DumpSide = TurnCode::na;
  s.OutOfRinkFrom = 0;
  s.PenaltyState = PenaltyStateWord::finiPuni;
  s.FaceOffSpot = FaceOffSpotCode::NZCtrIce;
  s.MateLastDiscard.clear();
  state.PickedKey.clear();
  s.RimShiftTwips = 400;
  s.RimLightWay = RimLightWayWord::LRght;
  s.ChainCode = s.ChainSlot = s.AiCounter = s.LineupWingCount = s.LineupCenterCount = 0;
  s.Used = UsedKinds{};

  // Counters of the exercise.
  s.PenaltiesCalled = s.ShotsTaken = s.PeriodGoals = s.HomeChecks = s.VisitorChecks = 0;
  s.MateGoalCount = s.PlyrGoalCount = s.DiscardPileCount = 0;

  // The words of the turn's steps.
  s.WatchdogTag = false;
  // StallSeen starts at -1, not 0, so that no stall count is taken as seen yet.
  s.StallSeen = -1;
  s.NewCardsGate = false;
  s.GiveCardsMark = false;
  s.CompCardsWord = SlideCardsWord::none;
  s.NewCardsFollowTag = NewCardsFollowWord::none;
  s.PackClickGuard = false;
  s.Side2CountTag = 0;
  s.Side1CountTag = 0;
  s.HandsLayout = HandsLayoutWord::none;
  s.CompGiveTag = false;
  s.SecondCardTag = false;
  s.FirstCardDoneTag = false;
  s.SlideProgressTag = 0;
  s.MessageMark = MessageMarkWord::none;
  s.OptionsZone = OptionsZoneWord::none;
  s.DealLocked = false;
  s.FaceOffStaged = false;
  s.BurnScan = BurnScanWord::none;
  // Tool tips left on these controls by the last exercise are cleared.
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &b.ImgHum1Bck, &b.ImgHum2Bck, &b.LblPrdOT, &b.PicBxPUCK, &b.PixScrCom, &b.PixScrPlyr, &b.ImgJoueur})
    c->setToolTipText("");
  s.NoPlayYet = true;
  s.NoBurnYet = true;

  s.PuckNowCode = PuckNowWord::none;
  s.ZoneNow = PuckZoneWord::NEUTzone;
  s.ZoneB4 = PuckZoneWord::NEUTzone;

  b.LblNewCards.setTransparent(false);  // on its own plate
  b.LblNewCards.move(3340, 640);
  b.LblNewCards.setHeight(580);
  b.LblNewCards.setVisible(true);
  b.LblNewCards.setEnabled(false);
  b.LblPeriodOver.setVisible(false);
  for (forms::Control* c : std::initializer_list<forms::Control*>{&b.LblPrdOT, &b.imgBack, &b.imgPack})
    c->setVisible(true);
  // A team-mate's quote said just before the last exercise ended stays up, the end having stopped the timer
  // that hides it: it goes with the two-sided bubbles.
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &b.ShapeValide, &b.ImgREFLR, &b.Label1Human, &b.Label2Human, &b.Label1TM, &b.Label2TM, &b.LblTMquoi,
           &b.ImgJoueurREF, &b.ImgNmePty, &b.ImgPtyNoGo, &b.ShapePty, &b.ShapeCompte, &b.LblPenalized,
           &b.LblPtyNmeWho, &b.LblPtyWhat})
    c->setVisible(false);
  for (forms::Control* c : std::initializer_list<forms::Control*>{&b.ImgDscrd, &b.PixDscrd, &b.ImgScrPlyr, &b.ImgScrCom,
                                                                  &b.PixScrCom, &b.PixScrPlyr})
    c->setEnabled(false);

  // The rink picture.
  b.PicBxPUCK.setBackColor(forms::colors::Black);
  // With no ice tag, the standard ice picture is loaded and the water ice is unloaded. When custom
  // colour is on, the rink colour replaces the black back colour either way.
  const bool standardIce = session().IceTag.empty();
  if (standardIce) b.PicBxPUCK.setPicture(library::Ice());
  if (settings().IceCustomColour) b.PicBxPUCK.setBackColor(settings().RinkColour);
  if (standardIce) menu().UnloadWaterIce();
}

void ExerciseSetup::DrawBoardColours() {
  // The title colour uses no permutation; the scoreboard colours go through P.
  board.LblBoardTtl.setForeColor(DrawCase(4, BoardTitleColours));
  const CaptionColours& colours = DrawCase(15, ScoreboardColours, P);
  for (int i = 0; i <= 5; ++i) board.Label1(i).setForeColor(colours.captions);
  for (forms::Label* count : {&board.LblHomeSOG, &board.LblHomePnltys, &board.LblHomeGoals, &board.LblVisSOG,
                              &board.LblVisPnltys, &board.LblVisGoals})
    count->setForeColor(colours.counts);
  board.ShapeCompte.setBorderColor(DrawOneOf(GoalRingColours));
}

// A draw of 1..5 that falls on P(6) is moved to P(w), so one of P(1)..P(5) always names the colour.
void ExerciseSetup::DrawCometColour() {
  int w = Draw(5);
  // After this step, w always equals P(k) for some k in 1..5, so the loop below always sets a
  // colour. Example: with P(6)=3 and P(3)=1, a draw of 3 becomes 1, which matches k=3 and gives
  // GREY.
  if (w == P(6)) w = P(w);
  struct Word {
    int k;
    ShowStateWord word;
  };
  constexpr Word words[] = {{3, ShowStateWord::GREY},
                            {4, ShowStateWord::YELLOW},
                            {5, ShowStateWord::BLUE},
                            {2, ShowStateWord::GREEN},
                            {1, ShowStateWord::RED}};
  for (const Word& entry : words) {
    if (w == P(entry.k)) {
      state.ShowState = entry.word;
      return;
    }
  }
}

void ExerciseSetup::SetupMatch() {
  auto& b = board;
  state.DirY = PathDirWord::na;
  // Q is drawn here, before SideLayouts and DrawBurnCaps read it, so burn caps can only be set
  // after this line.
  Q = DrawPermutation(4);

  const SideDraw& side = DrawCase(4, SideLayouts, Q);
  state.MatchStyle = side.matchStyle;
  state.SideLayout = side.layout;
  b.LblPeriodis.move(7500, 140);

  // Drawn with no permutation. The tick count goes to ExerciseTicksLeft, which EndPeriodNow
  // zeroes.
  const ExerciseLength& length = DrawCase(12, ExerciseLengths);
  state.ExerciseTicksLeft = length.ticks;
  b.LblTime2.setCaption(length.shown);

  state.VisitorShots = state.HomeShots = 0;
  state.PlyrScore = state.CompScore = state.CompDiscards = 0;
  state.PowerPlayGoalsPlyr = state.PowerPlayGoalsComp = 0;
  state.PlyrDZPlays = state.PlyrNZPlays = state.PlyrOZPlays = 0;
  state.CompDZPlays = state.CompNZPlays = state.CompOZPlays = 0;
  b.LblUScr.setCaption("0");
  b.LblCScr.setCaption("0");

  const bool odd = state.SideLayout == SideLayoutWord::ODD;
  // ODD puts side 1's name and score at the left (40, 460) and the other side at the right (10180,
  // 10600); EVEN swaps them.
  b.LblYou.setLeft(odd ? 40 : 10180);
  b.LblUScr.setLeft(odd ? 460 : 10600);
  b.LblCom.setLeft(odd ? 10180 : 40);
  b.LblCScr.setLeft(odd ? 10600 : 460);

  // Every exercise has a home side: one that lost it (a cleared or unmatched name) gets it by the draw.
  if (session().HomeSide == TurnCode::na) DrawHomeTeam();
  RenameHomeTeam();
  LayOutScoreboard();
  if (session().CombatMode) LayOutTwoSidedHands();
  // Must follow the name placement above, since the player's plate is positioned from LblYou's
  // left.
  MarkPlayersSide();

  b.ImgScrPlyr.move(8460, 420);
  b.PixScrPlyr.move(8460, 420);
  b.ImgScrCom.move(8940, 0);
  b.PixScrCom.move(8940, 0);

  // Outside combat mode the choice is none, and the draw is not made at all.
  state.CombatChoiceTag = session().CombatMode ? DrawCase(6, CombatChoices) : CombatChoiceWord::none;
  for (int n = 1; n <= 16; ++n) {
    b.imgICmpCard(n).setToolTipText("");
    b.imgIPyrCard(n).setToolTipText("");
  }
  state.ScoringCards.fill(false);
  DrawBurnCaps();
  DressTheBoard();

  // The home side takes the first turn.
  state.TurnSide = session().HomeSide;

  MoveRestMarker(b.ShpePuckRight, 7800, 3600, state, b);
  b.ShpePuckMid.move(5880, 3600);
  MoveRestMarker(b.ShpePuckLeft, 4080, 3600, state, b);
  state.PoseIndex = 100;

  for (int n = 1; n <= 8; ++n) b.ImgPCards(n).setEnabled(false);
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &b.Rondelix, &b.ImgDscrd, &b.PixDscrd, &b.ImgScrCom, &b.ImgScrPlyr, &b.PixScrCom, &b.PixScrPlyr,
           &b.ImgMenuezX2(0), &b.ImgMenuezX2(1), &b.imgPack})
    c->setEnabled(false);
  HideMateButton();

  // The board is shown backward exactly when the layout is EVEN.
  state.ShowBackward = !odd;

  const bool countDownLoaded = session().FormLoadedFlags.FormCountDownLoaded;
  // While loading, the glow and comet words are set and the handshake is marked Completed. The
  // puck move starts here only if the countdown form is loaded; otherwise Debute1Go starts it.
  if (RinkLoading()) {
    session().GlowTarget = "Shuffle";
    session().GlowStyle = "BluDwnUpFA";
    b.TimerToutUsage.setInterval(1000);
    state.CometTag = CometTagWord::YLWrimFirst;
    state.CometLap = 3;
    state.PathStep = 0;
    session().RinkLoadHandshake = HandshakeWord::Completed;
    if (countDownLoaded) {
      animation().LancePuckMove();
      return;
    }
  }
  // Outside loading, Debute1Go runs only when the countdown form is not loaded; otherwise nothing
  // more starts here.
  if (!countDownLoaded) Debute1Go();
}

void ExerciseSetup::LayOutScoreboard() {
  auto& b = board;
  const bool side1Home = session().HomeSide == TurnCode::PlyrTurn;
  if (session().CombatMode) {
    const Color home = forms::colors::White, visitors = forms::colors::Yellow;
    // Only in combat mode are the names and scores coloured by side: white for home and yellow for
    // visitors.
    for (forms::Label* l : {&b.LblYou, &b.LblUScr}) l->setForeColor(side1Home ? home : visitors);
    for (forms::Label* l : {&b.LblCom, &b.LblCScr}) l->setForeColor(side1Home ? visitors : home);
  }
  const bool odd = state.SideLayout == SideLayoutWord::ODD;
  // Home is on the left when side 1 is home on the ODD layout, or side 2 is home on EVEN. For
  // example, side 2 home with EVEN gives PeriodPicWord::CmpLeft.
  const bool homeOnLeft = side1Home == odd;
  state.PeriodPicTag = side1Home ? (homeOnLeft ? PeriodPicWord::PyrLeft : PeriodPicWord::PyrRight)
                               : (homeOnLeft ? PeriodPicWord::CmpLeft : PeriodPicWord::CmpRight);
  b.LblBoardTtl.setCaption(homeOnLeft ? "  DOMICILE     VISITEUR" : "  VISITEUR     DOMICILE");
  PlaceScoreboardCounts(b, homeOnLeft);
}

// On the two-sided board each side's hand frame stands at its own end; the card backs tell home from
// visitors and left from right.
void ExerciseSetup::LayOutTwoSidedHands() {
  const bool side1Home = session().HomeSide == TurnCode::PlyrTurn;
  const bool side1Left = state.SideLayout == SideLayoutWord::ODD;
  board.Frame1Human.move(side1Left ? 0 : 8000, 5500, 3990, 3480);
  board.Frame2Human.move(side1Left ? 8000 : 0, 5500, 3990, 3480);
  // Backs 3 and 4 are home left and right; 1 and 2 are visitors left and right. Side 1 at home on
  // the left gets back 3, and the other side gets back 2.
  auto backOf = [](bool home, bool left) { return home ? (left ? 3 : 4) : (left ? 1 : 2); };
  state.TeamBackPlyr = backOf(side1Home, side1Left);
  state.TeamBackComp = backOf(!side1Home, !side1Left);
  state.TeamBlinkPlyr = state.TeamBackPlyr + 51;
  state.TeamBlinkComp = state.TeamBackComp + 51;
  for (int n = 1; n <= 8; ++n) {
    board.Img1Human(n).setPicture(library::TeamBack(state.TeamBackPlyr));
    board.Img2Human(n).setPicture(library::TeamBack(state.TeamBackComp));
  }
}

// On the two-sided board against the computer both hands look alike: the player's own is marked by a gold
// rim round its frame and a plate under its team's name, which stands in the middle of it, on whichever
// side the layout gives them.
void ExerciseSetup::MarkPlayersSide() {
  const bool marked = session().CombatMode && session().MatchMode == MatchModeWord::COMvsCOM;
  board.ImgHum1Rim.setVisible(marked);
  // The plate sits 30 units left of the name, so LblYou must already be placed when this runs.
  board.ImgYouPlate.setLeft(board.LblYou.left() - 30);
  board.ImgYouPlate.setVisible(marked);
  board.LblYou.setAlignment(marked ? forms::Alignment::Center : forms::Alignment::Left);
}

void ExerciseSetup::DrawBurnCaps() {
  for (const CapRow& row : BurnCapRows) {
    // Each row draws exactly once, whatever its column count, so the number of draws is fixed at
    // twelve.
    const int u = Draw(row.range);
    for (int c = 0; c < row.groups; ++c) {
      const auto& column = row.columns[static_cast<std::size_t>(c)];
      // The first column holding the draw wins and later columns are skipped.
      if (!column.holds(u, Q)) continue;
      for (std::size_t k = 0; k < row.caps.size(); ++k)
        if (row.caps[k]) state.Caps.*row.caps[k] = column.outcome[k];
      break;
    }
  }
}

void ExerciseSetup::DressTheBoard() {
  auto& b = board;
  b.imgBack.setPicture(library::CardBack());
  b.imgPack.setPicture(library::Pack());
  b.ImgPCards(7).setLeft(9990);
  b.ImgPCards(8).setLeft(9990);
  for (int n = 1; n <= 8; ++n) {
    // All eight hand slots show the card back until cards are dealt.
    b.ImgPCards(n).setPicture(b.imgBack.picture());
    b.ImgPCards(n).setVisible(true);
  }
  b.ImgShuffle.setPicture(library::Button(2));
  b.ImgEndTurn.setPicture(library::Button(2));
  b.ImgMenuezX2(0).setPicture(b.ImgColumn1bck.picture());
  b.ImgMenuezX2(1).setPicture(b.ImgColumn2bck.picture());
  b.Rondelix.setPicture(b.ImgRondx.picture());
}

// Repeats the glow and timer set-up of the loading path, then also enables the rink form and
// TimerToutUsage before launching the puck move.
void ExerciseSetup::Debute1Go() {
  session().GlowTarget = "Shuffle";
  session().GlowStyle = "BluDwnUpFA";
  board.TimerToutUsage.setInterval(1000);
  state.CometTag = CometTagWord::YLWrimFirst;
  board.rinkForm.setEnabled(true);
  board.TimerToutUsage.setEnabled(true);
  animation().LancePuckMove();
}

}  // namespace game
