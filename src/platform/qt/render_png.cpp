/*
 * Paints forms or the whole screen onto offscreen premultiplied ARGB32 pages at the model's dpi
 * and a chosen device pixel ratio, copies the pixels into forms::Bitmap, and writes bitmaps as PNG
 * files. Each entry point first makes sure the application exists; the ground variants paint at
 * ratio 1 with writes turned off.
 */
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstring>

#include "platform/qt/painter.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_platform.h"

namespace platform::qt {

namespace {

// An offscreen page at the model's dpi, in logical pixels scaled by the ratio.
QImage blankPage(double width, double height, double ratio) {
  // Device pixels are rounded up and kept at least one: 100.5 logical pixels at ratio 1.5 give
  // ceil(150.75) = 151, and a zero size still gives a 1-pixel page.
  QImage image(std::max(1, static_cast<int>(std::ceil(width * ratio))),
               std::max(1, static_cast<int>(std::ceil(height * ratio))), QImage::Format_ARGB32_Premultiplied);
  setModelDpi(image);
  image.setDevicePixelRatio(ratio);
  // A new QImage's pixels are not initialised, so the page is made fully transparent before
  // painting.
  image.fill(Qt::transparent);
  return image;
}

QImage renderFormImage(const forms::Form& form, double ratio, bool writes = true) {
  ensureGuiApplication();
  QImage image = blankPage(form.widthPx(), form.heightPx(), ratio);
  QPainter painter(&image);
  paintForm(painter, form, writes);
  return image;
}

QImage renderScreenImage(double ratio, bool writes = true) {
  ensureGuiApplication();
  forms::ScreenInfo& screen = forms::runtime().screen();
  QImage image = blankPage(screen.widthPx(), screen.heightPx(), ratio);
  QPainter painter(&image);
  paintScreen(painter, QSizeF(screen.widthPx(), screen.heightPx()), writes);
  return image;
}

forms::Bitmap toBitmap(const QImage& source) {
  QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  forms::Bitmap bitmap{image.width(), image.height(), {}};
  bitmap.pixels.resize(static_cast<size_t>(image.width()) * static_cast<size_t>(image.height()));
  // The bitmap holds one element per pixel; each row is copied from its own scanline, width times
  // 4 bytes, without relying on the image's stride.
  for (int y = 0; y < image.height(); ++y)
    std::memcpy(bitmap.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(image.width()), image.constScanLine(y),
                static_cast<size_t>(image.width()) * 4);
  return bitmap;
}

}  // namespace

forms::Bitmap renderForm(const forms::Form& form, double devicePixelRatio) {
  return toBitmap(renderFormImage(form, devicePixelRatio));
}

forms::Bitmap renderScreen(double devicePixelRatio) { return toBitmap(renderScreenImage(devicePixelRatio)); }

forms::Bitmap renderFormGround(const forms::Form& form) { return toBitmap(renderFormImage(form, 1.0, false)); }

forms::Bitmap renderScreenGround() { return toBitmap(renderScreenImage(1.0, false)); }

std::vector<forms::RectF> paintedCaption(const forms::Control& control) {
  ensureGuiApplication();
  std::vector<forms::RectF> boxes;
  for (const QRectF& box : captionBoxes(control)) boxes.push_back({box.x(), box.y(), box.width(), box.height()});
  return boxes;
}

bool savePng(const forms::Bitmap& picture, const std::string& path) {
  ensureGuiApplication();
  if (picture.width <= 0 || picture.height <= 0) return false;
  // Wraps the bitmap's own memory, rows width times 4 bytes apart, without copying; it is only
  // read while saving.
  QImage image(reinterpret_cast<const uchar*>(picture.pixels.data()), picture.width, picture.height,
               static_cast<qsizetype>(picture.width) * 4, QImage::Format_ARGB32_Premultiplied);
  return image.save(QString::fromStdString(path), "PNG");
}

}  // namespace platform::qt
