/*
 * Collects many tiny marks into one coverage buffer and then blends them onto a picture in one
 * pass. `seen_` holds, for each pixel, the share of ice still visible, starting at 1, and each
 * touch multiplies it by one minus its opacity, so overlaps build up as paint does. `disc`,
 * `stroke` and `curve` map twips to pixels through the view, widen the marked box with `reach`,
 * and cover pixels. `lay` blends a colour into that box, then `forget` restores it to 1 so the
 * same object can take new marks.
 */
#include "art/rink_marks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace art::rink {

// `scale_` is the view's linear size factor: at 1/15 the determinant is 1/225, so 195 twips become
// 13 pixels. The box starts inverted (left at the width, right at -1), so `forget` and `lay` loop
// zero times before any mark.
Marks::Marks(QSize size, const QTransform& view)
    : w_(size.width()),
      h_(size.height()),
      view_(view),
      scale_(std::sqrt(std::abs(view.determinant()))),
      seen_(static_cast<size_t>(size.width()) * static_cast<size_t>(size.height()), 1.0f),
      left_(size.width()),
      top_(size.height()),
      right_(-1),
      bottom_(-1) {}

// Clears the marks, so that the next ones laid start on clean ice.
void Marks::forget() {
  // Only the marked box is reset, not the whole buffer.
  for (int y = top_; y <= bottom_; ++y)
    std::fill_n(seen_.begin() + static_cast<long>(y) * w_ + left_, right_ - left_ + 1, 1.0f);
  left_ = w_;
  top_ = h_;
  right_ = bottom_ = -1;
}

void Marks::cover(int x, int y, double opacity) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  // Two touches at 0.5 leave 0.25 seen, which is 0.75 covered. An opacity above 1 is clamped, and
  // that zeroes the pixel.
  seen_[static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x)] *=
      static_cast<float>(1.0 - std::min(opacity, 1.0));
}

// The box only ever grows, and it is clamped to the picture.
void Marks::reach(double x0, double y0, double x1, double y1) {
  left_ = std::max(0, std::min(left_, static_cast<int>(std::floor(x0))));
  top_ = std::max(0, std::min(top_, static_cast<int>(std::floor(y0))));
  right_ = std::min(w_ - 1, std::max(right_, static_cast<int>(std::ceil(x1))));
  bottom_ = std::min(h_ - 1, std::max(bottom_, static_cast<int>(std::ceil(y1))));
}

void Marks::disc(QPointF centre, double rx, double ry, double opacity, bool soft) {
  const QPointF c = view_.map(centre);
  const double ax = rx * scale_, ay = ry * scale_;
  // The hard edge fades over about one pixel. With radius 10 px, a pixel centre 9.5 px out gives d
  // = 0.95 and cover (0.05·10 + 0.5) = 1, while one at 10.5 px gives 0.
  const double edge = std::min(ax, ay);  // pixels across the rim that a smooth edge fades over
  reach(c.x() - ax, c.y() - ay, c.x() + ax, c.y() + ay);
  for (int y = static_cast<int>(std::floor(c.y() - ay)); y <= static_cast<int>(std::ceil(c.y() + ay)); ++y)
    for (int x = static_cast<int>(std::floor(c.x() - ax)); x <= static_cast<int>(std::ceil(c.x() + ax)); ++x) {
      // Samples are taken at pixel centres, scaled so that the ellipse's rim lies at d = 1.
      const double dx = (x + 0.5 - c.x()) / ax, dy = (y + 0.5 - c.y()) / ay;
      const double d = std::sqrt(dx * dx + dy * dy);
      const double cover = soft ? 1.0 - d : std::clamp((1.0 - d) * edge + 0.5, 0.0, 1.0);
      if (cover > 0) this->cover(x, y, opacity * cover);
    }
}

// A line is laid as points every two thirds of a pixel along it, each spread over the four pixels round
// it: together they cover about the line's width.
constexpr double Step = 0.67;

