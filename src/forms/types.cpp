/*
 * Implements the value helpers declared with the colour and geometry types. These are sRGB
 * relative luminance, resolution of high-bit system colours to fixed plain ones, a
 * case-insensitive map from font names to free families, and rectangle intersection.
 */
#include "forms/types.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string_view>

namespace forms {

double relativeLuminance(Color c) {
  const auto linear = [](int channel) {
    const double v = channel / 255.0;
    // Each channel is linearised from sRGB first, so white gives 0.2126 + 0.7152 + 0.0722 = 1.
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(redOf(c)) + 0.7152 * linear(greenOf(c)) + 0.0722 * linear(blueOf(c));
}

Color resolveColor(Color c) {
  // Without the high bit the colour is plain, and any bits above the 24 colour bits are dropped.
  if ((c & 0x80000000u) == 0) return c & 0xFFFFFF;
  switch (c & 0xFF) {
    case 0x05: return 0xFFFFFF;   // window background
    case 0x08: return 0x000000;   // window text
    case 0x0F: return 0xC8D0D4;   // button face
    case 0x10: return 0x808080;   // button shadow
    case 0x11: return 0x808080;   // grey text
    case 0x12: return 0x000000;   // button text
    case 0x14: return 0xFFFFFF;   // button highlight
    // A system index that is not listed resolves to the same value as the button face.
    default: return 0xC8D0D4;
  }
}

std::string fontFamilyFor(const std::string& name) {
  struct Mapping {
    std::string_view from;
    std::string_view to;
  };
  static constexpr std::array<Mapping, 16> table{{
      {"ms sans serif", "Liberation Sans"},   {"arial", "Liberation Sans"},
      {"tahoma", "DejaVu Sans"},              {"verdana", "DejaVu Sans"},
      {"microsoft sans serif", "Liberation Sans"}, {"arial black", "DejaVu Sans"},
      {"times new roman", "Liberation Serif"}, {"ms serif", "Liberation Serif"},
      {"georgia", "Liberation Serif"},        {"book antiqua", "Liberation Serif"},
      {"courier", "Liberation Mono"},         {"courier new", "Liberation Mono"},
      {"small fonts", "DejaVu Sans Condensed"}, {"comic sans ms", "DejaVu Sans"},
      {"impact", "DejaVu Sans Condensed"},    {"garamond", "Liberation Serif"},
  }};
  std::string lower;
  lower.reserve(name.size());
  // Matching ignores case but needs the whole name, so "Arial Black" finds its own row and not the
  // one for "arial".
  for (char ch : name) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(ch))));
  for (const auto& m : table)
    if (lower == m.from) return std::string(m.to);
  return "Liberation Sans";
}

RectF RectF::intersected(const RectF& o) const {
  double l = std::max(x, o.x), t = std::max(y, o.y);
  double r = std::min(x + width, o.x + o.width), b = std::min(y + height, o.y + o.height);
  // Disjoint rectangles clamp to a zero size: {0,0,10,10} with {20,0,5,5} gives x 20 and width 0,
  // which empty() reports.
  return {l, t, std::max(0.0, r - l), std::max(0.0, b - t)};
}

}  // namespace forms
