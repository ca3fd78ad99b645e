#pragma once
// The rink's dialogs and panels, the line-up display, and the hidden labels whose captions and Tags
// carry state between the match's steps.
#include "forms/forms.h"

namespace game {

struct RinkDialogs {
  explicit RinkDialogs(forms::Form& form);

 private:
  forms::Form* dialogsHost_;

 public:
  // Dialogs.
  forms::Frame FrameDiscard{dialogsHost_, "FrameDiscard"};
  forms::Frame FramePeriodend{dialogsHost_, "FramePeriodend"};
  forms::Frame FrameRsumes{dialogsHost_, "FrameRsumes"};
  forms::Frame FrameNextOps{dialogsHost_, "FrameNextOps"};
  forms::Image ImgFrameNxtOpsBack{&FrameNextOps, "ImgFrameNxtOpsBack"};
  forms::Label LblTtlNxtOps{&FrameNextOps, "LblTtlNxtOps"};
  forms::ControlArray<forms::Label> LblOpsNxt1{&FrameNextOps, "LblOpsNxt1", 1, 5};
  forms::ControlArray<forms::Image> ImgNxtOppz{&FrameNextOps, "ImgNxtOppz", 1, 5};

  // Line-up ratings and the advice above the deal.
  forms::ControlArray<forms::Label> Lbl5ChoixLineup{dialogsHost_, "Lbl5ChoixLineup", 1, 6};
  forms::Label LblAsstCoach{dialogsHost_, "LblAsstCoach"};
  forms::Label LblOverCardz{dialogsHost_, "LblOverCardz"};
  forms::ControlArray<forms::Image> ImgAnimCur{dialogsHost_, "ImgAnimCur", 1, 1};

  // Hidden state labels, never shown.
  forms::Frame Frame1{dialogsHost_, "Frame1"};
  forms::Label LblPuckNow{&Frame1, "LblPuckNow"};      // Caption: PuckNowCode; Tag: the animation's pacing word
  forms::Label LblZonePuck{&Frame1, "LblZonePuck"};    // zone of the puck now
  forms::Label LblPckB4{&Frame1, "LblPckB4"};          // zone before
  forms::Label LblCardName{&Frame1, "LblCardName"};    // CardKey of the card on the table
  forms::Label LblCrdVlu{&Frame1, "LblCrdVlu"};        // its CardCode as text
  forms::Label LblWhosCard{&Frame1, "LblWhosCard"};    // TurnCode of the side that played it
  forms::Label Lbl123comptz{&Frame1, "Lbl123comptz"};
  forms::ControlArray<forms::Label> LblNextOps{&Frame1, "LblNextOps", 1, 10};
  // The line-up store of the two-sided modes: side 1's lines (8..13) and comment (21), side 2's (14..19, 22),
  // and the side whose rating the next click shows (20).
  forms::Label Label8{&Frame1, "Label8"};
  forms::Label Label9{&Frame1, "Label9"};
  forms::Label Label10{&Frame1, "Label10"};
  forms::Label Label11{&Frame1, "Label11"};
  forms::Label Label12{&Frame1, "Label12"};
  forms::Label Label13{&Frame1, "Label13"};
  forms::Label Label14{&Frame1, "Label14"};
  forms::Label Label15{&Frame1, "Label15"};
  forms::Label Label16{&Frame1, "Label16"};
  forms::Label Label17{&Frame1, "Label17"};
  forms::Label Label18{&Frame1, "Label18"};
  forms::Label Label19{&Frame1, "Label19"};
  forms::Label Label20{&Frame1, "Label20"};
  forms::Label Label21{&Frame1, "Label21"};
  forms::Label Label22{&Frame1, "Label22"};
  forms::Label Label23{&Frame1, "Label23"};
  forms::Label LabelCR{dialogsHost_, "LabelCR"};  // Tag: PuckZoneWord
};

}  // namespace game
