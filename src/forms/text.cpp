/*
 * Provides an approximate text measurer and fitting-size searches that go through any measurer. It
 * also holds UTF-8 helpers that count and cut by code point, not byte. The fitting search measures
 * text at shrinking font sizes until it fits. midChars and leftChars decode to UTF-32, take a
 * substring and encode back.
 */
#include "forms/text.h"

#include <algorithm>

namespace forms {

SizeF ApproximateTextMeasurer::measure(const Font& font, std::string_view text, double wrapWidth) const {
  double px = font.size * 96.0 / 72.0;
  double charW = px * (font.bold ? 0.6 : 0.55);
  double lineH = px * 1.2;
  std::u32string u = toUtf32(text);
  double widest = 0;
  int lines = 1;
  double lineW = 0;
  for (char32_t c : u) {
    if (c == U'\n') {
      widest = std::max(widest, lineW);
      lineW = 0;
      ++lines;
      continue;
    }
    if (c == U'\r') continue;
    // Wrapping breaks at any character, not at word ends. A line always takes at least one
    // character, even if that character is wider than wrapWidth.
    if (wrapWidth > 0 && lineW + charW > wrapWidth && lineW > 0) {
      widest = std::max(widest, lineW);
      lineW = 0;
      ++lines;
    }
    lineW += charW;
  }
  widest = std::max(widest, lineW);
  return {widest, lines * lineH};
}

double fittingSize(const TextMeasurer& measurer, Font font, std::string_view text, SizeF room, bool wrap,
                   double largest, double smallest, double step) {
  return fittingSizeWrappedAt(measurer, font, text, room, wrap ? room.width : 0, largest, smallest, step);
}

double fittingSizeWrappedAt(const TextMeasurer& measurer, Font font, std::string_view text, SizeF room,
                            double wrapWidth, double largest, double smallest, double step) {
  // Sizes are tried while strictly above smallest. With largest 12, smallest 8 and step 1, the
  // sizes 12, 11, 10 and 9 are measured, and 8 is returned unmeasured.
  for (font.size = largest; font.size > smallest; font.size -= step) {
    const SizeF size = measurer.measure(font, text, wrapWidth);
    if (size.width <= room.width && size.height <= room.height) return font.size;
  }
  return smallest;
}

std::u32string toUtf32(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    char32_t cp = c;
    int extra = 0;
    // The lead byte gives how many continuation bytes follow. A sequence cut short at the end of
    // the string keeps only the bits read so far.
    if (c >= 0xF0) { cp = c & 0x07; extra = 3; }
    else if (c >= 0xE0) { cp = c & 0x0F; extra = 2; }
    else if (c >= 0xC0) { cp = c & 0x1F; extra = 1; }
    ++i;
    for (int k = 0; k < extra && i < s.size(); ++k, ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    out.push_back(cp);
  }
  return out;
}

std::string toUtf8(std::u32string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char32_t cp : s) {
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

int charCount(std::string_view s) {
  int n = 0;
  for (char c : s)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

std::string leftChars(std::string_view s, int n) { return midChars(s, 0, n); }

std::string midChars(std::string_view s, int start, int n) {
  std::u32string u = toUtf32(s);
  // A negative start counts as 0, a start at or past the end gives an empty string, and a negative
  // n takes the rest.
  if (start < 0) start = 0;
  if (start >= static_cast<int>(u.size())) return {};
  size_t len = n < 0 ? std::u32string::npos : static_cast<size_t>(n);
  return toUtf8(std::u32string_view(u).substr(static_cast<size_t>(start), len));
}

}  // namespace forms
