/*
 * Builds the numbered loading pictures, each a square image of side LoadingPictureSide.
 * loadingPicture(n) paints through sk::paint, calls the scene stored at index n - 1 of the Scenes
 * table, then lays the gold count-down rim over it. Every scene works in fixed coordinates centred
 * on x 100 and ends with caption(), which puts its line of text on a dark ribbon near the bottom.
 * Several helpers, halo() among them, change the painter's pen and brush without restoring them,
 * so each later step sets the colours it needs.
 */
#include "art/loading_pictures.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

#include "art/screen_kit.h"

namespace art {

namespace {

using sk::withAlpha;

// Frost is used for outlines and caption text; FrostDim is a translucent, dimmer variant for minor
// details.
const QColor Frost{236, 246, 255};
const QColor FrostDim{190, 214, 236, 200};

// The caption under each picture: a short line in the game's voice.
// The caption sits on a dark ribbon, nearly opaque, so that it reads over every colour of the count-down
// bar, the yellow one included.
void caption(QPainter& p, const QString& text) {
  // The ribbon is as wide as the text plus 22 px of padding, centred on x 100 and set from y 157
  // to 181. For text 100 px wide it spans x 39 to 161.
  QFont f = kit::condensed(17, true);
  qreal w = QFontMetricsF(f).horizontalAdvance(text) + 22;
  QRectF ribbon(100 - w / 2, 157, w, 24);
  p.save();
  p.setPen(Qt::NoPen);
  // Alpha 228 makes the ribbon nearly opaque.
  p.setBrush(QColor(6, 14, 34, 228));
  p.drawRoundedRect(ribbon, 12, 12);
  p.restore();
  sk::shadowText(p, ribbon, Qt::AlignCenter, text, f, Frost, QColor(0, 0, 0, 170));
}

// Radial fade from col at the centre to the same colour with zero alpha at radius r. Pen and brush
// are left changed for the caller.
void halo(QPainter& p, const QPointF& c, qreal r, const QColor& col) {
  QRadialGradient g(c, r);
  g.setColorAt(0, col);
  g.setColorAt(1, withAlpha(col, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(c, r, r);
}

void scenePucksAndSticks(QPainter& p) {
  halo(p, {100, 84}, 70, QColor(160, 200, 255, 70));
  // The two sticks start at mirrored x positions, 40 and 160, about the picture's centre line.
  sk::stick(p, {40, 30}, 52, 120, QColor(225, 190, 120), kit::Ice);
  sk::stick(p, {160, 30}, 128, 120, QColor(225, 190, 120), kit::Ice);
  sk::puck(p, {100, 128}, 20);
  caption(p, "Prêts\u00A0?");
}

void sceneGoal(QPainter& p) {
  halo(p, {100, 90}, 80, QColor(255, 90, 80, 70));
  sk::net(p, QRectF(38, 48, 124, 88), kit::RinkRed);
  sk::puck(p, {118, 120}, 12);
  // Five sparkles spaced 25 px apart, alternating between y 36 and y 44 through i % 2.
  for (int i = 0; i < 5; ++i) sk::sparkle(p, QPointF(50 + i * 25, 36 + (i % 2) * 8), 6, QColor(255, 240, 200, 220));
  caption(p, "But\u00A0!");
}

void sceneFaceOff(QPainter& p) {
  // No brush, so the face-off circle is drawn as an outline only.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 120, 120, 230), 4));
  p.drawEllipse(QPointF(100, 86), 58, 58);
  p.setPen(QPen(QColor(255, 120, 120, 230), 3));
  // Hash marks at x 80 and x 120, one pair above the circle and one below.
  for (int s : {-1, 1}) {
    p.drawLine(QPointF(100 + s * 20, 28), QPointF(100 + s * 20, 16));
    p.drawLine(QPointF(100 + s * 20, 144), QPointF(100 + s * 20, 156));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 110, 110, 240));
  p.drawEllipse(QPointF(100, 86), 9, 9);
  sk::puck(p, {100, 58}, 13);
  p.setPen(QPen(FrostDim, 2, Qt::DashLine));
  // A short dashed line between the puck and the centre dot.
  p.drawLine(QPointF(100, 70), QPointF(100, 80));
  caption(p, "Mise au jeu");
}

void sceneSkate(QPainter& p) {
  halo(p, {100, 90}, 76, QColor(180, 220, 255, 60));
  QPainterPath boot;
  boot.moveTo(62, 40);
  boot.lineTo(102, 34);
  boot.quadTo(110, 70, 118, 84);
  boot.quadTo(150, 92, 156, 104);
  boot.quadTo(158, 116, 146, 118);
  boot.lineTo(58, 118);
  // The last curve returns to the starting point, which closes the boot's outline.
  boot.quadTo(52, 90, 62, 40);
  QLinearGradient g(60, 40, 150, 118);
  g.setColorAt(0, QColor(70, 110, 190));
  g.setColorAt(1, QColor(24, 40, 90));
  p.setPen(QPen(Frost, 2.5));
  p.setBrush(g);
  p.drawPath(boot);
  p.setPen(QPen(Frost, 2));
  // Four laces, each 12 px lower than the one before and shifted slightly right.
  for (int i = 0; i < 4; ++i) p.drawLine(QPointF(76 + i * 2, 52 + i * 12), QPointF(98 + i * 3, 50 + i * 12));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(210, 220, 232));
  p.drawRect(QRectF(68, 118, 6, 12));
  p.drawRect(QRectF(132, 118, 6, 12));
  QPainterPath blade;
  blade.moveTo(48, 130);
  blade.lineTo(160, 130);
  blade.quadTo(172, 130, 168, 138);
  blade.lineTo(50, 138);
  blade.quadTo(44, 134, 48, 130);
  // A vertical gradient over the blade's 8 px height, from y 130 to 138.
  QLinearGradient bg(0, 130, 0, 138);
  bg.setColorAt(0, QColor(255, 255, 255));
  bg.setColorAt(1, QColor(150, 166, 186));
  p.setBrush(bg);
  p.drawPath(blade);
  caption(p, "Sur la glace");
}

void sceneStopwatch(QPainter& p) {
  halo(p, {100, 86}, 70, QColor(255, 220, 140, 60));
  p.setPen(Qt::NoPen);
  p.setBrush(kit::Gold);
  p.drawRoundedRect(QRectF(92, 18, 16, 12), 3, 3);
  QRadialGradient face(92, 74, 60);
  face.setColorAt(0, QColor(255, 255, 255));
  face.setColorAt(1, QColor(214, 228, 242));
  p.setPen(QPen(kit::Gold, 6));
  p.setBrush(face);
  p.drawEllipse(QPointF(100, 86), 52, 52);
  p.setPen(QPen(kit::Navy, 2.5));
  // Twelve ticks spaced 30° (π / 6) apart, each running from radius 40 to radius 46 around the
  // centre (100, 86).
  for (int i = 0; i < 12; ++i) {
    qreal a = i * M_PI / 6;
    p.drawLine(QPointF(100 + 40 * std::cos(a), 86 + 40 * std::sin(a)),
               QPointF(100 + 46 * std::cos(a), 86 + 46 * std::sin(a)));
  }
  p.setPen(QPen(kit::RinkRed, 4, Qt::SolidLine, Qt::RoundCap));
  // Hands: a thin red one toward the upper right and a thicker navy one pointing straight up.
  p.drawLine(QPointF(100, 86), QPointF(126, 62));
  p.setPen(QPen(kit::Navy, 5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(100, 86), QPointF(100, 56));
  p.setBrush(kit::Navy);
  p.drawEllipse(QPointF(100, 86), 4, 4);
  caption(p, "Le chrono tourne");
}

void sceneRink(QPainter& p) {
  p.save();
  // The opacity sits inside save/restore, so only the rink is dimmed and not the sparkle or the
  // caption.
  p.setOpacity(0.95);
  sk::miniRink(p, QRectF(18, 46, 164, 80));
  p.restore();
  sk::sparkle(p, {100, 86}, 10, QColor(255, 255, 255, 230));
  caption(p, "La patinoire");
}

void sceneStars(QPainter& p) {
  halo(p, {100, 84}, 80, QColor(255, 210, 120, 70));
  sk::star(p, {100, 82}, 46, kit::Gold);
  sk::star(p, {44, 56}, 18, kit::Gold);
  sk::star(p, {158, 60}, 20, kit::Gold);
  sk::star(p, {150, 126}, 12, kit::Gold);
  sk::star(p, {50, 122}, 12, kit::Gold);
  caption(p, "Les vedettes");
}

void sceneGoalLight(QPainter& p) {
  for (int i = 0; i < 12; ++i) {
    // Angles run from −π to 0 in steps of π / 11, so twelve rays fan from left to right over the
    // upper half; with y pointing down, negative sines go upward.
    qreal a = -M_PI + i * M_PI / 11;
    QPainterPath ray;
    ray.moveTo(100, 78);
    // Each ray is a thin triangle ±0.07 rad wide and 95 px long, filled with a red gradient that
    // fades out toward its tip.
    ray.lineTo(100 + 95 * std::cos(a - 0.07), 78 + 95 * std::sin(a - 0.07));
    ray.lineTo(100 + 95 * std::cos(a + 0.07), 78 + 95 * std::sin(a + 0.07));
    ray.closeSubpath();
    QRadialGradient rg(100, 78, 95);
    rg.setColorAt(0, QColor(255, 80, 60, 150));
    rg.setColorAt(1, QColor(255, 80, 60, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(rg);
    p.drawPath(ray);
  }
  QRadialGradient lamp(92, 66, 36);
  lamp.setColorAt(0, QColor(255, 230, 210));
  lamp.setColorAt(0.4, QColor(255, 70, 50));
  lamp.setColorAt(1, QColor(150, 10, 10));
  p.setBrush(lamp);
  p.setPen(QPen(QColor(255, 200, 190), 2));
  // Qt measures chord angles in sixteenths of a degree; 0 to 180 × 16 gives the upper half of the
  // circle, the lamp's dome.
  p.drawChord(QRectF(66, 44, 68, 68), 0, 180 * 16);
  p.setBrush(QColor(200, 206, 216));
  p.setPen(QPen(QColor(90, 96, 110), 1.5));
  p.drawRoundedRect(QRectF(58, 78, 84, 16), 4, 4);
  p.drawRect(QRectF(92, 94, 16, 40));
  caption(p, "Lumière de but");
}

// Rotates about the centre of r, so the card turns in place; a dark copy offset by (3, 3) is drawn
// first as its shadow.
void miniCard(QPainter& p, const QRectF& r, const QColor& c, qreal angle) {
  p.save();
  p.translate(r.center());
  p.rotate(angle);
  QRectF card(-r.width() / 2, -r.height() / 2, r.width(), r.height());
  p.setPen(QPen(QColor(0, 0, 0, 90), 1));
  p.setBrush(QColor(0, 0, 0, 60));
  p.drawRoundedRect(card.translated(3, 3), 7, 7);
  QLinearGradient g(card.topLeft(), card.bottomRight());
  g.setColorAt(0, c.lighter(140));
  g.setColorAt(1, c.darker(120));
  p.setPen(QPen(Qt::white, 3));
  p.setBrush(g);
  p.drawRoundedRect(card, 7, 7);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 200));
  p.drawEllipse(QPointF(0, -card.height() * 0.1), card.width() * 0.22, card.width() * 0.22);
  p.drawRoundedRect(QRectF(-card.width() * 0.3, card.height() * 0.2, card.width() * 0.6, 6), 3, 3);
  p.restore();
}

void sceneCards(QPainter& p) {
  halo(p, {100, 86}, 76, QColor(150, 200, 255, 60));
  miniCard(p, QRectF(44, 38, 56, 96), kit::DefenceColor, -16);
  miniCard(p, QRectF(100, 38, 56, 96), kit::ShotColor, 16);
  // Drawn last, so the upright card lies on top of the two tilted ones.
  miniCard(p, QRectF(72, 30, 56, 96), kit::AttackColor, 0);
  caption(p, "Vos cartes");
}

void sceneWhistle(QPainter& p) {
  halo(p, {100, 86}, 70, QColor(200, 220, 255, 60));
  QPainterPath w;
  w.addEllipse(QPointF(86, 96), 34, 34);
  QPainterPath mouth;
  mouth.addRoundedRect(QRectF(92, 62, 70, 26), 8, 8);
  // Merging the body and the mouthpiece into one path gives a single outline with no seam between
  // them.
  w = w.united(mouth);
  QLinearGradient g(52, 62, 162, 130);
  g.setColorAt(0, QColor(250, 252, 255));
  g.setColorAt(0.5, kit::Silver);
  g.setColorAt(1, QColor(120, 130, 146));
  p.setPen(QPen(QColor(70, 80, 96), 2));
  p.setBrush(g);
  p.drawPath(w);
  p.setBrush(QColor(30, 40, 60));
  p.drawRect(QRectF(104, 68, 14, 8));
  p.setPen(QPen(Frost, 3, Qt::SolidLine, Qt::RoundCap));
  // Three sound arcs, each larger and placed further up and to the right, all from 30° to 110°.
  for (int i = 0; i < 3; ++i) p.drawArc(QRectF(150 + i * 8, 48 - i * 8, 20 + i * 8, 30 + i * 16), 30 * 16, 80 * 16);
  p.setPen(Qt::NoPen);
  p.setBrush(kit::RinkRed);
  p.drawEllipse(QPointF(60, 96), 4, 4);
  p.setPen(QPen(kit::RinkRed, 2.5));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(34, 96, 52, 40), 200 * 16, 140 * 16);
  caption(p, "Coup de sifflet");
}

void sceneHelmet(QPainter& p) {
  halo(p, {100, 86}, 72, QColor(140, 190, 255, 60));
  QPainterPath shell;
  shell.moveTo(46, 112);
  shell.cubicTo(40, 40, 150, 24, 156, 100);
  shell.lineTo(150, 118);
  shell.lineTo(120, 118);
  shell.quadTo(110, 92, 84, 96);
  shell.lineTo(70, 118);
  shell.closeSubpath();
  QLinearGradient g(40, 40, 150, 120);
  g.setColorAt(0, QColor(120, 170, 240));
  g.setColorAt(1, QColor(20, 50, 130));
  p.setPen(QPen(Frost, 2.5));
  p.setBrush(g);
  p.drawPath(shell);
  p.setPen(QPen(QColor(255, 255, 255, 150), 5, Qt::SolidLine, Qt::RoundCap));
  p.drawArc(QRectF(64, 50, 70, 50), 70 * 16, 70 * 16);
  p.setPen(QPen(kit::Silver, 3));
  p.setBrush(Qt::NoBrush);
  // Three vertical bars crossed by two horizontal ones form the cage.
  for (int i = 0; i < 3; ++i) p.drawLine(QPointF(124 + i * 9, 96), QPointF(124 + i * 9, 124));
  p.drawLine(QPointF(118, 106), QPointF(150, 106));
  p.drawLine(QPointF(118, 118), QPointF(150, 118));
  caption(p, "Casques attachés");
}

void sceneScoreboard(QPainter& p) {
  QRectF board(22, 30, 156, 110);
  sk::plate(p, board, 10, QColor(40, 48, 64), QColor(12, 16, 26), kit::Gold);
  p.setFont(kit::condensed(11, true));
  p.setPen(sk::GoldLight);
  p.drawText(QRectF(30, 38, 66, 16), Qt::AlignCenter, "LOCAL");
  p.drawText(QRectF(104, 38, 66, 16), Qt::AlignCenter, "VISITEUR");
  for (int i = 0; i < 2; ++i) {
    // Cells at x 38–90 and 110–162 leave a 20 px gap centred on x 100, which holds the colon.
    QRectF cell(38 + i * 72, 58, 52, 62);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 210));
    p.drawRoundedRect(cell, 5, 5);
    p.setFont(kit::condensed(44, true));
    p.setPen(QColor(255, 96, 64));
    p.drawText(cell, Qt::AlignCenter, "0");
  }
  p.setPen(sk::GoldLight);
  p.setFont(kit::condensed(30, true));
  p.drawText(QRectF(90, 58, 20, 60), Qt::AlignCenter, ":");
  caption(p, "Le tableau");
}

