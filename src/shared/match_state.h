#pragma once
// The match state: everything the card, turn, rules, computer, animation and presentation steps of the
// rink share, as one copyable value. The rink form owns one; a test can copy it before a step and compare
// it after. Arrays are 1-based as the game counts; flags are bool. State that the game once kept in a
// control's Tag or hidden caption is a field here, with the control it stood on named in its comment.
// New fields go into the section of the subsystem that writes them.
#include <array>
#include <cstdint>
#include <string>

#include "forms/types.h"
#include "shared/air_hockey_table.h"
#include "shared/computer_words.h"
#include "shared/deal_flight.h"
#include "shared/match_types.h"
#include "shared/one_based.h"

namespace game {

// How many cards of each kind a computer-controlled hand may burn in this exercise.
struct DiscardCaps {
  int DiscardCapFO = 0, DiscardCapPSS = 0, DiscardCapCHK = 0, DiscardCapRCVR = 0, DiscardCapITCP = 0;
  int DiscardCapDS = 0, DiscardCapOOR = 0, DiscardCapMP = 0, DiscardCapBS = 0, DiscardCapOZ = 0;
  int DiscardCapWS = 0, DiscardCapSLP = 0, DiscardCapSCRS = 0, DiscardCapICG = 0, DiscardCapOS = 0;
  int DiscardCapNZ = 0, DiscardCapBRK = 0, DiscardCapDNZ = 0;
  friend bool operator==(const DiscardCaps&, const DiscardCaps&) = default;
};

// One streak of the ice shimmer: how far it moves a tick and how long its lines are (twips), the words of
// its timer's Tag ("begin": lay out a new streak), of its main line's Tag ("Go": draw its colour), of its
// first copy's Tag (the height band) and of its second copy's Tag (the side it started from).
struct ShimmerStreak {
  int StreakStep = 0;
  int StreakLength = 0;
  bool LayOutDue = false;
  bool ColourDue = false;
  StreakBandWord Band = StreakBandWord::none;
  StreakSideWord Side = StreakSideWord::none;
  friend bool operator==(const ShimmerStreak&, const ShimmerStreak&) = default;
};

// Cards of each kind played or burned in the exercise; the six penalty cards share one counter and the
// Period card has none.
struct UsedKinds {
  int UsedBS = 0, UsedBRK = 0, UsedCHK = 0, UsedDS = 0, UsedDNZ = 0, UsedDOZ = 0, UsedFO = 0;
  int UsedHP = 0, UsedICG = 0, UsedITCP = 0, UsedMN = 0, UsedMP = 0, UsedNZ = 0, UsedOZ = 0;
  int UsedOS = 0, UsedOOR = 0, UsedPSS = 0, UsedPST = 0, UsedPTY = 0, UsedRBD = 0, UsedRCVR = 0;
  int UsedSVE = 0, UsedSCRS = 0, UsedSLP = 0, UsedTLP = 0, UsedWA = 0, UsedWS = 0;
  friend bool operator==(const UsedKinds&, const UsedKinds&) = default;
};

// A rated hand of the two-sided modes, kept until a click shows it (Label8..Label13 for side 1,
// Label14..Label19 for side 2, Label21 and Label22 for the comments).
struct StoredRating {
  std::array<std::string, 6> lines;       // the five category lines, then the sampling line
  std::array<forms::Color, 5> colours{};  // the category lines' colours
  std::string comment;
  friend bool operator==(const StoredRating&, const StoredRating&) = default;
};

// The cells of GameFlags that the match uses by name.
namespace flag {
// Cells 23..30: hand place n (1..8) of the side opening its turn is playable (its valid-card light).
inline constexpr int PlayableFirst = 23, PlayableLast = 30;
constexpr int Playable(int place) { return PlayableFirst - 1 + place; }
inline constexpr int DeflectedSlap = 31;  // the last slap shot was deflected: its puck rests at the end's marker
inline constexpr int FirstFrame = 32;     // the play animation's first frame is still to come
inline constexpr int LineUpPending = 33;  // a face-off search or the goal line-up is pending (TimerRechaud)
}  // namespace flag

// The half of the rink picture, above or below its middle.
enum class RinkHalf : std::uint8_t { Top, Bottom };

// The card key that names no card: the card in question once its burn is over.
inline constexpr const char* NoCardKey = "none";

// The stoppage run broken: the replayed stoppage play gives way to a face-off.
inline constexpr int StoppageVariety = 8;

struct MatchState {
  // ---- Cards and dealing --------------------------------------------------------------------------
  OneBased<CardCode, HandSlots> HandCodes;  // CardCode per HandSlot, or EmptySlotMark
  OneBased<CardKey, HandSlots> HandKeys;
  OneBased<CardIndex, DeckSize> DeckCards;  // the kind at each deck position
  int CardsDrawn = 0;                       // deck positions already dealt
  OneBased<bool, 16> PlyrSlotsToFill;       // 1..8: places 1..8; 9..16: places 17..24
  OneBased<bool, 16> CompSlotsToFill;       // 1..8: places 9..16; 9..16: places 25..32
  OneBased<std::string, 43> CardNames;      // French names by CardCode 11..43

