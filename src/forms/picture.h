#pragma once
// Pictures are shared by handle. Two controls "show the same picture" when they hold the same handle; an
// empty handle is "no picture". A picture knows its size from the start and draws its pixels the first
// time they are painted or read, so that loading a form that names hundreds of pictures draws none.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace forms {

// Pixels as a painter takes them: premultiplied 0xAARRGGBB, row by row.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

// Draws a picture with `scale` device pixels to each of its own pixels, each way: 1 for its own size, 2 for
// a screen of twice the density. A producer that cannot draw finer gives its own size; the painter then
// enlarges it.
using PictureProducer = std::function<Bitmap(int scale)>;

// Not thread-safe: pictures are drawn on the thread that paints.
class PictureData {
 public:
  PictureData(int width, int height, std::string name, PictureProducer produce);
  // A picture whose pixels are already there, at its own size.
  explicit PictureData(Bitmap pixels, std::string name = {});

  const int width;  // pixels
  const int height;
  const std::string name;  // where the picture came from, for reviews and traces

  // The pixels at the picture's own size, width x height, drawn on the first call.
  const std::vector<std::uint32_t>& pixels() const { return at(1).pixels; }
  // The pixels at a scale (1..4), drawn on the first call at that scale.
  const Bitmap& at(int scale) const;
  bool drawnAt(int scale) const { return drawn_.count(scale) != 0; }

  // Forgets the pixels drawn so far, at every scale, to draw them again when they are next painted or
  // read: a show that is over gives back what its pictures held. Pixels that were given rather than drawn
  // stay. The pixels handed out before are gone: a painter keeping them looks at `generation` first.
  void release() const;
  // How many times the picture was released: pixels kept under an older count are gone.
  int generation() const { return generation_; }
  // How many releases of any picture there were: a painter keeping pixels looks again when it changes.
  static int releases();

 private:
  PictureProducer produce_;
  mutable std::map<int, Bitmap> drawn_;  // by scale; nodes stay put until a release, so painters may keep pointers in
  mutable int generation_ = 0;
};

using Picture = std::shared_ptr<const PictureData>;

// A picture of one colour; handy for tests and stand-ins.
Picture solidPicture(int width, int height, std::uint32_t argb, std::string name = {});

inline int pictureWidthTwips(const Picture& p) { return p ? p->width * 15 : 0; }
inline int pictureHeightTwips(const Picture& p) { return p ? p->height * 15 : 0; }

}  // namespace forms
