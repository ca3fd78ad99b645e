// The backdrop behind every window (Form3): its eleven tiles, the silver picture, the count-down clock and
// frame, and the loading pictures of the match (FormPix) that the count-down shows on it.
#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

#include "art/loading_pictures.h"
#include "art/registry.h"
#include "art/screen_kit.h"

namespace art {

namespace {

using sk::withAlpha;

// Tiles are laid edge to edge on a pale ground colour that shows through their transparent parts, so
// each motif is drawn in ink and frost tones and every shape that crosses an edge is drawn again on the
// opposite edge.
const QColor TileInk{20, 40, 84, 95};
const QColor TileInkStrong{20, 40, 84, 150};
const QColor TileFrost{255, 255, 255, 170};

template <typename F>
void wrapped(int w, int h, F&& draw) {
  for (int dx : {-w, 0, w})
    for (int dy : {-h, 0, h}) draw(QPointF(dx, dy));
}

QImage tilePucks() {
  return sk::paint(64, 64, [](QPainter& p) {
    wrapped(64, 64, [&](QPointF o) {
      p.save();
      p.setOpacity(0.75);
      sk::puck(p, o + QPointF(16, 18), 9);
      sk::puck(p, o + QPointF(48, 50), 9);
      p.restore();
      p.setPen(Qt::NoPen);
      p.setBrush(TileFrost);
      p.drawEllipse(o + QPointF(48, 16), 2, 2);
      p.drawEllipse(o + QPointF(16, 48), 2, 2);
    });
  });
}

QImage tileSticks() {
  return sk::paint(80, 80, [](QPainter& p) {
    p.setOpacity(0.55);
    sk::stick(p, {18, 16}, 45, 54, QColor(120, 86, 40), QColor(250, 250, 250));
    sk::stick(p, {62, 16}, 135, 54, QColor(120, 86, 40), QColor(250, 250, 250));
    p.setOpacity(0.7);
    sk::puck(p, {40, 62}, 7);
  });
}

void flake(QPainter& p, const QPointF& c, qreal r, const QColor& col, qreal w) {
  p.save();
  p.translate(c);
  p.setPen(QPen(col, w, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 6; ++i) {
    p.drawLine(QPointF(0, 0), QPointF(0, -r));
    p.drawLine(QPointF(0, -r * 0.55), QPointF(-r * 0.25, -r * 0.78));
    p.drawLine(QPointF(0, -r * 0.55), QPointF(r * 0.25, -r * 0.78));
    p.rotate(60);
  }
  p.restore();
}

QImage tileSnowflakes() {
  return sk::paint(72, 72, [](QPainter& p) {
    wrapped(72, 72, [&](QPointF o) {
      flake(p, o + QPointF(22, 22), 14, TileInk, 3.2);
      flake(p, o + QPointF(22, 22), 14, TileFrost, 1.4);
      flake(p, o + QPointF(58, 56), 8, TileInk, 2.2);
      flake(p, o + QPointF(58, 56), 8, TileFrost, 1.0);
    });
  });
}

QImage tileStars() {
  return sk::paint(64, 64, [](QPainter& p) {
    wrapped(64, 64, [&](QPointF o) {
      p.setPen(QPen(TileInk, 1));
      p.setBrush(withAlpha(kit::Gold, 170));
      p.drawPath(sk::starPath(o + QPointF(20, 20), 11, 4.6));
      p.setBrush(withAlpha(kit::Gold, 120));
      p.drawPath(sk::starPath(o + QPointF(52, 50), 6, 2.5));
    });
  });
}

QImage tileFaceOff() {
  return sk::paint(96, 96, [](QPainter& p) {
    QColor red = withAlpha(kit::RinkRed, 110);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(red, 2.2));
    p.drawEllipse(QPointF(48, 48), 30, 30);
    for (int s : {-1, 1}) {
      p.drawLine(QPointF(48 + s * 10, 18), QPointF(48 + s * 10, 11));
      p.drawLine(QPointF(48 + s * 10, 78), QPointF(48 + s * 10, 85));
      p.drawLine(QPointF(48 + s * 5, 44), QPointF(48 + s * 12, 44));
      p.drawLine(QPointF(48 + s * 5, 52), QPointF(48 + s * 12, 52));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    p.drawEllipse(QPointF(48, 48), 4, 4);
    p.setBrush(withAlpha(kit::RinkBlue, 70));
    for (QPointF c : {QPointF(0, 0), QPointF(96, 0), QPointF(0, 96), QPointF(96, 96)}) p.drawEllipse(c, 3, 3);
  });
}

QImage tileSkates() {
  return sk::paint(80, 80, [](QPainter& p) {
    auto skate = [&](QPointF o, qreal s) {
      p.save();
      p.translate(o);
      p.scale(s, s);
      QPainterPath boot;
      boot.moveTo(0, 0);
      boot.lineTo(14, -2);
      boot.quadTo(17, 12, 20, 16);
      boot.quadTo(32, 19, 34, 24);
      boot.lineTo(34, 27);
      boot.lineTo(-1, 27);
      boot.closeSubpath();
      p.setPen(Qt::NoPen);
      p.setBrush(TileInk);
      p.drawPath(boot);
      p.setBrush(TileFrost);
      p.drawRoundedRect(QRectF(-4, 30, 42, 3), 1.5, 1.5);
      p.setPen(QPen(TileFrost, 1));
      p.drawLine(QPointF(4, 6), QPointF(12, 6));
      p.drawLine(QPointF(5, 11), QPointF(14, 11));
      p.restore();
    };
    skate({10, 8}, 0.9);
    skate({44, 46}, 0.7);
  });
}

QImage tileStripes() {
  return sk::paint(48, 48, [](QPainter& p) {
    for (int k = -48; k <= 96; k += 12) {
      p.setPen(QPen(TileInk, 2.2));
      p.drawLine(QPointF(k, 48), QPointF(k + 48, 0));
      p.setPen(QPen(TileFrost, 1));
      p.drawLine(QPointF(k + 5, 48), QPointF(k + 53, 0));
    }
  });
}

QImage tileDiamonds() {
  return sk::paint(56, 32, [](QPainter& p) {
    wrapped(56, 32, [&](QPointF o) {
      QPainterPath d;
      d.moveTo(o + QPointF(28, 2));
      d.lineTo(o + QPointF(54, 16));
      d.lineTo(o + QPointF(28, 30));
      d.lineTo(o + QPointF(2, 16));
      d.closeSubpath();
      p.setPen(QPen(TileInk, 1.4));
      p.setBrush(withAlpha(QColor(255, 255, 255), 60));
      p.drawPath(d);
      p.setPen(Qt::NoPen);
      p.setBrush(TileFrost);
      p.drawEllipse(o + QPointF(28, 16), 2.2, 2.2);
    });
  });
}

QImage tileNets() {
  return sk::paint(80, 80, [](QPainter& p) {
    p.setOpacity(0.8);
    sk::net(p, QRectF(10, 12, 30, 22), withAlpha(kit::RinkRed, 200));
    sk::net(p, QRectF(48, 50, 24, 18), withAlpha(kit::RinkRed, 170));
    p.setOpacity(1);
    p.setPen(QPen(TileInk, 1.2));
    p.drawLine(QPointF(6, 34), QPointF(44, 34));
    p.drawLine(QPointF(45, 68), QPointF(75, 68));
  });
}

QImage tileWhistles() {
  return sk::paint(72, 72, [](QPainter& p) {
    auto whistle = [&](QPointF o, qreal s) {
      p.save();
      p.translate(o);
      p.scale(s, s);
      QPainterPath w;
      w.addEllipse(QPointF(0, 6), 8, 8);
      QPainterPath m;
      m.addRoundedRect(QRectF(2, -2, 16, 7), 2, 2);
      w = w.united(m);
      p.setPen(QPen(TileInkStrong, 1.2));
      p.setBrush(withAlpha(kit::Silver, 190));
      p.drawPath(w);
      p.setPen(QPen(TileInk, 1.5));
      p.setBrush(Qt::NoBrush);
      p.drawArc(QRectF(-12, -14, 20, 18), 40 * 16, 120 * 16);
      p.restore();
    };
    whistle({20, 22}, 1.0);
    whistle({54, 54}, 0.75);
  });
}

QImage tileRink() {
  return sk::paint(128, 64, [](QPainter& p) {
    p.setOpacity(0.55);
    sk::miniRink(p, QRectF(12, 10, 104, 44), true, QColor(255, 255, 255));
  });
}

struct Tile {
  QImage (*draw)();
  int width, height;
};
constexpr Tile Tiles[11] = {{tilePucks, 64, 64},    {tileSticks, 80, 80},   {tileSnowflakes, 72, 72},
                            {tileStars, 64, 64},    {tileFaceOff, 96, 96},  {tileSkates, 80, 80},
                            {tileStripes, 48, 48},  {tileDiamonds, 56, 32}, {tileNets, 80, 80},
                            {tileWhistles, 72, 72}, {tileRink, 128, 64}};

// Brushed silver, smooth enough to be stretched across the whole screen. The metal's bands, its streaks
// and the light on it are laid pixel by pixel, in one pass: the hundreds of long smooth streaks would be
// slow to paint as lines.
QImage silverPicture() {
  constexpr int Side = 325;
  struct Band {
    double at;
    int red, green, blue;
  };
  // Light and dark bands across the diagonal.
  static constexpr Band Bands[] = {
      {0.0, 236, 240, 246}, {0.25, 186, 194, 206}, {0.45, 244, 247, 251}, {0.7, 170, 178, 192}, {1.0, 214, 220, 230}};
  // The colour of each diagonal of pixels, x + y.
  std::array<QRgb, 2 * Side - 1> diagonal{};
  for (size_t d = 0; d < diagonal.size(); ++d) {
    const double t = (static_cast<double>(d) + 1) / (2.0 * Side);
    size_t i = 1;
    while (i + 1 < std::size(Bands) && t > Bands[i].at) ++i;
    const Band &from = Bands[i - 1], &to = Bands[i];
    const double f = std::clamp((t - from.at) / (to.at - from.at), 0.0, 1.0);
    auto mixed = [f](int a, int b) { return static_cast<int>(a + (b - a) * f + 0.5); };
    diagonal[d] = qRgb(mixed(from.red, to.red), mixed(from.green, to.green), mixed(from.blue, to.blue));
  }
  // The streaks: a light line and a dark one every two pixels, climbing two pixels across the picture.
  // Line 2n is the light line n, 2n + 1 the dark one that follows it, a little fainter; two lines of no
  // strength stand before the first, for the pixels above it.
  constexpr int Before = 2;
  std::array<float, Side + 3 + Before> strength{};
  for (size_t line = 0; line + 1 + Before < strength.size(); line += 2) {
    strength[line + Before] = static_cast<float>((10 + 14 * sk::scatter(static_cast<unsigned>(line), 5)) / 255.0);
    strength[line + Before + 1] = 0.6f * strength[line + Before];
  }
  QImage img = kit::canvas(QSize(Side, Side));
  for (int y = 0; y < Side; ++y) {
    auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < Side; ++x) {
      const QRgb band = diagonal[static_cast<size_t>(x + y)];
      float red = static_cast<float>(qRed(band)), green = static_cast<float>(qGreen(band)),
            blue = static_cast<float>(qBlue(band));
      // The two lines either side of the pixel, and how near each passes.
      const float u = static_cast<float>(y) - 2.0f * static_cast<float>(x) / Side;
      const int k = static_cast<int>(std::floor(u));
      const float near = u - static_cast<float>(k);
      const float odd = static_cast<float>(k & 1);
      for (int side = 0; side < 2; ++side) {
        const float a = (side == 0 ? 1 - near : near) * strength[static_cast<size_t>(k + side + Before)];
        const float dark = side == 0 ? odd : 1 - odd;  // 1 for a dark line, 0 for a light one
        red += (255 - 165 * dark - red) * a;
        green += (255 - 155 * dark - green) * a;
        blue += (255 - 135 * dark - blue) * a;
      }
      // The light falling on the upper left.
      const float dx = static_cast<float>(x) + 0.5f - 110, dy = static_cast<float>(y) + 0.5f - 90;
      const float lit = 80 / 255.0f * std::max(0.0f, 1 - std::sqrt(dx * dx + dy * dy) / 200);
      red += (255 - red) * lit;
      green += (255 - green) * lit;
      blue += (255 - blue) * lit;
      row[x] = qRgb(static_cast<int>(red + 0.5f), static_cast<int>(green + 0.5f), static_cast<int>(blue + 0.5f));
    }
  }
  // A faint embossed centre circle, as if the ice markings were pressed into the metal.
  QPainter p(&img);
  kit::prepare(p);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 255, 255, 90), 3));
  p.drawEllipse(QPointF(162.5, 164), 64, 64);
  p.setPen(QPen(QColor(80, 90, 110, 60), 3));
  p.drawEllipse(QPointF(162.5, 161), 64, 64);
  p.end();
  return img;
}