  // The deal flights: the card image and the holder of the next flight.
  int FlyCardNo = 1;
  int FlyHolderNo = 1;
  DealFlight Flight;       // the flight under way; on landing it raises FlyHolderNo (never past 8)
  int FirstDealPlace = 0;  // side 1's hand place the first deal is dealing, 1..8
  // The steps of each new card of side 1's hand turning over (imgIPyrCard(1..8).Tag).
  OneBased<ShrinkStep, 8> ShrinkSteps;
  bool NewCardsSettling = false;  // TimerShrnkNewCrds.Tag "wait": new cards are turning over

  // The computer's new-card slide and the card counts of the turn.
  bool NewCardsGate = false;      // LblBoardTtl.Tag "OK": the computer takes new cards
  bool GiveCardsMark = false;     // LblTtlNxtOps.Tag "GiveCardsNow": the slide has been started
  bool GivingCardsMark = false;   // LineCompGoal.Tag "GivingCardsNow": the slide is under way
  SlideCardsWord CompCardsWord = SlideCardsWord::none;  // ImgRondx.Tag: the cards of this slide; "GAVECards" at its end
  NewCardsFollowWord NewCardsFollowTag = NewCardsFollowWord::none;  // LblPrdOT.Tag: what follows the slide
  bool SecondCardTag = false;     // ImgComcrds.Tag "GoTwo": the second card moves
  bool FirstCardDoneTag = false;  // TimerSzeCrdA.Tag "OneDone": a three-card slide's first card is off
  int Side1CountTag = 0;          // LblCardName.Tag: 1..3, side 1's cards of the turn
  int Side2CountTag = 0;          // FrameScrBoard.Tag: the same for side 2
  bool ThirdCardTag = false;      // FrmPeriod.ImgREFwho(38).Tag "GoThree": the third card moves
  bool CompGiveTag = false;       // FrameComCards.Tag "GiveCards" against the computer: the slide runs
  int CompCardGapTag = 0;         // HStick1.Tag: how far a new card moves before the next one leaves (500 or 0)
  int CompCardStepTag = 0;        // HStick2.Tag: the slide's step in twips a tick (450, 500, 600, 700; 0: none)

  // The two-sided hands sliding in: all sixteen at the start of an exercise, the new cards of a side.
  TwoSidedSlideWord StartSlideTag = TwoSidedSlideWord::none;  // Tmr2JCrdsNV.Tag: the hands' slide at the start
  OneBased<SlideMarkWord, 8> SlideMarkSide1;  // Img1Human(n).Tag: "go" on the card that moves now
  OneBased<SlideMarkWord, 8> SlideMarkSide2;  // Img2Human(n).Tag
  int SlideStep = 0;                          // twips a tick of the card that moves
  bool SlideArrivalTag = false;  // HStick1.Tag "Tresor" on the two-sided board: a new card reaches its place
  // TimerSzeCrdA.Tag on the two-sided board: M for "SlideM", the M-th card of the slide (2..8; 0 before the
  // second), then SlideAllIn ("CMX").
  int SlideProgressTag = 0;

  // The team-mates' callouts drawn at each refill.
  int LastCalloutTag = 0;       // LblTMquoi.Tag: the number of side 1's last callout (1..27, 30; 0: none)
  int LastCalloutTagSide2 = 0;  // ImgHum2Bck.Tag: the same for side 2
  GoalTalkWord GoalTalkTag = GoalTalkWord::none;       // Frame1.ToolTipText: whose goals side 1's talk counts
  GoalTalkWord GoalTalkTagSide2 = GoalTalkWord::none;  // FrameComCards.ToolTipText

