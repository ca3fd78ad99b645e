#pragma once
// Pictures are immutable pixel buffers shared by handle. Two controls "show the same picture" when they
// hold the same handle; an empty handle is "no picture".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace forms {

struct PictureData {
  int width = 0;   // pixels
  int height = 0;
  std::vector<std::uint32_t> pixels;  // premultiplied 0xAARRGGBB, row by row
  std::string name;                   // where the picture came from, for reviews and traces
};

using Picture = std::shared_ptr<const PictureData>;

// A picture of one colour; handy for tests and stand-ins.
Picture solidPicture(int width, int height, std::uint32_t argb, std::string name = {});

inline int pictureWidthTwips(const Picture& p) { return p ? p->width * 15 : 0; }
inline int pictureHeightTwips(const Picture& p) { return p ? p->height * 15 : 0; }

}  // namespace forms
