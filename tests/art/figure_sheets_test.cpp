// The play poses and the cards drawn at twice their size on a 2x canvas, as a sharp screen shows them,
// and a check that no two plays share a picture.
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "art/card_faces.h"
#include "art/catalogue.h"
#include "art/figure_painter.h"
#include "art/play_scene.h"
#include "art/poses.h"
#include "art/skater_poses.h"
#include "art_fixture.h"
#include "review_sheet.h"

namespace {

struct FigureSheets : arttest::QtArt {};

QImage atTwice(QSizeF size, const std::function<void(QPainter&)>& paint) {
  QImage img(static_cast<int>(size.width() * 2), static_cast<int>(size.height() * 2),
             QImage::Format_ARGB32_Premultiplied);
  img.setDevicePixelRatio(2.0);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  paint(p);
  return img;
}

struct Shown {
  std::string label;
  QImage img;  // drawn at 2x
};

void saveSheet(const std::vector<Shown>& items, const std::string& file, int pageWidth) {
  const int pad = 10, labelH = 16;
  int x = pad, y = pad, rowH = 0;
  std::vector<QPoint> at;
  for (const Shown& s : items) {
    const int w = std::max(s.img.width(), 90);
    if (x + w + pad > pageWidth) {
      x = pad;
      y += rowH + labelH + pad;
      rowH = 0;
    }
    at.emplace_back(x, y);
    x += w + pad;
    rowH = std::max(rowH, s.img.height());
  }
  QImage page(pageWidth, y + rowH + labelH + pad, QImage::Format_ARGB32_Premultiplied);
  page.fill(QColor(52, 58, 70));
  QPainter p(&page);
  QFont f("DejaVu Sans Condensed");
  f.setPixelSize(11);
  p.setFont(f);
  for (size_t i = 0; i < items.size(); ++i) {
    const QImage& img = items[i].img;
    const QRect r(at[i], img.size());
    for (int cy = r.top(); cy < r.bottom(); cy += 8)
      for (int cx = r.left(); cx < r.right(); cx += 8)
        p.fillRect(QRect(cx, cy, std::min(8, r.right() - cx + 1), std::min(8, r.bottom() - cy + 1)),
                   ((cx - r.left()) / 8 + (cy - r.top()) / 8) % 2 ? QColor(150, 156, 166) : QColor(120, 126, 136));
    QImage device = img;
    device.setDevicePixelRatio(1.0);
    p.drawImage(r.topLeft(), device);
    p.setPen(QColor(230, 230, 230));
    p.drawText(QRect(r.left(), r.bottom() + 2, std::max(r.width(), 90), labelH), Qt::AlignLeft,
               QString::fromStdString(items[i].label));
  }
  p.end();
  page.save(QString::fromStdString((arttest::reviewDir("figures") / file).string()));
}

std::vector<int> poseNumbers() {
  std::vector<int> out;
  for (const auto& info : art::poses::colourPoses()) out.push_back(info.number);
  return out;
}

TEST_F(FigureSheets, PosesAndCardsAtTwiceTheirSize) {
  std::vector<Shown> poses;
  for (int n : poseNumbers())
    poses.push_back({"ImgHRA(" + std::to_string(n) + ")",
                     atTwice(art::poses::PoseSize, [n](QPainter& p) { art::poses::paintColourPose(p, n); })});
  saveSheet(poses, "poses-2x.png", 1700);

  std::vector<Shown> faces, small;
  for (int i = 1; i <= 33; ++i) {
    faces.push_back({"CardDeck(" + std::to_string(i) + ")",
                     atTwice(art::cards::FaceSize, [i](QPainter& p) { art::cards::paintDetailedFace(p, i); })});
    small.push_back({"SmPlyrCrds(" + std::to_string(i) + ")",
                     atTwice(art::cards::SmallSize, [i](QPainter& p) { art::cards::paintSmallCard(p, i); })});
  }
  saveSheet(std::vector<Shown>(faces.begin(), faces.begin() + 12), "cards-2x-1.png", 1700);
  saveSheet(std::vector<Shown>(faces.begin() + 12, faces.begin() + 24), "cards-2x-2.png", 1700);
  saveSheet(std::vector<Shown>(faces.begin() + 24, faces.end()), "cards-2x-3.png", 1700);
  saveSheet(small, "small-cards-2x.png", 1700);
  EXPECT_FALSE(poses.front().img.isNull());
}

// The part of a picture that is drawn, as a set of pixels.
std::vector<bool> silhouette(const QImage& img, bool mirrored) {
  const QImage m = mirrored ? img.mirrored(true, false) : img;
  std::vector<bool> out(static_cast<size_t>(m.width() * m.height()));
  for (int y = 0; y < m.height(); ++y)
    for (int x = 0; x < m.width(); ++x) out[static_cast<size_t>(y * m.width() + x)] = qAlpha(m.pixel(x, y)) > 128;
  return out;
}

// How much two silhouettes differ: 0 the same, 1 nothing in common.
double difference(const std::vector<bool>& a, const std::vector<bool>& b) {
  int both = 0, either = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    both += a[i] && b[i];
    either += a[i] || b[i];
  }
  return either ? 1.0 - static_cast<double>(both) / either : 0.0;
}

// Every play has its own picture: two poses may only look alike when they are the same play seen from
// the other end (the same tag, mirrored). Poses that differ only by a prop overlap by three quarters
// or more; the plays' own stances keep every other pair under two thirds.
TEST_F(FigureSheets, NoTwoPlaysShareAPose) {
  // The pairs the pose list gives one play at each end.
  const std::set<std::pair<int, int>> twins = {
      {1, 2},   {3, 4},   {5, 6},   {7, 8},   {9, 10},  {12, 13}, {15, 16}, {18, 19}, {20, 21}, {24, 25},
      {26, 27}, {32, 33}, {34, 35}, {36, 37}, {38, 39}, {40, 41}, {42, 43}, {44, 45}, {46, 47}, {50, 51},
      {0, 57},  {14, 58}, {23, 56}, {59, 60}, {61, 62}, {53, 54}};
  const std::vector<int> numbers = poseNumbers();
  std::vector<std::vector<bool>> plain, mirrored;
  for (int n : numbers) {
    QImage img = arttest::pictureImage(art::picture("FrmPeriod.ImgHRA", n)).convertToFormat(QImage::Format_ARGB32);
    plain.push_back(silhouette(img, false));
    mirrored.push_back(silhouette(img, true));
  }
  for (size_t i = 0; i < numbers.size(); ++i)
    for (size_t j = i + 1; j < numbers.size(); ++j) {
      if (numbers[i] == 49 || numbers[j] == 49) continue;  // the blank icon
      if (twins.count({numbers[i], numbers[j]})) continue;
      const double d = std::min(difference(plain[i], plain[j]), difference(plain[i], mirrored[j]));
      EXPECT_GT(d, 0.33) << "poses " << numbers[i] << " and " << numbers[j] << " look alike";
    }
}

// A net stands about two thirds as tall as a skater standing beside it.
TEST_F(FigureSheets, NetsAreTwoThirdsOfASkater) {
  const QRectF skater = art::fig::bounds({art::fig::Role::Skater, art::fig::gameKit(), art::pose::upright()});
  EXPECT_NEAR(art::scene::NetHeight / -skater.top(), 2.0 / 3.0, 0.06);
}

}  // namespace