  // Line-up ratings of the last rated hand (DÉFENSE, OFFENSIVE, ROBUSTE, AILIERS, CENTRES).
  int LineupDefenceCount = 0, LineupOffenceCount = 0, LineupRoughCount = 0;
  int LineupWingCount = 0, LineupCenterCount = 0;
  std::array<std::string, 5> LineupGrades{"na", "na", "na", "na", "na"};
  StarLineWord StarLine = StarLineWord::none;  // the star line-up the light show offers before the shuffle
  OneBased<StoredRating, 2> LineupStore;  // the two sides' ratings of the two-human mode
  int LineupShownNext = 0;                // the side whose rating the next click shows (Label20), 0: none

  // Cells 1..33: kinds present during a rating, by CardIndex; the other cells are named in flag::.
  OneBased<bool, 33> GameFlags;

  // The hint order of the exercise (FrmPeriod.ImgBtnz(1..23).Tag); 0 until the first shuffle draws it.
  OneBased<int, 23> HintOrder;
  int HintIndex = 0;
  int LastTip = 0;  // the tip the logo showed last, 0 before the first

  // ---- Match and turn flow ------------------------------------------------------------------------
  // The exercise: its score, its side draw (0 before a match, 1 with "ODD", 2 with "EVEN"), its end, and
  // the steps of the exercise clock (FrmPeriod.Timer20min) left to run.
  int PlyrScore = 0, CompScore = 0;
  int MatchStyle = 0;
  bool PeriodOver = false;
  int ExerciseTicksLeft = 0;
  std::string PickedKey;     // the key of the card in the discard question or being burned; NoCardKey after
  int CompDiscards = 0;      // cards the computer team has burned in the exercise
  bool CardLightsOn = false;  // a light shows on one of side 1's playable cards
  TurnCode TurnSide = TurnCode::na;
  SideLayoutWord SideLayout = SideLayoutWord::ODD;
  TurnCode CardSide = TurnCode::na;
  TurnCode PossessionSide = TurnCode::na;
  TurnCode WhosCard = TurnCode::na;  // LblWhosCard: the side that played the card on the table
  CardCode TableKind = 0;            // the card on the table
  CardKey TableKey = "NZCI";         // LblCardName: its key
  CardCode PrevCardCode = 0;         // the kind of the card it answers or follows (by its key); 0: none ("na")
  int CardsThisTurn = 0;
  int CardsToRefill = 0;
  int CompCardsToTake = 0;
  int CompNextSlot = 0;
  bool PlyrTurnDone = false;
  bool CompMatesPhase = false;
  bool PlyrNeedsCards = false;
  bool CompNeedsCards = false;
  bool CompRefillDue = false;
  bool CardPlayedNow = false;
  bool CompCardDown = false;
  bool CompMayPlay = false;
  bool CompDeciding = false;
  CompStateWord CompState = CompStateWord::waiting;
  bool DiscardDone = false;
  int BurnSlot = 0;
  CardCode BurnSavedCode = 0;  // CycleCount of the discard question: the code of the card in question
  TurnCode DiscardSide = TurnCode::na;  // the side whose card the discard question is about
  int BurnStreak = 0;
  int StallTicks = 0;
  bool StallPenaltyDue = false;
  int BurnLimitTag = 0;  // ImgDisYN.Tag: the stalling limit of the exercise, 8..13
  BurnSideWord BurnSideTag = BurnSideWord::none;  // Form2.Label7.Tag
  OneBased<CardCode, 16> NextOptions;  // the kinds that may be played next; 17 everywhere: face-off only
  OneBased<bool, 5> OptionRowEmpty;    // LblOpsNxt1(n) reads "Hide": the Next Options row shows nothing
  OneBased<int, 16> NextOpsStep;       // cell 1: 0 none built, 1 built, 17 face-off only
  std::string NextFaceOff;
  bool FaceOffLoopTag = false;  // Lbl123comptz.Tag "LoopEstOver": a computer face-off has handed over
  FaceOffCueWord FaceOffCue = FaceOffCueWord::none;  // "FO" between the shuffle and the opening face-off
  PenaltyModeWord PenaltyMode = PenaltyModeWord::na;
  PenaltyStateWord PenaltyState = PenaltyStateWord::finiPuni;
  int PenaltyStage = 0;
  int PenaltySignStep = 0;            // the step of the penalty announcement's blink
  bool PenaltyFresh = false;          // ImgNmePty.Tag "NowPunisNow": the penalty called is still to be announced
  std::string InfractionName;         // LblPenalized.Tag: the name the penalty sign blinks with "PÉNALITÉ"
  bool PenaltyShotFaceOff = false;    // LblIceAdv.Tag "PSHOT": the next face-off is at centre ice
  int TeamBackPlyr = 0, TeamBackComp = 0;    // FrmPeriod.ImgBWCteams of each side's card back
  int TeamBlinkPlyr = 0, TeamBlinkComp = 0;  // FrmPeriod.ImgHRABL shown while playable cards blink
  HandsLayoutWord HandsLayout = HandsLayoutWord::none;  // FrameComCards.Tag on the two-sided board
  bool PackClickGuard = false;                          // Frame1Human.Tag "P1GO"
  HolderPreviewWord HolderPreviewTag = HolderPreviewWord::none;  // Label2Human.Tag
  CombatChoiceWord CombatChoiceTag = CombatChoiceWord::none;  // Form2.Label3.Tag
  TwoSidedStepWord TwoSidedStep = TwoSidedStepWord::none;     // Form2.Label2.Tag
  bool ShuffleDone = false;     // LblShuffle.Tag "DoneIt"
  bool DealLocked = false;      // lblPlayerDeal.Tag "LOCK": the deal button stays away
  bool PeriodNotBegun = false;  // LblTime2.Tag "PRD begin": from the set-up to the first deal
  bool NoBurnYet = false;       // ImgDscrd.Tag "NoPlyrNo": no card burned yet this exercise
  bool NoPlayYet = false;       // ImgScrPlyr.Tag "empty": no card played yet this exercise
  PeriodPicWord PeriodPicTag = PeriodPicWord::none;  // FrmPeriod.ImgPeriod.Tag: which end the home team's Period card faces

