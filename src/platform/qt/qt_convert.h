#pragma once
// Conversions between the forms model and Qt shared by the painter, the measurer and the input side:
// colours, fonts, pictures and the text layout flags of captions.
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QString>
#include <string>
#include <string_view>

#include "forms/picture.h"
#include "forms/types.h"

class QStyle;

namespace platform::qt {

// The dots per inch at which the model's point sizes are meant: the classic toolkit's "small fonts".
constexpr double ModelDpi = 96.0;

QColor toQColor(forms::Color c);

// The font as the model means it, for a device of the given logical dpi, so that text has the same size
// in pixels on every device (the measurer uses ModelDpi).
QFont toQFont(const forms::Font& font, double deviceDpi = ModelDpi);

inline QString toQString(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
inline std::string toStd(const QString& s) { return s.toStdString(); }

// A caption's text for Qt's layout: the classic toolkit's CR LF (or lone CR) line breaks become LF.
QString captionText(std::string_view caption);

// Flags of a caption laid out in a label: measured and painted with the very same ones, so that an
// auto-sized label holds its text exactly.
int captionFlags(forms::Alignment alignment, bool wrap);

// Metrics of the font in logical pixels at the model's dpi, whatever the screen: what layouts are built on.
QFontMetricsF modelMetrics(const forms::Font& font);
// modelMetrics(font).boundingRect(rect, flags, text), remembered: a caption measured once a frame (a label
// whose colour pulses, a caption auto-sized again) is laid out once, not at every frame.
QRectF modelTextBounds(const forms::Font& font, const QRectF& rect, int flags, const QString& text);
// Makes an offscreen image a device of the model's dpi, so that its fonts come out at the model's size.
void setModelDpi(QImage& image);

// The picture as an image over its own pixels (no copy) at `scale` device pixels to each picture pixel,
// drawn on first use and cached per picture and scale while the picture lives. Its device pixel ratio
// says how fine it came (a picture that cannot be drawn finer comes at its own size), so it paints at
// the picture's size in logical pixels; measure it with deviceIndependentSize().
constexpr int MaxPictureScale = 4;
QImage imageOf(const forms::Picture& picture, int scale = 1);

// The scale at which a device of this pixel ratio asks for pictures: whole device pixels to each picture
// pixel, rounded up, so that a picture is only ever made smaller on its way to the screen.
int pictureScaleOf(double devicePixelRatio);

// The style every control is drawn with, the same on every desktop so that the game looks the same
// everywhere (and in reviews).
QStyle* controlStyle();

}  // namespace platform::qt
