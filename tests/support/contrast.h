#pragma once
// How well a caption stands out from what lies under it, by the measure of the web's accessibility rules
// (WCAG 2): the relative luminance of sRGB colours and the ratio (lighter + 0.05) / (darker + 0.05).
// Body text wants 4.5:1, large text (18 pt, or 14 pt bold) 3:1.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "forms/types.h"

namespace contrast {

inline constexpr double BodyText = 4.5;
inline constexpr double LargeText = 3.0;

inline double luminance(int red, int green, int blue) {
  return forms::relativeLuminance(forms::rgb(red, green, blue));
}

// A colour of the forms (0x00BBGGRR).
inline double luminanceOf(std::uint32_t bgr) { return forms::relativeLuminance(bgr); }

// A pixel of a rendering (0xAARRGGBB), its alpha left aside.
inline double luminanceOfPixel(std::uint32_t argb) {
  return luminance(static_cast<int>((argb >> 16) & 0xFF), static_cast<int>((argb >> 8) & 0xFF),
                   static_cast<int>(argb & 0xFF));
}

inline double ratio(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// What a caption of luminance `ink` meets over a patch of pixels: the ratio against the patch's mean
// light, and against its worst tenth (the pixels nearest the ink, such as a shine under a white caption).
struct Reading {
  double mean = 0;
  double worstTenth = 0;
};

// `pixels` are premultiplied 0xAARRGGBB words, read as lying over black where they are see-through.
inline Reading read(double ink, const std::vector<std::uint32_t>& pixels) {
  if (pixels.empty()) return {};
  std::vector<double> ratios;
  ratios.reserve(pixels.size());
  double sum = 0;
  for (std::uint32_t p : pixels) {
    const double l = luminanceOfPixel(p);
    sum += l;
    ratios.push_back(ratio(ink, l));
  }
  auto tenth = ratios.begin() + static_cast<long>(ratios.size() / 10);
  std::nth_element(ratios.begin(), tenth, ratios.end());
  return {ratio(ink, sum / static_cast<double>(pixels.size())), *tenth};
}

}  // namespace contrast
