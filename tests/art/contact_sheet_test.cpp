// Review pages of the whole catalogue: every picture, labelled with its name, index and size, on a
// chequered ground so that transparent parts show, a few pages in all.
#include <QFont>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "art/catalogue.h"
#include "art/registry.h"
#include "art_fixture.h"
#include "review_sheet.h"

namespace {

struct CatalogueSheets : arttest::QtArt {};

constexpr int PageWidth = 1800;
constexpr int PageHeight = 1400;
constexpr int MaxSide = 260;   // larger pictures are shown reduced
constexpr int LabelHeight = 26;
constexpr int Gap = 10;

// width is the column the cell takes: the shown picture's width, but at least 150 so the label has
// room.
struct Cell {
  const art::PictureDef* def;
  QSize shown;
  int width;
};

Cell cellFor(const art::PictureDef& def) {
  QSize s = def.size;
  // Keeps the proportions: a 520x130 picture is shown at 260x65.
  if (s.width() > MaxSide || s.height() > MaxSide) s.scale(MaxSide, MaxSide, Qt::KeepAspectRatio);
  // Tiny icons are shown twice as big, so that they can be judged.
  if (s.width() <= 40 && s.height() <= 40) s *= 2;
  return {&def, s, std::max(s.width(), 150)};
}

void drawCell(QPainter& p, const Cell& c, QPoint at) {
  QRect box(at, c.shown);
  // Centres the picture in its column when the column is wider than the picture.
  box.translate((c.width - c.shown.width()) / 2, 0);
  // The 8-pixel chequer is clipped to the picture's box, so the last squares in a row or column
  // may be narrower.
  for (int y = box.top(); y < box.bottom(); y += 8)
    for (int x = box.left(); x < box.right(); x += 8)
      p.fillRect(QRect(x, y, 8, 8).intersected(box), ((x - box.left()) / 8 + (y - box.top()) / 8) % 2 ? QColor(150, 150, 156) : QColor(200, 200, 206));
  QImage img = arttest::pictureImage(art::picture(c.def->name, c.def->index));
  p.drawImage(box, img);
  QFont f("DejaVu Sans Condensed");
  f.setPixelSize(11);
  p.setFont(f);
  p.setPen(QColor(230, 232, 240));
  std::string name = art::indexedName(c.def->name, c.def->index);
  QString size = QString("%1x%2").arg(c.def->size.width()).arg(c.def->size.height());
  QRect text(at.x(), box.bottom() + 2, c.width, LabelHeight);
  // TextWrapAnywhere lets a long name break inside a word within the label's height.
  p.drawText(text, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWrapAnywhere,
             QString::fromStdString(name) + " " + size);
}

TEST_F(CatalogueSheets, ContactSheetsShowEveryPicture) {
  std::vector<const art::PictureDef*> defs;
  for (const auto& d : art::registry().pictures) defs.push_back(&d);
  // Sorting by name, then index, keeps each list's items together and in order.
  std::stable_sort(defs.begin(), defs.end(), [](auto* a, auto* b) {
    return a->name != b->name ? a->name < b->name : a->index < b->index;
  });
  auto dir = arttest::reviewDir("catalogue");
  int page = 0, shown = 0;
  QImage sheet;
  QPainter* p = nullptr;
  int x = Gap, y = Gap, rowHeight = 0;
  // The painter is ended before the page is saved, so every cell is in the file. Pages are
  // numbered from 01, as in catalogue-01.png.
  auto flush = [&] {
    if (!p) return;
    p->end();
    delete p;
    p = nullptr;
    char file[32];
    std::snprintf(file, sizeof file, "catalogue-%02d.png", page);
    EXPECT_TRUE(sheet.save(QString::fromStdString((dir / file).string())));
  };
  auto newPage = [&] {
    flush();
    ++page;
    sheet = QImage(PageWidth, PageHeight, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(34, 36, 44));
    p = new QPainter(&sheet);
    p->setRenderHint(QPainter::SmoothPixmapTransform);
    x = Gap;
    y = Gap;
    rowHeight = 0;
  };
  newPage();
  for (const auto* d : defs) {
    Cell c = cellFor(*d);
    int h = c.shown.height() + LabelHeight + 4;
    // A cell that would cross the right margin starts a new row below the tallest cell of the
    // current row.
    if (x + c.width > PageWidth - Gap) {
      x = Gap;
      y += rowHeight + Gap;
      rowHeight = 0;
    }
    // newPage resets x and y, so a cell that overflows the bottom goes to the top left of the next
    // page.
    if (y + h > PageHeight - Gap) newPage();
    drawCell(*p, c, QPoint(x, y));
    x += c.width + Gap;
    rowHeight = std::max(rowHeight, h);
    ++shown;
  }
  // Saves the last page, which no later newPage would save.
  flush();
  EXPECT_EQ(shown, static_cast<int>(defs.size()));
}

}  // namespace
