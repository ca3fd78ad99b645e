// The main menu's pictures: the background around the menu rink, its title bar, the button pictures,
// the about box, the option panels' skins and the séries panel.
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QRadialGradient>

#include "art/screen_kit.h"
#include "art/screens_parts.h"

namespace art {

namespace {

using sk::withAlpha;

// Steel, mid-toned: the menu title fades from black to a light grey on it and reads at both ends.
QImage menuTitleBar() {
  return sk::paint(569, 20, [](QPainter& p) {
    sk::titleStrip(p, QRectF(0, 0, 569, 20), QColor(176, 192, 214), QColor(92, 110, 140), withAlpha(kit::Gold, 230));
  });
}

// The name plates stand where the menu writes the two teams' names (top and bottom, centred).
void namePlate(QPainter& p, const QRectF& r) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 90));
  p.drawRoundedRect(r.translated(0, 2), 8, 8);
  sk::plate(p, r, 8, QColor(252, 254, 255), QColor(206, 220, 236), kit::Gold);
}

QImage menuBackground() {
  return sk::paint(569, 325, [](QPainter& p) {
    QRectF r(0, 0, 569, 325);
    sk::nightArena(p, r, false, 41);
    // A glow around the place of the rink, as if the arena lights were on the ice.
    QRadialGradient glow(284, 155, 320);
    glow.setColorAt(0, QColor(120, 180, 255, 90));
    glow.setColorAt(0.7, QColor(120, 180, 255, 20));
    glow.setColorAt(1, QColor(120, 180, 255, 0));
    p.fillRect(r, glow);
    // The crowd: soft lights in the stands above and below the rink.
    for (int i = 0; i < 70; ++i) {
      qreal x = sk::scatter(static_cast<unsigned>(i), 3) * 569;
      bool top = i % 2 == 0;
      qreal y =
          top ? 3 + sk::scatter(static_cast<unsigned>(i), 5) * 26 : 282 + sk::scatter(static_cast<unsigned>(i), 5) * 40;
      QColor c = i % 5 == 0 ? QColor(255, 220, 150, 90) : QColor(180, 210, 255, 70);
      p.setPen(Qt::NoPen);
      p.setBrush(c);
      p.drawEllipse(QPointF(x, y), 1.6, 1.6);
    }
    // The gold lines between the stands and the rink stop short of the corners, where "Pas à Pas" hops.
    p.setPen(QPen(withAlpha(kit::Gold, 110), 1));
    p.drawLine(QPointF(34, 31), QPointF(535, 31));
    p.drawLine(QPointF(34, 279), QPointF(535, 279));
    // The bottom plate stands a little higher than the top one, round the opponent's name (its label at
    // 4160 twips, 360 high, under the rink's foot at 4155).
    namePlate(p, QRectF(196, 3, 172, 27));
    namePlate(p, QRectF(196, 277, 172, 27));
  });
}

QImage lightButton(int w, int h, const QColor& base) {
  return sk::paint(w, h, [w, h, base](QPainter& p) { sk::glossyButton(p, QRectF(0, 0, w, h), base); });
}

QImage aboutTitle() {
  return sk::paint(184, 20, [](QPainter& p) {
    sk::titleStrip(p, QRectF(0, 0, 184, 20), QColor(40, 78, 150), QColor(12, 26, 64), withAlpha(kit::Gold, 230));
  });
}

