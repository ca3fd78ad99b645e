#pragma once
// The program's public variables, shared by every form. They live as long as the runtime, so each test
// starts from fresh ones.
#include <cstdint>
#include <string>

namespace game {

// One flag per form, true while that form is loaded.
struct LoadedFlags {
  bool Form2Loaded = false;
  bool Form1Loaded = false;
  bool Form3Loaded = false;
  bool FormCountDownLoaded = false;
  bool FormPixLoaded = false;
  bool FrmPeriodLoaded = false;
  bool FormSortieLoaded = false;
  bool FrmUpdateLoaded = false;
  bool MenuPage2Loaded = false;
  bool FrmHlpRDXILoaded = false;
  bool FormViewCrdsLoaded = false;
  bool RinkSPOTSetYLWLoaded = false;
  bool RinkFormAGELoaded = false;
  bool RinkArcEnCielLoaded = false;
  bool HockeyRXFormLoaded = false;
};

struct Globals {
  LoadedFlags FormLoadedFlags;
  std::string QuitAllFlag;  // "QuitAll" once the program shuts down

  // Teams and the match.
  std::string PlayerTeamName;
  std::string ComputerTeamName;
  std::string Player2TeamName;
  std::string HomeTeamName;
  std::string HomeSide;  // the side with home ice as a TurnCode ("PlyrTurn", "CompTurn"), empty while none
  bool CombatMode = false;
  bool IsLargeScreen = false;
  const std::string VersionNow = "5.30";
  bool PeriodOver = false;
  bool NewGamePending = false;
  int MatchStyle = 0;
  bool PlayGoesOn = false;
  std::string ExitCameFrom;
  std::string PickedKey;
  int CompDiscards = 0;
  bool CardLightsOn = false;
  int ExerciseTicksLeft = 0;
  int PlyrScore = 0;
  int CompScore = 0;

  // Menu settings read by the match.
  bool NoviceSpeed = false;
  bool ShrinkCardsOff = false;
  bool CardTipsOff = false;
  bool PlainCardFronts = false;
  bool RinkShimmer = false;
  std::string IceStyle;
  std::string IceWhitePick;
  bool IceAged = false;
  bool IceWater = false;
  bool IceCustomColour = false;

  // Sound and music.
  std::string SoundToPlay;
  std::string NextTune;
  std::string CurrentTune;
  bool MusicOn = false;

  // Button glow.
  std::string GlowTarget;
  std::string GlowStyle;
  int GlowFrame = 0;

  // Shared by the match's steps: a scratch count, and the light show's round counter.
  int ScratchCount = 0;
  int ShowRound = 0;

  // The record.
  std::int16_t GamesWon = 0;
  std::int16_t GamesLost = 0;
  std::int16_t GamesPlayed = 0;
  std::string RecordFilePath;
  std::string RecordStamp;
};

Globals& g();

}  // namespace game
