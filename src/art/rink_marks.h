#pragma once
// Marks laid straight into the pixels of a rink: the skate cuts, snow heaps, flakes and frost cracks of
// the worn, snowy and frosty ices are hundreds of tiny shapes, far quicker to lay this way than to paint
// one by one. Marks of one colour build up as paint does: for each pixel the share of the ice still seen
// through them.
#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QTransform>

#include <vector>

namespace art::rink {

class Marks {
 public:
  // Marks over a picture of `size` pixels, placed in twips through `view`.
  Marks(QSize size, const QTransform& view);
  Marks(const Marks&) = delete;
  Marks& operator=(const Marks&) = delete;

  // A round mark with radii in twips and its opacity 0..1: `soft` fades from the centre to nothing at
  // the edge, otherwise it is solid with a smooth edge.
  void disc(QPointF centre, double rx, double ry, double opacity, bool soft);
  // A thin line along the path, or along the quadratic curve from `a` to `b` bent towards `control`,
  // `width` twips wide.
  void stroke(const QPainterPath& path, double width, double opacity);
  void curve(QPointF a, QPointF control, QPointF b, double width, double opacity);

  // Lays the marks in `colour` over `img` where `mask` (the ice) is opaque, and clears them.
  void lay(QImage& img, const QImage& mask, const QColor& colour);

 private:
  void cover(int x, int y, double opacity);
  void reach(double x0, double y0, double x1, double y1);  // widens the marked span to a box of pixels
  void dot(QPointF at, double share);                       // one point of a line, in pixels
  void forget();
  int w_, h_;
  QTransform view_;
  double scale_;
  std::vector<float> seen_;
  int left_, top_, right_, bottom_;  // the pixels marked so far
};

}  // namespace art::rink
