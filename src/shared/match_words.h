#pragma once
// The state words of a match: each closed vocabulary is an enum whose spelling table keeps the game's
// words byte for byte ("PlyrTurn", "NZCtrIce", "OffSideRght"). Left and Right in play words, zone words and
// face-off spots name the ends of the rink as seen on the screen, never the sides.
#include <array>
#include <string_view>

#include "shared/words.h"

namespace game {

// Whose turn it is (TurnSide), whose card is resolved (CardSide), who holds the puck (PossessionSide).
// "na" before anybody has played, and after a discard for CardSide.
enum class TurnCode { na, PlyrTurn, CompTurn, GoalPlyr, GoalComp };
template <>
struct Spelling<TurnCode> {
  static constexpr std::array<std::string_view, 5> words{"na", "PlyrTurn", "CompTurn", "GoalPlyr", "GoalComp"};
};

// Which end each team defends: side 1 defends the left end under ODD.
enum class SideLayoutWord { ODD, EVEN };
template <>
struct Spelling<SideLayoutWord> {
  static constexpr std::array<std::string_view, 2> words{"ODD", "EVEN"};
};

// With CombatMode on: two people at one screen, or side 2 played by the computer on the two-sided board.
enum class MatchModeWord { none, HUMvsHUM, COMvsCOM };
template <>
struct Spelling<MatchModeWord> {
  static constexpr std::array<std::string_view, 3> words{"", "HUMvsHUM", "COMvsCOM"};
};

// The count-down's handshake with the rink while it loads.
enum class HandshakeWord { none, initiate, NEW_GAME_ONLY, Completed, dance_now };
template <>
struct Spelling<HandshakeWord> {
  static constexpr std::array<std::string_view, 5> words{"", "initiate", "NEW GAME ONLY", "Completed", "dance-now"};
};

enum class CompStateWord { waiting, Cplay };
template <>
struct Spelling<CompStateWord> {
  static constexpr std::array<std::string_view, 2> words{"waiting", "Cplay"};
};

// Who is punished for a penalty card: the side that did not play it, or the side that did.
enum class PenaltyModeWord { na, Ptygive, Ptytake };
template <>
struct Spelling<PenaltyModeWord> {
  static constexpr std::array<std::string_view, 3> words{"na", "Ptygive", "Ptytake"};
};

enum class PenaltyStateWord { finiPuni, pyrPunis, comPunis };
template <>
struct Spelling<PenaltyStateWord> {
  static constexpr std::array<std::string_view, 3> words{"finiPuni", "pyrPunis", "comPunis"};
};

// Where the puck is, by the rink's ends.
enum class PuckZoneWord { none, LEFTzone, NEUTzone, RIGHTzone };
template <>
struct Spelling<PuckZoneWord> {
  static constexpr std::array<std::string_view, 4> words{"", "LEFTzone", "NEUTzone", "RIGHTzone"};
};

// Which rest marker shows the puck, or out of the rink (the next card goes through FollowOutRink).
enum class PuckSideWord { none, LeftPck, RghtPck, PckNZ, OutRink };
template <>
struct Spelling<PuckSideWord> {
  static constexpr std::array<std::string_view, 5> words{"", "LeftPck", "RghtPck", "PckNZ", "OutRink"};
};

enum class FaceOffSpotCode { NZCtrIce, NZTL, NZBL, NZTR, NZBR, FOLeftTop, FOLeftBtm, FORightTop, FORightBtm, NonApp };
template <>
struct Spelling<FaceOffSpotCode> {
  static constexpr std::array<std::string_view, 10> words{"NZCtrIce",  "NZTL",      "NZBL",       "NZTR",
                                                          "NZBR",      "FOLeftTop", "FOLeftBtm",  "FORightTop",
                                                          "FORightBtm", "NonApp"};
};

// Where the puck is seen from the side in turn, and whether that side played the card on the table (C)
// or answers it (B).
enum class SituationCode { na, DefZoneC, OffZoneC, NtrZoneC, DefZoneB, OffZoneB, NtrZoneB };
template <>
struct Spelling<SituationCode> {
  static constexpr std::array<std::string_view, 7> words{"na",       "DefZoneC", "OffZoneC", "NtrZoneC",
                                                         "DefZoneB", "OffZoneB", "NtrZoneB"};
};

// The play to animate. The 90 words are spelled as the animation compares them, inconsistencies included.
// LastPlayCode keeps a dump or pass word for a later card, or a side's turn word as the mark of a goal,
// so the vocabulary also holds "na", the empty word and the two turn words.
enum class PlayCodeWord {
  NoPuckMove,
  BAwayLeft, BAwayRght,
  CheckLeft, CheckRght, CheckNZ,
  DNZLftTop, DNZLftMid, DNZLftBtm, DNZRghtTop, DNZRghtMid, DNZRghtBtm,
  DOZ0to10tp, DOZ0to10Btm, DOZTop10to0, DOZBtm10to0, DOZciLeft, DOZciRght,
  HPLft, HPRght,
  IcingLeft, IcingRight,
  ItceptLeft, ItceptRight, ItceptNtrlZn,
  MPLftTp, MPLftCtr, MPRghtTp, MPRghtCtr, MPRghtBtm, MPNZTpLft, MPNZBtm, MPNZCtrLft, MPNZCtrRght,
  NeutZfrLeft, NeutZfrRght,
  OZoneLeft, OZoneRght,
  OffSideLeft, OffSideRght,
  OORLft, OORRght, OORLftFrDZ, OORRghtFrDZ, OORSlapLft, OORSlapRght, OORRbdLft, OORRbdRght,
  OORNZfrLft, OORNZfrRght, OORNZfrLft2, OORNZfrRght2,
  PASSLft, PASSRght, NzPSSBluLeft, NzPSSBluRght, NZLftPssNZRght, NZRghtPssNZLft, NZPSSLft, NZPSSRght,
  OZPSSLeft, OZPSSRight, LeftPSSLeft, RghtPSSRght,
  RbndLft, RbndRght,
  RcverZoneLft, RcverZoneRght, RcverNtrlZne,
  SaveLft, SaveRght,
  TwoLPLeft, TwoLPRght,
  BSLft, BSRght, BSdoLftdo, BSdoRght,
  MNLftA, MNRghtB,
  ScresLft, ScresRght,
  SlpLftZone, SlpRghtZone, SlapLftDiv, SlapDivRt,
  WSLftTop, WSRghtTop, WSLftZone, WSRghtZone, WSDivLeft, WSDivRgt,
  // Only in LastPlayCode.
  na, none, PlyrTurn, CompTurn,
};
template <>
struct Spelling<PlayCodeWord> {
  static constexpr std::array<std::string_view, 95> words{
      "NoPuckMove",
      "BAwayLeft", "BAwayRght",
      "CheckLeft", "CheckRght", "CheckNZ",
      "DNZLftTop", "DNZLftMid", "DNZLftBtm", "DNZRghtTop", "DNZRghtMid", "DNZRghtBtm",
      "DOZ0to10tp", "DOZ0to10Btm", "DOZTop10to0", "DOZBtm10to0", "DOZciLeft", "DOZciRght",
      "HPLft", "HPRght",
      "IcingLeft", "IcingRight",
      "ItceptLeft", "ItceptRight", "ItceptNtrlZn",
      "MPLftTp", "MPLftCtr", "MPRghtTp", "MPRghtCtr", "MPRghtBtm", "MPNZTpLft", "MPNZBtm", "MPNZCtrLft", "MPNZCtrRght",
      "NeutZfrLeft", "NeutZfrRght",
      "OZoneLeft", "OZoneRght",
      "OffSideLeft", "OffSideRght",
      "OORLft", "OORRght", "OORLftFrDZ", "OORRghtFrDZ", "OORSlapLft", "OORSlapRght", "OORRbdLft", "OORRbdRght",
      "OORNZfrLft", "OORNZfrRght", "OORNZfrLft2", "OORNZfrRght2",
      "PASSLft", "PASSRght", "NzPSSBluLeft", "NzPSSBluRght", "NZLftPssNZRght", "NZRghtPssNZLft", "NZPSSLft", "NZPSSRght",
      "OZPSSLeft", "OZPSSRight", "LeftPSSLeft", "RghtPSSRght",
      "RbndLft", "RbndRght",
      "RcverZoneLft", "RcverZoneRght", "RcverNtrlZne",
      "SaveLft", "SaveRght",
      "TwoLPLeft", "TwoLPRght",
      "BSLft", "BSRght", "BSdoLftdo", "BSdoRght",
      "MNLftA", "MNRghtB",
      "ScresLft", "ScresRght",
      "SlpLftZone", "SlpRghtZone", "SlapLftDiv", "SlapDivRt",
      "WSLftTop", "WSRghtTop", "WSLftZone", "WSRghtZone", "WSDivLeft", "WSDivRgt",
      "na", "", "PlyrTurn", "CompTurn",
  };
};
static_assert(Spelling<PlayCodeWord>::words.size() == static_cast<std::size_t>(PlayCodeWord::CompTurn) + 1);

// The goal mark a scoring card leaves in LastPlayCode: the turn word of the side that played it.
constexpr PlayCodeWord GoalMarkOf(TurnCode side) {
  return side == TurnCode::PlyrTurn ? PlayCodeWord::PlyrTurn : side == TurnCode::CompTurn ? PlayCodeWord::CompTurn : PlayCodeWord::na;
}

// The light show's state word.
enum class ShowStateWord { na, none, LanceCompte, DanseButFini, GREY, YELLOW, BLUE, GREEN, RED, Patinez, Vedettes };
template <>
struct Spelling<ShowStateWord> {
  static constexpr std::array<std::string_view, 11> words{"na",     "",     "LanceCompte", "DanseButFini",
                                                          "GREY",   "YELLOW", "BLUE",      "GREEN",
                                                          "RED",    "Patinez", "Vedettes"};
};

// What the puck is doing for the turn flow (LblPuckNow's caption). Taking new cards writes the situation
// of the last card there, which clears the other words.
enum class PuckNowWord {
  none, Scores, AfterGoal, FOdone, OffSide,
  na, DefZoneC, OffZoneC, NtrZoneC, DefZoneB, OffZoneB, NtrZoneB,
};
template <>
struct Spelling<PuckNowWord> {
  static constexpr std::array<std::string_view, 12> words{"",         "Scores",   "AfterGoal", "FOdone",
                                                          "OffSide",  "na",       "DefZoneC",  "OffZoneC",
                                                          "NtrZoneC", "DefZoneB", "OffZoneB",  "NtrZoneB"};
};

// The burn style of the exercise and of the computer team's current burn.
enum class BurnStyle { none, ONEway, TWOways, AlterWays };
template <>
struct Spelling<BurnStyle> {
  static constexpr std::array<std::string_view, 4> words{"", "ONEway", "TWOways", "AlterWays"};
};

// Whose burned card is being carried out.
enum class BurnSideWord { none, na, BURNcardP, BURNcardC };
template <>
struct Spelling<BurnSideWord> {
  static constexpr std::array<std::string_view, 4> words{"", "na", "BURNcardP", "BURNcardC"};
};

// The two-sided slide choice drawn per exercise.
enum class CombatChoiceWord { none, choiceONE, choiceTWO, choiceTHREE };
template <>
struct Spelling<CombatChoiceWord> {
  static constexpr std::array<std::string_view, 4> words{"", "choiceONE", "choiceTWO", "choiceTHREE"};
};

// Step codes of the two-sided board against the computer.
enum class TwoSidedStepWord { none, CardPlayed, Pty2Team1NextCard };
template <>
struct Spelling<TwoSidedStepWord> {
  static constexpr std::array<std::string_view, 3> words{"", "CardPlayed", "Pty2Team1NextCard"};
};

// How the two-sided hands slide in at the exercise's start: from side 1's end or from side 2's.
enum class TwoSidedSlideWord { none, StartPRD, Start2PRD };
template <>
struct Spelling<TwoSidedSlideWord> {
  static constexpr std::array<std::string_view, 3> words{"", "StartPRD", "Start2PRD"};
};

// Which board side shows side 1's hand on the two-sided board.
enum class HandsLayoutWord { none, P1onLEFT, P1onRIGHT };
template <>
struct Spelling<HandsLayoutWord> {
  static constexpr std::array<std::string_view, 3> words{"", "P1onLEFT", "P1onRIGHT"};
};

// The two-sided hand-over: what the side that handed over did (TymP1P2go.Tag).
enum class HandOverWord { none, Human1Over1, Human2Over2, Human1DISCARD, Human2DISCARD };
template <>
struct Spelling<HandOverWord> {
  static constexpr std::array<std::string_view, 5> words{"", "Human1Over1", "Human2Over2", "Human1DISCARD",
                                                         "Human2DISCARD"};
};

// A swap of sides on the two-sided board: wanted, then allowed (ShapeRem1HUM.Tag).
enum class TurnSwitchWord { none, NxtTmTrn, SwitchTmTrn };
template <>
struct Spelling<TurnSwitchWord> {
  static constexpr std::array<std::string_view, 3> words{"", "NxtTmTrn", "SwitchTmTrn"};
};

// The side whose penalty is being served (ImgPlayedPlyr.Tag).
enum class PenaltyTeamWord { none, PyrTeamPTY, ComTeamPTY };
template <>
struct Spelling<PenaltyTeamWord> {
  static constexpr std::array<std::string_view, 3> words{"", "PyrTeamPTY", "ComTeamPTY"};
};

// How the coming play is paced (LblPuckNow.Tag): slowly for a novice, or not; "NA" once nothing moves.
enum class PuckPaceWord { none, NewCard, OldCard, NA };
template <>
struct Spelling<PuckPaceWord> {
  static constexpr std::array<std::string_view, 4> words{"", "NewCard", "OldCard", "NA"};
};

// The referee figure's pose (ImgREFLR.Tag): where it looks in the neutral zone, its stance in an end zone.
enum class RefereePoseWord { none, LookLeft, LookRight, LeftAAA, LeftBBB, LeftCCC, RightAAA, RightBBB, RightCCC };
template <>
struct Spelling<RefereePoseWord> {
  static constexpr std::array<std::string_view, 9> words{"",        "LookLeft", "LookRight", "LeftAAA", "LeftBBB",
                                                         "LeftCCC", "RightAAA", "RightBBB",  "RightCCC"};
};

// The face-off ring: shown, or kept hidden on a colour ice (ShapeFOff.Tag).
enum class FaceOffRingWord { none, showME, invisible };
template <>
struct Spelling<FaceOffRingWord> {
  static constexpr std::array<std::string_view, 3> words{"", "show ME", "invisible"};
};

// Which way the face-off light circles (TimerFOCircum.Tag).
enum class CircleWayWord { none, ClockWise, CounterClock };
template <>
struct Spelling<CircleWayWord> {
  static constexpr std::array<std::string_view, 3> words{"", "ClockWise", "CounterClock"};
};

// Which way the face-off light's colour ramp runs (ShapeCircumFO.Tag).
enum class RampWayWord { none, PLUS, MINUS };
template <>
struct Spelling<RampWayWord> {
  static constexpr std::array<std::string_view, 3> words{"", "PLUS", "MINUS"};
};

// The face-off search of the line-up (FrmPeriod.imgPack.Tag): the centres are to be moved to the dot
// ("Find-FO"), or have been ("Alive").
enum class FaceOffSearchWord { none, FindFO, Alive };
template <>
struct Spelling<FaceOffSearchWord> {
  static constexpr std::array<std::string_view, 3> words{"", "Find-FO", "Alive"};
};

// Which end the home team plays on, as the line-up last read it (ImgSBLftT.Tag).
enum class LineUpEndWord { none, Left, Right };
template <>
struct Spelling<LineUpEndWord> {
  static constexpr std::array<std::string_view, 3> words{"", "Left", "Right"};
};

// The message pulse: the base colour of the shown banner, the pulse's cue, and the banner it pulses.
enum class PulseBaseWord { none, BLUE, BLACK, RED };
template <>
struct Spelling<PulseBaseWord> {
  static constexpr std::array<std::string_view, 4> words{"", "BLUE", "BLACK", "RED"};
};
enum class PulseCueWord { none, GO, begin, wait, end };
template <>
struct Spelling<PulseCueWord> {
  static constexpr std::array<std::string_view, 5> words{"", "GO", "begin", "wait", "end"};
};
// Which way the pulse's colour goes: towards white, or back to the base colour.
enum class PulseWayWord { none, PLUS, MIN };
template <>
struct Spelling<PulseWayWord> {
  static constexpr std::array<std::string_view, 3> words{"", "PLUS", "MIN"};
};
enum class PulseLabelWord { none, Label1Human, Label2Human };
template <>
struct Spelling<PulseLabelWord> {
  static constexpr std::array<std::string_view, 3> words{"", "Label1Human", "Label2Human"};
};

// What side 1's outer holder shows on the two-sided board against the computer (Label2Human.Tag): a hovered
// card of the hand, or the card back.
enum class HolderPreviewWord { none, hint, cardBack };
template <>
struct Spelling<HolderPreviewWord> {
  static constexpr std::array<std::string_view, 3> words{"", "hint", "card-back"};
};

// The mark that keeps the rink banner as it is: the end text of the exercise, or a penalty-box message.
enum class MessageMarkWord { none, endPRDend, noFade };
template <>
struct Spelling<MessageMarkWord> {
  static constexpr std::array<std::string_view, 3> words{"", "endPRDend", "noFade"};
};

// A shimmer streak's height band on the ice, and the side it starts from.
enum class StreakBandWord { none, No1, No2, No3 };
template <>
struct Spelling<StreakBandWord> {
  static constexpr std::array<std::string_view, 4> words{"", "No1", "No2", "No3"};
};
enum class StreakSideWord { none, Right, Left };
template <>
struct Spelling<StreakSideWord> {
  static constexpr std::array<std::string_view, 3> words{"", "Right", "Left"};
};

// The zone of the side to play as its options were refined.
enum class OptionsZoneWord { none, OZ, DZ, NZ };
template <>
struct Spelling<OptionsZoneWord> {
  static constexpr std::array<std::string_view, 4> words{"", "OZ", "DZ", "NZ"};
};

// The steps of a new card of side 1's hand turning over into its face.
enum class ShrinkStep { none, Shrink, Shrinking, Enlarge, FINIShrink };
template <>
struct Spelling<ShrinkStep> {
  static constexpr std::array<std::string_view, 5> words{"", "Shrink", "Shrinking", "Enlarge", "FINIShrink"};
};

// A card of a two-sided hand sliding in: "go" on the one that moves now, "xxx" on a place already taken
// while the next places are searched.
enum class SlideMarkWord { none, go, xxx };
template <>
struct Spelling<SlideMarkWord> {
  static constexpr std::array<std::string_view, 3> words{"", "go", "xxx"};
};

// Whose goals the team-mate's goal talk counts: the player's own or his team-mates'.
enum class GoalTalkWord { none, PGM, TMM };
template <>
struct Spelling<GoalTalkWord> {
  static constexpr std::array<std::string_view, 3> words{"", "PGM", "TMM"};
};

// The exercise clock's walk to the end of the exercise.
enum class ExerciseClockWord { none, season, FINI, VOILA, ARRET };
template <>
struct Spelling<ExerciseClockWord> {
  static constexpr std::array<std::string_view, 5> words{"", "season", "FINI", "VOILA", "ARRET"};
};

// What became of the last exercise, for the end-of-period screen and the menu: ended, or cancelled from
// the pause panel (whose count-down then leads to the menu).
enum class PracticeWord { none, Cancelled, Over };
template <>
struct Spelling<PracticeWord> {
  static constexpr std::array<std::string_view, 3> words{"", "Practice is Cancelled", "Practice is now Over"};
};

// The words with which the rink and the computer players hand over between the steps of side 2 played
// by the computer on the two-sided board; the relay timer acts on the first three only.
enum class CombatCompStepWord {
  none, P2BonOoPas, GetNewCards, ComNextCardNow, GoGetEmNow,
  ComDontPlay, ComP1nothing, ComTMusedCard, ComTeamDiscard, ComTeamDiscardXXX, Com1DiscardOnly, Com1DisOnlyXXX,
};
template <>
struct Spelling<CombatCompStepWord> {
  static constexpr std::array<std::string_view, 12> words{
      "",            "P2BonOoPas",   "GetNewCards",    "ComNextCardNow",    "GoGetEmNow",      "ComDontPlay",
      "ComP1nothing", "ComTMusedCard", "ComTeamDiscard", "ComTeamDiscardXXX", "Com1DiscardOnly", "Com1DisOnlyXXX"};
};

// The cards of the computer's new-card slide, then the mark of its end (ImgRondx.Tag).
enum class SlideCardsWord { none, One, Two, Three, GAVECards };
template <>
struct Spelling<SlideCardsWord> {
  static constexpr std::array<std::string_view, 5> words{"", "1", "2", "3", "GAVECards"};
};

// What follows the computer's new-card slide (LblPrdOT.Tag): the burn's clock tick after side 1's burn or a
// team-mate's, the turn hub, or the computer's turn.
enum class NewCardsFollowWord { none, PyrDiscard, MATErebut, PyrMATE, Comz1stCard };
template <>
struct Spelling<NewCardsFollowWord> {
  static constexpr std::array<std::string_view, 5> words{"", "PyrDiscard", "MATErebut", "PyrMATE", "Comz1stCard"};
};

// The face-off cue of the board after a card: "FO" from the shuffle to the opening face-off.
enum class FaceOffCueWord { none, FO, FaceOff, na };
template <>
struct Spelling<FaceOffCueWord> {
  static constexpr std::array<std::string_view, 4> words{"", "FO", "Face-Off", "na"};
};

// Side 1's holders at the net ends that held a card when a goal was scored (LinePlyerGoal.Tag): both,
// place 1, place 8, or neither.
enum class GoalSlotsWord { none, Both, One, Eight, hide };
template <>
struct Spelling<GoalSlotsWord> {
  static constexpr std::array<std::string_view, 5> words{"", "18", "1", "8", "hide"};
};

// The computer's burn waiting for its last step: against the computer, or on the two-sided board.
enum class CompDiscardWord { none, COMPDISCARD, goDISCARD };
template <>
struct Spelling<CompDiscardWord> {
  static constexpr std::array<std::string_view, 3> words{"", "COMPDISCARD", "goDISCARD"};
};

// The category of the star line-up the light show offers before the shuffle.
enum class StarLineWord { none, starDEF, starOFF, starRough, starWing, starCenter };
template <>
struct Spelling<StarLineWord> {
  static constexpr std::array<std::string_view, 6> words{"", "starDEF", "starOFF", "starRough", "starWing", "starCenter"};
};

// Which home team's Period card picture is shown, and which end it faces.
enum class PeriodPicWord { none, PyrLeft, PyrRight, CmpLeft, CmpRight };
template <>
struct Spelling<PeriodPicWord> {
  static constexpr std::array<std::string_view, 5> words{"", "HT-Pyr-Left", "HT-Pyr-Right", "HT-Cmp-Left", "HT-Cmp-Right"};
};

// The way the rim comet goes round.
enum class CometWayWord { none, TopRight, TopLeft };
template <>
struct Spelling<CometWayWord> {
  static constexpr std::array<std::string_view, 3> words{"", "Top--->", "<---Top"};
};

// How the computer's burn scans the hand: by place, or by kind.
enum class BurnScanWord { none, FirstWays, CardWays };
template <>
struct Spelling<BurnScanWord> {
  static constexpr std::array<std::string_view, 3> words{"", "FirstWays", "CardWays"};
};

// The direction of a puck's path: "LeftP" / "LeftM" x grows / shrinks, "TopP" / "TopM" y grows / shrinks;
// "na" once it has arrived, "NA" when a new card stops it; "LRght" / "RLeft" a level run of the puck by
// the frame interval a tick. An icing keeps its route there: along the top or the bottom boards to the
// left or the right net. The last four are the way a checked skater is knocked, kept in DirX after the hit.
enum class PathDirWord {
  na, NA, LeftP, LeftM, TopP, TopM, LeftPTopP, LeftMTopP, LeftPTopM, LeftMTopM, LRght, RLeft,
  Top2LeftNet, Bot2LeftNet, Top2RghtNet, Bot2RghtNet, LEFT, RIGHT, DOWN, UPUP
};
template <>
struct Spelling<PathDirWord> {
  static constexpr std::array<std::string_view, 20> words{
      "na",        "NA",        "LeftP",       "LeftM",       "TopP",        "TopM",        "LeftPTopP",
      "LeftMTopP", "LeftPTopM", "LeftMTopM",   "LRght",       "RLeft",       "Top2LeftNet", "Bot2LeftNet",
      "Top2RghtNet", "Bot2RghtNet", "LEFT",    "RIGHT",       "DOWN",        "UPUP"};
};

// The run of the rim light: the top boards left to right, or the bottom boards right to left.
enum class RimLightWayWord { LRght, RLeft };
template <>
struct Spelling<RimLightWayWord> {
  static constexpr std::array<std::string_view, 2> words{"LRght", "RLeft"};
};

// The rim comet: the opening comet is due or running, or it is over and the rim light may run.
enum class CometTagWord { none, YLWrimFirst, RINKrimNow };
template <>
struct Spelling<CometTagWord> {
  static constexpr std::array<std::string_view, 3> words{"", "YLWrimFirst", "RINKrimNow"};
};

// The music service's switch word and the group of the tune asked for.
enum class MusicSwitchWord { none, switchTune, midiError };
template <>
struct Spelling<MusicSwitchWord> {
  static constexpr std::array<std::string_view, 3> words{"", "switch", "midi-error"};
};
enum class MusicContextWord { none, RDXmidi, PRDmidi, Menu };
template <>
struct Spelling<MusicContextWord> {
  static constexpr std::array<std::string_view, 4> words{"", "RDXmidi", "PRDmidi", "Menu"};
};

}  // namespace game