// A stopwatch with a plain white face: the count label writes the last seconds over its middle.
QImage countDownClock() {
  return sk::paint(32, 32, [](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(kit::Gold);
    p.drawRoundedRect(QRectF(13, 0.5, 6, 4), 1.2, 1.2);
    p.save();
    p.translate(25.5, 6);
    p.rotate(45);
    p.drawRoundedRect(QRectF(-2, -1.5, 4, 3), 1, 1);
    p.restore();
    QRadialGradient rim(13, 14, 18);
    rim.setColorAt(0, QColor(60, 96, 170));
    rim.setColorAt(1, kit::Navy);
    p.setBrush(rim);
    p.drawEllipse(QPointF(16, 18), 13.5, 13.5);
    QRadialGradient face(14, 15, 13);
    face.setColorAt(0, Qt::white);
    face.setColorAt(1, QColor(214, 228, 242));
    p.setBrush(face);
    p.drawEllipse(QPointF(16, 18), 11, 11);
    p.setPen(QPen(kit::Navy, 1.2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 12; ++i) {
      qreal a = i * M_PI / 6;
      qreal in = (i % 3 == 0) ? 8.2 : 9.2;
      p.drawLine(QPointF(16 + in * std::cos(a), 18 + in * std::sin(a)),
                 QPointF(16 + 10.2 * std::cos(a), 18 + 10.2 * std::sin(a)));
    }
  });
}

// The count-down's frame: a dark panel in the gold rim the loading pictures carry too, so the bar that
// fills in between them stays inside the rim.
QImage countDownFrame() {
  return sk::paint(200, 200, [](QPainter& p) {
    QRectF r(0, 0, 200, 200);
    QRadialGradient g(100, 80, 150);
    g.setColorAt(0, QColor(34, 64, 120));
    g.setColorAt(1, sk::Deep);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(r);
    sk::sparkles(p, r.adjusted(14, 14, -14, -60), 14, 9, 4, QColor(255, 255, 255, 110));
    countDownRim(p);
  });
}

}  // namespace

