#pragma once
// Small pieces drawn in a 100 x 100 box: the panel of ice behind a picture, a net and a stick seen from
// above, the puck, the referee's whistle, the penalty tag, text and a glow. The cards' scenes, their
// backs and a few buttons use them.
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

#include "art/pictograms.h"

namespace art::cards::parts {

using Pt = QPointF;

void ice(QPainter& p, const Ink& k);

// A net whose mouth is centred on `mouth`; angle 0 opens it toward the left (the net of the right end).
void net(QPainter& p, const Ink& k, Pt mouth, double angle = 0, double s = 1.0, double bulge = 0);

// A stick on its own, from the hands to the heel of the blade; the blade turns toward `bladeSide`.
void stick(QPainter& p, const Ink& k, Pt hands, Pt heel, int bladeSide = 1, double s = 1.0);
void puck(QPainter& p, const Ink& k, Pt c, double r = 2.6);

void whistle(QPainter& p, const Ink& k, Pt c, double s = 1.0, bool blowing = true);
void penaltyTag(QPainter& p, const Ink& k, Pt c);
void text(QPainter& p, const QColor& c, const QRectF& r, const QString& s, double px, bool bold = true);
void glow(QPainter& p, Pt c, double r, const QColor& colour);

}  // namespace art::cards::parts
