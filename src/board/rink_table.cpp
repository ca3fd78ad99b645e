#include "board/rink_table.h"

#include "forms/runtime.h"
#include "shared/picture_library.h"

namespace game {

namespace {

void pile(forms::PictureBox& box, forms::Image& image, double left, double top, double width, double height) {
  box.move(left, top, width, height);
  box.setBorderStyle(0);
  box.setBackColor(forms::colors::Black);
  image.move(left, top, width, height);
  image.setStretch(true);
}

void name(forms::Label& l, forms::Color colour, double left, double top, double width, double size) {
  l.move(left, top, width, 420);
  l.setTransparent(true);
  l.setForeColor(colour);
  l.setFont({"Arial", size, true});
}

void button(forms::Label& l, const char* caption, double left, double top, double width, double height) {
  l.move(left, top, width, height);
  l.setCaption(caption);
  l.setTransparent(true);
  l.setAlignment(forms::Alignment::Center);
  l.setFont({"Arial", 9.75, true});
  l.setForeColor(forms::colors::White);
  l.setMousePointer(forms::MousePointer::Hand);
}

constexpr double TeamNameSize = 12;
constexpr double MateButtonSize = 8.25;
// A bordered label writes inside its sunken border, two pixels each side.
constexpr double SunkenBorderPx = 2;

// The scoreboard's three rows, shots, penalties and checks, at the counts' tops, and its two columns: a
// caption's left, then its count's left (further right for the checks) and right edge.
constexpr double ScoreRowTops[] = {560, 1040, 1320};
constexpr double ScoreRowHeight = 240;
struct Column {
  double caption, left, checksLeft, right;
};
constexpr Column LeftColumn{60, 480, 820, 1100}, RightColumn{1220, 1640, 1960, 2240};

}  // namespace

void ShowTeamName(forms::Label& name, const std::string& team) {
  name.setCaption(team);
  const forms::SizeF room{name.width() / forms::TwipsPerPixel, name.height() / forms::TwipsPerPixel};
  name.setFontSize(
      forms::fittingSize(forms::runtime().textMeasurer(), name.font(), team, room, false, TeamNameSize, 7.5, 0.75));
}

void WriteOnMateButton(forms::Label& button, const std::string& words) {
  button.setCaption(words);
  const double border = button.borderStyle() != 0 ? 2 * SunkenBorderPx : 0;
  const forms::SizeF room{button.width() / forms::TwipsPerPixel - border,
                          button.height() / forms::TwipsPerPixel - border};
  button.setFontSize(forms::fittingSize(forms::runtime().textMeasurer(), button.font(), words, room, true,
                                        MateButtonSize, 6, 0.25));
}

void ShowDealButton(RinkTable& board, bool shown) {
  board.lblPlayerDeal.setVisible(shown);
  board.ImgDealRim.setVisible(shown);
}

void PlaceScoreboardCounts(RinkTable& b, bool homeOnLeft) {
  const Column& home = homeOnLeft ? LeftColumn : RightColumn;
  const Column& visitors = homeOnLeft ? RightColumn : LeftColumn;
  const auto place = [](forms::Label& count, double left, double top, double right) {
    count.move(left, top, right - left, count.height());
  };
  place(b.LblHomeSOG, home.left, ScoreRowTops[0], home.right);
  place(b.LblHomePnltys, home.left, ScoreRowTops[1], home.right);
  place(b.LblHomeGoals, home.checksLeft, ScoreRowTops[2], home.right);
  place(b.LblVisSOG, visitors.left, ScoreRowTops[0], visitors.right);
  place(b.LblVisPnltys, visitors.left, ScoreRowTops[1], visitors.right);
  place(b.LblVisGoals, visitors.checksLeft, ScoreRowTops[2], visitors.right);
}

RinkTable::RinkTable(forms::Form& form) : tableHost_(&form) {
  imgBack.move(3420, 60, 1020, 1815);
  imgBack.setStretch(true);
  pile(PixDscrd, ImgDscrd, 2280, 0, 1020, 1815);
  pile(PixScrPlyr, ImgScrPlyr, 8460, 420, 1815, 1020);
  pile(PixScrCom, ImgScrCom, 8940, 0, 1020, 1815);
  // The played piles show from their first card on: empty, their black would hide the cards dealt across
  // them and the names beside them.
  PixScrPlyr.setVisible(false);
  PixScrCom.setVisible(false);
  ImgPlayedPlyr.move(8460, 420, 1020, 1815);
  ImgPlayedPlyr.setVisible(false);
  // The Period card played stands whole at the top of the board, over the rink: the second zoom has a
  // window of its own, so that it paints over the rink's picture box; the first, moved above the rink as
  // the card is played, lies under it.
  ImgScrZoom.forEach([](forms::Image& zoom) {
    zoom.move(5010, 0, 1980, 3495);
    zoom.setStretch(true);
    zoom.setVisible(false);
  });
  ImgScrZoom(2).setOwnWindow(true);
  ImgFlyGood.move(0, 0, 1980, 3495);
  ImgFlyGood.setStretch(true);
  ImgFlyGood.setVisible(false);
  for (auto* box : {&PicCompPly, &PicDBrastru}) {
    box->move(0, 0, 1950, 3465);
    box->setBorderStyle(0);
    box->setVisible(false);
  }
  imgPack.move(3360, 0, 1020, 1815);
  imgPack.setStretch(true);
  imgPack.setMousePointer(forms::MousePointer::Hand);
  for (auto* i : {&ImgComcrds, &ImgComcrds2}) {
    i->move(3360, 0, 1020, 1815);
    i->setStretch(true);
    i->setVisible(false);
  }
  lblRemain.move(3360, 1560, 1020, 255);
  lblRemain.setCaption("144");
  lblRemain.setAlignment(forms::Alignment::Center);
  lblRemain.setBackColor(forms::rgb(20, 24, 40));
  lblRemain.setForeColor(forms::colors::White);
  lblRemain.setFont({"Arial", 8.25, true});
  LblNewCards.move(3340, 640, 1060, 580);
  LblNewCards.setCaption(" CARTES NEUVES");
  // The label carries its own dark plate across the pack, so that the pack shows whole while it is hidden.
  LblNewCards.setTransparent(false);
  LblNewCards.setBackColor(NewCardsPlate);
  LblNewCards.setAlignment(forms::Alignment::Center);
  LblNewCards.setWordWrap(true);
  LblNewCards.setFont({"Arial", 9.75, true});
  LblNewCards.setForeColor(forms::colors::Yellow);

  // The names stand under the no-entry sign a penalty puts up at the top of the punished side's corner,
  // and above side 1's played pile, which lies under the right-hand name.
  // The player's plate spans the name's room, a little round it, under everything else of the corner (the
  // penalty's no-entry sign above the name).
  ImgYouPlate.move(10, 120, TeamNameRoom + 60, 345);
  ImgYouPlate.setStretch(true);
  ImgYouPlate.setMouseThrough(true);
  ImgYouPlate.setVisible(false);
  ImgYouPlate.zOrder(1);
  name(LblYou, forms::colors::White, 40, 150, TeamNameRoom, 12);
  name(LblUScr, forms::colors::White, 460, 520, 900, 24);
  LblUScr.setCaption("0");
  LblUScr.move(460, 520, 900, 720);
  name(LblCom, forms::colors::Yellow, 10180, 150, TeamNameRoom, 12);
  name(LblCScr, forms::colors::Yellow, 10600, 520, 900, 24);
  LblCScr.setCaption("0");
  LblCScr.move(10600, 520, 900, 720);

  LblPeriodis.move(7500, 140, 900, 240);
  LblPeriodis.setAutoSize(true);
  LblPeriodis.setCaption("Exercice");
  LblPeriodis.setTransparent(true);
  LblPeriodis.setForeColor(forms::rgb(190, 214, 241));
  LblPeriodis.setFont({"Arial", 8.25, true});
  // The play clock stands under "Exercice", the hint button under the play clock; the exercise clock,
  // which runs in real time, reads on the line of its own word, short of side 2's played pile.
  for (auto* clock : {&LblTime, &LblTime2}) {
    clock->setTransparent(true);
    clock->setForeColor(forms::rgb(255, 136, 27));
    clock->setCaption("20 : 00");
  }
  LblTime.move(7430, 340, 1000, 300);
  LblTime.setAlignment(forms::Alignment::Center);
  LblTime.setFont({"Arial", 12, true});
  LblTime2.move(8320, 110, 580, 230);
  LblTime2.setAlignment(forms::Alignment::Right);
  LblTime2.setFont({"Arial", 9, true});
  LblTime2.setVisible(false);

  FrameScrBoard.move(4860, 0, 2255, 1575);
  FrameScrBoard.setBorderStyle(0);
  FrameScrBoard.setBackColor(forms::colors::Black);
  FrameScrBoard.setVisible(false);
  LblBoardTtl.move(60, 60, 2135, 300);
  LblBoardTtl.setCaption("  VISITEUR     DOMICILE");
  LblBoardTtl.setTransparent(true);
  LblBoardTtl.setFont({"Arial", 8.25, true});
  LblBoardTtl.setForeColor(forms::rgb(216, 241, 252));
  // Each caption stands on the line of its count, written as large as the line leaves room for before a
  // count of two figures.
  const forms::Font countFont{"Arial", 9.75, true};
  const forms::TextMeasurer& measurer = forms::runtime().textMeasurer();
  constexpr double Gap = 4;
  const forms::SizeF captionRoom{(LeftColumn.right - LeftColumn.caption) / forms::TwipsPerPixel -
                                     measurer.measure(countFont, "00", 0).width - Gap,
                                 ScoreRowHeight / forms::TwipsPerPixel};
  const char* captions[] = {"Lancers", "Lancers", "Pénalités", "Pénalités", "Échecs", "Échecs"};
  const double captionSize =
      forms::fittingSize(measurer, {"Arial", 9.75, false}, "Pénalités", captionRoom, false, 9.75, 6.75, 0.25);
  for (int i = 0; i <= 5; ++i) {
    const Column& column = i % 2 == 0 ? LeftColumn : RightColumn;
    Label1(i).move(column.caption, ScoreRowTops[i / 2], column.right - column.caption, ScoreRowHeight);
    Label1(i).setCaption(captions[i]);
    Label1(i).setTransparent(true);
    Label1(i).setFont({"Arial", captionSize, false});
    Label1(i).setVerticalCenter(true);
    Label1(i).setForeColor(forms::rgb(124, 210, 251));
  }
  for (auto* count : {&LblHomeSOG, &LblVisSOG, &LblHomePnltys, &LblVisPnltys, &LblHomeGoals, &LblVisGoals}) {
    count->setCaption("0");
    count->setTransparent(true);
    count->setFont(countFont);
    count->setForeColor(forms::colors::White);
    count->setAlignment(forms::Alignment::Right);
    count->setVerticalCenter(true);
    count->setHeight(ScoreRowHeight);
  }
  PlaceScoreboardCounts(*this, true);

  Rondelix.move(4860, 0, 2220, 1545);
  Rondelix.setStretch(true);
  Rondelix.setToolTipText("Indices");
  ImgRondx.setVisible(false);
  ImgMenuezX2(0).move(4605, 0, 210, 1800);
  ImgMenuezX2(1).move(7140, 0, 210, 1800);
  ImgMenuezX2.forEach([](forms::Image& i) {
    i.setStretch(true);
    i.setMousePointer(forms::MousePointer::Hand);
  });
  ImgColumn1bck.setVisible(false);
  ImgColumn2bck.setVisible(false);

  ImgShuffle.move(5340, 5520, 1335, 615);
  ImgShuffle.setStretch(true);
  ImgShuffle.setVisible(false);
  button(LblShuffle, "Brasser", 5340, 5610, 1335, 435);
  LblShuffle.setFont({"Arial", 12, true});
  // Its middle is the button picture's: the word stands in the middle of the button.
  LblShuffle.setVerticalCenter(true);
  LblShuffle.setVisible(false);
  // The deal button wears the colours the light show gives it (black on yellow) inside a gold rim of ours,
  // so that it reads as a button: above the light show's advice, which says to deal "plus haut", and to the
  // right of the skate-in's play name, clear of the longest.
  ImgDealRim.move(7380, 6130, 2120, 480);
  ImgDealRim.setStretch(true);
  ImgDealRim.setPicture(library::DealRim());
  ImgDealRim.setVisible(false);
  button(lblPlayerDeal, "RÉPARTIR CARTES", 7440, 6190, 2000, 360);
  lblPlayerDeal.setTransparent(false);
  lblPlayerDeal.setBackColor(forms::colors::Yellow);
  lblPlayerDeal.setForeColor(forms::colors::Black);
  lblPlayerDeal.setVerticalCenter(true);
  lblPlayerDeal.setVisible(false);
  // The hand-over button keeps to the left of side 1's played pile (8460), so it never hides under it.
  ImgEndTurn.move(7480, 1020, 900, 600);
  ImgEndTurn.setStretch(true);
  ImgEndTurn.setVisible(false);
  button(LblEndTurn, " Jouer Équipier", 7520, 1100, 820, 435);
  LblEndTurn.setWordWrap(true);
  LblEndTurn.setFont({"Arial", MateButtonSize, true});
  LblEndTurn.setVisible(false);
  // Side 1's team-mates speak where their button stood (it goes while they act), left of side 1's played
  // pile, on black.
  LblTMquoi.move(7360, 1320, 1080, 500);
  LblTMquoi.setAlignment(forms::Alignment::Center);
  LblTMquoi.setWordWrap(true);
  LblTMquoi.setBackColor(forms::colors::Black);
  LblTMquoi.setForeColor(forms::colors::White);
  LblTMquoi.setFont({"Arial", 7, true});
  LblTMquoi.setVisible(false);
  // The hint button stands under the play clock, above the team-mate button's plate.
  button(LblPrdOT, "i n d i c e s", 7430, 640, 945, 280);
  LblPrdOT.setTransparent(false);
  LblPrdOT.setBackColor(forms::colors::Black);
  LblPrdOT.setForeColor(forms::colors::Green);
  LblPrdOT.setFont({"Arial", 8.25, true});
  LblPrdOT.setToolTipText("comment BRASSER");
}

}  // namespace game