void sceneResurfacer(QPainter& p) {
  halo(p, {100, 96}, 76, QColor(170, 220, 255, 60));
  p.setPen(Qt::NoPen);
  // A horizontal gradient that is clear at both ends and strongest in the middle, for a wet streak
  // under the machine.
  QLinearGradient wet(20, 0, 180, 0);
  wet.setColorAt(0, QColor(200, 235, 255, 0));
  wet.setColorAt(0.5, QColor(200, 235, 255, 150));
  wet.setColorAt(1, QColor(200, 235, 255, 0));
  p.setBrush(wet);
  p.drawRoundedRect(QRectF(16, 128, 168, 10), 5, 5);
  QPainterPath body;
  body.moveTo(40, 126);
  body.lineTo(40, 76);
  body.lineTo(86, 76);
  body.lineTo(96, 54);
  body.lineTo(132, 54);
  body.lineTo(140, 76);
  body.lineTo(166, 80);
  body.lineTo(166, 126);
  body.closeSubpath();
  QLinearGradient g(0, 54, 0, 126);
  g.setColorAt(0, QColor(250, 252, 255));
  g.setColorAt(1, QColor(150, 176, 204));
  p.setPen(QPen(kit::Navy, 2));
  p.setBrush(g);
  p.drawPath(body);
  p.setBrush(QColor(120, 180, 230, 200));
  p.drawRect(QRectF(100, 60, 28, 16));
  p.setBrush(kit::RinkBlue);
  p.drawRect(QRectF(40, 96, 126, 8));
  p.setBrush(QColor(30, 34, 44));
  // Each wheel takes two passes: a dark tyre of radius 12, then a silver hub of radius 4.5 over
  // it.
  for (qreal x : {64.0, 142.0}) p.drawEllipse(QPointF(x, 126), 12, 12);
  p.setBrush(kit::Silver);
  for (qreal x : {64.0, 142.0}) p.drawEllipse(QPointF(x, 126), 4.5, 4.5);
  caption(p, "Glace refaite");
}