  // The turn's hand-overs and the card just played by hand.
  HandOverWord HandOverTag = HandOverWord::none;        // TymP1P2go.Tag
  TurnSwitchWord TurnSwitchTag = TurnSwitchWord::none;  // ShapeRem1HUM.Tag
  PenaltyTeamWord PenaltyTeamTag = PenaltyTeamWord::none;  // ImgPlayedPlyr.Tag: whose penalty is served
  bool TeamMatesCalled = false;  // Label1TM.Tag "didTeamMate": the side's team-mates were called this turn
  OneBased<bool, 8> PlayableSide1;  // Img1Human(n).Tag "good": the two-sided card may be played now
  OneBased<bool, 8> PlayableSide2;  // Img2Human(n).Tag "good"
  bool BlinkFlip = false;            // TmrHmnsBlnk.Tag "flip": the next tick turns the playable cards back
  CardCode ScoreSwapTag = 0;         // LinePlyerGoal.Tag: the kind a scoring card is burned as; 0: none
  // A scoring card of the two-human mode, by hand slot (imgIPyrCard and imgICmpCard with the tip "score").
  OneBased<bool, HandSlots> ScoringCards;
  GoalSlotsWord GoalSlotsTag = GoalSlotsWord::none;  // LinePlyerGoal.Tag after a goal: "18", "1", "8" or "hide"
  CardCode TableCodeText = 0;        // LblCrdVlu: the code on the table, shown as text
  int FlyGoodLeft = 0, FlyGoodTop = 0, FlyGoodStep = 0;  // the played card's shrink onto its holder
  RefereePoseWord RefereePose = RefereePoseWord::none;   // ImgREFLR.Tag
  PuckPaceWord PuckPaceTag = PuckPaceWord::none;         // LblPuckNow.Tag

  // The message banners: their pulse and the mark that keeps the rink banner as it is.
  PulseBaseWord PulseBaseTag = PulseBaseWord::none;     // ScoreAirHCom.Tag
  PulseCueWord PulseCueTag = PulseCueWord::none;        // TimerMSGcolor.Tag
  PulseLabelWord PulseLabelTag = PulseLabelWord::none;  // Label1Human.Tag
  MessageMarkWord MessageMark = MessageMarkWord::none;  // ScoreAirHPyr.Tag