void Marks::dot(QPointF at, double share) {
  // The half-pixel shift puts a point at a pixel's centre wholly into that pixel; otherwise the
  // four bilinear weights split `share`.
  at -= QPointF(0.5, 0.5);
  const int x = static_cast<int>(std::floor(at.x())), y = static_cast<int>(std::floor(at.y()));
  const double fx = at.x() - x, fy = at.y() - y;
  cover(x, y, share * (1 - fx) * (1 - fy));
  cover(x + 1, y, share * fx * (1 - fy));
  cover(x, y + 1, share * (1 - fx) * fy);
  cover(x + 1, y + 1, share * fx * fy);
}

void Marks::stroke(const QPainterPath& path, double width, double opacity) {
  // Lines thinner than a pixel are laid proportionally fainter; wider ones are capped at one
  // pixel.
  const double across = std::min(1.0, width * scale_);
  for (const QPolygonF& line : path.toSubpathPolygons(view_)) {
    const QRectF span = line.boundingRect();
    // The box is padded by one pixel because dots spill into the next pixel.
    reach(span.left() - 1, span.top() - 1, span.right() + 1, span.bottom() + 1);
    for (qsizetype i = 1; i < line.size(); ++i) {
      const QPointF a = line[i - 1], b = line[i];
      const int n = std::max(1, static_cast<int>(std::ceil(std::hypot(b.x() - a.x(), b.y() - a.y()) / Step)));
      // The total laid is opacity·across·length, whatever n is. For a 2 px segment, n = 3 and each
      // dot gets two thirds of opacity·across.
      const double share = opacity * across * std::hypot(b.x() - a.x(), b.y() - a.y()) / n;
      for (int k = 0; k < n; ++k) dot(a + (b - a) * ((k + 0.5) / n), share);
    }
  }
}

// Points are mapped to pixels first, so `length` and `Step` are measured in pixels.
void Marks::curve(QPointF a, QPointF control, QPointF b, double width, double opacity) {
  a = view_.map(a);
  control = view_.map(control);
  b = view_.map(b);
  reach(std::min({a.x(), control.x(), b.x()}) - 1, std::min({a.y(), control.y(), b.y()}) - 1,
        std::max({a.x(), control.x(), b.x()}) + 1, std::max({a.y(), control.y(), b.y()}) + 1);
  // The curve is no longer than its control polygon, and about as long as the mean of that and its chord.
  const double length = (std::hypot(control.x() - a.x(), control.y() - a.y()) +
                         std::hypot(b.x() - control.x(), b.y() - control.y()) + std::hypot(b.x() - a.x(), b.y() - a.y())) /
                        2;
  const int n = std::max(1, static_cast<int>(std::ceil(length / Step)));
  const double share = opacity * std::min(1.0, width * scale_) * length / n;
  for (int k = 0; k < n; ++k) {
    const double t = (k + 0.5) / n, u = 1 - t;
    // Dots are spaced evenly in t, not in arc length.
    dot(a * (u * u) + control * (2 * u * t) + b * (t * t), share);
  }
}

// Both images are read as 32-bit pixels with alpha in the top byte, so they must be in such a
// format and at least as large as the marks.
void Marks::lay(QImage& img, const QImage& mask, const QColor& colour) {
  const float r = colour.redF() * 255, g = colour.greenF() * 255, b = colour.blueF() * 255;
  for (int y = top_; y <= bottom_; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(img.scanLine(y));
    const auto* ice = reinterpret_cast<const std::uint32_t*>(mask.constScanLine(y));
    const float* seen = seen_.data() + static_cast<size_t>(y) * static_cast<size_t>(w_);
    for (int x = left_; x <= right_; ++x) {
      if (seen[x] >= 0.998f) continue;
      // Weighting by the mask's alpha keeps the marks off the boards.
      const float a = (1.0f - seen[x]) * static_cast<float>(ice[x] >> 24) * (1.0f / 255);
      if (a <= 0.002f) continue;
      const std::uint32_t d = row[x];
      auto over = [a](float source, std::uint32_t dest) {
        // For a = 0.5, a destination of 100 and a source of 255, this gives 178.
        return static_cast<std::uint32_t>(source * a + static_cast<float>(dest) * (1 - a) + 0.5f);
      };
      row[x] = (over(255, d >> 24) << 24) | (over(r, (d >> 16) & 0xFF) << 16) | (over(g, (d >> 8) & 0xFF) << 8) |
               over(b, d & 0xFF);
    }
  }
  forget();
}

}  // namespace art::rink