void sceneSlapShot(QPainter& p) {
  for (int i = 0; i < 6; ++i) {
    qreal y = 70 + i * 7;
    QLinearGradient g(20, y, 132, y);
    g.setColorAt(0, QColor(200, 230, 255, 0));
    g.setColorAt(1, QColor(220, 240, 255, 200));
    // Width 3 − |i − 2.5| × 0.5 makes the middle streaks thickest (2.75 for i = 2 and 3) and the
    // outer ones thinnest (1.75 for i = 0 and 5).
    p.setPen(QPen(QBrush(g), 3 - std::abs(i - 2.5) * 0.5, Qt::SolidLine, Qt::RoundCap));
    // Each end point is pulled toward y 76 by a factor of 0.3, so the streaks narrow toward the
    // puck; for i = 0, y 70 ends at about 70.9.
    p.drawLine(QPointF(20 + i * 8, y), QPointF(132, 76 + (y - 87) * 0.3));
  }
  sk::puck(p, {146, 84}, 18);
  for (int i = 0; i < 4; ++i) sk::sparkle(p, QPointF(160 + (i % 2) * 12, 60 + i * 14), 5, QColor(255, 255, 255, 230));
  sk::stick(p, {40, 20}, 72, 100, QColor(225, 190, 120), kit::Ice);
  caption(p, "Lancer frappé");
}

