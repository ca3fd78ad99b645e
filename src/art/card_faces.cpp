/*
 * Paints the card pictures at their design sizes: 130 x 231 faces, 120 x 67 small cards, and the
 * Period card's two extra pictures. Detailed faces and the Period variants share paintFaceFrame,
 * which draws the edge, paper, name band, title, panel shadow and footer, then hands the 106 x 106
 * panel to a callback for the pictogram. A FaceLook built by faceLook carries the per-family
 * colours and strings into that frame, and paintPeriodVariant edits one before passing it on. Card
 * indices run from 1 to 33 and go through kind(), which reads Kinds[cardIndex - 1].
 */
#include "art/card_faces.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <functional>

#include "art/card_kinds.h"
#include "art/card_titles.h"
#include "art/draw_util.h"
#include "art/paint_kit.h"
#include "art/pictogram_parts.h"
#include "art/pictograms.h"

namespace art::cards {

using draw::withAlpha;

// Each enumerator has its own colour; the return after the switch is reached only for a value
// outside the enum.
QColor familyColor(Family f) {
  switch (f) {
    case Family::Attack: return kit::AttackColor;
    case Family::Defence: return kit::DefenceColor;
    case Family::Shot: return kit::ShotColor;
    case Family::Stoppage: return kit::StoppageColor;
    case Family::Penalty: return kit::PenaltyColor;
    case Family::Period: return kit::PeriodColor;
  }
  return kit::StoppageColor;
}

// Returns UTF-8 text, which callers wrap in QString::fromUtf8 so the accented letters survive;
// empty for a value outside the enum.
const char* familyLabel(Family f) {
  switch (f) {
    case Family::Attack: return "ATTAQUE";
    case Family::Defence: return "DÉFENSE";
    case Family::Shot: return "TIR AU BUT";
    case Family::Stoppage: return "ARRÊT DE JEU";
    case Family::Penalty: return "PÉNALITÉ";
    case Family::Period: return "PÉRIODE";
  }
  return "";
}

namespace {

// The header of a face carries the name in white: penalties' orange is darkened so that it reads.
QColor headerColor(Family f) {
  QColor c = familyColor(f);
  // darker(118) divides the colour's value by 1.18; every other family keeps its colour unchanged.
  return f == Family::Penalty ? c.darker(118) : c;
}

QPainterPath cardShape(const QRectF& r, double radius) {
  QPainterPath path;
  path.addRoundedRect(r, radius, radius);
  return path;
}

struct FaceLook {
  QColor colour;      // the family colour
  QColor paperTop, paperBottom;
  QColor footerInk;
  QString name;
  QString label;
};

// The frame shared by the detailed faces and the Period card's pictures; `art` paints the pictogram
// panel (100 x 100 box already set up).
void paintFaceFrame(QPainter& p, const FaceLook& look, const std::function<void(QPainter&, const QRectF&)>& art) {
  // The 0.5 offset puts the 1-px edge stroke on pixel centres so it stays sharp, and the rect plus
  // its stroke fills the 130 x 231 face.
  const QRectF outer(0.5, 0.5, 129, 230);
  QLinearGradient edge(0, 0, 130, 231);
  edge.setColorAt(0, look.colour.lighter(125));
  edge.setColorAt(0.5, look.colour);
  edge.setColorAt(1, look.colour.darker(140));
  p.setPen(QPen(look.colour.darker(230), 1.0));
  p.setBrush(edge);
  p.drawPath(cardShape(outer, 9));

  // The paper is inset 6 units on each side, leaving the coloured edge as a border, with a smaller
  // radius (6 against 9) so the corners stay parallel.
  const QRectF paper(6, 6, 118, 219);
  QPainterPath paperPath = cardShape(paper, 6);
  QLinearGradient pg(0, 6, 0, 225);
  pg.setColorAt(0, look.paperTop);
  pg.setColorAt(1, look.paperBottom);
  p.setPen(Qt::NoPen);
  p.setBrush(pg);
  p.drawPath(paperPath);

  // Name band.
  p.save();
  // Clipping to the paper rounds the band's top corners along with it; save/restore drops the clip
  // before the title and panel are drawn.
  p.setClipPath(paperPath);
  QRectF band(6, 6, 118, 52);
  QLinearGradient bg(0, 6, 0, 58);
  bg.setColorAt(0, look.colour.lighter(112));
  bg.setColorAt(1, look.colour.darker(128));
  p.setBrush(bg);
  p.drawRect(band);
  // A translucent white wedge over the upper band, its lower edge curving from y 18 at the right
  // to y 30 at the left, gives the band a gloss.
  QPainterPath sheen;
  sheen.moveTo(6, 6);
  sheen.lineTo(124, 6);
  sheen.lineTo(124, 18);
  sheen.cubicTo(90, 30, 40, 16, 6, 30);
  sheen.closeSubpath();
  p.setBrush(QColor(255, 255, 255, 46));
  p.drawPath(sheen);
  p.setPen(QPen(look.colour.darker(160), 1.0));
  // At y 58.5 the 1-px divider falls on a single pixel row, just under the band's bottom at 58.
  p.drawLine(QPointF(6, 58.5), QPointF(124, 58.5));
  p.restore();
  // The face title box (8, 8, 114, 48) sits inside the band, so the name is drawn in white with a
  // dark shadow.
  paintTitle(p, look.name, faceTitle(), Qt::white, QColor(0, 0, 0, 110));

  // Pictogram panel, with a soft shadow under it.
  const QRectF panel(12, 66, 106, 106);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 30));
  // Drawn before the callback, so the pictogram covers the shadow except its offset fringe, 1.2
  // right and 1.6 down.
  p.drawRoundedRect(panel.translated(1.2, 1.6), 14, 14);
  // art receives the panel rect in card coordinates; any scaling to a 100-unit design is left to
  // the callback.
  art(p, panel);

