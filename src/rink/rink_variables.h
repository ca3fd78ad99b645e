#pragma once
// The rink form's variables: the match state that the card, turn, rules, computer, animation and
// presentation steps share. Arrays are read 1-based as the game counts (cell 0 is never used); flags kept
// in integers hold -1 for true and 0 for false.
#include <array>
#include <cstdint>
#include <string>

#include "shared/match_types.h"

namespace game {

// How many cards of each kind a computer-controlled hand may burn in this exercise.
struct DiscardCaps {
  int DiscardCapFO = 0, DiscardCapPSS = 0, DiscardCapCHK = 0, DiscardCapRCVR = 0, DiscardCapITCP = 0;
  int DiscardCapDS = 0, DiscardCapOOR = 0, DiscardCapMP = 0, DiscardCapBS = 0, DiscardCapOZ = 0;
  int DiscardCapWS = 0, DiscardCapSLP = 0, DiscardCapSCRS = 0, DiscardCapICG = 0, DiscardCapOS = 0;
  int DiscardCapNZ = 0, DiscardCapBRK = 0, DiscardCapDNZ = 0;
};

// Cards of each kind played or burned in the exercise; the six penalty cards share one counter and the
// Period card has none.
struct UsedKinds {
  std::uint8_t UsedBS = 0, UsedBRK = 0, UsedCHK = 0, UsedDS = 0, UsedDNZ = 0, UsedDOZ = 0, UsedFO = 0;
  std::uint8_t UsedHP = 0, UsedICG = 0, UsedITCP = 0, UsedMN = 0, UsedMP = 0, UsedNZ = 0, UsedOZ = 0;
  std::uint8_t UsedOS = 0, UsedOOR = 0, UsedPSS = 0, UsedPST = 0, UsedPTY = 0, UsedRBD = 0, UsedRCVR = 0;
  std::uint8_t UsedSVE = 0, UsedSCRS = 0, UsedSLP = 0, UsedTLP = 0, UsedWA = 0, UsedWS = 0;
};

struct RinkVariables {
  // The card model: hands, deck and the places waiting for a card.
  std::array<std::uint8_t, HandSlots + 1> HandCodes{};  // CardCode per HandSlot, or EmptySlotMark
  std::array<CardKey, HandSlots + 1> HandKeys{};
  std::array<CardIndex, DeckSize + 1> DeckCards{};  // the kind at each deck position
  int CardsDrawn = 0;                                 // deck positions already dealt
  std::array<int, 17> PlyrSlotsToFill{};  // cells 1..8: places 1..8; 9..16: places 17..24
  std::array<int, 17> CompSlotsToFill{};  // cells 1..8: places 9..16; 9..16: places 25..32
  std::array<std::string, 44> CardNames{};  // French names by CardCode 11..43

  // The deal flights: the card image and the holder of the next flight.
  std::uint8_t FlyCardNo = 1;
  std::uint8_t FlyHolderNo = 1;

  // Line-up ratings of the last rated hand (DÉFENSE, OFFENSIVE, ROBUSTE, AILIERS, CENTRES).
  std::uint8_t LineupDefenceCount = 0, LineupOffenceCount = 0, LineupRoughCount = 0;
  std::uint8_t LineupWingCount = 0, LineupCenterCount = 0;
  std::array<std::string, 5> LineupGrades{"na", "na", "na", "na", "na"};
  std::string StarLine;  // the star line-up the light show offers before the shuffle
  // Cells 1..33: kinds present during a rating; 23..30 playable places; 31 deflected slap shot at rest;
  // 32 the animation's first-frame flag; 33 a face-off search or the goal line-up is pending.
  std::array<int, 34> GameFlags{};

  // The turn.
  std::string TurnSide;
  std::string SideLayout;
  std::string CardSide = "na";
  std::string PossessionSide = "na";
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
  std::string CompState = CompStateWord::waiting;
  bool DiscardDone = false;
  int BurnSlot = 0;
  int BurnStreak = 0;
  int StallTicks = 0;
  bool StallPenaltyDue = false;
  std::array<int, 17> NextOptions{};  // the kinds that may be played next; 17 everywhere: face-off only
  std::array<int, 17> NextOpsStep{};  // cell 1: 0 none built, 1 built, 17 face-off only
  std::string NextFaceOff;
  std::string FaceOffCue;  // "FO" between the shuffle and the opening face-off
  std::string PenaltyMode = "na";
  std::string PenaltyState = PenaltyStateWord::finiPuni;
  int PenaltyStage = 0;
  int HintIndex = 0;
  int TeamBackPlyr = 0, TeamBackComp = 0;    // FrmPeriod.ImgBWCteams of each side's card back
  int TeamBlinkPlyr = 0, TeamBlinkComp = 0;  // FrmPeriod.ImgHRABL shown while playable cards blink

  // Where the puck and the play are.
  std::string PlayCode = NoPuckMove;
  std::string LastPlayCode = "na";
  std::string PlaySituation = "na";
  std::string PlaySoundFile = "na";
  std::string PuckSide;
  bool PuckAtLeft = false, PuckAtRight = false, PuckInNZ = false;
  std::string FaceOffSpot = NZCtrIce;
  std::string DumpSide = "Finis";
  std::string OutOfRinkFrom = "Finis";
  std::string DirX = "na", DirY = "na";
  int StepY = 0;
  int PathStep = 0;
  int StageCount = 0;
  int PoseIndex = 100;  // 100: no pose
  bool PoseBlinking = false;
  int ClockUnits = 120;  // the play clock in 10-second units
  bool ShowBackward = false;

  // The animation's pacing of the coming play.
  int PlayVariant = 1;
  int QuickDelay = 100;
  int ZoomTickMs = 50;
  int ZoomTickAltMs = 90;

  // The light show.
  std::string ShowState = "na";
  int CycleCount = 0, SpotPattern = 0, SpotFrame = 0, ShowInterval = 0, ShowFrame = 0;
  int RimShiftTwips = 400;
  std::string RimLightWay = "LRght";
  int BlinkPhase = 0;

  // The computer's and the team-mates' bookkeeping.
  std::string CompLastDiscard = "na";
  std::string MateLastDiscard;
  std::string DiscardScheme = "na";
  std::uint8_t ChainCode = 0, ChainSlot = 0, AiCounter = 0;
  DiscardCaps Caps;
  UsedKinds Used;

  // Counters of the exercise.
  int PenaltiesCalled = 0, ShotsTaken = 0, PeriodGoals = 0, HomeChecks = 0, VisitorChecks = 0;
  int MateGoalCount = 0, PlyrGoalCount = 0, DiscardPileCount = 0;
  int VisitorShots = 0, HomeShots = 0, PowerPlayGoalsPlyr = 0, PowerPlayGoalsComp = 0;
  int PlyrDZPlays = 0, PlyrNZPlays = 0, PlyrOZPlays = 0, CompDZPlays = 0, CompNZPlays = 0, CompOZPlays = 0;
};

}  // namespace game
