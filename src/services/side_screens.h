#pragma once
// What the match uses of the services and side screens: sounds and music, the exercise clock, the
// button-glow service, the relay timer of the two-sided board, the record file, the end-of-period screen
// and the backdrop.
#include <string>

#include "shared/globals.h"

namespace game {

// The trophy or star of the backdrop that the end-of-period screen shows beside the result.
enum class TrophyPicture { none, ImgTrophyAlum, ImgTrophyWht, ImgStr40, ImgStar2 };

// What the end of an exercise writes on the end-of-period screen.
struct PeriodSummary {
  std::string LblPeriod;      // the commentary
  std::string LblPlayEncore;  // "Jouer Autre Exercice"
  std::string LblSvgrdeP;     // "SAUVEGARDE PÉRIODE"
  std::string LblPlyrWins, LblCompWins;    // the team names
  std::string LblPrcntPlyr, LblPrcntComp;  // the goals of each side
  std::string LblGPCombien;                // exercises played
  std::string LblGamesWon;                 // "Gagné W -Matchs- Perdu L"
  bool recordKept = true;                  // false: the save of the record failed
  TrophyPicture trophy = TrophyPicture::none;  // none: the stars keep their pictures
};

class SideScreens {
 public:
  virtual ~SideScreens() = default;

  // Plays the sound named by SoundToPlay; plays the tune named by NextTune in MusicContext.
  virtual void SonsHear() = 0;
  virtual void xMidiJoue() = 0;
  void Sonne(const std::string& sound) {
    session().SoundToPlay = sound;
    SonsHear();
  }

  // The exercise clock (FrmPeriod.Timer20min).
  virtual void StartExerciseClock() = 0;
  virtual void StopExerciseClock() = 0;
  virtual bool ExerciseClockRunning() const = 0;

  // The button-glow service (FrmPeriod.TimerButonAnim).
  virtual void StartButtonGlow() = 0;
  virtual void StopButtonGlow() = 0;
  virtual void SetButtonGlowInterval(int ms) = 0;

  // The relay timer of side 2 played by the computer on the two-sided board (Form2.Tmr2PGvsComp): the
  // step word is CombatCompStep. The end of an exercise stops it, and a step it relays after the end (its
  // tick lives on another form) finds the exercise over and does nothing. Rearmed, a running relay counts
  // its interval again from now.
  virtual void SetRelayInterval(int ms) = 0;
  virtual void StartRelay() = 0;
  virtual void StopRelay() = 0;
  virtual void RearmRelay() = 0;

  // Writes the record (GamesWon, GamesLost, GamesPlayed) into both record files; false when it failed.
  virtual bool SaveRecord() = 0;

  // The end-of-period screen (FrmPeriod): hidden during play, its save button ready again; the rematch
  // timer.
  virtual void HideEndOfPeriod() = 0;
  virtual void StopRematch() = 0;
  // Fills the screen with the exercise's result, starts the button glow and shows the screen in front.
  virtual void ShowEndOfPeriod(const PeriodSummary& summary) = 0;
  // Shows it again as it was (back from table hockey).
  virtual void ReturnToEndOfPeriod() = 0;
  // The invitation in the tooltip of its table-hockey button.
  virtual void SetTableHockeyTip(const std::string& tip) = 0;

  // The pause panel's cancel: the count-down clock on the backdrop at "5", then the rematch timer counting
  // down to the menu once a second.
  virtual void PrepareCancelCountDown() = 0;
  virtual void StartCancelCountDown() = 0;
  // The backdrop drawn again after a pause (shown on a large screen, taken away on a small one).
  virtual void RedrawBackdrop() = 0;

  // The exit screen is closed when a new exercise is set up.
  virtual void UnloadExitScreen() = 0;
};

// The launcher opened by the services form at start.
void showLauncher();

// What the main menu asks of the services: sounds and tunes by the session's words, both teams' names
// drawn anew (the end-of-period form's draw), the backdrop repainted at random, the backdrop made ready
// for a repeated start (its progress bar at 0 and shown, its clock "./"), and the count-down of the next
// match; the button-glow timer started (GlowTarget and GlowStyle say which button and how); the exit
// screen shown, which places itself.
void SonsHear();
void xMidiJoue();
void PickNewNames();
void RepaintBackdrop();
void PrepareBackdropForNewMatch();
void StartCountDown();
void StartButtonGlowTimer();
void ShowExitScreen();

// The updater, as the menu's about box asks for it: shown, or brought to the front when it is there; the
// maker's home page and the host of the site the game reaches (both empty when it has none).
void ShowUpdater();
std::string SiteHomePage();
std::string SiteHost();

}  // namespace game
