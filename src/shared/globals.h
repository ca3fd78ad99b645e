#pragma once
// The program's public variables, shared by every form: the menu's settings and the program's session.
// They live as long as the runtime, so each test starts from fresh ones.
#include <cstdint>
#include <string>

#include "forms/types.h"
#include "shared/match_words.h"

namespace game {

// The game's version, as its screens, the updater, its command line and its package give it.
inline constexpr const char* GameVersion = "5.30";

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

// The menu's settings that the match and the screens read.
struct Settings {
  bool NoviceSpeed = false;
  bool ShrinkCardsOff = false;
  bool CardTipsOff = false;
  bool PlainCardFronts = false;
  bool RinkShimmer = false;
  int IceStyle = 20;     // the ice of the next match: 1..16 a colour swatch, 17 aged, 18 water, 19..22 white
  int IceWhitePick = 2;  // 1..4: the white ice chosen ("BLANCHE", "LUISSANTE", "GLACIALE", "ENNEIGER"); 0: none
  bool IceAged = false;
  bool IceWater = false;
  bool IceCustomColour = false;
  // The base colour of a colour-swatch ice's shimmer, set with the swatch.
  int ShimmerRed = 0, ShimmerGreen = 0, ShimmerBlue = 0;
  int CardFrontSwatch = 0;  // 1..16: the swatch of the plain card faces' colour; 0: none chosen

  std::string CardBack = "IceAge BACK";  // FrmPeriod.LblPlayEncore.Tag: the card back of the next match
  bool MusicSwitchedOff = false;  // Form2.FrameAlpha.ToolTipText "OFF": the music switched off

  // Colours chosen in the menu: the rink's (the background of its messages, and of a colour-swatch ice),
  // and the colour plates of the plain card faces.
  forms::Color RinkColour = 0x00FEF9EB;       // Form2.Label1.BackColor
  forms::Color CardPlateColour = 0x00E9E1E0;  // Form2.LblCrdClrXNV.BackColor
};

// The program's session: the forms loaded, the teams, the sound and music under way, the words the forms
// pass each other, and the record. The match's own values live in its MatchState.
struct Session {
  LoadedFlags FormLoadedFlags;
  std::string QuitAllFlag;  // "QuitAll" once the program shuts down

  // Teams and the match.
  std::string PlayerTeamName;
  std::string ComputerTeamName;
  std::string Player2TeamName;
  std::string HomeTeamName;
  TurnCode HomeSide = TurnCode::na;  // the side with home ice; na while none
  bool CombatMode = false;
  MatchModeWord MatchMode = MatchModeWord::none;  // Form2.Label1.Tag
  bool IsLargeScreen = false;
  const std::string VersionNow = GameVersion;
  bool NewGamePending = false;
  bool PlayGoesOn = false;
  std::string ExitCameFrom;

  // Sound and music.
  std::string SoundToPlay;
  std::string NextTune;
  std::string CurrentTune;
  bool MusicOn = false;
  MusicSwitchWord MusicSwitch = MusicSwitchWord::none;      // Form2.ImgHidePuzz.Tag
  MusicContextWord MusicContext = MusicContextWord::none;   // Form2.MMControl1.Tag

  // State words shared between the services form, the end-of-period form and the rink.
  HandshakeWord RinkLoadHandshake = HandshakeWord::none;        // Form2.Label6.Tag
  CombatCompStepWord CombatCompStep = CombatCompStepWord::none;  // Form2.Tmr2PGvsComp.Tag
  ExerciseClockWord ExerciseClockTag = ExerciseClockWord::none;  // FrmPeriod.Timer20min.Tag
  bool AirHockeyOn = false;  // FrmPeriod.CmdAirHockey.Tag "AirHockey"
  std::string IceTag;        // FrmPeriod.ImgIce.Tag: empty while the standard rink picture is used
  std::string NamesPickedMark;  // FrmPeriod.Imgrnk.Tag: the names-picked marker
  bool PlayerNameKept = false;    // FrmPeriod.ImgCadre1.Tag "PickedIt": the next draw keeps PlayerTeamName
  bool OpponentNameKept = false;  // FrmPeriod.ImgCadre2.Tag "PickedThem": the next draw keeps ComputerTeamName
  PracticeWord PracticeTag = PracticeWord::none;  // FrmPeriod.LblMenuz.Tag
  bool CancelNotice = false;      // FrmPeriod.Lblwhatsupdoc.Tag "Practice is Cancelled", for the menu
  std::string ProgressStyle;      // Form2.Label4.ToolTipText: "First-try", "Play-Again" or empty
  bool LeaveAsked = false;        // Form2.LblVERnumSite.Tag "Leave": the exit came from a close button
  bool GotNewVersion = false;     // Form2.Tag "gotNewVersion": the newer version offered or downloaded

  // Button glow.
  std::string GlowTarget;
  std::string GlowStyle;
  int GlowFrame = 0;

  // The record.
  std::int16_t GamesWon = 0;
  std::int16_t GamesLost = 0;
  std::int16_t GamesPlayed = 0;
  std::string RecordFilePath;
  std::string RecordStamp;
  std::string RecordFileName;   // Form2.CommonDialog1.Tag: the record file to create
  std::string RecordFileReady;  // Form2.RichTextBox1.Tag: "YES" once it exists, "NO" when it could not
  bool RecordUnsaved = false;   // the last save of the record failed (said once on standard error)
};

Settings& settings();
Session& session();

}  // namespace game