  // The per-exercise character of the teams and the callouts.
  BurnStyle DiscardStyle = BurnStyle::none;   // FrmPeriod.ImgREFwho(40).Tag
  BurnStyle TeamBurnStyle = BurnStyle::none;  // LblCom.Tag: the computer team's style of the current burn
  std::string MateCalloutTag;                 // TimerCardIcoAnim.Tag
  std::string TwoSidedCalloutTag;             // ImgHum1Bck.Tag
  CometWayWord CometWay = CometWayWord::none;  // TimerRnkRimPS.Tag: "Top--->" or "<---Top"
  CometTagWord CometTag = CometTagWord::none;  // ShapeComet.Tag
  int StoppageLimit = 0;                      // ImgSBLftB.Tag: 3..7 stoppages in a row ("Three".."Seven")

  // Counters of the exercise.
  int PenaltiesCalled = 0, ShotsTaken = 0, PeriodGoals = 0, HomeChecks = 0, VisitorChecks = 0;
  int MateGoalCount = 0, PlyrGoalCount = 0, DiscardPileCount = 0;
  int VisitorShots = 0, HomeShots = 0, PowerPlayGoalsPlyr = 0, PowerPlayGoalsComp = 0;
  int HomePenalties = 0, VisitorPenalties = 0;
  bool RecordKept = true;  // the save of the record at the exercise's end went through
  int PlyrDZPlays = 0, PlyrNZPlays = 0, PlyrOZPlays = 0, CompDZPlays = 0, CompNZPlays = 0, CompOZPlays = 0;
  int ClockUnits = 120;  // the play clock in 10-second units

  // ---- Rules engine -------------------------------------------------------------------------------
  PlayCodeWord PlayCode = PlayCodeWord::NoPuckMove;
  PlayCodeWord LastPlayCode = PlayCodeWord::na;
  SituationCode PlaySituation = SituationCode::na;
  std::string PlaySoundFile = "na";
  PuckSideWord PuckSide = PuckSideWord::none;
  bool PuckAtLeft = false, PuckAtRight = false, PuckInNZ = false;
  // The half of the rink each end's rest marker lies on (ShpePuckLeft, ShpePuckRight).
  RinkHalf LeftMarkerHalf = RinkHalf::Bottom, RightMarkerHalf = RinkHalf::Bottom;
  PuckZoneWord PuckZone = PuckZoneWord::NEUTzone;  // LabelCR.Tag: the zone of the puck after the play
  PuckZoneWord ZoneNow = PuckZoneWord::NEUTzone;   // LblZonePuck
  PuckZoneWord ZoneB4 = PuckZoneWord::NEUTzone;    // LblPckB4
  PuckZoneWord ZoneBefore = PuckZoneWord::NEUTzone;
  FaceOffSpotCode FaceOffSpot = FaceOffSpotCode::NZCtrIce;
  bool FaceOffPlay = false;
  bool FaceOffStaged = false;  // ShpePuckMid.Tag "FOison": a face-off card is on the table
  FaceOffSearchWord FaceOffSearch = FaceOffSearchWord::none;  // FrmPeriod.imgPack.Tag
  TurnCode DumpSide = TurnCode::na;  // the side whose dump put the puck out of the rink; na: none ("Finis")
  CardCode OutOfRinkFrom = 0;        // the kind whose play put the puck out of the rink; 0: none ("Finis")
  OptionsZoneWord OptionsZone = OptionsZoneWord::none;  // ImgJoueur.Tag
  int PoseIndex = 100;  // 100: no pose
  bool PoseBlinking = false;
  PuckNowWord PuckNowCode = PuckNowWord::none;  // LblPuckNow's caption
  bool CardResolved = false;  // set once the card's resolution has reached the play clock or the penalty call
  // ShpePuckXample2.Tag "DmpFrNZFindCoor": a dump from the neutral zone whose start the animation draws.
  bool DumpFindsStart = false;

  // The streak of burns on one table card and the stalling test.
  CardKey StreakTableKey;      // imgBack.Tag: the table card at the last counted burn
  int StreakPlayTotal = -1;    // imgICmpCard(1).Tag: the play total then (-1: none yet)
  int BurnPlayTotal = -1;      // imgICmpCard(2).Tag: the play total at the burn being resolved
  bool CheatTableSide = false;  // LblHomeSOG.Tag "Cheat": the table card's side held a playable card
  bool CheatOtherSide = false;  // LblVisSOG.Tag "Cheat": the other side held an answer to the table card
  bool DelayAgain = false;      // LblPtyWhat.Tag "DelayAgain": the streak came back through the re-arm draw

