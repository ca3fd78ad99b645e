#include "board/rink_board.h"

#include "art/rink_geometry.h"
#include "shared/penalty_sign.h"

namespace game {

namespace {

void restMarker(forms::Shape& s) {
  using namespace art::rink;
  s.move(0, 0, PuckSize, PuckSize);
  s.setShape(forms::ShapeKind::Circle);
  s.setFillStyle(forms::FillStyle::Solid);
  s.setFillColor(forms::rgb(PuckFill.red, PuckFill.green, PuckFill.blue));
  s.setBorderColor(forms::rgb(PuckRim.red, PuckRim.green, PuckRim.blue));
}

void hiddenImage(forms::Image& i, double left, double top, double width, double height) {
  i.move(left, top, width, height);
  i.setVisible(false);
}

void hiddenLabel(forms::Label& l, double left, double top, double width, double height) {
  l.move(left, top, width, height);
  l.setTransparent(true);
  l.setAlignment(forms::Alignment::Center);
  l.setVisible(false);
}

// The shimmer's lines wait below the ice, out of sight, under everything else on it; the main lines start
// pale cyan, as do the copies of each first streak. Two pixels wide, they catch the eye on the white ices.
void DesignShimmer(RinkBoard& b) {
  constexpr forms::Color FirstColour = forms::rgb(128, 255, 255);
  const struct {
    forms::Line* main;
    forms::ControlArray<forms::Line>* copies;
  } streaks[] = {{&b.LineAROID2, &b.LineAROID2a}, {&b.LineAROID3, &b.LineAROID3a}, {&b.LineAROID4, &b.LineAROID4a}};
  double left = 2000;
  for (const auto& streak : streaks) {
    streak.main->setPoints(left, 5760, left + 300, 6060);
    streak.main->setBorderColor(FirstColour);
    streak.main->setBorderWidth(2);
    streak.main->zOrder(1);
    for (int k = 0; k <= 3; ++k) {
      auto& copy = (*streak.copies)(k);
      copy.setPoints(left + 50 * (k + 1), 5760, left + 300 + 50 * (k + 1), 6060);
      copy.setBorderColor(FirstColour);
      copy.setBorderWidth(2);
      copy.zOrder(1);
    }
    left += 2000;
  }
}

}  // namespace

RinkBoard::RinkBoard(forms::Form& form) : boardHost_(&form) {
  PicBxPUCK.move(2000, 1820, 7995, 3675);
  PicBxPUCK.setBorderStyle(0);
  PicBxPUCK.setBackColor(forms::colors::Black);
  hiddenImage(imgCrdzRnk, 2000, 1820, 7995, 3675);
  imgCrdzRnk.setStretch(true);
  ImgRnkZNZ.setVisible(false);
  LblRnkClor.move(2000, 1820, 7995, 3675);
  LblRnkClor.setVisible(false);

  // The markers stay out of sight until a card puts the puck on the ice, as a new period leaves them: the
  // set-up parks them at the foot of the rink, where they would peek over the boards.
  for (auto* s : {&ShpePuckLeft, &ShpePuckMid, &ShpePuckRight, &ShpePuckXample2}) {
    restMarker(*s);
    s->setVisible(false);
  }
  ShpePuckLeft.move(2080, 1740);
  ShpePuckMid.move(3900, 1740);
  ShpePuckRight.move(5800, 1740);

  hiddenImage(ImgJoueur, 3570, 1410, 855, 855);
  ImgJoueur.setStretch(true);
  hiddenImage(ImgJoueurREF, 3570, 1410, 855, 855);
  ImgJoueurREF.setStretch(true);
  // The linesman is a tall narrow figure, standing with his skates near the bottom boards.
  hiddenImage(ImgREFLR, 3570, 2080, 460, 1425);
  ImgREFLR.setStretch(true);
  // Each takes the size of the picture it shows.
  for (forms::Image* over : {&ImgHiYlw, &ImgSpotzRink}) {
    hiddenImage(*over, 2000, 1820, 855, 855);
    over->setOwnWindow(true);
    over->setMouseThrough(true);
  }
  DesignShimmer(*this);
  ShapeFOff.move(3700, 1540, 600, 600);
  ShapeFOff.setShape(forms::ShapeKind::Circle);
  ShapeFOff.setBorderColor(forms::colors::Yellow);
  ShapeFOff.setBorderWidth(12);
  ShapeFOff.setVisible(false);
  ShapeCircumFO.move(3900, 1740, 90, 90);
  ShapeCircumFO.setShape(forms::ShapeKind::Circle);
  ShapeCircumFO.setBorderStyle(forms::LineStyle::Transparent);
  ShapeCircumFO.setFillStyle(forms::FillStyle::Solid);
  ShapeCircumFO.setFillColor(0x8080FF);
  ShapeCircumFO.setVisible(false);
  ShapeRnkRim.move(0, 0, 495, 135);
  ShapeRnkRim.setShape(forms::ShapeKind::Oval);
  ShapeRnkRim.setFillStyle(forms::FillStyle::Solid);
  ShapeRnkRim.setFillColor(15329769);
  ShapeRnkRim.setBorderColor(15329769);
  ShapeRnkRim.setVisible(false);
  ShapeComet.move(0, 0, 135, 135);
  ShapeComet.setShape(forms::ShapeKind::Oval);
  ShapeComet.setOpaque(true);
  ShapeComet.setFillStyle(forms::FillStyle::Solid);
  ShapeComet.setFillColor(6184703);
  ShapeComet.setBorderColor(49344);
  ShapeComet.setOwnWindow(true);
  ShapeComet.setVisible(false);
  hiddenImage(ImgNETvrai, 400, 1490, 645, 690);
  ImgNETvrai.setStretch(true);

  for (auto* i : {&ImgSBLftT, &ImgSBLftB, &ImgSBRghtT, &ImgSBRghtB, &ImgSBCIL, &ImgSBCIR}) {
    i->setStretch(true);
    i->move(0, 0, 495, 495);
    i->setVisible(false);
  }

  // The referee's bubble stands above his head; the penalty call places it by the zone and his look.
  ShapePty.move(2180, 180, 1900, 1080);
  ShapePty.setShape(forms::ShapeKind::RoundedRectangle);
  ShapePty.setOpaque(true);
  ShapePty.setBackColor(forms::colors::White);
  ShapePty.setFillStyle(forms::FillStyle::Solid);
  ShapePty.setFillColor(forms::colors::White);
  ShapePty.setBorderColor(forms::colors::Yellow);
  ShapePty.setBorderWidth(2);
  ShapePty.setVisible(false);
  hiddenLabel(LblPtyWhat, 2160, 620, 1800, 700);
  LblPtyWhat.setFont({"Arial", 14, true});
  LblPtyWhat.setForeColor(forms::rgb(160, 16, 24));
  hiddenLabel(LblPtyNmeWho, 2010, 3120, 3975, 420);
  LblPtyNmeWho.setFont({"Arial", 12, true});
  LblPtyNmeWho.setForeColor(forms::colors::Red);
  // The infraction's picture covers the whole penalty box from a little above and left of it, so that its
  // badge and words stand inside the box's border.
  hiddenImage(ImgNmePty, 2120, 160, 1960, 1100);
  ImgNmePty.setStretch(true);
  ImgNmePty.setBorderStyle(1);
  hiddenLabel(LblPenalized, 0, 1560, SignWordWidth, 330);
  LblPenalized.setFont({"Arial", 12, true});
  LblPenalized.setForeColor(forms::colors::Red);
  // Small enough to stand above the punished team's name rather than over it.
  hiddenImage(ImgPtyNoGo, 240, 0, 150, 150);
  ImgPtyNoGo.setStretch(true);
  for (auto* sign : {&ImgPtyCC, &ImgPtyELB, &ImgPtyHOOK, &ImgPtyINT, &ImgPtyRGH, &ImgPtyTRP})
    hiddenImage(*sign, 0, 0, 1500, 600);

  // Table hockey: the puck starts its first game in the bottom left corner.
  puck.move(360, 3720, 195, 195);
  puck.setShape(forms::ShapeKind::Circle);
  puck.setFillStyle(forms::FillStyle::Solid);
  puck.setFillColor(forms::colors::Black);
  puck.setBorderColor(forms::colors::Black);
  puck.setBorderWidth(2);
  puck.setVisible(false);
  Line1.setPoints(3990, 120, 3990, 3540);
  Line1.setBorderColor(forms::colors::Red);
  Line1.setVisible(false);
  LinePlyerGoal.setPoints(610, 1440, 610, 2160);
  LineCompGoal.setPoints(7380, 1440, 7380, 2160);
  for (auto* goal : {&LinePlyerGoal, &LineCompGoal}) {
    goal->setBorderColor(0x009999FF);
    goal->setBorderWidth(2);
    goal->setVisible(false);
  }
  // The mallets let the mouse through to the rink, which moves the player's.
  hiddenImage(HStick1, 6600, 1597, 480, 480);  // before the mouse comes, at the right end's goal
  hiddenImage(HStick2, 0, 0, 480, 480);
  for (auto* mallet : {&HStick1, &HStick2}) {
    mallet->setStretch(true);
    mallet->setMouseThrough(true);
  }
  ScoreAirHCom.move(0, -45, 615, 375);
  ScoreAirHPyr.move(7400, -45, 615, 375);
  // The scores stand at the rink's top corners, over its rounded boards: each on a plate of the board's
  // black, as if cut out of the corner, so that the boards' lines do not run through the figures.
  for (auto* l : {&ScoreAirHPyr, &ScoreAirHCom}) {
    l->setTransparent(false);
    l->setBackColor(forms::colors::Black);
    l->setFont({"Times New Roman", 18, true});
    l->setAlignment(forms::Alignment::Right);
    l->setCaption("0");
    l->setVisible(false);
  }
  CmdAirHocky.move(4380, 5520, 1080, 640);
  CmdAirHockyEnd.move(6500, 5520, 1080, 640);
  CmdAHpause.move(5490, 5640, 975, 360);
  CmdAirHocky.setCaption("Jouez au HOCKEY de Table");
  CmdAirHockyEnd.setCaption("Terminez HOCKEY de Table");
  CmdAHpause.setCaption("PAUSE");
  for (auto* b : {&CmdAirHocky, &CmdAirHockyEnd, &CmdAHpause}) {
    b->setBackColor(forms::colors::White);
    b->setFont({"MS Sans Serif", 8.25, true});
    b->setGraphical(true);
    b->setVisible(false);
  }

  LblPeriodOver.move(1980, 2940, 3975, 600);
  LblPeriodOver.setAlignment(forms::Alignment::Center);
  LblPeriodOver.setVerticalCenter(true);
  LblPeriodOver.setFont({"Arial", 9.75, true});
  LblPeriodOver.setVisible(false);
  hiddenLabel(LabelHintsP3, 1660, 140, 4620, 165);
  LabelHintsP3.setTransparent(false);
  LabelHintsP3.setBackColor(forms::colors::White);
  LabelHintsP3.setFont({"Arial", 6.75, false});
  LblIceAdv.move(3000, 4740, 6000, 420);
  LblIceAdv.setAlignment(forms::Alignment::Center);
  LblIceAdv.setFont({"Arial", 12, true});
  LblIceAdv.setTransparent(true);
  LblIceAdv.setVisible(false);
  Line4Puck.setBorderColor(forms::rgb(40, 40, 48));
  Line4Puck.setVisible(false);
  ShpeLargPuck.forEach([](forms::Shape& ring) {
    ring.move(0, 0, 375, 375);
    ring.setShape(forms::ShapeKind::Circle);
    ring.setBorderColor(forms::colors::Yellow);
    ring.setFillStyle(forms::FillStyle::Solid);
    ring.setFillColor(forms::colors::Black);
    ring.setVisible(false);
  });
  // Narrow enough to stand between the card holders and the rink at either end.
  ImgGoalLight.forEach([](forms::Image& light) { hiddenImage(light, 10000, 3500, 300, 400); });
  ImgGoalLight(0).setStretch(true);
  ShapeCompte.move(0, 0, 1815, 1815);
  ShapeCompte.setShape(forms::ShapeKind::Circle);
  ShapeCompte.setBorderColor(forms::colors::Green);
  ShapeCompte.setBorderWidth(4);
  ShapeCompte.setVisible(false);

  hiddenImage(ImgCDtime, 5760, 3420, 480, 480);
  hiddenLabel(LblCntDwnDscrd, 5800, 3510, 400, 300);
  LblCntDwnDscrd.setFont({"Arial", 12, true});
  LblCntDwnDscrd.setForeColor(forms::colors::White);
}

void RinkBoard::ShowLinesman() { ImgREFLR.setVisible(!LblPeriodOver.visible() && !LblIceAdv.visible()); }

}  // namespace game
