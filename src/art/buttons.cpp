#include <string>

#include "art/button_art.h"
#include "art/draw_util.h"
#include "art/paint_kit.h"
#include "art/registry.h"
#include "art/skater_poses.h"

namespace art {

namespace {

using buttons::ButtonLook;

constexpr QSize Button{60, 40};        // the buttons the glow lands on are about 900 x 600 twips
constexpr QSize Stripe{100, 19};       // the pause panel's stripes, 1500 x 285 twips
constexpr QSize LauncherButton{80, 43};
constexpr QSize CloseBox{11, 11};      // 165 x 165 twips
constexpr QSize RoundButton{17, 16};   // the table-hockey button, 255 x 240 twips
constexpr QSize Light{14, 13};         // 210 x 195 twips
constexpr QSize CardGlow{132, 233};    // a card's holder, 1980 x 3495 twips
constexpr QSize Net{43, 46};           // 645 x 690 twips
constexpr QSize Cursor{32, 32};
constexpr QSize Column{14, 120};       // 210 x 1800 twips
constexpr QSize Logo{148, 103};        // 2220 x 1545 twips
constexpr QSize PenaltySign{98, 55};  // stretched over the penalty box, 1960 x 1100 twips
constexpr QSize GoalLight{66, 88};
constexpr QSize Mallet{32, 32};        // 480 x 480 twips
constexpr QSize HandBack{132, 233};    // the card holder it is shown on, 1980 x 3495 twips
constexpr QSize HandRim{265, 232};     // side 1's hand frame, 3970 x 3480 twips
constexpr QSize NamePlate{119, 23};    // the player's name, 1790 x 345 twips
constexpr QSize CountDownClock{32, 32};
constexpr QSize ExitButton{60, 35};     // 900 x 525 twips
constexpr QSize MenuButton{78, 45};     // the menu's big buttons, 1170 x 675 twips
constexpr QSize OptionsGround{132, 233};  // the Next Options frame at its tallest, 1980 x 3495 twips
constexpr QSize DealRim{141, 32};         // 2120 x 480 twips, 4 pixels round the deal button

void add(Registry& r, std::string name, int index, QSize size, std::function<void(QPainter&, QSizeF)> paint) {
  r.pictures.push_back({std::move(name), index, {}, {}, size, [size, paint = std::move(paint)] {
                          return draw::render(size, QSizeF(size), [&](QPainter& p) { paint(p, QSizeF(size)); });
                        }});
}

// Every plate keeps the caption its forms write on it legible: the ivory and silver plates carry the
// navy captions (" Voir MENU", the discard's answers), all the others white or near-white ones (the rink's
// "Brasser" and " Jouer Équipier", the exit screen's answers), so those are deep colours.
const QColor DeepBlueFace(30, 86, 178), DeepBlueRim(12, 36, 90);

// The resting buttons, each with its pressed twin on the next index: ivory (0, 1), the main button in deep
// blue (2, 3), slate (4, 5); and the sea-blue button of side 2's team-mates (29).
ButtonLook resting(int index) {
  ButtonLook look;
  switch (index) {
    case 0:
    case 1: look.face = QColor(248, 240, 222); look.rim = QColor(150, 122, 84); break;
    case 2:
    case 3: look.face = DeepBlueFace; look.rim = DeepBlueRim; break;
    case 4:
    case 5: look.face = QColor(76, 90, 116); look.rim = QColor(30, 38, 56); break;
    default: look.face = QColor(18, 108, 148); look.rim = QColor(6, 54, 82); break;
  }
  look.pressed = index == 1 || index == 3 || index == 5;
  return look;
}

// A frame of a glow: `step` counts from the first frame of its range, `steps` frames in all.
ButtonLook glowing(QColor face, QColor rim, QColor halo, int step, int steps) {
  ButtonLook look{face, rim, halo};
  double t = steps > 1 ? static_cast<double>(step) / (steps - 1) : 0;
  look.glow = 0.35 + 0.65 * t;
  look.sweep = 0.08 + 0.84 * t;
  return look;
}

ButtonLook glowFrame(int index) {
  if (index >= 6 && index <= 9) return glowing({28, 84, 182}, {12, 40, 100}, {90, 180, 255}, index - 6, 4);
  if (index >= 10 && index <= 13) return glowing({126, 70, 28}, {60, 30, 8}, {236, 150, 60}, index - 10, 4);
  if (index >= 14 && index <= 17) {
    ButtonLook look = glowing({228, 232, 240}, {104, 114, 134}, {190, 210, 245}, index - 14, 4);
    // The first silver frame is also the silver button at rest.
    if (index == 14) {
      look.glow = 0;
      look.sweep = -1;
    }
    return look;
  }
  if (index >= 18 && index <= 22) {
    ButtonLook look = glowing({168, 68, 4}, {100, 34, 0}, {255, 190, 50}, index - 18, 5);
    look.sunRays = true;
    return look;
  }
  if (index >= 30 && index <= 33) return glowing({124, 76, 0}, {74, 44, 0}, {255, 226, 50}, index - 30, 4);
  return resting(index);
}

}  // namespace

void addButtonPictures(Registry& r) {
  for (int i = 0; i <= 33; ++i) {
    if (i >= 23 && i <= 28) {
      double phase = 0.08 + 0.84 * (i - 23) / 5.0;
      add(r, "FrmPeriod.ImgBtnz", i, Stripe, [phase](QPainter& p, QSizeF s) { buttons::paintPauseStripe(p, s, phase); });
    } else {
      ButtonLook look = glowFrame(i);
      add(r, "FrmPeriod.ImgBtnz", i, Button, [look](QPainter& p, QSizeF s) { buttons::paintButton(p, s, look); });
    }
  }
  for (int i = 0; i <= 4; ++i) {
    ButtonLook look = i == 0 ? ButtonLook{DeepBlueFace, DeepBlueRim, {}}
                             : glowing({28, 84, 182}, {12, 40, 100}, {90, 180, 255}, i - 1, 4);
    add(r, "Form1.ImgBluBtn", i, LauncherButton, [look](QPainter& p, QSizeF s) { buttons::paintButton(p, s, look); });
  }

  // The menu's big buttons rest on light plates under dark captions, and glow pale blue: the frames of the
  // blue glow, lighter.
  for (int i = 6; i <= 9; ++i) {
    ButtonLook look = glowing({168, 206, 248}, {66, 104, 168}, {80, 160, 255}, i - 6, 4);
    add(r, "MenuPage2.ImgVCEglow", i, MenuButton, [look](QPainter& p, QSizeF s) { buttons::paintButton(p, s, look); });
  }

  add(r, "FrmPeriod.ImgFermeA", -1, CloseBox, [](QPainter& p, QSizeF s) { buttons::paintCloseBox(p, s, false, true); });
  add(r, "FrmPeriod.ImgFermeB", -1, CloseBox, [](QPainter& p, QSizeF s) { buttons::paintCloseBox(p, s, true, true); });
  for (const char* form : {"Form1", "frmUpdate"}) {
    add(r, std::string(form) + ".ImgXoutA", -1, CloseBox,
        [](QPainter& p, QSizeF s) { buttons::paintCloseBox(p, s, false, false); });
    add(r, std::string(form) + ".ImgXoutB", -1, CloseBox,
        [](QPainter& p, QSizeF s) { buttons::paintCloseBox(p, s, true, false); });
  }
  // The other close boxes take the same pictures as the ones they copy at run time.
  add(r, "FrmPeriod.ImgClosePO", -1, CloseBox, [](QPainter& p, QSizeF s) { buttons::paintCloseBox(p, s, false, true); });
  add(r, "Form1.ImgCloseWndw", -1, CloseBox, [](QPainter& p, QSizeF s) { buttons::paintCloseBox(p, s, false, false); });
  for (const char* name : {"FrmHlpRDXI.ImgCloseHlp", "MenuPage2.ImgDosSorty", "MenuPage2.ImgFinCouleur",
                           "MenuPage2.ImgXtrazVar"})
    add(r, name, -1, CloseBox, [](QPainter& p, QSizeF s) { buttons::paintCloseBox(p, s, false, false); });
  for (int i = 1; i <= 8; ++i)
    add(r, "HockeyRXForm.ImgValide", i, CardGlow, [](QPainter& p, QSizeF s) { buttons::paintCardGlow(p, s); });
  // The two phases of a card's light while the cursor rests on a card: lit, then dimmed.
  for (int phase = 1; phase <= 2; ++phase)
    add(r, "FrmPeriod.ImgLghtGlow", phase, CardGlow,
        [phase](QPainter& p, QSizeF s) { buttons::paintCardGlow(p, s, phase == 1); });
  // The exit screen's two answers, under " Quitter VADAD" and "Annuler" (900 x 525 twips).
  add(r, "FormSortie.ImgLveRnk", -1, ExitButton, [](QPainter& p, QSizeF s) {
    buttons::paintButton(p, s, ButtonLook{{170, 32, 42}, {96, 10, 20}, {}});
  });
  add(r, "FormSortie.ImgCncel", -1, ExitButton, [](QPainter& p, QSizeF s) {
    buttons::paintButton(p, s, ButtonLook{DeepBlueFace, DeepBlueRim, {}});
  });
  // The Next Options panel's ground, at the frame's own scale: the frame shows as much of it as its rows
  // take. The gold edge runs along the top and the sides.
  add(r, "HockeyRXForm.ImgFrameNxtOpsBack", -1, OptionsGround, [](QPainter& p, QSizeF s) {
    QLinearGradient g(0, 0, 0, s.height());
    g.setColorAt(0, QColor(22, 42, 86));
    g.setColorAt(1, QColor(8, 16, 38));
    p.fillRect(QRectF(QPointF(0, 0), s), g);
    p.setPen(QPen(QColor(232, 186, 64, 160), 2));
    p.drawPolyline(QPolygonF{QPointF(1, s.height()), QPointF(1, 1), QPointF(s.width() - 1, 1),
                             QPointF(s.width() - 1, s.height())});
  });
  // A row's icon: its small skater in the team's navy on a tile of ice, so that it stands out from the navy
  // ground as it does on the rink. The tile keeps a pixel of the icon's box (270 twips square) clear at each
  // side and two at its foot, and the skater stands inside it: the frame, as short as its rows, ends a
  // pixel under the third and the fourth rows' boxes, and the last icon still reads whole above that edge.
  for (const poses::PoseInfo& pose : poses::colourPoses())
    add(r, "HockeyRXForm.ImgNxtOppz", pose.number, poses::PoseSize, [n = pose.number](QPainter& p, QSizeF s) {
      const double pixel = s.width() / 18;
      const QRectF tile(pixel, pixel, s.width() - 2 * pixel, s.height() - 3 * pixel);
      p.setRenderHint(QPainter::Antialiasing);
      p.setPen(QPen(QColor(150, 176, 214), 0.8 * pixel));
      p.setBrush(QColor(226, 236, 248));
      p.drawRoundedRect(tile, 2.5 * pixel, 2.5 * pixel);
      const double scale = (tile.height() - pixel) / s.height();
      p.save();
      p.translate(tile.center().x() - s.width() * scale / 2, tile.top() + pixel / 2);
      p.scale(scale, scale);
      poses::paintOptionPose(p, n);
      p.restore();
    });
  // The deal button's rim: a rounded gold band, lit along its top, round the button's own colours, with a
  // dark edge that lifts it off the black board.
  add(r, "HockeyRXForm.ImgDealRim", -1, DealRim, [](QPainter& p, QSizeF s) {
    const QRectF r(0.5, 0.5, s.width() - 1, s.height() - 1);
    QLinearGradient gold(0, 0, 0, s.height());
    gold.setColorAt(0, QColor(255, 236, 150));
    gold.setColorAt(0.5, QColor(226, 176, 52));
    gold.setColorAt(1, QColor(150, 104, 22));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(70, 48, 8), 1));
    p.setBrush(gold);
    p.drawRoundedRect(r, 7, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 28, 4));
    p.drawRoundedRect(r.adjusted(3, 3, -3, -3), 3, 3);
  });
  add(r, "FrmPeriod.ImgBtnGrn", -1, RoundButton, [](QPainter& p, QSizeF s) { buttons::paintRoundButton(p, s, {40, 170, 70}); });
  add(r, "FrmPeriod.ImgBtnYlw", -1, RoundButton, [](QPainter& p, QSizeF s) { buttons::paintRoundButton(p, s, {236, 200, 30}); });
  add(r, "FrmPeriod.ImgBtnRed", -1, RoundButton, [](QPainter& p, QSizeF s) { buttons::paintRoundButton(p, s, {214, 36, 40}); });
  add(r, "FrmPeriod.ImgLght", 1, Light, [](QPainter& p, QSizeF s) { buttons::paintValidLight(p, s, true); });
  add(r, "FrmPeriod.ImgLght", 2, Light, [](QPainter& p, QSizeF s) { buttons::paintValidLight(p, s, false); });

  for (int f = 18; f <= 22; ++f) {
    add(r, "FrmPeriod.ImgXMnet", f, Net, [f](QPainter& p, QSizeF s) { buttons::paintSunNet(p, s, f - 18, true); });
    add(r, "FrmPeriod.ImgYMnet", f, Net, [f](QPainter& p, QSizeF s) { buttons::paintSunNet(p, s, f - 18, false); });
  }
  for (int f = 1; f <= 6; ++f)
    add(r, "HockeyRXForm.ImgAnimCur", f, Cursor, [f](QPainter& p, QSizeF s) { buttons::paintHandCursor(p, s, f - 1); });

  add(r, "HockeyRXForm.ImgColumn1bck", -1, Column, [](QPainter& p, QSizeF s) { buttons::paintPauseColumn(p, s, false, true); });
  add(r, "HockeyRXForm.ImgColumn2bck", -1, Column, [](QPainter& p, QSizeF s) { buttons::paintPauseColumn(p, s, false, false); });
  add(r, "HockeyRXForm.ImgColumn1wht", -1, Column, [](QPainter& p, QSizeF s) { buttons::paintPauseColumn(p, s, true, true); });
  add(r, "HockeyRXForm.ImgColumn2wht", -1, Column, [](QPainter& p, QSizeF s) { buttons::paintPauseColumn(p, s, true, false); });
  add(r, "HockeyRXForm.ImgRondx", -1, Logo, [](QPainter& p, QSizeF s) { buttons::paintLogo(p, s); });
  add(r, "HockeyRXForm.Rondelix", -1, Logo, [](QPainter& p, QSizeF s) { buttons::paintLogo(p, s); });

  struct Sign {
    const char* name;
    buttons::Foul foul;
  };
  static const Sign signs[] = {{"HockeyRXForm.ImgPtyCC", buttons::Foul::CrossCheck},
                               {"HockeyRXForm.ImgPtyELB", buttons::Foul::Elbow},
                               {"HockeyRXForm.ImgPtyHOOK", buttons::Foul::Hook},
                               {"HockeyRXForm.ImgPtyINT", buttons::Foul::Interference},
                               {"HockeyRXForm.ImgPtyRGH", buttons::Foul::Roughing},
                               {"HockeyRXForm.ImgPtyTRP", buttons::Foul::Trip}};
  for (const Sign& s : signs)
    add(r, s.name, -1, PenaltySign, [foul = s.foul](QPainter& p, QSizeF size) { buttons::paintPenaltySign(p, size, foul); });

  for (int f = 0; f <= 6; ++f)
    add(r, "HockeyRXForm.ImgGoalLight", f, GoalLight, [f](QPainter& p, QSizeF s) { buttons::paintGoalLight(p, s, f); });
  add(r, "HockeyRXForm.HStick1", -1, Mallet, [](QPainter& p, QSizeF s) { buttons::paintMallet(p, s, {40, 170, 70}); });
  add(r, "HockeyRXForm.HStick2", -1, Mallet, [](QPainter& p, QSizeF s) { buttons::paintMallet(p, s, {214, 36, 40}); });
  add(r, "HockeyRXForm.ImgHum1Rim", -1, HandRim, [](QPainter& p, QSizeF s) { buttons::paintOwnHandRim(p, s); });
  add(r, "HockeyRXForm.ImgYouPlate", -1, NamePlate, [](QPainter& p, QSizeF s) { buttons::paintOwnNamePlate(p, s); });
  add(r, "HockeyRXForm.ImgHum1Bck", -1, HandBack,
      [](QPainter& p, QSizeF s) { buttons::paintHandBackground(p, s, {28, 78, 170}); });
  add(r, "HockeyRXForm.ImgHum2Bck", -1, HandBack,
      [](QPainter& p, QSizeF s) { buttons::paintHandBackground(p, s, {206, 46, 52}); });
  add(r, "HockeyRXForm.ImgCDtime", -1, CountDownClock, [](QPainter& p, QSizeF s) { buttons::paintCountDownClock(p, s); });
}

}  // namespace art
