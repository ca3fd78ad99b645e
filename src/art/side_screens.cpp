// Pictures of the small screens around a match: the launcher, the end-of-period screen, the exit screen,
// the updater and the card viewer. Each picture leaves the places where its form writes text plain and
// in a tone that its labels' colours read well on.
#include <QLinearGradient>
#include <QRadialGradient>

#include "art/screen_kit.h"
#include "art/screens_parts.h"

namespace art {

namespace {

using sk::withAlpha;

// A dark title strip with a gold rule under it, shared by the launcher's and the updater's top bars: near
// black and barely lit, for the launcher's title is written in an azure that reads only on the darkest
// ground.
QImage darkTitleStrip(int w, int h) {
  return sk::paint(w, h, [w, h](QPainter& p) {
    sk::titleStrip(p, QRectF(0, 0, w, h), QColor(20, 22, 30), QColor(4, 5, 9), withAlpha(kit::Gold, 220), 8);
  });
}

// A rounded ice-blue glossy button: the launcher's captions are navy and turn white when glowing.
QImage iceButton(int w, int h) {
  return sk::paint(w, h, [w, h](QPainter& p) { sk::glossyButton(p, QRectF(0, 0, w, h), sk::IceBlue); });
}

QImage launcherBackground() {
  return sk::paint(325, 325, [](QPainter& p) {
    QRectF r(0, 0, 325, 325);
    sk::nightArena(p, r, true, 11);
    // The ice begins under the text panels: a sheet lit from above, where the play buttons stand.
    QLinearGradient ice(0, 150, 0, 325);
    ice.setColorAt(0, QColor(40, 80, 140, 0));
    ice.setColorAt(0.35, QColor(90, 150, 210, 90));
    ice.setColorAt(1, QColor(20, 40, 80, 60));
    p.fillRect(QRectF(0, 150, 325, 175), ice);
    p.setPen(QPen(withAlpha(kit::RinkBlue.lighter(160), 140), 2));
    p.drawLine(QPointF(0, 226), QPointF(325, 226));
    p.setPen(QPen(withAlpha(kit::RinkRed.lighter(130), 110), 1.5));
    p.drawLine(QPointF(0, 232), QPointF(325, 232));
    QRadialGradient pool(162, 196, 150);
    pool.setColorAt(0, QColor(200, 230, 255, 70));
    pool.setColorAt(1, QColor(200, 230, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(pool);
    p.drawEllipse(QPointF(162, 196), 170, 40);
  });
}

QImage launcherAgreementPanel() {
  return sk::paint(321, 110, [](QPainter& p) {
    sk::iceGround(p, QRectF(0, 0, 321, 110), 4);
    p.fillRect(QRectF(0, 0, 321, 2), withAlpha(kit::Gold, 200));
  });
}

// End-of-period screen.

// The commentary's frame carries the commentary's blue plate, rounded as the border that the screen draws
// over its edge (a 9-pixel band 4 pixels inside the frame, its corners rounded by a sixth of its height),
// so that the blue meets the border at its round corners; the commentary is written on it, see-through. The
// blue is a shade deeper than the commentary's own, so that its pale words read at the smaller sizes a long
// commentary takes.
QImage summaryFrame() {
  return sk::paint(475, 108, [](QPainter& p) {
    QRectF r(0, 0, 475, 108);
    p.setPen(Qt::NoPen);
    p.setBrush(sk::Deep);
    p.drawRoundedRect(r.adjusted(2, 2, -2, -2), 12, 12);
    sk::metalFrame(p, r.adjusted(1, 1, -1, -1), 12, 4, kit::Gold);
    const QRectF border(4, 4, 466.67, 100);
    const double radius = border.height() / 6;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(14, 84, 178));
    p.drawRoundedRect(border.adjusted(4.5, 4.5, -4.5, -4.5), radius, radius);
    for (qreal x : {10.0, 465.0})
      for (qreal y : {10.0, 98.0}) sk::sparkle(p, QPointF(x, y), 5, QColor(255, 240, 200, 230));
  });
}

QImage periodBackground() {
  return sk::paint(524, 325, [](QPainter& p) {
    QRectF r(0, 0, 524, 325);
    sk::nightArena(p, r, true, 23);
    // The centre-ice circle and red line, large and faint, under the buttons.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(kit::RinkBlue.lighter(170), 60), 3));
    p.drawEllipse(QPointF(262, 190), 118, 118);
    p.setPen(QPen(withAlpha(kit::RinkRed.lighter(140), 55), 5));
    p.drawLine(QPointF(262, 0), QPointF(262, 325));
    p.setPen(QPen(withAlpha(kit::Gold, 120), 1));
    p.drawLine(QPointF(0, 1), QPointF(524, 1));
    // The teams' rows of the result: a dark panel that the beams do not reach, under the blue names.
    QRectF rows(5, 144, 142, 60);
    p.setPen(QPen(withAlpha(kit::Gold, 150), 1));
    p.setBrush(QColor(3, 6, 16));
    p.drawRoundedRect(rows, 6, 6);
    p.setPen(QPen(withAlpha(kit::RinkBlue.lighter(150), 70), 1));
    p.drawLine(QPointF(11, 174), QPointF(141, 174));
  });
}

QImage savePlaque() {
  return sk::paint(105, 43, [](QPainter& p) {
    sk::plate(p, QRectF(0, 0, 105, 43), 9, QColor(250, 252, 255), QColor(196, 208, 222), kit::Silver.darker(140));
    p.setPen(QPen(withAlpha(kit::Gold, 200), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(3, 3, 99, 37), 7, 7);
  });
}

// The dark plates behind the record lines (white text).
QImage recordPlate(int w, int h) {
  return sk::paint(w, h, [w, h](QPainter& p) {
    sk::plate(p, QRectF(0, 0, w, h), 8, QColor(36, 62, 112), QColor(10, 22, 52), withAlpha(kit::Gold, 180));
  });
}

// The gilded frame around a record plate: open in the middle, with a star in each free side.
QImage recordFrame(bool counterWindow) {
  return sk::paint(250, 45, [counterWindow](QPainter& p) {
    sk::metalFrame(p, QRectF(0, 0, 250, 45), 10, 3.5, kit::Gold);
    sk::star(p, QPointF(14, 22.5), 8, kit::Gold);
    if (counterWindow) {
      // The number of exercises played is written here in dark ink.
      QRectF win(168, 11, 48, 24);
      sk::plate(p, win, 5, QColor(252, 254, 255), QColor(214, 226, 240), kit::Gold.darker(130));
      sk::star(p, QPointF(233, 22.5), 6.5, kit::Gold);
    } else {
      sk::star(p, QPointF(236, 22.5), 8, kit::Gold);
    }
  });
}

QImage playAgainMedallion() {
  return sk::paint(57, 57, [](QPainter& p) {
    QPointF c(28.5, 28.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawEllipse(c + QPointF(0, 1.5), 27, 27);
    QRadialGradient ring(20, 16, 40);
    ring.setColorAt(0, kit::Gold.lighter(150));
    ring.setColorAt(1, sk::GoldDark);
    p.setBrush(ring);
    p.drawEllipse(c, 27.5, 27.5);
    // A deep red under the white caption, lit only at its rim.
    QRadialGradient disc(22, 18, 34);
    disc.setColorAt(0, QColor(168, 24, 36));
    disc.setColorAt(0.7, QColor(136, 10, 24));
    disc.setColorAt(1, QColor(82, 4, 12));
    p.setBrush(disc);
    p.drawEllipse(c, 24.5, 24.5);
    QLinearGradient sheen(0, 6, 0, 30);
    sheen.setColorAt(0, QColor(255, 255, 255, 46));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(sheen);
    p.drawEllipse(QRectF(10, 6, 37, 22));
  });
}

// Exit screen: a night sky, deepest under the grey-blue heading and the blue question, a little lighter
// towards the two buttons.
QImage exitSky() {
  return sk::paint(144, 147, [](QPainter& p) {
    QLinearGradient g(0, 0, 0, 147);
    g.setColorAt(0.0, QColor(2, 4, 12));
    g.setColorAt(0.3, QColor(4, 8, 20));
    g.setColorAt(0.6, QColor(18, 32, 66));
    g.setColorAt(1.0, kit::Night);
    p.fillRect(QRectF(0, 0, 144, 147), g);
    sk::sparkles(p, QRectF(4, 52, 136, 90), 22, 31, 4, QColor(255, 255, 255, 200));
  });
}

// Updater.

QImage redPlayerIcon() {
  return sk::paint(20, 20, [](QPainter& p) {
    QPainterPath j;
    j.moveTo(7, 3);
    j.quadTo(10, 5, 13, 3);
    j.lineTo(18.5, 6);
    j.lineTo(16.5, 10);
    j.lineTo(15, 9);
    j.lineTo(15, 18);
    j.lineTo(5, 18);
    j.lineTo(5, 9);
    j.lineTo(3.5, 10);
    j.lineTo(1.5, 6);
    j.closeSubpath();
    QLinearGradient g(0, 3, 0, 18);
    g.setColorAt(0, QColor(240, 80, 84));
    g.setColorAt(1, QColor(150, 14, 26));
    p.setPen(QPen(QColor(255, 235, 235), 0.9));
    p.setBrush(g);
    p.drawPath(j);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(5, 14, 10, 1.6));
  });
}

QImage blueButton(int w, int h) {
  return sk::paint(w, h, [w, h](QPainter& p) { sk::glossyButton(p, QRectF(0, 0, w, h), kit::RinkBlue); });
}

// A skater in a round badge: the link to the maker's site. The invitation's eight blanks before "aller"
// leave it room on the line only in the left two thirds of its square, so it is drawn there, that size.
QImage playerBadge() {
  return sk::paint(32, 32, [](QPainter& p) {
    p.translate(10.5, 16);
    p.scale(10 / 14.5, 10 / 14.5);
    p.translate(-16, -16);
    QRadialGradient g(12, 10, 20);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, sk::IceBlue);
    p.setPen(QPen(kit::RinkBlue, 1.6));
    p.setBrush(g);
    p.drawEllipse(QPointF(16, 16), 14.5, 14.5);
    p.setPen(Qt::NoPen);
    p.setBrush(kit::Navy);
    p.drawEllipse(QPointF(17.5, 8), 3.2, 3.2);
    QPainterPath body;
    body.moveTo(14, 12);
    body.lineTo(20, 11.5);
    body.lineTo(21, 18);
    body.lineTo(24, 24);
    body.lineTo(21.5, 25);
    body.lineTo(18, 19.5);
    body.lineTo(13, 25);
    body.lineTo(10.5, 23.5);
    body.lineTo(15, 17);
    body.closeSubpath();
    p.setBrush(kit::RinkRed);
    p.drawPath(body);
    p.setPen(QPen(QColor(120, 80, 30), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14, 14), QPointF(8, 24));
    p.drawLine(QPointF(8, 24), QPointF(4.5, 24));
    p.setPen(Qt::NoPen);
    p.setBrush(kit::Ink);
    p.drawEllipse(QPointF(7, 25.5), 1.8, 1);
  });
}

QImage updaterBackground() {
  return sk::paint(325, 325, [](QPainter& p) {
    QRectF r(0, 0, 325, 325);
    sk::iceGround(p, r, 17);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(kit::RinkBlue, 40), 4));
    p.drawEllipse(QPointF(162, 142), 70, 70);
    p.setPen(QPen(withAlpha(kit::RinkRed, 35), 4));
    p.drawLine(QPointF(162, 20), QPointF(162, 325));
    QLinearGradient top(0, 26, 0, 90);
    top.setColorAt(0, QColor(120, 170, 230, 70));
    top.setColorAt(1, QColor(120, 170, 230, 0));
    p.fillRect(QRectF(0, 26, 325, 64), top);
  });
}

// Card viewer: two tall strips whose letters are written down their middle, and two arrows.
QImage viewerStrip(bool play) {
  return sk::paint(33, 232, [play](QPainter& p) {
    QRectF r(0, 0, 33, 232);
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, QColor(226, 236, 246));
    g.setColorAt(0.5, Qt::white);
    g.setColorAt(1, QColor(214, 226, 240));
    p.fillRect(r, g);
    QColor accent = play ? kit::DefenceColor : kit::RinkRed;
    p.fillRect(QRectF(0, 0, 33, 3), accent);
    p.fillRect(QRectF(0, 229, 33, 3), accent);
    QRectF badge(5.5, 8, 22, 22);
    sk::glossyButton(p, badge, accent, 11);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    if (play) {
      QPainterPath tri;
      tri.moveTo(13.5, 13);
      tri.lineTo(21.5, 18.5);
      tri.lineTo(13.5, 24);
      tri.closeSubpath();
      p.drawPath(tri);
    } else {
      p.drawRoundedRect(QRectF(12, 13.5, 9, 9), 1.5, 1.5);
    }
    p.setPen(QPen(withAlpha(kit::Navy, 40), 1));
    p.drawLine(QPointF(0.5, 34), QPointF(0.5, 226));
    p.drawLine(QPointF(32.5, 34), QPointF(32.5, 226));
  });
}