void sceneSpotlights(QPainter& p) {
  const QColor beams[] = {QColor(255, 230, 160, 120), QColor(170, 210, 255, 120), QColor(255, 170, 200, 110)};
  const qreal from[] = {24, 100, 176};
  for (int i = 0; i < 3; ++i) {
    QPainterPath cone;
    // to = 200 − from mirrors each lamp about x 100, so the side beams cross: the lamp at 24
    // lights x 176 and the centre lamp stays on 100.
    qreal to = 200 - from[i];
    cone.moveTo(from[i] - 4, 14);
    cone.lineTo(from[i] + 4, 14);
    cone.lineTo(to + 34, 142);
    cone.lineTo(to - 34, 142);
    cone.closeSubpath();
    QLinearGradient g(from[i], 14, to, 142);
    g.setColorAt(0, beams[i]);
    g.setColorAt(1, sk::withAlpha(beams[i], 10));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(cone);
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawEllipse(QPointF(from[i], 14), 6, 6);
  }
  QRadialGradient pool(100, 140, 60);
  pool.setColorAt(0, QColor(255, 255, 255, 150));
  pool.setColorAt(1, QColor(255, 255, 255, 0));
  p.setBrush(pool);
  p.drawEllipse(QPointF(100, 140), 70, 14);
  caption(p, "Les projecteurs");
}

