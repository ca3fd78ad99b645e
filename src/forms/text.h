#pragma once
// Text measuring is a port: the screen driver installs one that measures with the real fonts, so that
// auto-sized labels have the same size headless and on screen. The fallback only approximates.
#include <string>
#include <string_view>

#include "forms/types.h"

namespace forms {

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // Size in pixels of the text laid out in the font; wrapWidth > 0 wraps words at that width.
  virtual SizeF measure(const Font& font, std::string_view text, double wrapWidth) const = 0;
};

// The largest font size, from `largest` down in steps of `step`, at which `text` in `font` fits a room of
// `room` pixels (wrapped at the room's width when `wrap`); `smallest` when none above it does.
double fittingSize(const TextMeasurer& measurer, Font font, std::string_view text, SizeF room, bool wrap,
                   double largest, double smallest, double step);
// The same with the text wrapped at `wrapWidth` pixels (none at 0), as a control wider than the room lays it
// out.
double fittingSizeWrappedAt(const TextMeasurer& measurer, Font font, std::string_view text, SizeF room,
                            double wrapWidth, double largest, double smallest, double step);

class ApproximateTextMeasurer final : public TextMeasurer {
 public:
  SizeF measure(const Font& font, std::string_view text, double wrapWidth) const override;
};

// UTF-8 helpers: the toolkit counts characters, not bytes (French texts carry accents).
std::u32string toUtf32(std::string_view s);
std::string toUtf8(std::u32string_view s);
int charCount(std::string_view s);
std::string leftChars(std::string_view s, int n);
std::string midChars(std::string_view s, int start, int n = -1);  // start is 0-based here

}  // namespace forms
