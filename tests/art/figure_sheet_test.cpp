// The play poses and the cards drawn at twice their size on a 2x canvas, as a sharp screen shows them.
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "art/card_faces.h"
#include "art/skater_poses.h"
#include "art_fixture.h"

namespace {

struct FigureSheets : arttest::QtArt {};

// The image holds twice the size in device pixels but has a pixel ratio of 2, so the painting code
// works in picture units and still gets twice the detail. The widths are truncated: 50.5 wide
// gives 101 pixels.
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

// Two passes: the first places every item to learn the page height, and the second paints. Each
// column is at least 90 wide so its label fits.
void saveSheet(const std::vector<Shown>& items, const std::string& file, int pageWidth) {
  const int pad = 10, labelH = 16;
  int x = pad, y = pad, rowH = 0;
  std::vector<QPoint> at;
  for (const Shown& s : items) {
    const int w = std::max(s.img.width(), 90);
    if (x + w + pad > pageWidth) {
      x = pad;
      // A row's step is its tallest image plus the label and the padding.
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
    // Squares at the right and bottom edges are cut down with std::min so the chequer stays inside
    // the image's rectangle.
    for (int cy = r.top(); cy < r.bottom(); cy += 8)
      for (int cx = r.left(); cx < r.right(); cx += 8)
        p.fillRect(QRect(cx, cy, std::min(8, r.right() - cx + 1), std::min(8, r.bottom() - cy + 1)),
                   ((cx - r.left()) / 8 + (cy - r.top()) / 8) % 2 ? QColor(150, 156, 166) : QColor(120, 126, 136));
    QImage device = img;
    // At a ratio of 1 the copy is drawn at its full device size, so the page shows it at twice the
    // picture size. Left at 2, it would be drawn at picture size.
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
  // The 33 faces are split into sheets of 12, 12 and 9.
  saveSheet(std::vector<Shown>(faces.begin(), faces.begin() + 12), "cards-2x-1.png", 1700);
  saveSheet(std::vector<Shown>(faces.begin() + 12, faces.begin() + 24), "cards-2x-2.png", 1700);
  saveSheet(std::vector<Shown>(faces.begin() + 24, faces.end()), "cards-2x-3.png", 1700);
  saveSheet(small, "small-cards-2x.png", 1700);
  EXPECT_FALSE(poses.front().img.isNull());
}

}  // namespace