// Draws six identical arms, turning the painter 60° after each one; each arm has a pair of
// branches at 55 % of r and another at 30 %. Save/restore undoes the translation.
void snowflake(QPainter& p, const QPointF& c, qreal r, const QColor& col, qreal width) {
  p.save();
  p.translate(c);
  p.setPen(QPen(col, width, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 6; ++i) {
    p.drawLine(QPointF(0, 0), QPointF(0, -r));
    p.drawLine(QPointF(0, -r * 0.55), QPointF(-r * 0.22, -r * 0.75));
    p.drawLine(QPointF(0, -r * 0.55), QPointF(r * 0.22, -r * 0.75));
    p.drawLine(QPointF(0, -r * 0.3), QPointF(-r * 0.16, -r * 0.44));
    p.drawLine(QPointF(0, -r * 0.3), QPointF(r * 0.16, -r * 0.44));
    p.rotate(60);
  }
  p.restore();
}

void sceneSnowflake(QPainter& p) {
  halo(p, {100, 84}, 72, QColor(170, 220, 255, 80));
  // The same flake is drawn twice, first wide and translucent blue, then narrow in Frost, so the
  // outer stroke shows as a glow.
  snowflake(p, {100, 84}, 56, QColor(120, 190, 255, 160), 8);
  snowflake(p, {100, 84}, 56, Frost, 3.5);
  snowflake(p, {40, 40}, 14, FrostDim, 2);
  snowflake(p, {162, 128}, 16, FrostDim, 2);
  caption(p, "Glace vive");
}

void scenePenaltyBox(QPainter& p) {
  QRectF door(40, 30, 120, 112);
  sk::plate(p, door, 8, QColor(70, 84, 110), QColor(24, 30, 46), kit::Silver);
  p.setPen(QPen(QColor(255, 255, 255, 120), 1.5));
  p.setBrush(QColor(150, 200, 240, 70));
  p.drawRoundedRect(QRectF(52, 42, 96, 40), 5, 5);
  QRectF timer(62, 92, 76, 38);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 220));
  p.drawRoundedRect(timer, 5, 5);
  p.setFont(kit::condensed(26, true));
  p.setPen(QColor(255, 70, 50));
  p.drawText(timer, Qt::AlignCenter, "2 : 00");
  p.setBrush(kit::Gold);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(150, 96), 4, 4);
  caption(p, "Banc des pénalités");
}

