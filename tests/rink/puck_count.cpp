#include "rink/puck_count.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace rinktest {

namespace {

struct Rgba {
  int r, g, b, a;
};

Rgba at(const forms::Bitmap& picture, int x, int y) {
  const std::uint32_t p = picture.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) +
                                         static_cast<std::size_t>(x)];
  const int a = static_cast<int>(p >> 24);
  // Premultiplied: back to the colour the painter laid down.
  const auto channel = [a](std::uint32_t v) { return a == 0 ? 0 : static_cast<int>(v & 0xFF) * 255 / a; };
  return {channel(p >> 16), channel(p >> 8), channel(p), a};
}

// Groups of neighbouring marked pixels (eight ways), each as its pixels' indices.
std::vector<std::vector<int>> groups(const std::vector<char>& marked, int width, int height) {
  std::vector<std::vector<int>> out;
  std::vector<char> seen(marked.size(), 0);
  for (int start = 0; start < static_cast<int>(marked.size()); ++start) {
    if (!marked[static_cast<std::size_t>(start)] || seen[static_cast<std::size_t>(start)]) continue;
    std::vector<int> group{start}, todo{start};
    seen[static_cast<std::size_t>(start)] = 1;
    while (!todo.empty()) {
      const int i = todo.back();
      todo.pop_back();
      const int x = i % width, y = i / width;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
          const int n = ny * width + nx;
          if (!marked[static_cast<std::size_t>(n)] || seen[static_cast<std::size_t>(n)]) continue;
          seen[static_cast<std::size_t>(n)] = 1;
          group.push_back(n);
          todo.push_back(n);
        }
    }
    out.push_back(std::move(group));
  }
  return out;
}

struct Box {
  int left, top, right, bottom;
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
};

Box boxOf(const std::vector<int>& group, int width) {
  Box b{width, 1 << 30, -1, -1};
  for (int i : group) {
    b.left = std::min(b.left, i % width);
    b.right = std::max(b.right, i % width);
    b.top = std::min(b.top, i / width);
    b.bottom = std::max(b.bottom, i / width);
  }
  return b;
}

}  // namespace

int LoneDashes(const forms::Bitmap& picture, int scale) {
  const int w = picture.width, h = picture.height;
  // Drawn solid: a faint shadow on the ice joins nothing.
  std::vector<char> drawn(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) drawn[static_cast<std::size_t>(y * w + x)] = at(picture, x, y).a >= 160;
  // The trails' inks, dark blue-greys, and the greys the black-and-white twins turn them to: not a fleck of
  // snow, a star, a spark, a bench or a piece of a line on the ice.
  const auto trailInk = [](const Rgba& c) {
    const auto near = [&c](int r, int g, int b, int slack) {
      return std::abs(c.r - r) <= slack && std::abs(c.g - g) <= slack && std::abs(c.b - b) <= slack;
    };
    return c.a >= 200 && (near(40, 52, 78, 14) || near(70, 80, 100, 14) || near(42, 42, 42, 4) || near(74, 74, 74, 4));
  };
  int dashes = 0;
  for (const std::vector<int>& group : groups(drawn, w, h)) {
    const Box b = boxOf(group, w);
    // A mark a few pixels long: a lone pixel is the corner of something else's edge. A trail that leads to
    // its puck or its skater is one mark with them, its dashes joined by its halo.
    if (group.size() < 2 || b.width() > 8 * scale || b.height() > 8 * scale) continue;
    // Cut short, a dash is mostly its halo blended into its ink at the screen's density: one pixel of the
    // ink tells it.
    dashes += std::any_of(group.begin(), group.end(), [&](int i) { return trailInk(at(picture, i % w, i / w)); });
  }
  return dashes;
}

forms::Bitmap PixelsOf(const forms::Picture& picture, int scale) {
  return picture ? picture->at(scale) : forms::Bitmap{};
}

}  // namespace rinktest
