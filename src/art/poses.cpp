/*
 * Builds the pose catalogue declared in poses.h from one recipe. make fills the body's lean, head
 * tilt and four leg segments and gives every pose a stick length of 54. One of three helpers then
 * decides the hands: onIce puts the blade down at a grip point, held sets a stick angle instead,
 * and noStick turns the stick off and places both hands. Each named pose then overrides single
 * fields (free hands, twist, flex, shorter sticks). Stride-like poses for skaters and officials
 * share strideLegs, keyed on a phase taken modulo 4. Goalies come back as whole figures carrying
 * the given kit.
 */
#include "art/poses.h"

namespace art::pose {

namespace {

// The feet default to 0, so the four-value lists used by most poses leave both feet at 0.
struct Legs {
  double nearThigh, nearShin, farThigh, farShin, nearFoot = 0, farFoot = 0;
};

// Every pose starts from stickLength 54; poses that want a shorter or longer stick (50, 48, 40,
// 32, 60) overwrite it after this call.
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

// Leaves the stick angle at its default and sets stickOnIce instead; gap is the gripGap, 16 unless
// a pose asks otherwise.
fig::Pose onIce(fig::Pose p, QPointF grip, double gap = 16) {
  p.grip = grip;
  p.gripGap = gap;
  p.stickOnIce = true;
  return p;
}

// Unlike onIce, stickOnIce stays unset: the stick follows `angle` rather than resting on the ice.
fig::Pose held(fig::Pose p, double angle, QPointF grip, double gap = 16) {
  p.grip = grip;
  p.gripGap = gap;
  p.stick = angle;
  return p;
}

// Both hand positions are given here, since no grip ties them to a stick.
fig::Pose noStick(fig::Pose p, QPointF nearHand, QPointF farHand) {
  p.noStick = true;
  p.nearHand = nearHand;
  p.farHand = farHand;
  return p;
}

// The legs of the four phases of a stride: each leg in turn pushes back, then swings through.
Legs strideLegs(int phase, double depth) {
  // Phases 0 and 2 are mirror images, with the near and far leg swapping roles, and so are 1 and
  // 3. `depth` scales only the pushing leg: at depth 0.55 phase 0 gives a near thigh of -12.1 and
  // shin of -34.1 instead of -22 and -62. A negative phase leaves a negative remainder and lands
  // in the default case.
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

fig::Pose leaning() { return onIce(make(6, 6, {6, -2, -5, -7}), {16, 16}, 3); }

fig::Pose defence() { return held(make(10, -4, {14, -6, -6, -12}), 76, {6, 27}, 20); }

fig::Pose oneHanded() {
  fig::Pose p = onIce(make(8, -4, {12, -4, -6, -10}), {7, 31});
  p.farFree = true;
  p.farHand = {-7, 28};
  return p;
}

fig::Pose stride(int phase) { return onIce(make(34, -18, strideLegs(phase, 1.0)), {13, 25}); }

// The 0.55 depth shortens the backward push, and the stick held at 24 rather than resting on the
// ice keeps the figure narrow.
fig::Pose shortStride(int phase) { return held(make(26, -12, strideLegs(phase, 0.55)), 24, {9, 26}, 14); }

fig::Pose carry(int phase) { return onIce(make(36, -12, strideLegs(phase, 1.0)), {18, 25}, 18); }

fig::Pose headUpCarry() { return onIce(make(16, -10, {26, -10, -16, -40, 0, -10}), {18, 28}, 18); }

fig::Pose sprint() { return onIce(make(48, -30, {-28, -72, 52, 4, -20, 0}), {16, 22}); }

fig::Pose faceOff() { return onIce(make(56, -32, {58, 6, 46, -4}), {6, 22}, 14); }

fig::Pose slapWindup() {
  // Hands at the back shoulder and below it, so that the near arm passes under the chin.
  fig::Pose p = held(make(22, 14, {28, -6, 2, -22}), 206, {-2, 16}, 13);
  // A knob gap of 2 keeps the upper glove close to the stick's end for the raised windup.
  p.knobGap = 2;
  return p;
}

fig::Pose slapImpact() {
  fig::Pose p = onIce(make(40, 16, {40, -4, -14, -40, 0, -10}), {8, 26}, 22);
  // The flex bows the shaft that rests on the ice, as the slap shot meets the puck.
  p.stickFlex = 5;
  return p;
}

fig::Pose followThrough() { return held(make(16, -10, {22, -6, -16, -44, 0, -12}), 138, {17, 8}, 16); }

fig::Pose lob() { return held(make(2, -26, {30, -8, -12, -34, 0, -8}), 156, {16, -2}, 16); }

fig::Pose clearing() { return held(make(34, -4, {46, 0, -24, -56, 0, -14}), 104, {26, 24}, 20); }

fig::Pose wristRelease() {
  fig::Pose p = held(make(30, -4, {36, -4, -20, -48, 0, -12}), 96, {22, 16}, 18);
  p.bladeTwist = 40;
  p.stickFlex = 2;
  return p;
}

fig::Pose wristLoad() {
  fig::Pose p = held(make(30, 2, {38, -2, -12, -34, 0, -8}), -8, {0, 25}, 16);
  p.bladeTwist = 35;
  return p;
}

fig::Pose backhand() {
  fig::Pose p = held(make(22, -6, {30, -6, -6, -30}), 104, {6, 20}, 20);
  p.bladeTwist = 150;
  return p;
}

fig::Pose passFinish() { return onIce(make(24, -12, {40, -4, -18, -46, 0, -12}), {22, 27}, 18); }

fig::Pose offBalance() {
  fig::Pose p = held(make(-14, -22, {24, -2, -4, -12, 6, 0}), 84, {18, 24}, 14);
  p.nearFree = true;
  p.nearHand = {20, -14};
  p.nearElbowOut = true;
  return p;
}

fig::Pose tip() { return held(make(20, 2, {28, -8, 12, -18}), 122, {12, 16}, 16); }

fig::Pose deke() { return onIce(make(24, -16, {34, -6, -8, -28, 0, -6}), {26, 30}, 20); }

fig::Pose wrapTurn() { return onIce(make(48, -10, {56, 6, -14, -46, 0, -10}), {28, 30}, 20); }

fig::Pose lunge() {
  fig::Pose p = onIce(make(46, -20, {58, 2, -30, -58, 0, -12}), {30, 20});
  p.nearFree = true;
  p.nearHand = {-12, 22};
  return p;
}

fig::Pose pokeCheck() {
  // Down on the far knee, the stick flat out in one hand.
  fig::Pose p = onIce(make(30, -14, {80, 0, 0, -92, 10, 0}), {34, 24});
  p.farFree = true;
  p.farHand = {-16, 12};
  p.stickLength = 50;
  return p;
}

fig::Pose scoop() { return onIce(make(62, -28, {48, 6, 12, -20}), {10, 24}, 16); }

fig::Pose brace() {
  fig::Pose p = onIce(make(-6, -18, {6, -12, -18, -22}), {12, 26});
  p.nearFree = true;
  p.nearHand = {12, 4};
  return p;
}

fig::Pose knockedBack() {
  fig::Pose p = held(make(-26, -24, {40, 0, -8, -10, 18, 0}), 128, {18, -6});
  p.farFree = true;
  p.farHand = {-20, -4};
  p.stickLength = 48;
  return p;
}

fig::Pose shoulderCheck() {
  fig::Pose p = held(make(34, -4, {44, -4, -30, -64, 0, -16}), 36, {4, 24}, 10);
  p.nearFree = true;
  p.nearHand = {16, 4};
  p.nearElbowOut = true;
  return p;
}

fig::Pose glideLookBack() { return held(make(14, -6, {16, -4, 6, -12}), 62, {10, 24}, 16); }

fig::Pose lookUp() {
  fig::Pose p = onIce(make(-4, -40, {8, -4, -6, -10}), {8, 29});
  p.nearFree = true;
  p.nearHand = {20, -24};
  p.nearElbowOut = true;
  return p;
}

// stickLeft only picks the stick angle, 204 or 150; a grip gap of 0 puts both gloves together with
// the knob gap of 16.
fig::Pose celebrate(bool stickLeft) {
  // Gliding on one skate, the other knee up, the stick raised high in the near hand and the other fist
  // in the air: arms in a V.
  fig::Pose p = held(make(-4, -26, {62, -22, -4, -8, -10, 0}), stickLeft ? 204 : 150, {18, -20}, 0);
  p.farFree = true;
  p.farHand = {-10, -28};
  p.knobGap = 16;
  p.stickLength = 40;
  return p;
}

fig::Pose stickOverhead() {
  // Gliding tall on the near skate, the far one trailing, the stick thrust up and forward in the near
  // glove and the far fist pumping low.
  fig::Pose p = held(make(-4, -18, {8, -2, -34, -58, 0, -10}), 128, {22, -12}, 0);
  p.farFree = true;
  p.farHand = {12, 8};
  p.knobGap = 8;
  p.stickLength = 32;
  return p;
}

fig::Pose sitting() {
  // Thighs at 86 and 84 fold both legs forward for the bench; the stick stands almost upright at
  // 4.
  fig::Pose p = held(make(2, 22, {86, 0, 84, 4}), 4, {20, 14}, 4);
  p.stickLength = 50;
  return p;
}

fig::Pose highStick() { return held(make(18, -12, {30, -6, -8, -30}), 150, {14, 4}, 16); }

fig::Pose crossCheck() {
  fig::Pose p = held(make(30, -6, {42, -6, -22, -52, 0, -12}), 6, {26, 0}, 24);
  p.knobGap = 14;
  p.stickLength = 34;
  return p;
}

fig::Pose elbow() {
  fig::Pose p = held(make(26, -4, {36, -6, -14, -40, 0, -10}), 40, {6, 26}, 10);
  p.nearFree = true;
  p.nearHand = {4, -2};
  p.nearElbowOut = true;
  return p;
}

fig::Pose hook() {
  fig::Pose p = held(make(38, -6, {44, -4, -24, -54, 0, -12}), 96, {24, 20}, 18);
  p.bladeTwist = 70;
  return p;
}

fig::Pose trip() { return onIce(make(42, 6, {46, 0, -20, -50, 0, -12}), {30, 32}, 20); }

fig::Pose grapple() { return noStick(make(16, -4, {26, -8, -14, -30}), {28, 4}, {20, -10}); }

fig::Pose falling() {
  fig::Pose p = noStick(make(66, -34, {-4, -44, 30, 4, -30, 0}), {26, 26}, {18, 30});
  return p;
}

// The far hand is freed from the stick to hold the glove at its own point; the stick is longer
// than a skater's, at 60.
fig::Figure goalieReady(const fig::Kit& kit) {
  fig::Figure f{fig::Role::Goalie, kit, onIce(make(24, -8, {34, -8, 24, -16}), {14, 27})};
  f.pose.farFree = true;
  f.pose.farHand = {10, 14};
  f.pose.stickLength = 60;
  return f;
}

fig::Figure goalieGlove(const fig::Kit& kit) {
  fig::Figure f{fig::Role::Goalie, kit, onIce(make(14, -20, {30, -8, 10, -20}), {14, 27})};
  f.pose.farFree = true;
  f.pose.farHand = {21, -10};
  f.pose.stickLength = 60;
  return f;
}

fig::Figure goaliePadKick(const fig::Kit& kit) {
  // The near leg's shin at 24 with a foot of 26 swings the pad out in front for the kick.
  fig::Figure f{fig::Role::Goalie, kit, onIce(make(16, -4, {62, 24, 14, -30, 26, 0}), {16, 28})};
  f.pose.farFree = true;
  f.pose.farHand = {16, 6};
  f.pose.stickLength = 50;
  return f;
}

fig::Pose officialSkate(int phase) {
  // The stride legs at depth 0.7 give a gentler push than a skater's. The stick is switched off
  // directly here because the hands are chosen by phase below.
  fig::Pose p = make(20, -6, strideLegs(phase, 0.7));
  p.noStick = true;
  // Phases 0 and 1 put the near hand in front at (12, 27) and the far hand behind at (-9, 27);
  // phases 2 and 3 swap them, so the arms swing against the legs.
  const bool a = phase % 4 < 2;
  p.nearHand = a ? QPointF(12, 27) : QPointF(-9, 27);
  p.farHand = a ? QPointF(-9, 27) : QPointF(12, 27);
  return p;
}

fig::Pose officialGlide(int phase) {
  // One leg set per phase, read by phase % 4; the sets ask for smaller angles than strideLegs,
  // keeping the figure narrow.
  static const Legs legs[4] = {{12, -6, -6, -16, 0, -6}, {6, -8, -2, -10}, {-6, -16, 12, -4, -6, 0}, {-2, -10, 6, -8}};
  fig::Pose p = make(4, -6, legs[phase % 4]);
  // The arms swing clear of the shirt, so its stripes show.
  const double swing = phase % 4 < 2 ? 1 : -1;
  return noStick(p, {12 * swing, 27}, {-12 * swing, 27});
}

fig::Pose officialSignal(int signal) {
  // The base pose has both hands low at the sides; most signals below move only one hand, keeping
  // the other there.
  fig::Pose p = make(6, -6, {8, -4, -4, -10});
  p.noStick = true;
  p.nearHand = {4, 30};
  p.farHand = {-4, 30};
  // Signals are taken modulo 10. Cases 7 and default replace the whole pose, discarding the base
  // hands; the default covers 9 and any negative remainder.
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
    default: p = officialDrop(); break;                                   // holding the puck low
  }
  return p;
}

// Declared in the header, so officialSignal can call it before this definition.
fig::Pose officialDrop() { return noStick(make(44, -14, {42, -4, 22, -16}), {24, 30}, {-6, 28}); }

}  // namespace art::pose