  // ---- Play animation -----------------------------------------------------------------------------
  int PlayVariant = 1;
  int QuickDelay = 100;
  int ZoomTickMs = 50;
  int ZoomTickAltMs = 90;
  int ZoomFrame = 0;
  PathDirWord DirX = PathDirWord::na, DirY = PathDirWord::na;
  int StepX = 0, StepY = 0;
  int SpotX = 0, SpotY = 0;
  PathDirWord PathDir = PathDirWord::na;
  int PathStep = 0;
  int StageCount = 0;
  bool ShowBackward = false;
  PlayCodeWord LastAnimCode = PlayCodeWord::none;  // FrmPeriod.ImgREFwho(34).Tag: the play code of the last dispatch
  bool RefereeOff = false;   // PicDBrastru.Tag "OFF": the referee figure stops at its next tick
  // The play's puck is with the figure of its picture, where the picture shows it: at the skater's stick or
  // leaving his blade before a marker takes it over, in the goalie's glove, at the stick of a skater who
  // skated with it. Once a marker has carried it away from him, his picture shows none until a play gives
  // it to him again.
  bool PuckWithFigure = true;
  // A penalty cut the play at a turn's dispatch: no stage's end gives the puck back to a figure until a new
  // play places it. The puck may well show at rest on the ice meanwhile.
  bool PenaltyCutThePlay = false;

  // The play's own progress beside the words above, so that a copy taken in the middle of a play shows it on.
  double SpeedFactor = 0;           // the random speed of a path while it is set up; 0 outside a set-up
  int TmpPickA = 0, TmpPickB = 0;   // the set-ups' scratch picks; 0 after a set-up
  int GoalLightFrame = 0;           // the goal light's picture for the next tick of the path mover, 1..6
  int RefereeFrame = 0;             // TimerREFLRpx.Tag: the referee picture 34..41 to show next; 0: none yet
  // ImgSBRghtB.Tag: stoppage plays dispatched in a row while a face-off is due, 1..7 for "One".."Seven",
  // StoppageVariety once the run is broken; 0: empty.
  int StoppageRun = 0;

  // ---- Rink presentation --------------------------------------------------------------------------
  ShowStateWord ShowState = ShowStateWord::na;
  int CycleCount = 0, SpotPattern = 0, SpotFrame = 0, ShowInterval = 0, ShowFrame = 0;
  int FOLightStep = 0;  // the step of the light circling the face-off circle (TimerFOCircum)
  // The light's colour ramp goes on from face-off to face-off: its shade 0..8 and its way.
  int FOLightShade = 0;
  RampWayWord FOLightRamp = RampWayWord::none;  // ShapeCircumFO.Tag
  int FOTrailCount = 0;  // the end-zone trail's disc to hide next, 13 down to 1
  LineUpEndWord LineUpHomeEnd = LineUpEndWord::none;
  int LineUpLastMode = 0;  // the line-up's mode on its last tick, kept from one line-up to the next
  int CometLap = 0;  // the opening comet's lap, 3 as it starts; 0 once it has run
  int RimShiftTwips = 400;
  RimLightWayWord RimLightWay = RimLightWayWord::LRght;
  int RimBlinkStep = 0;  // the table-hockey buttons' blink phase, 0..3
  int BlinkPhase = 0;
  CircleWayWord FOLightWay = CircleWayWord::none;           // TimerFOCircum.Tag
  FaceOffRingWord FaceOffRingTag = FaceOffRingWord::none;   // ShapeFOff.Tag
  bool ShimmerOn = false;   // LineAROID2a(2).Tag "Shimmer": the ice shimmer runs
  std::array<ShimmerStreak, 3> Streaks;  // the ice shimmer's streaks on TmrAROID2, TmrAROID3 and TmrAROID4
  // The message pulse: how far the banners stand from their base colour towards white, the rhythm of the
  // fade and its way (LineAROID2a(3).Tag).
  int PulseLevel = 0;
  int PulsePattern = 0;
  PulseWayWord PulseWay = PulseWayWord::none;
  // The card cursor: its picture 1..6 (0 before the first tick), and the phase 1..2 of the card lights.
  int CursorFrame = 0;
  int LightPhase = 0;
  int HoveredSlot = 0;  // the hand slot 1..8 under the mouse; 0: none yet
  int ShowRound = 0;  // the light show's pass counter: back to 20 above 30; only the goal celebration reads it
  // The marquee's pass: its start slot 1..13, where its picture stands (form twips), the skate-in's step
  // counter 1..10, and the stick picture 53/54 of the goal celebration, or the skate-in's last advice.
  int MarqueeSlot = 0, MarqueeLeft = 0, MarqueeTop = 0, LoopCount = 0, MarqueePic = 0;
  int AdviceRepeat = 0;  // LblDiscrte.Tag: passes in a row on the same advice ("ONE".."THREE"); 0: empty
  bool PausePanelOpen = false;  // Rondelix.Tag "PauseRDX CMenu": the pause panel is open
  bool HubWaitsForResume = false;  // the turn hub was called under the pause panel: "RÉSUMER" runs it
  int PausePanelFrame = 0;      // the pause panel's stripe picture, 23..28 while it shows
  AirHockeyTable AirTable;
  bool PausePanelDown = false;  // its stripes step down
  // How many times the pause panel opened, and how many stages of plays were dispatched on the rink, since
  // the rink loaded: a look from outside that finds the same counts at two moments knows that no pause and
  // no play came between them, however short (the rink's probes).
  int PausePanelsOpened = 0;
  int PlayStagesShown = 0;