  // Foot: what kind of play this is, and the game's mark.
  p.setPen(QPen(withAlpha(look.colour, 120), 1.0));
  p.drawLine(QPointF(26, 184), QPointF(104, 184));
  // The footer label and the mark below it share the 114-wide column starting at x 8; only the
  // label text and the ink come from the look.
  draw::spacedText(p, look.label, QRectF(8, 188, 114, 16), kit::sans(10, true), look.footerInk, 1.2);
  QFont mark = kit::serif(8, true);
  mark.setItalic(true);
  draw::spacedText(p, QStringLiteral("Rondelix"), QRectF(8, 206, 114, 12), mark, withAlpha(look.footerInk, 120), 0.6);
}

void paintSpotlightSiren(QPainter& p, const Ink& k) {
  using namespace parts;
  // Coordinates are in a 100 x 100 box. The glow of radius 46 at (50, 40) and the rays reaching 48
  // from that centre extend past the top edge, so the caller clips.
  glow(p, Pt(50, 40), 46, QColor(255, 80, 60, 150));
  // Rays of the goal lamp.
  p.setPen(Qt::NoPen);
  // Twelve rays 30 degrees apart, offset by 15 so that none points straight up, with alternate
  // rays at alpha 110 and 60. Each ray saves and restores so the translate and rotate don't
  // accumulate.
  for (int i = 0; i < 12; ++i) {
    p.save();
    p.translate(50, 40);
    p.rotate(i * 30 + 15);
    QPainterPath ray;
    ray.moveTo(0, -14);
    ray.lineTo(-5, -48);
    ray.lineTo(5, -48);
    ray.closeSubpath();
    p.setBrush(QColor(255, 220, 120, i % 2 ? 60 : 110));
    p.drawPath(ray);
    p.restore();
  }
  QRadialGradient dome(QPointF(46, 34), 18);
  dome.setColorAt(0, QColor(255, 210, 190));
  dome.setColorAt(0.4, QColor(240, 60, 50));
  dome.setColorAt(1, QColor(150, 14, 20));
  p.setBrush(dome);
  p.setPen(QPen(k.outline, 1.0));
  QPainterPath lamp;
  lamp.moveTo(36, 50);
  lamp.lineTo(36, 36);
  // Starting at 180 degrees and sweeping -180 traces the top half of the ellipse from left to
  // right, giving the dome over the body between x 36 and 64.
  lamp.arcTo(QRectF(36, 24, 28, 24), 180, -180);
  lamp.lineTo(64, 50);
  lamp.closeSubpath();
  p.drawPath(lamp);
  p.setBrush(QColor(60, 62, 74));
  p.drawRoundedRect(QRectF(32, 50, 36, 7), 2, 2);
  QRectF board(16, 66, 68, 22);
  p.setBrush(QColor(24, 22, 30));
  p.drawRoundedRect(board, 4, 4);
  text(p, QColor(255, 176, 40), board, QStringLiteral("FIN"), 15);
}