QImage viewerArrow(bool forward) {
  return sk::paint(32, 32, [forward](QPainter& p) {
    p.setPen(Qt::NoPen);
    QRadialGradient g(12, 10, 24);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(210, 224, 240));
    p.setBrush(g);
    p.drawEllipse(QPointF(16, 16), 15, 15);
    sk::arrow(p, QRectF(6, 8, 20, 16), forward, kit::RinkBlue);
  });
}

}  // namespace

void addLauncherPictures(Registry& r) {
  sk::add(r, "Form1.PicTopBrdr", -1, 322, 20, [] { return darkTitleStrip(322, 20); });
  sk::add(r, "Form1.Image1", -1, 325, 325, launcherBackground);
  sk::add(r, "Form1.Image2", -1, 321, 110, launcherAgreementPanel);
  sk::add(r, "Form1.ImgLtsPlay", -1, 64, 39, [] { return iceButton(64, 39); });
  sk::add(r, "Form1.ImgPlayComp", -1, 80, 43, [] { return iceButton(80, 43); });
  sk::add(r, "Form1.ImgPlayFriend", -1, 80, 43, [] { return iceButton(80, 43); });
}

void addPeriodPictures(Registry& r) {
  // The title strip keeps the screen's red, deep enough under its white title.
  sk::add(r, "FrmPeriod.PicTopBrdr", -1, 521, 20, [] {
    return sk::paint(521, 20, [](QPainter& p) {
      sk::titleStrip(p, QRectF(0, 0, 521, 20), QColor(176, 20, 32), QColor(104, 6, 16), withAlpha(kit::Gold, 220));
    });
  });
  sk::add(r, "FrmPeriod.Imgrnk", -1, 475, 108, summaryFrame);
  sk::add(r, "FrmPeriod.ImgBluBck", -1, 524, 325, periodBackground);
  sk::add(r, "FrmPeriod.ImgSvgrdeP", -1, 105, 43, savePlaque);
  sk::add(r, "FrmPeriod.Image3", -1, 197, 40, [] { return recordPlate(197, 40); });
  sk::add(r, "FrmPeriod.Image2", -1, 133, 40, [] { return recordPlate(133, 40); });
  sk::add(r, "FrmPeriod.ImgCadre1", -1, 250, 45, [] { return recordFrame(false); });
  sk::add(r, "FrmPeriod.ImgCadre2", -1, 250, 45, [] { return recordFrame(true); });
  sk::add(r, "FrmPeriod.ImgPlayEncore", -1, 57, 57, playAgainMedallion);
}

