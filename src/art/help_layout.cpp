/*
 * Typesets the help pages on a QPainter. markup turns the light source markup into HTML, and setUp
 * loads it into a margin-free QTextDocument, swapping the accent placeholder for a real colour.
 * paragraph draws that document and textHeight only measures it. pageFrame paints the shared
 * paper, header band and footer and returns the body rectangle. A Column writes into that
 * rectangle from top to bottom: each call draws at y_, then moves y_ down by the height it used.
 * Tags, number badges and the zone rink are the small pieces that pages and columns place beside
 * the text.
 */
#include "art/help_layout.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPalette>
#include <QTextDocument>

#include <algorithm>

#include "art/screen_kit.h"

namespace art::help {

namespace {

// Placeholder that markup writes wherever the accent colour belongs, so one converted string can
// be set in any colour. setUp replaces every occurrence with the colour's name. markup passes '@'
// through unchanged, so the same letters inside a help text would be replaced too.
const QString AccentMark = QStringLiteral("@ACCENT@");

// With a zero margin the document's height is the text's own height, so callers can stack
// paragraphs by that height alone. The default font gives the pixel size to every run the markup
// does not style.
void setUp(QTextDocument& doc, qreal width, const QString& text, int px, const QColor& accent) {
  doc.setDocumentMargin(0);
  doc.setDefaultFont(kit::sans(px));
  doc.setTextWidth(width);
  QString html = markup(text);
  // QColor::name() gives the "#rrggbb" form, so any alpha in the accent is dropped.
  html.replace(AccentMark, accent.name());
  doc.setHtml(html);
}

// A card name as a small tag; returns its width.
qreal tag(QPainter& p, const QPointF& at, const QString& name, const QColor& colour) {
  // The name goes through markup so that the drawn string matches the one tagWidth measured. The
  // tag is always 17 units tall.
  QString shown = markup(name);
  qreal w = tagWidth(name);
  QRectF r(at.x(), at.y(), w, 17);
  p.save();
  p.setPen(QPen(colour, 1));
  p.setBrush(sk::mix(colour, Qt::white, 0.87));
  // The half-pixel inset puts the 1-pixel outline on whole pixels inside r, so the border stays
  // within the measured width.
  p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
  p.setFont(kit::sans(11, true));
  p.setPen(colour.darker(125));
  p.drawText(r, Qt::AlignCenter, shown);
  p.restore();
  return w;
}

}  // namespace

// Walks the text once, flipping `bold` and `accent` at each '*' and '_'. For example, "a _b_ c"
// becomes a <span style="color:@ACCENT@"><b>b</b></span> c, and the closing pair is emitted in the
// reverse order of the opening pair. Only '<' and '&' need escaping for the rich-text parser. A
// literal newline becomes <br> because HTML would otherwise fold it into a space.
QString markup(const QString& text) {
  QString out;
  bool bold = false, accent = false;
  for (QChar c : text) {
    switch (c.unicode()) {
      case '~':
        out += QChar(0x00A0);
        break;
      case '\'':
        out += QChar(0x2019);
        break;
      case '<':
        out += "&lt;";
        break;
      case '&':
        out += "&amp;";
        break;
      case '\n':
        out += "<br>";
        break;
      case '*':
        out += bold ? "</b>" : "<b>";
        bold = !bold;
        break;
      case '_':
        out += accent ? "</b></span>" : "<span style=\"color:" + AccentMark + "\"><b>";
        accent = !accent;
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Lays out the same document that paragraph would, then returns its height without drawing. Black
// is passed as the accent only because colour does not change the layout.
qreal textHeight(qreal width, const QString& text, int px) {
  QTextDocument doc;
  setUp(doc, width, text, px, Qt::black);
  return doc.size().height();
}

// Draws through the document layout with a palette whose Text colour is the ink, while accented
// runs keep their span colour. The translation to `at` is undone by restore, so the caller's
// transform is left as it was.
qreal paragraph(QPainter& p, const QPointF& at, qreal width, const QString& text, int px, const QColor& ink,
                const QColor& accent) {
  QTextDocument doc;
  setUp(doc, width, text, px, accent);
  p.save();
  p.translate(at);
  QAbstractTextDocumentLayout::PaintContext ctx;
  ctx.palette.setColor(QPalette::Text, ink);
  doc.documentLayout()->draw(&p, ctx);
  p.restore();
  return doc.size().height();
}

QRectF pageFrame(QPainter& p, int number, const QString& title, const QString& kicker, const QColor& accent) {
  const qreal side = PageSide;
  QLinearGradient paper(0, 0, side, side);
  paper.setColorAt(0, QColor(253, 252, 248));
  paper.setColorAt(1, QColor(241, 244, 248));
  p.fillRect(QRectF(0, 0, side, side), paper);

  QRectF band(0, 0, side, 50);
  QLinearGradient g(band.topLeft(), band.bottomLeft());
  g.setColorAt(0, QColor(24, 50, 100));
  g.setColorAt(1, sk::Deep);
  p.fillRect(band, g);
  p.save();
  // Clipping to the band cuts the 44-radius ring (centred at y 25) and the red line at the band's
  // edges, so neither spills onto the paper.
  p.setClipRect(band);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 255, 255, 28), 3));
  p.drawEllipse(QPointF(side - 70, 25), 44, 44);
  p.setPen(QPen(sk::withAlpha(kit::RinkRed, 70), 4));
  p.drawLine(QPointF(side - 70, 0), QPointF(side - 70, 50));
  p.restore();
  p.fillRect(QRectF(0, 50, side, 2.5), kit::Gold);
  p.fillRect(QRectF(0, 52.5, side, 1.5), sk::withAlpha(accent, 200));

  QPointF badge(27, 25);
  p.setPen(Qt::NoPen);
  QRadialGradient bg(badge.x() - 4, badge.y() - 5, 20);
  bg.setColorAt(0, sk::GoldLight);
  bg.setColorAt(1, sk::GoldDark);
  p.setBrush(bg);
  p.drawEllipse(badge, 16, 16);
  p.setFont(kit::condensed(18, true));
  p.setPen(sk::Deep);
  p.drawText(QRectF(badge.x() - 16, badge.y() - 16, 32, 32), Qt::AlignCenter, QString::number(number));

  // The title takes markup's character swaps, but the bold tags that '*' would add are removed
  // before it is drawn.
  sk::shadowText(p, QRectF(54, 5, 330, 26), Qt::AlignLeft | Qt::AlignVCenter,
                 markup(title).remove("<b>").remove("</b>"), kit::condensed(22, true), kit::Ice);
  p.setFont(kit::sans(12));
  p.setPen(sk::IceBlue);
  p.drawText(QRectF(55, 30, 380, 16), Qt::AlignLeft | Qt::AlignVCenter, kicker);
  p.setFont(kit::condensed(11, true));
  p.setPen(sk::GoldLight);
  p.drawText(QRectF(side - 120, 8, 110, 14), Qt::AlignRight | Qt::AlignVCenter, "INSTRUCTIONS");

  p.setPen(QPen(sk::withAlpha(StopInk, 90), 1));
  p.drawLine(QPointF(16, side - 17.5), QPointF(side - 16, side - 17.5));
  p.setFont(kit::sans(10));
  p.setPen(StopInk);
  p.drawText(QRectF(16, side - 16, 300, 14), Qt::AlignLeft | Qt::AlignVCenter, "Rondelix Hockey — Instructions");
  // The page count is fixed at six.
  p.drawText(QRectF(side - 116, side - 16, 100, 14), Qt::AlignRight | Qt::AlignVCenter,
             QString("page %1 / 6").arg(number));
  p.setPen(QPen(sk::withAlpha(StopInk, 120), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(0.5, 0.5, side - 1, side - 1));
  return QRectF(16, 62, side - 32, side - 62 - 22);
}

// Width of the converted name in the tag's bold 11-pixel font, plus 11 of padding. tag, tags and
// the flow boxes of pageStepByStep all use it, so the measured and drawn widths agree.
qreal tagWidth(const QString& name) { return QFontMetricsF(kit::sans(11, true)).horizontalAdvance(markup(name)) + 11; }

// A tag that would cross `width` starts a new row 20 lower. The first tag of a row is placed even
// when it is wider than `width`, so the loop always advances. Tags sit 3.5 apart. The height
// returned is the last row's top plus a tag's 17: one row gives 17, two rows give 37, and an empty
// list still gives 17.
qreal tags(QPainter& p, const QPointF& at, qreal width, const QStringList& names, const QColor& colour) {
  qreal x = 0, y = 0;
  for (const QString& n : names) {
    qreal w = tagWidth(n);
    if (x > 0 && x + w > width) {
      x = 0;
      y += 20;
    }
    tag(p, at + QPointF(x, y), n, colour);
    x += w + 3.5;
  }
  return y + 17;
}

// The gradient's centre sits 0.3 radius left of and 0.4 radius above the disc's centre, which
// lights the disc from the top left. The digit's pixel size is 1.25 radius truncated: 11 for the
// default radius of 9.
void numberBadge(QPainter& p, const QPointF& centre, int n, const QColor& colour, qreal radius) {
  p.save();
  p.setPen(Qt::NoPen);
  QRadialGradient g(centre.x() - radius * 0.3, centre.y() - radius * 0.4, radius * 1.4);
  g.setColorAt(0, colour.lighter(150));
  g.setColorAt(1, colour.darker(115));
  p.setBrush(g);
  p.drawEllipse(centre, radius, radius);
  p.setFont(kit::sans(static_cast<int>(radius * 1.25), true));
  p.setPen(Qt::white);
  p.drawText(QRectF(centre.x() - radius, centre.y() - radius, radius * 2, radius * 2), Qt::AlignCenter,
             QString::number(n));
  p.restore();
}

// The bottom 16 units of r are kept for the zone names under the rink. The tints are clipped to
// the rink's rounded outline (corner radius 0.28 of its height) so that they stop at its curved
// ends. Clipping is turned off before the names are drawn, since the names lie outside that
// outline. The cuts at 0.355 and 0.645 are symmetric about the middle. The arrow is drawn last,
// over the tints.
void zoneRink(QPainter& p, const QRectF& r) {
  QRectF rink(r.left(), r.top(), r.width(), r.height() - 16);
  sk::miniRink(p, rink);
  p.save();
  QPainterPath clip;
  clip.addRoundedRect(rink, rink.height() * 0.28, rink.height() * 0.28);
  p.setClipPath(clip);
  struct Zone {
    qreal from, to;
    QColor colour;
    const char* name;
  };
  const Zone zones[] = {{0.0, 0.355, DefenceInk, "Votre zone"},
                        {0.355, 0.645, AttackInk, "Zone neutre"},
                        {0.645, 1.0, ShotInk, "Zone offensive"}};
  for (const Zone& z : zones)
    p.fillRect(QRectF(rink.left() + rink.width() * z.from, rink.top(), rink.width() * (z.to - z.from), rink.height()),
               sk::withAlpha(z.colour, 34));
  p.setClipping(false);
  p.setFont(kit::sans(11, true));
  for (const Zone& z : zones) {
    p.setPen(z.colour.darker(115));
    p.drawText(QRectF(rink.left() + rink.width() * z.from, rink.bottom() + 1, rink.width() * (z.to - z.from), 15),
               Qt::AlignCenter, QString::fromUtf8(z.name));
  }
  p.restore();
  sk::arrow(p, QRectF(rink.center().x() - 22, rink.top() + rink.height() * 0.08, 44, 12), true,
            sk::withAlpha(AttackInk, 220));
}

Column::Column(QPainter& p, qreal x, qreal y, qreal width, const QColor& accent)
    : p_(p), x_(x), y_(y), width_(width), accent_(accent) {}

// Draws a 5-wide accent bar, then the title, then a faint rule at y + 20.5, where the half pixel
// puts the 1-pixel line on a pixel row. The 25-unit advance leaves 4.5 below the rule.
void Column::heading(const QString& text) {
  p_.save();
  p_.setPen(Qt::NoPen);
  p_.setBrush(accent_);
  p_.drawRoundedRect(QRectF(x_, y_ + 3, 5, 14), 2, 2);
  p_.setFont(kit::condensed(15, true));
  p_.setPen(kit::Navy);
  p_.drawText(QRectF(x_ + 10, y_, width_ - 10, 20), Qt::AlignLeft | Qt::AlignVCenter, markup(text));
  p_.setPen(QPen(sk::withAlpha(accent_, 90), 1));
  p_.drawLine(QPointF(x_ + 10, y_ + 20.5), QPointF(x_ + width_, y_ + 20.5));
  p_.restore();
  y_ += 25;
}

// Spacing after each block: 4 after text, 3 after a bullet, 4 after a step, 6 after an aside and 5
// after tags.
void Column::text(const QString& text, int px) {
  y_ += paragraph(p_, QPointF(x_, y_), width_, text, px, QColor(28, 32, 44), accentInk()) + 4;
}

// The dot sits 0.62 of the font size down, about the middle of the first line, and the text is
// indented 12 past it.
void Column::bullet(const QString& text, int px) {
  p_.save();
  p_.setPen(Qt::NoPen);
  p_.setBrush(accent_);
  p_.drawEllipse(QPointF(x_ + 4, y_ + px * 0.62), 2.6, 2.6);
  p_.restore();
  y_ += paragraph(p_, QPointF(x_ + 12, y_), width_ - 12, text, px, QColor(28, 32, 44), accentInk()) + 3;
}

// The badge is 18 high (radius 9), so the cursor moves at least 19 even for a short step, which
// keeps successive badges from touching.
void Column::step(int n, const QString& text) {
  numberBadge(p_, QPointF(x_ + 9, y_ + 9), n, accent_);
  qreal h = paragraph(p_, QPointF(x_ + 25, y_ + 1), width_ - 25, text, 12, QColor(28, 32, 44), accentInk());
  y_ += std::max(h, 19.0) + 4;
}

// The text is measured first, at the width and size that paragraph will use. This lets the dotted
// line at x + 9, in line with the step badges, run from 3 above the text to 1 below it.
void Column::aside(const QString& text) {
  p_.save();
  p_.setPen(QPen(sk::withAlpha(StopInk, 120), 2, Qt::DotLine, Qt::RoundCap));
  qreal h = textHeight(width_ - 25, text, 12);
  p_.drawLine(QPointF(x_ + 9, y_ - 3), QPointF(x_ + 9, y_ + h + 1));
  p_.restore();
  y_ += paragraph(p_, QPointF(x_ + 25, y_), width_ - 25, text, 12, StopInk.darker(130), accentInk()) + 6;
}

void Column::cardTags(const QStringList& names, const QColor& colour) {
  y_ += tags(p_, QPointF(x_, y_), width_, names, colour) + 5;
}

}  // namespace art::help
