#include "art/poses.h"

namespace art::pose {

namespace {

struct Legs {
  double nearThigh, nearShin, farThigh, farShin, nearFoot = 0, farFoot = 0;
};

fig::Pose make(double lean, double head, Legs legs) {
  fig::Pose p;
  p.lean = lean;
  p.head = head;
  p.nearThigh = legs.nearThigh;
  p.nearShin = legs.nearShin;
  p.farThigh = legs.farThigh;
  p.farShin = legs.farShin;
  p.nearFoot = legs.nearFoot;
  p.farFoot = legs.farFoot;
  p.stickLength = 54;
  return p;
}

fig::Pose onIce(fig::Pose p, QPointF grip, double gap = 16) {
  p.grip = grip;
  p.gripGap = gap;
  p.stickOnIce = true;
  return p;
}

fig::Pose held(fig::Pose p, double angle, QPointF grip, double gap = 16) {
  p.grip = grip;
  p.gripGap = gap;
  p.stick = angle;
  return p;
}

// The legs of the four phases of a stride: each leg in turn pushes back, then swings through.
Legs strideLegs(int phase, double depth) {
  switch (phase % 4) {
    case 0: return {-22 * depth, -62 * depth, 38, -6, -14, 0};
    case 1: return {34, -34, 22, -22, 8, 0};
    case 2: return {38, -6, -22 * depth, -62 * depth, 0, -14};
    default: return {22, -22, 34, -34, 0, 8};
  }
}

}  // namespace

fig::Pose ready() { return onIce(make(28, -10, {36, -4, 20, -16}), {10, 25}); }

fig::Pose upright() { return onIce(make(10, -4, {10, -4, -4, -10}), {8, 29}); }

fig::Pose leaning() {
  fig::Pose p = onIce(make(6, 6, {6, -2, -5, -7}), {16, 16}, 3);
  return p;
}

fig::Pose defence() { return held(make(10, -4, {14, -6, -6, -12}), 76, {6, 27}, 20); }

fig::Pose oneHanded() {
  fig::Pose p = onIce(make(8, -4, {12, -4, -6, -10}), {7, 31});
  p.farFree = true;
  p.farHand = {-7, 28};
  return p;
}

fig::Pose stride(int phase) { return onIce(make(34, -18, strideLegs(phase, 1.0)), {13, 25}); }

fig::Pose shortStride(int phase) {
  return held(make(26, -12, strideLegs(phase, 0.55)), 24, {9, 26}, 14);
}

fig::Pose carry(int phase) { return onIce(make(36, -12, strideLegs(phase, 1.0)), {18, 25}, 18); }

fig::Pose sprint() { return onIce(make(48, -30, {-28, -72, 52, 4, -20, 0}), {16, 22}); }

fig::Pose faceOff() { return onIce(make(56, -32, {58, 6, 46, -4}), {6, 22}, 14); }

fig::Pose slapWindup() { return held(make(22, 14, {28, -6, 2, -22}), 214, {15, 15}, 18); }

fig::Pose slapImpact() { return onIce(make(38, 16, {36, -6, -12, -36, 0, -8}), {20, 26}, 20); }

fig::Pose followThrough() { return held(make(16, -10, {22, -6, -16, -44, 0, -12}), 138, {17, 8}, 16); }

fig::Pose wristRelease() { return held(make(30, -4, {36, -4, -20, -48, 0, -12}), 76, {20, 19}, 18); }

fig::Pose backhand() {
  fig::Pose p = held(make(22, -6, {30, -6, -6, -30}), 104, {6, 20}, 20);
  p.bladeTwist = 150;
  return p;
}

fig::Pose passFinish() { return onIce(make(44, -18, {62, 14, -34, -66, 0, -16}), {27, 30}, 18); }

fig::Pose sweep() { return onIce(make(38, -10, {44, 0, -28, -54, 0, -14}), {26, 31}, 20); }

fig::Pose lunge() {
  fig::Pose p = onIce(make(46, -20, {58, 2, -30, -58, 0, -12}), {30, 20});
  p.nearFree = true;
  p.nearHand = {-12, 22};
  return p;
}

fig::Pose scoop() { return onIce(make(62, -28, {48, 6, 12, -20}), {10, 24}, 16); }

fig::Pose brace() {
  fig::Pose p = onIce(make(-6, -18, {6, -12, -18, -22}), {12, 26});
  p.nearFree = true;
  p.nearHand = {12, 4};
  return p;
}

fig::Pose shoulderCheck() {
  fig::Pose p = held(make(46, -6, {38, -8, -30, -62, 0, -16}), 72, {6, 18}, 10);
  p.nearFree = true;
  p.nearHand = {10, 14};
  return p;
}

fig::Pose glideLookBack() { return held(make(14, -6, {16, -4, 6, -12}), 62, {10, 24}, 16); }

fig::Pose celebrate(bool stickLeft) {
  fig::Pose p = held(make(-4, -22, {82, 4, -6, -10}), stickLeft ? 205 : 155, {4, -18}, 0);
  p.knobGap = 30;
  p.stickLength = 44;
  p.nearFree = true;
  p.nearHand = {14, -20};
  return p;
}

fig::Pose sitting() {
  fig::Pose p = held(make(2, 22, {86, 0, 84, 4}), 4, {20, 14}, 4);
  p.stickLength = 50;
  return p;
}

fig::Pose highStick() { return held(make(18, -12, {30, -6, -8, -30}), 150, {14, 4}, 16); }

fig::Figure goalieReady(const fig::Kit& kit) {
  fig::Figure f{fig::Role::Goalie, kit, onIce(make(24, -8, {34, -8, 24, -16}), {14, 27})};
  f.pose.farFree = true;
  f.pose.farHand = {10, 14};
  f.pose.stickLength = 60;
  return f;
}

fig::Figure goalieButterfly(const fig::Kit& kit) {
  // The save: down on the near knee, the far pad stretched out, the glove up.
  fig::Figure f{fig::Role::Goalie, kit, onIce(make(8, -14, {64, -62, 20, -4, 0, 0}), {16, 28})};
  f.pose.farFree = true;
  f.pose.farHand = {20, -8};
  f.pose.stickLength = 46;
  return f;
}

fig::Figure goalieGlove(const fig::Kit& kit) {
  fig::Figure f{fig::Role::Goalie, kit, onIce(make(14, -20, {30, -8, 10, -20}), {14, 27})};
  f.pose.farFree = true;
  f.pose.farHand = {21, -10};
  f.pose.stickLength = 60;
  return f;
}

fig::Pose officialSkate(int phase) {
  fig::Pose p = make(20, -6, strideLegs(phase, 0.7));
  p.noStick = true;
  const bool a = phase % 4 < 2;
  p.nearHand = a ? QPointF(12, 27) : QPointF(-9, 27);
  p.farHand = a ? QPointF(-9, 27) : QPointF(12, 27);
  return p;
}

fig::Pose officialSignal(int signal) {
  fig::Pose p = make(6, -6, {8, -4, -4, -10});
  p.noStick = true;
  p.nearHand = {4, 30};
  p.farHand = {-4, 30};
  switch (signal % 10) {
    case 0: p.nearHand = {29, 3}; break;                                  // to the face-off dot
    case 1: p.nearHand = {3, -29}; p.farHand = {9, 3}; break;             // whistle and arm up
    case 2: p.nearHand = {22, -8}; p.farHand = {-20, -8}; break;          // wash-out
    case 3: p.nearHand = {22, -16}; break;                                // to the penalty box
    case 4: p.nearHand = {9, 11}; p.farHand = {11, 13}; break;            // arms folded: icing
    case 5: p.nearHand = {27, 18}; break;                                 // at the net: a goal
    case 6: p.nearHand = {-2, -29}; break;                                // delayed penalty
    case 7:
      p = officialSkate(1);
      p.farHand = {9, 3};
      break;                                                              // skating, whistle in mouth
    case 8: p.nearHand = {15, 8}; p.farHand = {15, 6}; break;             // crossed arms
    default:                                                              // holding the puck low
      p = make(42, -10, {40, -4, 22, -16});
      p.noStick = true;
      p.nearHand = {22, 31};
      p.farHand = {-6, 28};
      break;
  }
  return p;
}

}  // namespace art::pose
