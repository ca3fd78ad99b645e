#pragma once
// The board around the rink: the deck and the card piles, the team names and scores, the two clocks,
// the scoreboard, the logo and the buttons.
#include <string>

#include "forms/forms.h"

namespace game {

// The room of a team's name at the top of the board: the right-hand name starts at 10180 on a board 11970
// wide, and every name fits the room it has there, short of the edge; the left-hand one alike.
inline constexpr double TeamNameRoom = 11970 - 10180 - 60;

// The dark plate of " CARTES NEUVES" across the pack: its yellow and white read on it, and its black
// goes dark like a light switched off.
inline constexpr forms::Color NewCardsPlate = forms::rgb(14, 30, 66);

// A team's name written as large as its room allows (12 points at most).
void ShowTeamName(forms::Label& name, const std::string& team);


struct RinkTable {
  explicit RinkTable(forms::Form& form);

 private:
  forms::Form* tableHost_;

 public:
  // Deck and piles.
  forms::Image imgBack{tableHost_, "imgBack"};  // the deck's back
  forms::PictureBox PixDscrd{tableHost_, "PixDscrd"};
  forms::Image ImgDscrd{tableHost_, "ImgDscrd"};  // Tag: "NoPlyrNo" until the first card is played or burned
  forms::PictureBox PixScrPlyr{tableHost_, "PixScrPlyr"};
  forms::Image ImgScrPlyr{tableHost_, "ImgScrPlyr"};  // Tag: "empty" until the first card is played or burned
  forms::PictureBox PixScrCom{tableHost_, "PixScrCom"};
  forms::Image ImgScrCom{tableHost_, "ImgScrCom"};
  forms::Image ImgPlayedPlyr{tableHost_, "ImgPlayedPlyr"};
  // The card just played, large over the board, and its shrink onto the holder it left.
  forms::ControlArray<forms::Image> ImgScrZoom{tableHost_, "ImgScrZoom", 1, 2};
  forms::Image ImgFlyGood{tableHost_, "ImgFlyGood"};
  forms::PictureBox PicCompPly{tableHost_, "PicCompPly"};
  forms::PictureBox PicDBrastru{tableHost_, "PicDBrastru"};
  forms::Image imgPack{tableHost_, "imgPack"};  // the pack; a click takes new cards
  forms::Image ImgComcrds{tableHost_, "ImgComcrds"};
  forms::Image ImgComcrds2{tableHost_, "ImgComcrds2"};
  forms::Label lblRemain{tableHost_, "lblRemain"};
  forms::Label LblNewCards{tableHost_, "LblNewCards"};

  // Team names and score; on the two-sided board against the computer the player's name stands on a plate.
  forms::Image ImgYouPlate{tableHost_, "ImgYouPlate"};
  forms::Label LblYou{tableHost_, "LblYou"};
  forms::Label LblUScr{tableHost_, "LblUScr"};
  forms::Label LblCom{tableHost_, "LblCom"};  // Tag: the computer team's burn style
  forms::Label LblCScr{tableHost_, "LblCScr"};

  // Clocks: the play clock and, at the same place, the exercise clock.
  forms::Label LblPeriodis{tableHost_, "LblPeriodis"};
  forms::Label LblTime{tableHost_, "LblTime"};
  forms::Label LblTime2{tableHost_, "LblTime2"};

  // Scoreboard.
  forms::Frame FrameScrBoard{tableHost_, "FrameScrBoard"};
  forms::Label LblBoardTtl{&FrameScrBoard, "LblBoardTtl"};
  forms::ControlArray<forms::Label> Label1{&FrameScrBoard, "Label1", 0, 5};
  forms::Label LblHomeSOG{&FrameScrBoard, "LblHomeSOG"};
  forms::Label LblVisSOG{&FrameScrBoard, "LblVisSOG"};
  forms::Label LblHomePnltys{&FrameScrBoard, "LblHomePnltys"};
  forms::Label LblVisPnltys{&FrameScrBoard, "LblVisPnltys"};
  forms::Label LblHomeGoals{&FrameScrBoard, "LblHomeGoals"};
  forms::Label LblVisGoals{&FrameScrBoard, "LblVisGoals"};

  // Logo, pause columns and the buttons.
  forms::Image Rondelix{tableHost_, "Rondelix"};
  forms::Image ImgRondx{tableHost_, "ImgRondx"};
  forms::ControlArray<forms::Image> ImgMenuezX2{tableHost_, "ImgMenuezX2", 0, 1};
  forms::Image ImgColumn1bck{tableHost_, "ImgColumn1bck"};
  forms::Image ImgColumn2bck{tableHost_, "ImgColumn2bck"};
  forms::Image ImgShuffle{tableHost_, "ImgShuffle"};
  forms::Label LblShuffle{tableHost_, "LblShuffle"};
  forms::Image ImgDealRim{tableHost_, "ImgDealRim"};  // ours: the deal button's rim
  forms::Label lblPlayerDeal{tableHost_, "lblPlayerDeal"};
  forms::Image ImgEndTurn{tableHost_, "ImgEndTurn"};
  forms::Label LblEndTurn{tableHost_, "LblEndTurn"};
  forms::Label LblTMquoi{tableHost_, "LblTMquoi"};  // side 1's team-mates' quote against the computer
  forms::Label LblPrdOT{tableHost_, "LblPrdOT"};
};

// The team-mate button's words, its own " Jouer Équipier" or a callout of the team-mates in its box, written
// as large as the button leaves room for (8.25 points at most), so that no word of a callout runs past the
// box's sides and no line falls below it.
void WriteOnMateButton(forms::Label& button, const std::string& words);

// The deal button comes and goes with the rim that makes it a button.
void ShowDealButton(RinkTable& board, bool shown);

// The scoreboard's six counts, the home side's under the left heading or the right one: the checks stand
// further right than the shots and the penalties, and a side's three figures end on one right edge, as a
// column of figures does.
void PlaceScoreboardCounts(RinkTable& board, bool homeOnLeft);

}  // namespace game
