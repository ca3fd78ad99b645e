/*
 * Sets card names in fixed boxes: titleLines breaks a name into lines that fit a width, and
 * paintTitle centres those lines as a block in a TitleBox, each line centred horizontally. Words
 * are split only at hyphens, and only when a hyphenated word on its own is wider than the line.
 */
#include "art/card_titles.h"

#include <QFontMetricsF>

#include <vector>

namespace art::cards {

namespace {

// Uses a pixel size rather than a point size, so a title's size doesn't change with the screen's
// resolution.
QFont titleFont(int px) {
  QFont f(QStringLiteral("DejaVu Sans Condensed"));
  f.setBold(true);
  f.setPixelSize(px);
  return f;
}

// spaceBefore is false for the second and later parts of a split hyphenated word, so that
// rejoining them restores the word without a space.
struct Piece {
  QString text;
  bool spaceBefore;
};

}  // namespace

// 16 px is the largest size at which every name but the hyphenated compounds keeps its words whole in
// two lines on a face; 11 px is the smallest a player reads at the small cards' real size.
TitleBox faceTitle() { return {titleFont(16), QRectF(8, 8, 114, 48), 2}; }
TitleBox smallTitle() { return {titleFont(11), QRectF(43, 5, 72, 50), 4}; }

QStringList titleLines(const QString& text, const QFont& font, double width) {
  const QFontMetricsF m(font);
  std::vector<Piece> pieces;
  for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
    // A word that fits, or that has no hyphen, stays whole, even when it is too wide.
    if (m.horizontalAdvance(word) <= width || !word.contains('-')) {
      pieces.push_back({word, true});
      continue;
    }
    const QStringList parts = word.split('-');
    for (int i = 0; i < parts.size(); ++i)
      pieces.push_back({parts[i] + (i + 1 < parts.size() ? QStringLiteral("-") : QString()), i == 0});
  }
  QStringList lines;
  QString line;
  for (const Piece& piece : pieces) {
    const QString joined = line.isEmpty() ? piece.text : line + (piece.spaceBefore ? " " : "") + piece.text;
    // The first piece of a line is always taken, so a piece wider than the width overflows its
    // line instead of being dropped.
    if (line.isEmpty() || m.horizontalAdvance(joined) <= width) {
      line = joined;
    } else {
      lines << line;
      line = piece.text;
    }
  }
  // Empty or all-space text gives no lines, and paintTitle then draws nothing.
  if (!line.isEmpty()) lines << line;
  return lines;
}

void paintTitle(QPainter& p, const QString& text, const TitleBox& title, const QColor& colour, const QColor& shadow) {
  const QStringList lines = titleLines(text, title.font, title.box.width());
  const QFontMetricsF m(title.font);
  const double lineHeight = m.height();
  // Places the top of the block so it is centred on the box: for the face box (centre y 32) and
  // two lines of height h, the first row starts at 32 - h.
  double y = title.box.center().y() - lineHeight * static_cast<double>(lines.size()) / 2;
  p.save();
  p.setFont(title.font);
  for (const QString& line : lines) {
    const QRectF row(title.box.left(), y, title.box.width(), lineHeight);
    // The default transparent shadow has alpha 0, so there is no shadow pass; otherwise the shadow
    // is drawn first, 0.8 right and 1.0 down, under the text.
    if (shadow.alpha() > 0) {
      p.setPen(shadow);
      p.drawText(row.translated(0.8, 1.0), Qt::AlignCenter, line);
    }
    p.setPen(colour);
    p.drawText(row, Qt::AlignCenter, line);
    y += lineHeight;
  }
  p.restore();
}

}  // namespace art::cards
