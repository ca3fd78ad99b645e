#pragma once
// The rink picture and what lies on it or over it: the puck's rest markers, the skaters and referee,
// the face-off marks, the messages and penalty signs, the line-up skaters, the count-down, the table-
// hockey puck and mallets. Positions inside the rink picture are twips inside PicBxPUCK.
#include "forms/forms.h"

namespace game {

struct RinkBoard {
  explicit RinkBoard(forms::Form& form);

  // Puts the linesman on the ice, unless a message covers the rink: he stands tall enough to reach its band
  // and would stand in front of it. His next tick once it is gone shows him.
  void ShowLinesman();

 private:
  forms::Form* boardHost_;

 public:
  // Rink.
  forms::PictureBox PicBxPUCK{boardHost_, "PicBxPUCK"};
  // Over the rink, on the form: the spot-lit rink of the light shows (and the penalty-shot figure), and
  // the play picture that slides across it. Both have windows of their own, above the rink's box.
  forms::Image ImgHiYlw{boardHost_, "ImgHiYlw"};
  forms::Image ImgSpotzRink{boardHost_, "ImgSpotzRink"};
  forms::Image imgCrdzRnk{boardHost_, "imgCrdzRnk"};  // covers the rink while cards are dealt
  forms::Image ImgRnkZNZ{boardHost_, "ImgRnkZNZ"};    // the penalty-shot rink
  forms::Label LblRnkClor{boardHost_, "LblRnkClor"};
  // The opening comet runs round the rink's boards, over the rink picture.
  forms::Shape ShapeComet{boardHost_, "ShapeComet"};

  // Puck rest markers and the moving puck.
  forms::Shape ShpePuckLeft{&PicBxPUCK, "ShpePuckLeft"};
  forms::Shape ShpePuckMid{&PicBxPUCK, "ShpePuckMid"};
  forms::Shape ShpePuckRight{&PicBxPUCK, "ShpePuckRight"};
  forms::Shape ShpePuckXample2{&PicBxPUCK, "ShpePuckXample2"};
  forms::Line Line4Puck{&PicBxPUCK, "Line4Puck"};  // the moving puck's streak
  // The big-puck trail that leads to an end-zone face-off dot.
  forms::ControlArray<forms::Shape> ShpeLargPuck{&PicBxPUCK, "ShpeLargPuck", 1, 13};

  // Rink sprites.
  forms::Image ImgJoueur{&PicBxPUCK, "ImgJoueur"};
  forms::Image ImgJoueurREF{&PicBxPUCK, "ImgJoueurREF"};
  forms::Image ImgREFLR{&PicBxPUCK, "ImgREFLR"};
  forms::Shape ShapeFOff{&PicBxPUCK, "ShapeFOff"};
  forms::Shape ShapeCircumFO{&PicBxPUCK, "ShapeCircumFO"};
  forms::Shape ShapeRnkRim{&PicBxPUCK, "ShapeRnkRim"};
  forms::Image ImgNETvrai{&PicBxPUCK, "ImgNETvrai"};  // the net of a goal

  // The ice shimmer: three streaks, each a main line and four copies beside it.
  forms::Line LineAROID2{&PicBxPUCK, "LineAROID2"};
  forms::ControlArray<forms::Line> LineAROID2a{&PicBxPUCK, "LineAROID2a", 0, 3};
  forms::Line LineAROID3{&PicBxPUCK, "LineAROID3"};
  forms::ControlArray<forms::Line> LineAROID3a{&PicBxPUCK, "LineAROID3a", 0, 3};
  forms::Line LineAROID4{&PicBxPUCK, "LineAROID4"};
  forms::ControlArray<forms::Line> LineAROID4a{&PicBxPUCK, "LineAROID4a", 0, 3};

  // The six skaters of the face-off line-up.
  forms::Image ImgSBLftT{&PicBxPUCK, "ImgSBLftT"};
  forms::Image ImgSBLftB{&PicBxPUCK, "ImgSBLftB"};
  forms::Image ImgSBRghtT{&PicBxPUCK, "ImgSBRghtT"};
  forms::Image ImgSBRghtB{&PicBxPUCK, "ImgSBRghtB"};
  forms::Image ImgSBCIL{&PicBxPUCK, "ImgSBCIL"};
  forms::Image ImgSBCIR{&PicBxPUCK, "ImgSBCIR"};

  // Penalty signs: the referee's bubble on the rink with the infraction and the punished team's name;
  // beside the punished team's name and score, the no-entry sign and the blinking "PÉNALITÉ".
  forms::Shape ShapePty{&PicBxPUCK, "ShapePty"};
  forms::Label LblPtyWhat{&PicBxPUCK, "LblPtyWhat"};
  forms::Label LblPtyNmeWho{&PicBxPUCK, "LblPtyNmeWho"};
  forms::Image ImgNmePty{&PicBxPUCK, "ImgNmePty"};
  forms::Label LblPenalized{boardHost_, "LblPenalized"};
  forms::Image ImgPtyNoGo{boardHost_, "ImgPtyNoGo"};
  // The six infractions' pictures, copied into ImgNmePty.
  forms::Image ImgPtyCC{boardHost_, "ImgPtyCC"};
  forms::Image ImgPtyELB{boardHost_, "ImgPtyELB"};
  forms::Image ImgPtyHOOK{boardHost_, "ImgPtyHOOK"};
  forms::Image ImgPtyINT{boardHost_, "ImgPtyINT"};
  forms::Image ImgPtyRGH{boardHost_, "ImgPtyRGH"};
  forms::Image ImgPtyTRP{boardHost_, "ImgPtyTRP"};

  // Table hockey.
  forms::Shape puck{&PicBxPUCK, "puck"};
  forms::Line Line1{&PicBxPUCK, "Line1"};
  forms::Line LinePlyerGoal{&PicBxPUCK, "LinePlyerGoal"};
  forms::Line LineCompGoal{&PicBxPUCK, "LineCompGoal"};
  forms::Image HStick1{&PicBxPUCK, "HStick1"};  // the player's mallet
  forms::Image HStick2{&PicBxPUCK, "HStick2"};  // the computer's
  forms::Label ScoreAirHPyr{&PicBxPUCK, "ScoreAirHPyr"};  // Tag: "endPRDend" keeps the end text shown
  forms::Label ScoreAirHCom{&PicBxPUCK, "ScoreAirHCom"};  // Tag: PulseBaseTag
  forms::CommandButton CmdAirHocky{boardHost_, "CmdAirHocky"};
  forms::CommandButton CmdAirHockyEnd{boardHost_, "CmdAirHockyEnd"};
  forms::CommandButton CmdAHpause{boardHost_, "CmdAHpause"};

  // Messages: the rink banner (over everything else in the rink) and the home-ice announcement.
  forms::Label LblPeriodOver{&PicBxPUCK, "LblPeriodOver"};
  forms::Label LabelHintsP3{&PicBxPUCK, "LabelHintsP3"};  // the hint line against the computer
  forms::Label LblIceAdv{boardHost_, "LblIceAdv"};
  forms::Shape ShapeCompte{boardHost_, "ShapeCompte"};  // the goal ring over a score
  // The goal light beside the net that was scored in (0), and its lit pictures (1..6).
  forms::ControlArray<forms::Image> ImgGoalLight{boardHost_, "ImgGoalLight", 0, 6};

  // The count-down's last seconds shown on the rink.
  forms::Image ImgCDtime{boardHost_, "ImgCDtime"};
  forms::Label LblCntDwnDscrd{boardHost_, "LblCntDwnDscrd"};
};

}  // namespace game