// Coordinates are in a 100 x 100 box. The glow of radius 44 at the centre spans 6..94, so this
// picture needs no clip from its caller.
void paintHourglass(QPainter& p, const Ink& k) {
  using namespace parts;
  glow(p, Pt(50, 50), 44, QColor(255, 226, 150, 120));
  QColor wood(120, 74, 40);
  p.setPen(QPen(k.outline, 1.0));
  p.setBrush(wood);
  p.drawRoundedRect(QRectF(26, 12, 48, 7), 2, 2);
  p.drawRoundedRect(QRectF(26, 81, 48, 7), 2, 2);
  p.drawRect(QRectF(29, 19, 3, 62));
  p.drawRect(QRectF(68, 19, 3, 62));
  // The bulb outline is mirrored about y 50 and pinches to a neck 4 units wide, between x 48 and
  // 52.
  QPainterPath glass;
  glass.moveTo(35, 19);
  glass.lineTo(65, 19);
  glass.cubicTo(65, 38, 53, 44, 52, 50);
  glass.cubicTo(53, 56, 65, 62, 65, 81);
  glass.lineTo(35, 81);
  glass.cubicTo(35, 62, 47, 56, 48, 50);
  glass.cubicTo(47, 44, 35, 38, 35, 19);
  p.setBrush(QColor(230, 244, 255, 170));
  p.drawPath(glass);
  // All the sand has run down: the period is over.
  p.save();
  // Clipping to the glass trims the heap, whose base runs from x 34 to 66, to the curved lower
  // bulb; the puck is drawn after restore, so it is not clipped.
  p.setClipPath(glass);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(232, 186, 64));
  QPainterPath heap;
  heap.moveTo(34, 82);
  heap.cubicTo(40, 66, 60, 66, 66, 82);
  heap.closeSubpath();
  p.drawPath(heap);
  p.restore();
  puck(p, k, Pt(50, 72), 3.4);
}

// colour takes the darkened header colour, but footerInk starts from the undarkened family colour,
// so for penalties the two come from different bases.
FaceLook faceLook(Family f, const QString& name) {
  FaceLook look;
  look.colour = headerColor(f);
  look.paperTop = QColor(255, 255, 255);
  look.paperBottom = QColor(238, 236, 230);
  look.footerInk = familyColor(f).darker(150);
  look.name = name;
  look.label = QString::fromUtf8(familyLabel(f));
  return look;
}

}  // namespace

void paintDetailedFace(QPainter& p, int cardIndex) {
  const Kind& k = kind(cardIndex);
  // The lambda captures k and cardIndex by reference, which holds because paintFaceFrame calls it
  // before returning.
  paintFaceFrame(p, faceLook(k.family, u8(k.french)), [&](QPainter& painter, const QRectF& panel) {
    drawPictogram(painter, cardIndex, panel, colourInk(k.family));
  });
}

// Draws no background: outside the strokes and the sheen's alpha the face stays transparent, so
// the caller's colour plate shows through.
void paintPlainFace(QPainter& p, int cardIndex) {
  const Kind& k = kind(cardIndex);
  const QColor ink(22, 30, 56);
  // A light sheen over the top, so the chosen colour looks like card stock rather than a flat plate.
  QLinearGradient sheen(0, 0, 0, 231);
  sheen.setColorAt(0, QColor(255, 255, 255, 90));
  sheen.setColorAt(0.45, QColor(255, 255, 255, 0));
  // The stops run from white at alpha 90 at the top, to clear by 45% of the way down, to a faint
  // black at the bottom.
  sheen.setColorAt(1, QColor(0, 0, 0, 22));
  p.setPen(Qt::NoPen);
  p.setBrush(sheen);
  p.drawRect(QRectF(0, 0, 130, 231));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(ink, 2.0));
  // A 2-px pen on a rect inset by 1 keeps the whole stroke inside 0..130 by 0..231.
  p.drawRoundedRect(QRectF(1, 1, 128, 229), 3, 3);
  p.setPen(QPen(withAlpha(ink, 110), 1.0));
  p.drawRoundedRect(QRectF(5.5, 5.5, 119, 220), 6, 6);
  // With no shadow argument, paintTitle draws the name once, in ink.
  paintTitle(p, u8(k.french), faceTitle(), ink);
  p.setPen(Qt::NoPen);
  p.setBrush(familyColor(k.family));
  // This 50 x 3.2 bar under the title, centred at x 65, carries the family colour on this face,
  // since the pictogram uses plainInk.
  p.drawRoundedRect(QRectF(40, 57, 50, 3.2), 1.6, 1.6);
  drawPictogram(p, cardIndex, QRectF(12, 66, 106, 106), plainInk());
  p.setPen(QPen(withAlpha(ink, 90), 1.0));
  p.drawLine(QPointF(26, 184), QPointF(104, 184));
  draw::spacedText(p, QString::fromUtf8(familyLabel(k.family)), QRectF(8, 188, 114, 16), kit::sans(10, true),
                   withAlpha(ink, 190), 1.2);
  QFont mark = kit::serif(8, true);
  mark.setItalic(true);
  draw::spacedText(p, QStringLiteral("Rondelix"), QRectF(8, 206, 114, 12), mark, withAlpha(ink, 120), 0.6);
}