  // ---- Computer players ---------------------------------------------------------------------------
  bool WatchdogTag = false;  // TimerOveride.Tag "AllOver": the exercise is over
  bool CompPeriodMark = false;  // ImgScrCom.Tag "cmpPRD": the computer has played its Period card
  BurnScanWord BurnScan = BurnScanWord::none;  // LblYou.Tag: how the current burn scans the hand
  std::string CompLastDiscard = "na";
  CompDiscardWord CompDiscardTag = CompDiscardWord::none;  // ImgComcrds2.Tag: the computer's burn waits for its last step
  std::string MateLastDiscard;
  std::string DiscardScheme = "na";
  int ChainCode = 0, ChainSlot = 0, AiCounter = 0;
  DiscardCaps Caps;
  UsedKinds Used;
  // The number of each side's last bench message (1..16, 18..28; 0: none yet), so that the next one differs.
  int LastBenchIndex = 0;       // LblEndTurn.Tag: side 1's team-mates
  int LastBenchIndexSide2 = 0;  // ShapeRem2HUM.Tag: side 2's team-mates

  // The computer opponent's thinking pause and the marks its choices leave for the next step.
  int PauseLength = 0;  // LblPeriodOver.Tag: the pause in ticks (1, 2, 3 or 5); 0 while not drawn
  int PauseTicks = 0;   // the pause's ticks counted so far (PuckVX in the game)
  CompIntentWord CompIntent = CompIntentWord::none;  // LblCScr.Tag
  CompVetoWord CompVetoMark = CompVetoWord::none;    // imgICmpCard(9).Tag
  bool MateDontPlay = false;                         // imgICmpCard(10).Tag "MateDontPlay"
  MateMoodWord MateMood = MateMoodWord::none;        // FrmPeriod.ImgREFwho(41).Tag
  bool PtyCardMark = false;  // ImgEndTurn.Tag "PtyCrdYes": the team-mates were last seen holding a penalty card
  // TimerOveride.Tag: the computer's cards of the turn (3 for three or more) as the watchdog last saw them in
  // its turn; -1 outside it.
  int StallSeen = -1;
  int StallMoves = 0;  // the cards played and burned in the exercise as the watchdog last saw them
  bool SlideSeenByWatchdog = false;  // Line1.Tag "Whatsup": a tick of the watchdog saw the computer's slide run
  ChoiceCallWord ChoiceCall = ChoiceCallWord::none;      // FrameDiscard.Tag
  CaptainHoldWord CaptainHold = CaptainHoldWord::none;  // FrameNextOps.Tag
  bool PassHeldMark = false;  // FrmPeriod.ImgREFwho(37).Tag "PASS": the hand chosen from held a pass
  bool PassVeto = false;      // GameFlags cell 18: the pass veto waits for the next choice
  OneBased<bool, 8> ChainMarks;  // GameFlags cells 9..16: the chain candidates, by captain index
  int ChainPick = 0;  // the captain index of the chain candidate to put down (LineupWingCount); 0: none

  friend bool operator==(const MatchState&, const MatchState&) = default;
};

}  // namespace game
