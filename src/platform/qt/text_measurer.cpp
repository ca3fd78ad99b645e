#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_platform.h"

namespace platform::qt {

namespace {

constexpr double NoWrapWidth = 1e6;

// Lays the caption out exactly as a label paints it, at the model's dpi.
class QtTextMeasurer final : public forms::TextMeasurer {
 public:
  forms::SizeF measure(const forms::Font& font, std::string_view text, double wrapWidth) const override {
    const bool wrap = wrapWidth > 0;
    QRectF area(0, 0, wrap ? wrapWidth : NoWrapWidth, NoWrapWidth);
    QRectF r = modelTextBounds(font, area, captionFlags(forms::Alignment::Left, wrap), captionText(text));
    return {r.width(), r.height()};
  }
};

}  // namespace

std::unique_ptr<forms::TextMeasurer> makeTextMeasurer() {
  ensureGuiApplication();
  return std::make_unique<QtTextMeasurer>();
}

}  // namespace platform::qt
