#include "art/people.h"

#include <QPainter>

#include <algorithm>
#include <array>

#include "art/figure_painter.h"
#include "art/paint_kit.h"
#include "art/poses.h"

namespace art::people {

namespace {

constexpr std::array<TeamColour, 7> Colours{{
    {"Blue", 1, {32, 92, 206}},
    {"Gold", 11, {206, 150, 36}},
    {"Green", 17, {28, 140, 72}},
    {"Purple", 23, {112, 58, 174}},
    {"Red", 29, {204, 34, 44}},
    {"Turquoise", 35, {18, 168, 178}},
    {"Yellow", 41, {246, 208, 34}},
}};

// A figure drawn to fill a picture: feet on the bottom edge, centred, as large as the picture allows
// and never stretched. The frames of one animation pass the box of all of them so that the figure keeps
// its size and place.
QImage fill(QSize size, const fig::Figure& f, bool left, double maxUnit, const QRectF& frame = {},
           double sideMargin = 1.0) {
  QImage img = kit::canvas(size);
  QPainter p(&img);
  kit::prepare(p);
  const QRectF b = frame.isNull() ? fig::bounds(f) : frame;
  const double margin = 1.0;
  const double u =
      std::min({maxUnit, (size.height() - 2 * margin) / b.height(), (size.width() - 2 * sideMargin) / b.width()});
  const double groundY = size.height() - margin - b.bottom() * u;
  const double mid = (b.left() + b.right()) / 2;
  const double groundX = left ? size.width() / 2.0 + mid * u : size.width() / 2.0 - mid * u;
  p.translate(groundX, groundY);
  p.scale(left ? -u : u, u);
  fig::paintFigure(p, f);
  return img;
}

const TeamColour* blockOf(int index) {
  for (const TeamColour& c : Colours)
    if (index >= c.firstIndex && index < c.firstIndex + 6) return &c;
  return nullptr;
}

}  // namespace

std::span<const TeamColour> teamColours() { return Colours; }

bool isTeamSkater(int index) { return blockOf(index) != nullptr; }

QImage teamSkater(int index) {
  const TeamColour* block = blockOf(index);
  if (!block) return {};
  const int offset = index - block->firstIndex;
  fig::Kit kit = fig::teamKit(block->colour, true);
  // Three looks per team: ready to play, resting on the stick, gliding with the stick in one hand.
  static const fig::Pose looks[] = {pose::upright(), pose::leaning(), pose::oneHanded()};
  fig::Figure f{fig::Role::Skater, kit, looks[offset / 2]};
  return fill(TeamSize, f, offset % 2 == 1, 0.56);
}

QImage refereeFrame(int index) {
  if (index < 1 || index > 40) return {};
  const int official = (index - 1) / 8, frame = (index - 1) % 8;
  // The tall narrow frames take an upright glide, arms close, rather than a squeezed stride.
  fig::Figure f{fig::Role::Referee, fig::refereeKit(official), pose::officialGlide(frame % 4)};
  QRectF all;
  for (int phase = 0; phase < 4; ++phase) {
    fig::Figure g = f;
    g.pose = pose::officialGlide(phase);
    all = all.united(fig::bounds(g));
  }
  // Frames 1..4 of each set skate to the left, 5..8 to the right.
  return fill(RefereeFrameSize, f, frame < 4, 0.92, all);
}

QImage refereeLook(int index) {
  if (index < 1 || index > 20) return {};
  const int call = (index - 1) / 2;
  fig::Figure f{fig::Role::Referee, fig::refereeKit(call % 5), pose::officialSignal(call)};
  return fill(RefereeLookSize, f, index % 2 == 0, 0.54);
}

QImage backdropPlayer(int index) {
  if (index < 0 || index > 17) return {};
  const int design = index / 2;
  const bool dark = index % 2 == 0;
  fig::Kit kit = fig::teamKit(Colours[static_cast<size_t>(design) % Colours.size()].colour, dark);
  fig::Figure f{fig::Role::Skater, kit, pose::ready()};
  bool left = false;
  switch (design) {
    case 0: f.pose = pose::sprint(); break;
    case 1: f.pose = pose::slapWindup(); break;
    case 2: f = pose::goalieGlove(kit); break;
    case 3: f.pose = pose::celebrate(false); break;
    case 4: f.pose = pose::wristRelease(); break;
    case 5: f.pose = pose::defence(); left = true; break;
    case 6: f.pose = pose::faceOff(); break;
    case 7: f = pose::goalieReady(kit); left = true; break;
    default: f.pose = pose::stride(0); break;
  }
  // Clear of the picture's sides, so that a wide stance does not look cut off.
  return fill(BackdropPlayerSize, f, left, 1.4, {}, 7);
}

}  // namespace art::people
