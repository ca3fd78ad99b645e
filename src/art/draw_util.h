#pragma once
// Small drawing helpers shared by the card and button pictures: text that fits its box, pictures drawn
// at a design size and painted at another, and colour tweaks.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>

namespace art::draw {

QColor withAlpha(QColor c, int a);
QColor mix(const QColor& a, const QColor& b, double t);

// The largest font of `family` between maxPx and minPx in which `text` fits `box` (word-wrapped when
// `wrap`), no word being cut.
QFont fitFont(const QString& family, bool bold, const QString& text, const QRectF& box, int maxPx, int minPx,
              bool wrap = true);

// Draws `text` centred in `box` with the fitted font; a soft shadow under it when `shadow` is given.
void fittedText(QPainter& p, const QString& text, const QRectF& box, const QString& family, bool bold,
                int maxPx, int minPx, const QColor& colour, const QColor& shadow = Qt::transparent,
                bool wrap = true);

// Letters spread apart, centred in `box` (for small capital labels).
void spacedText(QPainter& p, const QString& text, const QRectF& box, const QFont& font, const QColor& colour,
                double spacing);

// A picture of `size` pixels in which `paint` draws at `design` size, scaled to fit.
QImage render(QSize size, QSizeF design, const std::function<void(QPainter&)>& paint);

}  // namespace art::draw