void addExitPictures(Registry& r) { sk::add(r, "FormSortie.Imgsky", -1, 144, 147, exitSky); }

void addUpdaterPictures(Registry& r) {
  sk::add(r, "frmUpdate.PicTopBrdr", -1, 322, 20, [] { return darkTitleStrip(322, 20); });
  sk::add(r, "frmUpdate.ImgRedPyer", -1, 20, 20, redPlayerIcon);
  sk::add(r, "frmUpdate.ImgUpdater", -1, 99, 33, [] { return blueButton(99, 33); });
  sk::add(r, "frmUpdate.ImgBtn", -1, 99, 33, [] { return blueButton(99, 33); });
  sk::add(r, "frmUpdate.Image2", -1, 32, 32, playerBadge);
  sk::add(r, "frmUpdate.ImgBack", -1, 325, 325, updaterBackground);
}

void addViewerPictures(Registry& r) {
  sk::add(r, "FormViewCrds.CmdView", -1, 33, 232, [] { return viewerStrip(true); });
  sk::add(r, "FormViewCrds.CmdStop", -1, 33, 232, [] { return viewerStrip(false); });
  sk::add(r, "FormViewCrds.ImagePrd1", -1, 32, 32, [] { return viewerArrow(true); });
  sk::add(r, "FormViewCrds.ImagePrd2", -1, 32, 32, [] { return viewerArrow(false); });
}

}  // namespace art
