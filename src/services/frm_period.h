#pragma once
// The end-of-period form, "Période ENTRACTE Rondelix": the screen that shows an exercise's result and
// commentary and offers another exercise, the menu, table hockey or the way out; loaded hidden at start
// and kept for the whole run, it also carries the exercise clock, the button-glow timer and the timer of
// the moves that follow an exercise. Its pictures are the game's own library (shared/picture_library.h),
// never read back from this form.
#include "forms/forms.h"
#include "services/exercise_clock.h"

namespace game {

struct PeriodSummary;

class FrmPeriod : public forms::FormOf<FrmPeriod> {
 public:
  FrmPeriod();

  // The title strip.
  forms::PictureBox PicTopBrdr{this, "PicTopBrdr"};
  forms::Label LblPeriodTtl{&PicTopBrdr, "LblPeriodTtl"};
  forms::Image ImgClosePO{&PicTopBrdr, "ImgClosePO"};

  // The commentary in its frame.
  forms::Image Imgrnk{this, "Imgrnk"};  // its Tag is the names-picked mark, kept in the globals
  forms::Shape Shape1{this, "Shape1"};
  forms::Label LblPeriod{this, "LblPeriod"};

  // The lower part: the result and the choices, over their background.
  forms::Frame FramePlayAgainOrNot{this, "FramePlayAgainOrNot"};
  forms::Image ImgBluBck{&FramePlayAgainOrNot, "ImgBluBck"};
  forms::ControlArray<forms::Image> Imgstar{&FramePlayAgainOrNot, "Imgstar", 0, 1};
  forms::Image ImgSvgrdeP{&FramePlayAgainOrNot, "ImgSvgrdeP"};
  forms::Label LblSvgrdeP{&FramePlayAgainOrNot, "LblSvgrdeP"};
  forms::Image ImgCadre1{&FramePlayAgainOrNot, "ImgCadre1"};
  forms::Image Image3{&FramePlayAgainOrNot, "Image3"};
  forms::Label LblGamesWon{&FramePlayAgainOrNot, "LblGamesWon"};
  forms::Image ImgCadre2{&FramePlayAgainOrNot, "ImgCadre2"};
  forms::Image Image2{&FramePlayAgainOrNot, "Image2"};
  forms::Label LblGamesPlayed{&FramePlayAgainOrNot, "LblGamesPlayed"};
  forms::Label LblGPCombien{&FramePlayAgainOrNot, "LblGPCombien"};
  forms::Label LblPlyrWins{&FramePlayAgainOrNot, "LblPlyrWins"};
  forms::Label LblPrcntPlyr{&FramePlayAgainOrNot, "LblPrcntPlyr"};
  forms::Label LblCompWins{&FramePlayAgainOrNot, "LblCompWins"};
  forms::Label LblPrcntComp{&FramePlayAgainOrNot, "LblPrcntComp"};
  forms::ControlArray<forms::Image> ImgStatz{&FramePlayAgainOrNot, "ImgStatz", 0, 0};
  forms::Label LblMenuz{&FramePlayAgainOrNot, "LblMenuz"};  // its Tag is PracticeTag, in the globals
  forms::Image ImgPlayEncore{&FramePlayAgainOrNot, "ImgPlayEncore"};
  forms::Label LblPlayEncore{&FramePlayAgainOrNot, "LblPlayEncore"};
  forms::CommandButton CmdAirHockey{&FramePlayAgainOrNot, "CmdAirHockey"};
  forms::Label LblAirHocky{&FramePlayAgainOrNot, "LblAirHocky"};
  forms::Line LineAirHocky{&FramePlayAgainOrNot, "LineAirHocky"};
  forms::Label Label1{&FramePlayAgainOrNot, "Label1"};
  forms::Label LabelGameOver{&FramePlayAgainOrNot, "LabelGameOver"};  // Tag: "Menu" after " Voir MENU"

  forms::Timer TimerPicLibrary{this, "TimerPicLibrary"};
  forms::Timer TimerRevanche{this, "TimerRevanche"};
  forms::Timer Timer20min{&FramePlayAgainOrNot, "Timer20min"};
  forms::Timer TimerButonAnim{this, "TimerButonAnim"};

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(int& cancel) override;
  void Form_MouseMove(const forms::MouseArgs& a) override;
  void TimerPicLibrary_Timer();

  // What the rink writes at the end of an exercise.
  void WriteSummary(const PeriodSummary& summary);

  // The choices.
  void LblPlayEncore_Click();
  void LblMenuz_Click();
  void LblSvgrdeP_Click();
  void ImgSvgrdeP_Click() { LblSvgrdeP_Click(); }
  void ImgClosePO_Click();
  void CmdAirHockey_Click();

  // The moves that follow an exercise. The timer was once shared by every request and each tick took the
  // first move whose condition held, so a tick left over from one request could start another; now each
  // start names its job and a tick does only that job.
  enum class RevancheJob { none, CancelCountDown, NextExercise, OpenMenu };
  void StartRevanche(RevancheJob job, int intervalMs = 3000);
  void StopRevanche();
  RevancheJob revancheJob() const { return revancheJob_; }
  void TimerRevanche_Timer();

  // The exercise clock's tick.
  void Timer20min_Timer();

  // Draws both team names: the computer team among the four, side 1's among the game's names.
  void PickNewNames();

  int RevancheCount = 0;  // the cancel count-down
  bool GlowStepDown = false;  // the glow's frames count down

 private:
  void OpenExitScreen();
  void FitCommentary();
  ExerciseClock clock_;
  RevancheJob revancheJob_ = RevancheJob::none;
};

}  // namespace game
