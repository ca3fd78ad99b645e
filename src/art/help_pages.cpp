// The help form (FrmHlpRDXI): its six pages of rules, its top bar and icon, and the three decoration
// pictures that jump about behind the page on coloured squares.
#include "art/help_pages.h"

#include <QRadialGradient>

#include <cmath>

#include "art/help_layout.h"
#include "art/registry.h"
#include "art/screen_kit.h"

namespace art {

namespace {

using sk::withAlpha;

// Turns a page function into a PageSide-square image. The lambda captures the plain function
// pointer, so each registered picture draws its own page.
QImage page(void (*draw)(QPainter&)) {
  return sk::paint(help::PageSide, help::PageSide, [draw](QPainter& p) { draw(p); });
}

// The help title is written in blue on this bar, so it stays dark.
QImage helpTopBar() {
  // The 569 by 20 size here must match the one given for PicTopBrdr in addHelpPages.
  return sk::paint(569, 20, [](QPainter& p) {
    sk::titleStrip(p, QRectF(0, 0, 569, 20), QColor(20, 22, 30), QColor(4, 5, 9), withAlpha(kit::Gold, 220), 8);
  });
}

QImage helpIcon() {
  return sk::paint(15, 15, [](QPainter& p) {
    // The gradient centre lies above and to the left of the disc's centre (7.5, 7.5), which gives
    // a highlight at the top left. The text box is 15.5 tall, which lowers the "i" by a quarter
    // pixel.
    QRadialGradient g(5.5, 5, 9);
    g.setColorAt(0, kit::Gold.lighter(140));
    g.setColorAt(1, sk::GoldDark);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(7.5, 7.5), 7, 7);
    p.setFont(kit::serif(11, true));
    p.setPen(sk::Deep);
    p.drawText(QRectF(0, 0, 15, 15.5), Qt::AlignCenter, "i");
  });
}

// Decorations: drawn in light tones with a transparent ground, they are stretched over a coloured square.
QImage decorationPuck() {
  return sk::paint(240, 240, [](QPainter& p) {
    p.setBrush(Qt::NoBrush);
    // The four rings grow by 22 and 12 per step while thinning from a 7- to a 4-pixel pen and
    // fading from alpha 170 to 65. They are centred 8 below the puck, so they spread around and
    // under it.
    for (int i = 0; i < 4; ++i) {
      p.setPen(QPen(QColor(255, 255, 255, 170 - i * 35), 7 - i));
      p.drawEllipse(QPointF(120, 128), 50 + i * 22, 26 + i * 12);
    }
    sk::puck(p, {120, 120}, 46);
    // Five sparkles at x 40 to 200 alternate between y 44 and 64.
    for (int i = 0; i < 5; ++i) sk::sparkle(p, QPointF(40 + i * 40, 44 + (i % 2) * 20), 9, QColor(255, 255, 255, 220));
  });
}

QImage decorationStars() {
  return sk::paint(240, 240, [](QPainter& p) {
    // Draws 16 wedges, one every pi/8 (22.5 degrees), each 0.16 radians wide. Each wedge is filled
    // by a gradient that fades to transparent at 118, the wedge's own length, so every ray dies
    // out at its tip.
    for (int i = 0; i < 16; ++i) {
      qreal a = i * M_PI / 8;
      QRadialGradient ray(120, 120, 118);
      ray.setColorAt(0, QColor(255, 255, 255, 150));
      ray.setColorAt(1, QColor(255, 255, 255, 0));
      QPainterPath wedge;
      wedge.moveTo(120, 120);
      wedge.lineTo(120 + 118 * std::cos(a - 0.08), 120 + 118 * std::sin(a - 0.08));
      wedge.lineTo(120 + 118 * std::cos(a + 0.08), 120 + 118 * std::sin(a + 0.08));
      wedge.closeSubpath();
      p.setPen(Qt::NoPen);
      p.setBrush(ray);
      p.drawPath(wedge);
    }
    sk::star(p, {120, 122}, 62, kit::Gold);
    sk::star(p, {46, 52}, 20, kit::Gold);
    sk::star(p, {196, 188}, 18, kit::Gold);
  });
}

QImage decorationSticks() {
  return sk::paint(240, 240, [](QPainter& p) {
    QRadialGradient halo(120, 120, 110);
    halo.setColorAt(0, QColor(255, 255, 255, 120));
    halo.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(QPointF(120, 120), 110, 110);
    // The two sticks cross over the centre, one from each top corner, above the puck at the
    // bottom.
    sk::stick(p, {40, 36}, 50, 170, QColor(225, 190, 120), kit::Ice);
    sk::stick(p, {200, 36}, 130, 170, QColor(225, 190, 120), kit::Ice);
    sk::puck(p, {120, 186}, 24);
  });
}

}  // namespace

// Each width and height given here must equal the size the picture's function paints. The six
// pages share the square PageSide.
void addHelpPages(Registry& r) {
  const int side = help::PageSide;
  sk::add(r, "FrmHlpRDXI.ImgPlayPgeUn", -1, side, side, [] { return page(help::pagePrinciples); });
  sk::add(r, "FrmHlpRDXI.ImgPlayPgeDeux", -1, side, side, [] { return page(help::pageStepByStep); });
  sk::add(r, "FrmHlpRDXI.ImgPlayPgeTrois", -1, side, side, [] { return page(help::pagePlay); });
  sk::add(r, "FrmHlpRDXI.ImgPlayPgeQuatre", -1, side, side, [] { return page(help::pageExample); });
  sk::add(r, "FrmHlpRDXI.ImgPlayOff", -1, side, side, [] { return page(help::pageSeries); });
  sk::add(r, "FrmHlpRDXI.ImgPTYPge", -1, side, side, [] { return page(help::pagePenalties); });
  sk::add(r, "FrmHlpRDXI.PicTopBrdr", -1, 569, 20, helpTopBar);
  sk::add(r, "FrmHlpRDXI.Image12", -1, 15, 15, helpIcon);
  sk::add(r, "FrmHlpRDXI.Image1", -1, 240, 240, decorationPuck);
  sk::add(r, "FrmHlpRDXI.Image2", -1, 240, 240, decorationStars);
  sk::add(r, "FrmHlpRDXI.Image8", -1, 240, 240, decorationSticks);
}

}  // namespace art