void addBackdropPictures(Registry& r) {
  for (int i = 1; i <= 11; ++i) {
    const Tile& t = Tiles[i - 1];
    sk::add(r, "Form3.ImgChxBack", i, t.width, t.height, t.draw);
  }
  sk::add(r, "Form3.PicSilver", -1, 325, 325, silverPicture);
  // The picture box that paints the silver picture starts out holding it too.
  sk::add(r, "Form3.ImgSilver", -1, 325, 325, silverPicture);
  sk::add(r, "Form3.ImgCDclock", -1, 32, 32, countDownClock);
  sk::add(r, "Form3.imgBack", -1, 200, 200, countDownFrame);
  // The first count-down runs before the match pictures are loaded, so the backdrop's own slots hold
  // pictures of the set from the start.
  sk::add(r, "Form3.ImgPix", -1, 200, 200, [] { return loadingPicture(1); });
  static constexpr int firstSlots[3] = {1, 7, 14};
  for (int slot = 1; slot <= 3; ++slot) {
    int n = firstSlots[slot - 1];
    sk::add(r, "Form3.ImgPixVar", slot, 200, 200, [n] { return loadingPicture(n); });
  }
  for (int n = 1; n <= LoadingPictureCount; ++n)
    sk::add(r, "FormPix.Imgprogress", n, LoadingPictureSide, LoadingPictureSide, [n] { return loadingPicture(n); });
}

}  // namespace art