void sceneCup(QPainter& p) {
  halo(p, {100, 80}, 78, QColor(255, 220, 140, 70));
  QLinearGradient metal(52, 0, 148, 0);
  metal.setColorAt(0, QColor(150, 156, 170));
  metal.setColorAt(0.35, QColor(250, 252, 255));
  metal.setColorAt(0.6, kit::Silver);
  metal.setColorAt(1, QColor(110, 118, 134));
  QPainterPath bowl;
  bowl.moveTo(58, 30);
  bowl.lineTo(142, 30);
  bowl.quadTo(142, 82, 100, 90);
  bowl.quadTo(58, 82, 58, 30);
  p.setPen(QPen(QColor(80, 88, 104), 2));
  p.setBrush(metal);
  p.drawPath(bowl);
  p.setBrush(Qt::NoBrush);
  // The metal gradient is reused as a pen, so the handles match the bowl's shading.
  p.setPen(QPen(metal, 7));
  // The left handle sweeps 180° from 90° (the left half of its circle); the right one sweeps 180°
  // from −90° (the right half).
  p.drawArc(QRectF(38, 38, 30, 30), 90 * 16, 180 * 16);
  p.drawArc(QRectF(132, 38, 30, 30), -90 * 16, 180 * 16);
  p.setPen(QPen(QColor(80, 88, 104), 2));
  p.setBrush(metal);
  p.drawRect(QRectF(92, 88, 16, 18));
  p.drawRoundedRect(QRectF(70, 104, 60, 12), 3, 3);
  p.drawRoundedRect(QRectF(62, 116, 76, 20), 4, 4);
  p.setPen(Qt::NoPen);
  p.setBrush(kit::Gold);
  p.drawRect(QRectF(66, 122, 68, 4));
  sk::star(p, {100, 54}, 12, kit::Gold);
  caption(p, "Vers les séries");
}

