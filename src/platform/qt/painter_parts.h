#pragma once
// The painter's parts, shared between the display controls (painter.cpp) and the windowed input controls
// (painter_input.cpp).
#include <QFont>
#include <QPainter>
#include <QPalette>
#include <QRectF>
#include <vector>

#include "forms/controls.h"
#include "forms/input.h"

namespace platform::qt {

struct PaintContext {
  QPainter& p;
  double deviceDpi;                           // fonts are scaled to it so that text keeps its pixel size
  int pictureScale = 1;                       // pictures are asked for this fine (see pictureScaleOf)
  const forms::Control* focused = nullptr;    // shows a focus mark
  const forms::Control* pressed = nullptr;    // a button held down by the mouse
  QRectF veil{};  // what a veil covers: the part of the device painted, in its pixels as the device counts them
  bool writes = true;  // off, the controls are painted without their words: what stands behind them
  QFont font(const forms::Font& f) const;
};

// The classic bevels: two pixels, sunken (fields and boxes) or raised.
void paintSunkenBorder(QPainter& p, const QRectF& r);
void paintRaisedBorder(QPainter& p, const QRectF& r);

// A picture drawn into `dest` from `src` (in the picture's own pixels, whatever its scale). Drawn bigger it
// keeps its pixels sharp, as the classic toolkit's stretching did; drawn smaller it is filtered, so that
// fine lines do not break up.
void drawPicture(QPainter& p, const QImage& image, const QRectF& dest, const QRectF& src);

// Forgets what was resampled from these images (by their cache keys): their pixels are gone.
void forgetResampled(const std::vector<qint64>& images);

// The size of a picture's image in logical pixels: its own size, however fine it was drawn.
inline QSizeF pictureSize(const QImage& image) { return image.deviceIndependentSize(); }

// A palette for the style, with the control's own colours where it has them (disabled looks stay the style's).
QPalette controlPalette(forms::Color back, forms::Color fore);

// Where the style writes the caption of an option button or check box: beside its mark.
QRectF indicatorCaptionRoom(const forms::TextControl& b, const QRectF& r);

void paintCommandButton(PaintContext& c, const forms::CommandButton& b, const QRectF& r);
void paintOptionButton(PaintContext& c, const forms::OptionButton& b, const QRectF& r);
void paintCheckBox(PaintContext& c, const forms::CheckBox& b, const QRectF& r);
void paintTextBox(PaintContext& c, const forms::TextBox& t, const QRectF& r);
void paintComboBox(PaintContext& c, const forms::ComboBox& cb, const QRectF& r);
void paintListBox(PaintContext& c, const forms::ListBox& l, const QRectF& r);
void paintScrollBar(PaintContext& c, const forms::ScrollBar& s, const QRectF& r);
void paintProgressBar(PaintContext& c, const forms::ProgressBar& b, const QRectF& r);
void paintStatusBar(PaintContext& c, const forms::StatusBar& s, const QRectF& r);

}  // namespace platform::qt
