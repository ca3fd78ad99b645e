/*
 * Colour tweaks, font fitting and text drawing built on QPainter; fittedText picks its size
 * through fitFont, and render hands `paint` a painter already scaled from a design size to the
 * picture's pixels.
 */
#include "art/draw_util.h"

#include <QFontMetricsF>
#include <QStringList>

#include "art/paint_kit.h"

namespace art::draw {

QColor withAlpha(QColor c, int a) {
  c.setAlpha(a);
  return c;
}

QColor mix(const QColor& a, const QColor& b, double t) {
  // Each channel is rounded to the nearest whole value: red 0 to 255 at t = 0.5 gives 127.5 + 0.5,
  // so 128.
  auto m = [t](int x, int y) { return static_cast<int>(x + (y - x) * t + 0.5); };
  return QColor(m(a.red(), b.red()), m(a.green(), b.green()), m(a.blue(), b.blue()), m(a.alpha(), b.alpha()));
}

QFont fitFont(const QString& family, bool bold, const QString& text, const QRectF& box, int maxPx, int minPx,
              bool wrap) {
  QFont f(family);
  f.setBold(bold);
  const QStringList words = text.split(' ', Qt::SkipEmptyParts);
  // Tries each pixel size from largest down and returns the first at which every word fits the
  // box's width on one line and the whole text fits the box.
  for (int px = maxPx; px >= minPx; --px) {
    f.setPixelSize(px);
    QFontMetricsF m(f);
    bool wordsFit = true;
    for (const QString& w : words)
      if (m.horizontalAdvance(w) > box.width()) wordsFit = false;
    if (!wordsFit) continue;
    // The very tall rectangle lets the measured height grow freely, so that it can then be
    // compared with the box.
    QRectF need = m.boundingRect(QRectF(0, 0, box.width(), 10000), (wrap ? Qt::TextWordWrap : 0) | Qt::AlignHCenter, text);
    if (need.height() <= box.height() && need.width() <= box.width() + 0.5) return f;
  }
  // When no size fits, the smallest is given anyway.
  f.setPixelSize(minPx);
  return f;
}

void fittedText(QPainter& p, const QString& text, const QRectF& box, const QString& family, bool bold, int maxPx,
                int minPx, const QColor& colour, const QColor& shadow, bool wrap) {
  QFont f = fitFont(family, bold, text, box, maxPx, minPx, wrap);
  p.save();
  p.setFont(f);
  int flags = Qt::AlignCenter | (wrap ? Qt::TextWordWrap : 0);
  if (shadow.alpha() > 0) {
    p.setPen(shadow);
    p.drawText(box.translated(0.8, 1.0), flags, text);
  }
  p.setPen(colour);
  p.drawText(box, flags, text);
  p.restore();
}

void spacedText(QPainter& p, const QString& text, const QRectF& box, const QFont& font, const QColor& colour,
                double spacing) {
  QFont f = font;
  f.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
  p.save();
  p.setFont(f);
  p.setPen(colour);
  // Letter spacing also follows the last letter: shift by half of it so the word stays centred.
  p.drawText(box.translated(spacing / 2, 0), Qt::AlignCenter, text);
  p.restore();
}

QImage render(QSize size, QSizeF design, const std::function<void(QPainter&)>& paint) {
  QImage img = kit::canvas(size);
  QPainter p(&img);
  kit::prepare(p);
  // A 40 x 20 picture with an 80 x 40 design scales both axes by 0.5.
  p.scale(size.width() / design.width(), size.height() / design.height());
  paint(p);
  return img;
}

}  // namespace art::draw