void sceneJersey(QPainter& p) {
  halo(p, {100, 86}, 72, QColor(150, 190, 255, 60));
  QPainterPath j;
  j.moveTo(74, 30);
  j.quadTo(100, 44, 126, 30);
  j.lineTo(164, 50);
  j.lineTo(150, 80);
  j.lineTo(138, 72);
  j.lineTo(138, 140);
  j.lineTo(62, 140);
  j.lineTo(62, 72);
  j.lineTo(50, 80);
  j.lineTo(36, 50);
  j.closeSubpath();
  QLinearGradient g(40, 30, 160, 140);
  g.setColorAt(0, QColor(230, 60, 70));
  g.setColorAt(1, QColor(140, 16, 30));
  p.setPen(QPen(Frost, 2.5));
  p.setBrush(g);
  p.drawPath(j);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 230));
  p.drawRect(QRectF(62, 118, 76, 7));
  p.drawRect(QRectF(62, 128, 76, 4));
  p.setFont(kit::condensed(40, true));
  p.setPen(Frost);
  p.drawText(QRectF(62, 56, 76, 58), Qt::AlignCenter, "9");
  caption(p, "Le chandail");
}

void scenePennant(QPainter& p) {
  halo(p, {100, 84}, 74, QColor(255, 200, 120, 60));
  p.setPen(QPen(QColor(200, 170, 110), 5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(40, 28), QPointF(40, 146));
  QPainterPath flag;
  flag.moveTo(42, 32);
  flag.quadTo(110, 40, 172, 70);
  flag.quadTo(110, 96, 42, 108);
  flag.closeSubpath();
  QLinearGradient g(42, 32, 172, 108);
  g.setColorAt(0, QColor(40, 90, 200));
  g.setColorAt(1, QColor(14, 30, 90));
  p.setPen(QPen(kit::Gold, 2.5));
  p.setBrush(g);
  p.drawPath(flag);
  p.save();
  p.translate(98, 70);
  p.rotate(8);
  p.setFont(kit::condensed(22, true));
  p.setPen(sk::GoldLight);
  p.drawText(QRectF(-50, -16, 100, 30), Qt::AlignCenter, "ALLEZ\u00A0!");
  p.restore();
  caption(p, "La foule est là");
}

using Scene = void (*)(QPainter&);
// Picture n is drawn by Scenes[n − 1].
constexpr Scene Scenes[LoadingPictureCount] = {
    scenePucksAndSticks, sceneGoal,      sceneFaceOff,    sceneSkate,  sceneStopwatch,  sceneRink,       sceneStars,
    sceneGoalLight,      sceneCards,     sceneWhistle,    sceneHelmet, sceneScoreboard, sceneResurfacer, sceneSlapShot,
    sceneSpotlights,     sceneSnowflake, scenePenaltyBox, sceneCup,    sceneJersey,     scenePennant,
};

}  // namespace

// The rim is the full square minus a rounded opening: 7 px wide, with corners of radius 14 inside.
// A light line traces the outer edge and a dark line traces the opening.
void countDownRim(QPainter& p) {
  constexpr qreal side = LoadingPictureSide, width = 7, radius = 14;
  const QRectF opening(width, width, side - 2 * width, side - 2 * width);
  QPainterPath rim;
  rim.addRect(QRectF(0, 0, side, side));
  QPainterPath inside;
  inside.addRoundedRect(opening, radius, radius);
  rim = rim.subtracted(inside);
  p.save();
  QLinearGradient g(0, 0, side, side);
  g.setColorAt(0, kit::Gold.lighter(150));
  g.setColorAt(0.45, kit::Gold);
  g.setColorAt(0.55, kit::Gold.darker(125));
  g.setColorAt(1, kit::Gold.lighter(115));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(rim);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(withAlpha(kit::Gold.lighter(180), 210), 1));
  // Half-pixel offsets keep the 1 px outer border on pixel centres so it stays sharp.
  p.drawRect(QRectF(0.5, 0.5, side - 1, side - 1));
  p.setPen(QPen(withAlpha(kit::Gold.darker(260), 190), 1.2));
  p.drawRoundedRect(opening.adjusted(0.6, 0.6, -0.6, -0.6), radius, radius);
  p.restore();
}

QImage loadingPicture(int n) {
  return sk::paint(LoadingPictureSide, LoadingPictureSide, [n](QPainter& p) {
    // An n outside 1…LoadingPictureCount draws no scene, only the rim.
    if (n >= 1 && n <= LoadingPictureCount) Scenes[n - 1](p);
    // The rim is drawn after the scene so it always lies on top.
    countDownRim(p);
  });
}

}  // namespace art
