#include "presentation/table_hockey_physics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {

float AirMax(float a, float b) { return a > b ? a : b; }
float AirMin(float a, float b) { return a > b || a < 0 ? b : a; }

// Straight along the line (dx 0) the angle is a quarter turn, the limit of the slope from either side.
void nvitesse(float& v1, float& v2, float dx, float dy) {
  const double a = dx == 0 ? std::numbers::pi / 2 : std::atan(static_cast<double>(dy) / dx);
  const double s = std::sin(2 * a), c = std::cos(2 * a);
  const double old1 = v1, old2 = v2;
  v1 = static_cast<float>(old2 * s - old1 * c);
  v2 = static_cast<float>(old1 * s + old2 * c);
}

namespace {

float Clamp(float v, float low, float high) { return std::min(std::max(v, low), high); }

struct Mallet {
  float x, y, oldX, oldY;
};

// A mallet not latched strikes a puck within its reach: the puck goes out to the reach along the line
// between them (a puck right on the mallet's corner goes out towards the other side of the table), and
// takes the turned speed and the mallet's own motion.
void Hit(AirHockeyTable& t, bool& latch, const Mallet& m, float awayX, AirStepResult& r) {
  if (latch) return;
  const float d = std::hypot(t.PuckX - m.x, t.PuckY - m.y);
  if (d >= AirContact) return;
  if (d == 0) {
    t.PuckX = m.x + awayX * AirContact;
  } else {
    const float k = AirContact / d;
    t.PuckX = m.x + k * (t.PuckX - m.x);
    t.PuckY = m.y + k * (t.PuckY - m.y);
  }
  ++r.beeps;
  latch = true;
  nvitesse(t.PuckVY, t.PuckVX, t.PuckX - m.x + 0.05f, m.y - t.PuckY);
  t.PuckVY += (m.x - m.oldX) * std::fabs(t.PuckX - m.x) / AirContact;
  t.PuckVX += (m.y - m.oldY) * std::fabs(t.PuckY - m.y) / AirContact;
}

bool InMouth(float y) { return y > AirMouthTop && y < AirMouthBottom; }

}  // namespace

AirStepResult AirHockeyStep(AirHockeyTable& t, float stickLeft, float stickTop) {
  AirStepResult r;
  if (t.AirGoalFlag) {
    t.PuckVX = 100;
    t.PuckVY = 0;
    r.goal = t.PuckX < 100 ? AirScorer::Player : AirScorer::Computer;
    t.PuckX = AirCentreX;
    t.AirGoalFlag = false;
    return r;
  }
  if (t.PuckVY > 0 || std::fabs(t.PuckVY) < 15) t.PlyrLatch = false;
  else t.CompLatch = false;

  if (t.PuckY < AirTopBoard) {
    t.PuckVY = -AirRestitution * t.PuckVY;
    t.PuckY = -t.PuckY;
    ++r.beeps;
  }
  if (t.PuckX < AirLeftBoard) {
    if (InMouth(t.PuckY)) {
      t.AirGoalFlag = true;
      return r;
    }
    t.PuckVX = -AirRestitution * t.PuckVX;
    t.PuckX = -t.PuckX;
    ++r.beeps;
  }
  if (t.PuckY > AirBottomBoard) {
    t.PuckVY = -AirRestitution * t.PuckVY;
    t.PuckY = 2 * AirBottomBoard - t.PuckY;
    ++r.beeps;
  }
  if (t.PuckX > AirRightBoard) {
    if (InMouth(t.PuckY)) {
      t.AirGoalFlag = true;
      return r;
    }
    t.PuckVX = -AirRestitution * t.PuckVX;
    t.PuckX = 2 * AirRightBoard - t.PuckX;
    ++r.beeps;
  }

  t.PuckX += t.PuckVX;
  t.PuckY += t.PuckVY;

  t.PlyrMalletOldX = t.PlyrMalletX;
  t.PlyrMalletOldY = t.PlyrMalletY;
  t.CompMalletOldX = t.CompMalletX;
  t.CompMalletOldY = t.CompMalletY;
  t.PlyrMalletX = stickLeft;
  t.PlyrMalletY = stickTop;

  // The computer's mallet: up or down after the puck, at most the cap a step, and a puck moving left
  // sends it down at the full cap.
  float top = t.CompMalletY;
  if (t.PuckY > t.CompMalletY) top += AirMin(t.PuckVX, AirCompSpeedCap);
  else top -= AirMin(std::fabs(t.PuckVX), AirCompSpeedCap);
  t.CompMalletY = Clamp(top, 0, AirMalletMaxTop);

  float left = t.CompMalletX;
  if (t.PuckX < AirCentreX && t.PuckVY < 20) left += t.CompMalletX - t.PuckX > -AirContact ? -240.0f : 100.0f;
  else if (t.PuckX < 500 && t.PuckX > t.CompMalletX) left += 100;
  else if (left > 0) left -= 120;
  t.CompMalletX = Clamp(left, 0, AirMalletMaxLeft);

  Hit(t, t.PlyrLatch, {t.PlyrMalletX, t.PlyrMalletY, t.PlyrMalletOldX, t.PlyrMalletOldY}, -1, r);
  Hit(t, t.CompLatch, {t.CompMalletX, t.CompMalletY, t.CompMalletOldX, t.CompMalletOldY}, 1, r);
  return r;
}

AirMallet PlayerMalletAt(float x, float y) {
  return {Clamp(AirMax(x - 120, AirCentreX), 0, AirMalletMaxLeft), Clamp(y - 120, 0, AirMalletMaxTop)};
}

std::string AirGoalMessage(int player, int computer, AirScorer scorer) {
  const int high = std::max(player, computer), low = std::min(player, computer);
  return std::to_string(high) + " à " + std::to_string(low) +
         (scorer == AirScorer::Player ? " Joueur COMPTE" : " Ordinateur COMPTE");
}

}  // namespace game