void paintSmallCard(QPainter& p, int cardIndex) {
  const Kind& k = kind(cardIndex);
  QColor c = headerColor(k.family);
  QLinearGradient edge(0, 0, 120, 67);
  edge.setColorAt(0, c.lighter(125));
  edge.setColorAt(1, c.darker(140));
  p.setPen(QPen(c.darker(230), 1.0));
  p.setBrush(edge);
  p.drawRoundedRect(QRectF(0.5, 0.5, 119, 66), 6, 6);
  QLinearGradient pg(0, 4, 0, 63);
  pg.setColorAt(0, QColor(255, 255, 255));
  pg.setColorAt(1, QColor(236, 234, 228));
  p.setPen(Qt::NoPen);
  p.setBrush(pg);
  // The paper is inset 4 units inside the coloured edge.
  p.drawRoundedRect(QRectF(4, 4, 112, 59), 4, 4);
  // The play's figure on a strip of ice, the name beside it as large as a player reads it, and the
  // family's colour under the name.
  const QRectF figure(5, 5, 36, 57);
  QLinearGradient ice(0, figure.top(), 0, figure.bottom());
  ice.setColorAt(0, QColor(214, 228, 242));
  ice.setColorAt(1, QColor(242, 248, 253));
  p.setBrush(ice);
  p.drawRoundedRect(figure, 4, 4);
  // Only the pictogram's figure is drawn, fitted into the 36 x 57 strip.
  drawPictogramFigure(p, cardIndex, figure, colourInk(k.family));
  const TitleBox title = smallTitle();
  paintTitle(p, u8(k.shortFrench), title, c.darker(150));
  p.setBrush(c);
  // The bar follows the title box, inset 6 on each side: with the small box at x 43 and 72 wide,
  // it starts at x 49, is 60 wide, and sits at y 57, just under the box's bottom at 55.
  p.drawRoundedRect(QRectF(title.box.left() + 6, 57, title.box.width() - 12, 3.5), 1.75, 1.75);
}

void paintPeriodVariant(QPainter& p, int variant) {
  // Card index 25 is Kinds[24], the Period card, so both variants carry its name.
  FaceLook look = faceLook(Family::Period, u8(kind(25).french));
  // Variant 3 swaps in a night palette and cream paper; any other value keeps the Period family
  // look.
  if (variant == 3) {
    look.colour = QColor(30, 26, 60);
    look.paperTop = QColor(252, 246, 226);
    look.paperBottom = QColor(236, 222, 186);
    look.footerInk = QColor(120, 84, 20);
    look.label = QStringLiteral("FIN DE PÉRIODE");
  } else {
    look.label = QStringLiteral("FIN DE PÉRIODE");
  }
  paintFaceFrame(p, look, [&](QPainter& painter, const QRectF& panel) {
    Ink ink = colourInk(Family::Period);
    painter.save();
    double side = panel.width();
    painter.translate(panel.topLeft());
    // The panel is 106 wide, so a scale of 1.06 maps the pictures' 100-unit design onto it.
    painter.scale(side / 100.0, side / 100.0);
    if (variant == 3) {
      QRadialGradient night(QPointF(50, 40), 70);
      night.setColorAt(0, QColor(70, 60, 130));
      night.setColorAt(1, QColor(20, 18, 44));
      painter.setBrush(night);
      // The plate's rim takes the same colour as the hourglass sand.
      painter.setPen(QPen(QColor(232, 186, 64), 1.6));
      painter.drawRoundedRect(QRectF(1, 1, 98, 98), 13, 13);
      paintHourglass(painter, ink);
    } else {
      QLinearGradient dark(0, 0, 0, 100);
      dark.setColorAt(0, QColor(60, 30, 90));
      dark.setColorAt(1, QColor(24, 12, 40));
      painter.setBrush(dark);
      painter.setPen(QPen(ink.iceEdge, 1.6));
      painter.drawRoundedRect(QRectF(1, 1, 98, 98), 13, 13);
      QPainterPath clip;
      clip.addRoundedRect(QRectF(1, 1, 98, 98), 13, 13);
      // Clipping to the same rounded rect keeps the siren's glow and rays, which reach above y 0,
      // inside the dark plate.
      painter.setClipPath(clip);
      paintSpotlightSiren(painter, ink);
    }
    // restore drops the translate, scale and clip before paintFaceFrame goes on to draw the
    // footer.
    painter.restore();
  });
}

}  // namespace art::cards
