#pragma once
// The rink's dialogs and panels, and the line-up display.
#include "forms/forms.h"

namespace game {

// The pause panel's answers at rest, navy (36, 53, 85).
inline constexpr forms::Color PauseAnswerInk = 5584164;

// An answer of the pause panel at rest, in navy on the panel's light stripes, or lit under the pointer: in
// white on a deep red plate of its own, which the stripes could not carry together with the navy.
void LightPauseAnswer(forms::Label& answer, bool lit);

struct RinkDialogs;

// The six lines of the line-up ratings go, each with its plate.
void HideLineupLines(RinkDialogs& board);

struct RinkDialogs {
  explicit RinkDialogs(forms::Form& form);

 private:
  forms::Form* dialogsHost_;

 public:
  // Dialogs: the discard question and the Period card's question.
  forms::Frame FrameDiscard{dialogsHost_, "FrameDiscard"};
  forms::Image ImgDisYN{&FrameDiscard, "ImgDisYN"};  // the card in question; Tag: BurnLimitTag
  forms::Label LblDiscard{&FrameDiscard, "LblDiscard"};
  forms::Frame FramePeriodend{dialogsHost_, "FramePeriodend"};
  forms::Label LblPeriodnow{&FramePeriodend, "LblPeriodnow"};
  // The answers' buttons: 0 and 1 of the Period card's question, 2 and 3 of the discard question.
  forms::ControlArray<forms::Image> ImgPrdCrdyn{&FramePeriodend, "ImgPrdCrdyn", 0, 3};
  forms::Label LblPeriodCardYs{&FramePeriodend, "LblPeriodCardYs"};
  forms::Label LblPeriodCardNo{&FramePeriodend, "LblPeriodCardNo"};
  forms::Label LblDiscardYs{&FrameDiscard, "LblDiscardYs"};
  forms::Label LblDiscardNo{&FrameDiscard, "LblDiscardNo"};
  forms::Frame FrameRsumes{dialogsHost_, "FrameRsumes"};  // the pause panel
  forms::Shape Shape2{&FrameRsumes, "Shape2"};
  forms::ControlArray<forms::Image> ImgRsume{&FrameRsumes, "ImgRsume", 0, 4};  // its five stripes
  forms::Label LblRsumez2{&FrameRsumes, "LblRsumez2"};  // cancel the exercise
  forms::Label LblRsumez{&FrameRsumes, "LblRsumez"};    // resume
  forms::Frame FrameNextOps{dialogsHost_, "FrameNextOps"};
  forms::Image ImgFrameNxtOpsBack{&FrameNextOps, "ImgFrameNxtOpsBack"};
  forms::Label LblTtlNxtOps{&FrameNextOps, "LblTtlNxtOps"};
  forms::ControlArray<forms::Label> LblOpsNxt1{&FrameNextOps, "LblOpsNxt1", 1, 5};
  forms::ControlArray<forms::Image> ImgNxtOppz{&FrameNextOps, "ImgNxtOppz", 1, 5};

  // Line-up ratings and the advice above the deal; each line of the ratings on a plate of its own.
  forms::ControlArray<forms::Label> LblLineupPlate{dialogsHost_, "LblLineupPlate", 1, 6};
  forms::ControlArray<forms::Label> Lbl5ChoixLineup{dialogsHost_, "Lbl5ChoixLineup", 1, 6};
  forms::Label LblAsstCoach{dialogsHost_, "LblAsstCoach"};
  forms::Label LblOverCardz{dialogsHost_, "LblOverCardz"};
  forms::ControlArray<forms::Image> ImgAnimCur{dialogsHost_, "ImgAnimCur", 1, 6};  // the hand cursor's frames
};

}  // namespace game
