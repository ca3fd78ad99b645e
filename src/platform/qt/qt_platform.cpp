/*
 * Gives the forms model a Qt application, a text measurer built on QFontMetricsF, and a plain
 * runner that installs the measurer, calls start and runs the event loop behind an empty 1024 by
 * 768 window.
 */
#include "platform/qt/qt_platform.h"

#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QWidget>

namespace platform::qt {

namespace {

QFont toQFont(const forms::Font& f) {
  QFont q(QString::fromStdString(forms::fontFamilyFor(f.name)));
  q.setPointSizeF(f.size);
  q.setBold(f.bold);
  q.setItalic(f.italic);
  q.setUnderline(f.underline);
  return q;
}

class QtTextMeasurer final : public forms::TextMeasurer {
 public:
  forms::SizeF measure(const forms::Font& font, std::string_view text, double wrapWidth) const override {
    QFontMetricsF m(toQFont(font));
    QString s = QString::fromUtf8(text.data(), static_cast<int>(text.size()));
    // Without a wrap width the box is 100000 pixels wide, so lines break only where the text
    // itself breaks them; with one, words wrap at that width and the height grows.
    int flags = wrapWidth > 0 ? Qt::TextWordWrap : 0;
    QRectF r = m.boundingRect(QRectF(0, 0, wrapWidth > 0 ? wrapWidth : 100000, 100000), flags, s);
    return {r.width(), r.height()};
  }
};

}  // namespace

void ensureGuiApplication() {
  if (QGuiApplication::instance()) return;
  // QApplication keeps references to argc and argv, so they live in static storage and outlive it;
  // the application object itself is never deleted.
  static int argc = 1;
  static char name[] = "rondelix";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
}

std::unique_ptr<forms::TextMeasurer> makeTextMeasurer() { return std::make_unique<QtTextMeasurer>(); }

bool renderFormToPng(const forms::Form&, const std::string&, double) { return false; }
bool renderScreenToPng(const std::string&, double) { return false; }

void installRealPorts() {}

int runGame(int argc, char** argv, const std::function<void()>& start) {
  QApplication app(argc, argv);
  forms::runtime().setTextMeasurer(makeTextMeasurer());
  start();
  QWidget w;
  w.resize(1024, 768);
  w.show();
  return app.exec();
}

}  // namespace platform::qt
