#pragma once
// The pieces the card pictograms are built from, all in the pictogram's 100 x 100 box: ice markings,
// skaters and goalies seen from above, the puck, nets, arrows for passes, shots and skating, impacts,
// the referee's whistle and the penalty tag.
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

#include "art/pictograms.h"

namespace art::cards::parts {

using Pt = QPointF;

enum class Stroke { Solid, Dashed, Dotted };

void ice(QPainter& p, const Ink& k);
void blueLine(QPainter& p, const Ink& k, double x);
void redLine(QPainter& p, const Ink& k, double x);
void goalLine(QPainter& p, const Ink& k, double x);
void faceoffCircle(QPainter& p, const Ink& k, Pt c, double r, bool withDot = true);
void crease(QPainter& p, const Ink& k, Pt mouth, double angle, double s = 1.0);
// The boards along the top of the box, the stands beyond them.
void boardsTop(QPainter& p, const Ink& k, double y);

// A net whose mouth is centred on `mouth`; angle 0 opens it toward the left (the net of the right end).
void net(QPainter& p, const Ink& k, Pt mouth, double angle = 0, double s = 1.0, double bulge = 0);

// A skater seen from above, facing `angle` degrees (0 = right, 90 = down), stick on the right hand
// (`stickSide` 1) or the left (-1). `stickAngle` turns the stick away from straight ahead.
void skater(QPainter& p, const Ink& k, Pt c, double angle, const QColor& jersey, int stickSide = 1,
            double stickAngle = 25, double s = 1.0);
void goalie(QPainter& p, const Ink& k, Pt c, double angle, const QColor& jersey, double s = 1.0);
// A stick on its own, from the hands to the heel of the blade; the blade turns toward `bladeSide`.
void stick(QPainter& p, const Ink& k, Pt hands, Pt heel, int bladeSide = 1, double s = 1.0);
void puck(QPainter& p, const Ink& k, Pt c, double r = 2.6);

void arrow(QPainter& p, const QPainterPath& path, const QColor& c, double width, Stroke stroke = Stroke::Solid,
           double head = 1.0);
QPainterPath line(Pt a, Pt b);
QPainterPath curve(Pt a, Pt ctrl, Pt b);
QPainterPath wavy(Pt a, Pt b, double amplitude = 2.2, double waves = 3);
void speedLines(QPainter& p, const QColor& c, Pt behind, double angle, int count = 3, double length = 12);

void star(QPainter& p, const Ink& k, Pt c, double r, int points = 8);
void cross(QPainter& p, const QColor& c, Pt centre, double r, double width = 3);
void whistle(QPainter& p, const Ink& k, Pt c, double s = 1.0, bool blowing = true);
void penaltyTag(QPainter& p, const Ink& k, Pt c);
void text(QPainter& p, const QColor& c, const QRectF& r, const QString& s, double px, bool bold = true);
void glow(QPainter& p, Pt c, double r, const QColor& colour);

}  // namespace art::cards::parts
