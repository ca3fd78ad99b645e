#pragma once
// Review pages for one family of pictures, drawn larger than life so that details can be judged.
#include <QColor>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "art/catalogue.h"
#include "art/registry.h"
#include "art_fixture.h"

namespace arttest {

struct SheetItem {
  std::string name;
  int index = -1;
  QColor plate = Qt::transparent;  // what lies under the picture in the game, when it matters
};

inline QImage pictureImage(const forms::Picture& pic) {
  QImage img(pic->width, pic->height, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < pic->height; ++y)
    std::copy_n(pic->pixels().begin() + static_cast<long>(y) * pic->width, pic->width,
                reinterpret_cast<std::uint32_t*>(img.scanLine(y)));
  return img;
}

// Lays the items out in rows at `zoom`, over a dark chequered ground, and saves as many pages as needed
// as <dir>/<stem>-NN.png. Returns the number of pages.
inline int saveReviewSheets(const std::vector<SheetItem>& items, const std::string& stem, double zoom,
                            int pageWidth = 1800, int pageHeight = 1300) {
  auto dir = reviewDir("families");
  int page = 0;
  QImage sheet;
  QPainter p;
  int x = 10, y = 10, rowHeight = 0;
  auto flush = [&] {
    if (!p.isActive()) return;
    p.end();
    char file[64];
    std::snprintf(file, sizeof file, "%s-%02d.png", stem.c_str(), page);
    sheet.save(QString::fromStdString((dir / file).string()));
  };
  auto newPage = [&] {
    flush();
    ++page;
    sheet = QImage(pageWidth, pageHeight, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(40, 42, 50));
    p.begin(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    x = y = 10;
    rowHeight = 0;
  };
  newPage();
  for (const auto& item : items) {
    forms::Picture pic = art::picture(item.name, item.index);
    if (!pic) continue;
    QImage img = pictureImage(pic);
    QSize shown(static_cast<int>(img.width() * zoom), static_cast<int>(img.height() * zoom));
    int w = std::max(shown.width(), 120), h = shown.height() + 18;
    if (x + w > pageWidth - 10) {
      x = 10;
      y += rowHeight + 10;
      rowHeight = 0;
    }
    if (y + h > pageHeight - 10) newPage();
    QRect box(QPoint(x + (w - shown.width()) / 2, y), shown);
    for (int cy = box.top(); cy < box.bottom(); cy += 10)
      for (int cx = box.left(); cx < box.right(); cx += 10)
        p.fillRect(QRect(cx, cy, 10, 10).intersected(box),
                   ((cx - box.left()) / 10 + (cy - box.top()) / 10) % 2 ? QColor(120, 122, 130) : QColor(170, 172, 180));
    if (item.plate.alpha() > 0) p.fillRect(box, item.plate);
    p.drawImage(box, img);
    QFont f("DejaVu Sans Condensed");
    f.setPixelSize(11);
    p.setFont(f);
    p.setPen(QColor(230, 232, 240));
    std::string label = art::indexedName(item.name.substr(item.name.find('.') + 1), item.index);
    p.drawText(QRect(x, box.bottom() + 2, w, 16), Qt::AlignHCenter, QString::fromStdString(label));
    x += w + 10;
    rowHeight = std::max(rowHeight, h);
  }
  flush();
  return page;
}

}  // namespace arttest
