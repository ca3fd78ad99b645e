#pragma once
// Typesetting of the help pages: one look for the six pages (header band, paper, footer), a cursor that
// writes headings, paragraphs, bullets and numbered steps down a column, card-name tags, and the small
// diagrams the rules lean on.
//
// Texts are written in a light markup so that the French reads naturally in the source: "~" is a
// no-break space (before « : ; ! ? » and inside « »), "'" becomes the typographic apostrophe, *word* is
// bold and _word_ is bold in the page's accent colour.
#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace art::help {

inline constexpr int PageSide = 497;  // the help form's page area, 7455 twips

QString markup(const QString& text);

// Paper, header band with the page number and title, footer. Returns the body rectangle.
QRectF pageFrame(QPainter& p, int number, const QString& title, const QString& kicker, const QColor& accent);

// Rich text (markup) in a box of the given width; returns the height used.
qreal paragraph(QPainter& p, const QPointF& at, qreal width, const QString& text, int px = 12,
                const QColor& ink = QColor(28, 32, 44), const QColor& accent = QColor(30, 84, 180));
qreal textHeight(qreal width, const QString& text, int px = 12);

// The width of a card name set as a small tag.
qreal tagWidth(const QString& name);
// Tags laid out left to right and wrapped within `width`; returns the height used.
qreal tags(QPainter& p, const QPointF& at, qreal width, const QStringList& names, const QColor& colour);

void numberBadge(QPainter& p, const QPointF& centre, int n, const QColor& colour, qreal radius = 9);

// A rink seen from above, its ends marked as the player's zone, the neutral zone and the attacked zone.
void zoneRink(QPainter& p, const QRectF& r);

// Writes down a column.
class Column {
 public:
  Column(QPainter& p, qreal x, qreal y, qreal width, const QColor& accent);
  void heading(const QString& text);
  void text(const QString& text, int px = 12);
  void bullet(const QString& text, int px = 12);
  void step(int n, const QString& text);
  void aside(const QString& text);  // a line between steps, set in with the steps' text
  void cardTags(const QStringList& names, const QColor& colour);
  void space(qreal h) { y_ += h; }
  qreal y() const { return y_; }

 private:
  // Words set in the accent colour are darkened a little so that they read as well as the ink.
  QColor accentInk() const { return accent_.darker(118); }

  QPainter& p_;
  qreal x_, y_, width_;
  QColor accent_;
};

// Accents of the pages, close to the families of the cards.
inline const QColor AttackInk{30, 94, 190};
inline const QColor DefenceInk{28, 128, 72};
inline const QColor ShotInk{196, 44, 40};
inline const QColor StopInk{92, 96, 112};
inline const QColor PenaltyInk{210, 120, 10};
inline const QColor PeriodInk{112, 52, 160};

}  // namespace art::help