void wordmark(QPainter& p, const QRectF& r, int px) {
  QFont f = kit::serif(px, true);
  f.setItalic(true);
  QPainterPath text;
  QFontMetricsF m(f);
  QString word = "Rondelix";
  qreal w = m.horizontalAdvance(word);
  text.addText(r.center().x() - w / 2, r.center().y() + m.ascent() / 2 - m.descent() / 2, f, word);
  p.save();
  p.setPen(QPen(QColor(10, 20, 50, 220), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(text);
  QLinearGradient g(0, r.top(), 0, r.bottom());
  g.setColorAt(0, sk::GoldLight);
  g.setColorAt(0.55, kit::Gold);
  g.setColorAt(1, sk::GoldDark);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(text);
  p.restore();
}

// The about box's pictures: the box's colour, drawn at random, shows through everything but the
// illustration, the name and the pale panel at the bottom where the links are written. The picture is the
// box's background, larger than the box (3000 twips square on a box 2760 wide): it is composed on the part
// the box shows, 184 pixels across.
QImage aboutPicture(int variant) {
  return sk::paint(200, 200, [variant](QPainter& p) {
    p.translate(-8, 0);
    QRadialGradient halo(100, 70, 70);
    halo.setColorAt(0, QColor(255, 255, 255, 150));
    halo.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(QPointF(100, 70), 72, 52);
    // The illustration keeps below the version line, which the box writes across the top of the halo.
    if (variant == 1) {
      sk::stick(p, {59, 44}, 48, 70, QColor(210, 170, 100), kit::Ice);
      sk::stick(p, {141, 44}, 132, 70, QColor(210, 170, 100), kit::Ice);
      sk::puck(p, {100, 96}, 15);
    } else if (variant == 2) {
      sk::miniRink(p, QRectF(30, 46, 140, 58));
      sk::puck(p, {124, 68}, 7);
      p.setPen(QPen(kit::RinkRed, 2, Qt::DashLine));
      p.drawLine(QPointF(66, 86), QPointF(116, 72));
    } else {
      sk::net(p, QRectF(60, 46, 80, 56), kit::RinkRed);
      sk::puck(p, {112, 90}, 9);
      for (const QPointF at : {QPointF(40, 56), QPointF(32, 86), QPointF(160, 56), QPointF(168, 86)})
        sk::sparkle(p, at, 6, QColor(255, 245, 210, 230));
    }
    wordmark(p, QRectF(20, 106, 160, 30), 28);
    QRectF panel(12, 140, 176, 52);
    p.setPen(QPen(withAlpha(kit::Gold, 200), 1.2));
    p.setBrush(QColor(255, 255, 255, 215));
    p.drawRoundedRect(panel, 9, 9);
  });
}

// The option panels' skin and its flash: a navy so deep that the panels' blue and grey captions (titles,
// chosen and other values) read on it at every moment; the flash lights the gold frame and only stirs the navy.
QImage panelSkin(bool flash) {
  return sk::paint(217, 228, [flash](QPainter& p) {
    QRectF r(0, 0, 217, 228);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, flash ? QColor(10, 18, 40) : QColor(8, 14, 32));
    g.setColorAt(1, flash ? QColor(4, 8, 20) : QColor(2, 5, 14));
    p.fillRect(r, g);
    p.setPen(QPen(QColor(255, 255, 255, flash ? 12 : 9), 1));
    for (int k = -228; k < 217; k += 10) p.drawLine(QPointF(k, 228), QPointF(k + 228, 0));
    if (flash) {
      QLinearGradient sweep(0, 0, 217, 228);
      sweep.setColorAt(0.3, QColor(120, 170, 255, 0));
      sweep.setColorAt(0.5, QColor(120, 170, 255, 14));
      sweep.setColorAt(0.7, QColor(120, 170, 255, 0));
      p.fillRect(r, sweep);
    }
    sk::metalFrame(p, r.adjusted(0.5, 0.5, -0.5, -0.5), 6, 2.5, flash ? kit::Gold.lighter(135) : kit::Gold);
  });
}

// The séries panel: standings on the left with a band for each of the nine rows, the play-off bracket
// on the right leading up to the champions' bar, and a quiet middle column for the two tiny stars. Its
// ground is a night blue and the standings' bands are darker still: the standings write their names in a
// bright blue and their wins in a sky blue that read only on a ground this dark.
QImage seriesBackground() {
  return sk::paint(355, 325, [](QPainter& p) {
    QRectF r(0, 0, 355, 325);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(12, 20, 46));
    g.setColorAt(0.7, sk::Deep);
    g.setColorAt(1, kit::Night);
    p.fillRect(r, g);
    for (int i = 0; i < 9; ++i) {
      qreal y = 38.7 + 21.33 * i - 1.5;
      p.fillRect(QRectF(8, y, 150, 17), QColor(0, 0, 0, i % 2 ? 40 : 90));
    }
    p.setPen(QPen(withAlpha(kit::Gold, 120), 1));
    p.drawLine(QPointF(6, 19), QPointF(150, 19));
    QLinearGradient mid(160, 0, 190, 0);
    mid.setColorAt(0, QColor(255, 255, 255, 0));
    mid.setColorAt(0.5, QColor(255, 255, 255, 18));
    mid.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(160, 24, 30, 200), mid);
    // Bracket: semi-finals (two pairs) to the finals, finals to the champions.
    QPen bracket(withAlpha(kit::Gold, 150), 1.5);
    p.setPen(bracket);
    auto join = [&](qreal y1, qreal y2, qreal x, qreal toY) {
      p.drawLine(QPointF(x - 8, y1), QPointF(x, y1));
      p.drawLine(QPointF(x - 8, y2), QPointF(x, y2));
      p.drawLine(QPointF(x, y1), QPointF(x, y2));
      p.drawLine(QPointF(x, (y1 + y2) / 2), QPointF(x + 6, (y1 + y2) / 2));
      p.drawLine(QPointF(x + 6, (y1 + y2) / 2), QPointF(x + 6, toY));
    };
    join(147, 168, 336, 74);
    join(193, 215, 344, 95);
    p.drawLine(QPointF(326, 74), QPointF(342, 74));
    p.drawLine(QPointF(326, 95), QPointF(350, 95));
    p.drawLine(QPointF(342, 74), QPointF(342, 40));
    p.drawLine(QPointF(350, 95), QPointF(350, 40));
    p.drawLine(QPointF(342, 40), QPointF(350, 40));
    p.drawLine(QPointF(346, 40), QPointF(346, 27));
    for (qreal y : {74.0, 95.0, 147.0, 168.0, 193.0, 215.0})
      p.fillRect(QRectF(205, y - 8.5, 116, 17), QColor(255, 255, 255, 14));
  });
}

