#pragma once
// The common look of the game's pictures: one palette, the same fonts, the same way of starting a canvas,
// so that cards, rinks, buttons and screens belong together.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QSize>

#include <string>

namespace art::kit {

// Palette.
inline const QColor Ice{236, 244, 250};
inline const QColor IceShadow{206, 222, 236};
inline const QColor RinkRed{200, 32, 44};
inline const QColor RinkBlue{30, 84, 180};
inline const QColor Navy{14, 30, 66};
inline const QColor Night{8, 14, 30};
inline const QColor Gold{232, 186, 64};
inline const QColor Silver{196, 204, 214};
inline const QColor Ink{24, 26, 32};
inline const QColor Paper{250, 248, 242};

// Colour families of the kinds of play on the cards.
inline const QColor AttackColor{36, 120, 210};
inline const QColor DefenceColor{40, 150, 90};
inline const QColor ShotColor{214, 60, 48};
inline const QColor StoppageColor{110, 110, 124};
inline const QColor PenaltyColor{236, 150, 30};
inline const QColor PeriodColor{120, 60, 170};

// How many device pixels the catalogue wants for each pixel of the picture it is drawing (2 on a screen of
// twice the density); 1 outside the catalogue.
int canvasScale();

// A transparent canvas of the given size, ready for antialiased painting. It holds canvasScale() device
// pixels to each of its pixels and says so, so that a QPainter on it draws in picture pixels, sharp at any
// density.
inline QImage canvas(QSize size) {
  const int scale = canvasScale();
  QImage img(size * scale, QImage::Format_ARGB32_Premultiplied);
  img.setDevicePixelRatio(scale);
  img.fill(Qt::transparent);
  return img;
}

inline void prepare(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// Fonts by pixel size, from the free families installed with the game.
inline QFont sans(int px, bool bold = false) {
  QFont f("Liberation Sans");
  f.setPixelSize(px);
  f.setBold(bold);
  return f;
}
inline QFont serif(int px, bool bold = false) {
  QFont f("Liberation Serif");
  f.setPixelSize(px);
  f.setBold(bold);
  return f;
}
inline QFont condensed(int px, bool bold = false) {
  QFont f("DejaVu Sans Condensed");
  f.setPixelSize(px);
  f.setBold(bold);
  return f;
}

inline QString qs(const std::string& s) { return QString::fromStdString(s); }

}  // namespace art::kit