QImage championsBackground() {
  return sk::paint(173, 244, [](QPainter& p) {
    QRectF r(0, 0, 173, 244);
    sk::iceGround(p, r, 53);
    QLinearGradient top(0, 0, 0, 16);
    top.setColorAt(0, QColor(255, 240, 200));
    top.setColorAt(1, QColor(240, 214, 150));
    p.fillRect(QRectF(0, 0, 173, 16), top);
    for (int i = 0; i < 9; ++i) {
      qreal y = 34.7 + 21.33 * i - 2;
      p.fillRect(QRectF(4, y, 165, 17), i % 2 ? QColor(255, 255, 255, 150) : QColor(200, 220, 240, 110));
    }
    p.setPen(QPen(withAlpha(kit::Gold, 200), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(1, 1, -1, -1));
  });
}

QImage tinyStar() {
  return sk::paint(30, 29, [](QPainter& p) {
    QRadialGradient glow(15, 15, 15);
    glow.setColorAt(0, QColor(255, 230, 150, 150));
    glow.setColorAt(1, QColor(255, 230, 150, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(15, 15), 14.5, 14);
    sk::star(p, QPointF(15, 15.5), 11, kit::Gold);
  });
}

}  // namespace

void addMenuPictures(Registry& r) {
  sk::add(r, "MenuPage2.PicTopBrdr", -1, 569, 20, menuTitleBar);
  sk::add(r, "MenuPage2.ImgBackMain", -1, 569, 325, menuBackground);
  for (int i = 0; i <= 1; ++i) {
    sk::add(r, "MenuPage2.ImgVCE", i, 78, 45, [] { return lightButton(78, 45, QColor(214, 230, 246)); });
    sk::add(r, "MenuPage2.ImgFrntCrds", i, 50, 28, [] { return lightButton(50, 28, kit::Silver); });
  }
  sk::add(r, "MenuPage2.ImgAbtTop", -1, 184, 20, aboutTitle);
  sk::add(r, "MenuPage2.ImgNow", -1, 200, 200, [] { return aboutPicture(1); });
  for (int i = 1; i <= 3; ++i) sk::add(r, "MenuPage2.ImgAbt", i, 200, 200, [i] { return aboutPicture(i); });
  sk::add(r, "MenuPage2.ImgSkin1a", -1, 217, 228, [] { return panelSkin(false); });
  sk::add(r, "MenuPage2.ImgSkin1b", -1, 217, 228, [] { return panelSkin(true); });
  // The three panels start out with the resting skin that their flashing swaps in and out.
  for (const char* skin : {"MenuPage2.ImgSKINice", "MenuPage2.ImgSkinCrdBcks", "MenuPage2.ImgSkinOPS"})
    sk::add(r, skin, -1, 217, 228, [] { return panelSkin(false); });
  sk::add(r, "MenuPage2.ImgBckPOffs", -1, 355, 325, seriesBackground);
  sk::add(r, "MenuPage2.ImgBckChamps", 0, 173, 244, championsBackground);
  for (int i = 0; i <= 1; ++i) sk::add(r, "MenuPage2.ImgTnyStar", i, 30, 29, tinyStar);
}

}  // namespace art
