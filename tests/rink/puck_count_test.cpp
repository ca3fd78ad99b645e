// The puck count reads what a player reads as a puck, drawn on the dealt rink: a dark round spot of a
// puck's size in any dark ink, with or without a rim, whole or partly covered or touching a stick, two
// overlapping discs as two; and nothing else that stands on the ice.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <functional>
#include <string>
#include <vector>

#include "art/art_fixture.h"
#include "art/figure_painter.h"
#include "art/paint_kit.h"
#include "art/people.h"
#include "art/poses.h"
#include "art/registry.h"
#include "art/rink_geometry.h"
#include "art/skater_poses.h"
#include "rink/exercise_watch.h"
#include "rink/rink_fixture.h"
#include "shared/picture_library.h"

namespace {

using namespace game;

constexpr int Twips = forms::TwipsPerPixel;
// The play pictures draw their figures at half a pixel to a body unit.
constexpr double PoseUnit = 0.5;
// The pass card, whose picture shows the puck between two skaters, and the post's, the puck off the post.
constexpr int PassCard = 17, PostCard = 8;

double lightOf(std::uint32_t argb) {
  return 0.299 * ((argb >> 16) & 0xFF) + 0.587 * ((argb >> 8) & 0xFF) + 0.114 * (argb & 0xFF);
}

// A picture of the play pictures' size with something painted on it, in the pictures' own pixels.
forms::Picture painted(const std::string& name, const std::function<void(QPainter&)>& paint) {
  QImage img(art::poses::PoseSize, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  art::kit::prepare(p);
  paint(p);
  p.end();
  return art::toPicture(img, name);
}

// The side-view puck of the older play pictures, lying (or flying, with its streak) in the middle of one.
forms::Picture sideViewPuck(bool streak) {
  return painted("side-view puck", [streak](QPainter& p) {
    p.scale(PoseUnit, PoseUnit);
    const QPointF at(57, 57);
    art::fig::paintPuck(p, at, at - QPointF(30, 4), streak);
  });
}

// A disc of the rink puck's ink, `across` pixels wide, with no rim.
forms::Picture inkDisc(double across) {
  return painted("ink disc", [across](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(art::rink::PuckFill.red, art::rink::PuckFill.green, art::rink::PuckFill.blue));
    p.drawEllipse(QPointF(28.5, 28.5), across / 2, across / 2);
  });
}

// A skater of the line-up's home side (near-black jersey and pants) ready to play, no puck.
forms::Picture darkKitSkater() {
  return painted("dark-kit skater", [](QPainter& p) {
    const art::fig::Figure f{art::fig::Role::Skater, art::fig::teamKit(QColor(60, 60, 70), true), art::pose::ready()};
    art::fig::placeFigure(p, f, QPointF(30, 54), PoseUnit, false);
  });
}

// Where, in a play picture's pixels, its front skate stands: the lowest run of dark ink with the blade's
// steel under it (a stick's blade lies on the bare ice), the rightmost of them: its heel and its sole.
struct Boot {
  double heel, sole;
};
Boot frontBoot(const forms::Picture& pose) {
  const forms::Bitmap& b = pose->at(1);
  const auto opaque = [&](int x, int y) {
    return y < b.height && (b.pixels[static_cast<std::size_t>(y * b.width + x)] >> 24) > 200;
  };
  const auto light = [&](int x, int y) { return lightOf(b.pixels[static_cast<std::size_t>(y * b.width + x)]); };
  const auto dark = [&](int x, int y) { return opaque(x, y) && light(x, y) < 50; };
  for (int y = b.height - 1; y >= 0; --y)
    for (int right = b.width - 1; right >= 0; --right) {
      if (!dark(right, y)) continue;
      int left = right;
      while (left > 0 && dark(left - 1, y)) --left;
      int steel = 0;
      for (int x = left; x <= right; ++x)
        for (int below = y + 1; below <= y + 3; ++below) steel += opaque(x, below) && light(x, below) >= 90;
      if (right - left >= 3 && steel >= right - left + 1) return {1.0 * left, y + 1.0};
      right = left;
    }
  ADD_FAILURE() << "no skate in the picture";
  return {};
}

// Where a play picture carrying its puck has it: the middle of the dark pixels that only that picture has.
QPointF carriedPuck(int pose) {
  const forms::Bitmap& with = art::picture("FrmPeriod.ImgHRAPuck", pose)->at(1);
  const forms::Bitmap& without = art::picture("FrmPeriod.ImgHRA", pose)->at(1);
  double sx = 0, sy = 0, n = 0;
  for (int y = 0; y < with.height; ++y)
    for (int x = 0; x < with.width; ++x) {
      const std::size_t i = static_cast<std::size_t>(y * with.width + x);
      if ((with.pixels[i] >> 24) > 200 && lightOf(with.pixels[i]) < 40 && with.pixels[i] != without.pixels[i])
        sx += x + 0.5, sy += y + 0.5, ++n;
    }
  EXPECT_GT(n, 0) << "no puck in the carrying picture of pose " << pose;
  return n > 0 ? QPointF(sx / n, sy / n) : QPointF();
}

struct PuckCount : rinktest::RinkFixture {
  HockeyRXForm* rink = nullptr;
  void SetUp() override { DealAndStill(rink); }

  // A marker of the rink, its middle at (x, y) on the ice in twips.
  void Marker(forms::Shape& marker, double x, double y) {
    marker.move(x - art::rink::PuckSize / 2, y - art::rink::PuckSize / 2);
    marker.setVisible(true);
  }
  // A picture on the ice over the markers, its top left corner at (left, top) in twips.
  void Figure(forms::Image& figure, const forms::Picture& picture, double left, double top) {
    figure.setPicture(picture);
    figure.move(left, top, picture->width * Twips, picture->height * Twips);
    figure.setVisible(true);
    figure.zOrder(0);
  }
  void Clear() {
    PucksOff(*rink);
    for (forms::Control* over : std::initializer_list<forms::Control*>{&rink->ImgJoueur, &rink->ImgJoueurREF,
                                                                        &rink->ImgScrZoom(1), &rink->ImgScrZoom(2),
                                                                        &rink->FrameDiscard})
      over->setVisible(false);
  }
};

// Each drawn case with the pucks a player reads in it, on open ice but for one on the centre line, as the
// plays put pucks on the lines.
TEST_F(PuckCount, CountsWhatAPlayerReadsAsAPuck) {
  auto& b = *rink;
  // Open ice in the left end zone, between its top face-off circle and its blue line; the centre line.
  const double x = 2550, y = 880, centre = art::rink::CentreSpot.x;
  struct Row {
    const char* name;
    std::size_t pucks;
    std::function<void()> draw;
  };
  const Row rows[] = {
      {"nothing", 0, [] {}},
      {"a lone marker", 1, [&] { Marker(b.ShpePuckLeft, x, y); }},
      {"a lone marker on the centre line", 1, [&] { Marker(b.ShpePuckMid, centre, y + 600); }},
      {"the side-view puck of the older pose pictures", 1,
       [&] { Figure(b.ImgJoueur, sideViewPuck(false), x - 28.5 * Twips, y - 28.5 * Twips); }},
      {"the side-view puck in flight, its streak behind it", 1,
       [&] { Figure(b.ImgJoueur, sideViewPuck(true), x - 28.5 * Twips, y - 28.5 * Twips); }},
      {"a marker beside a side-view puck", 2,
       [&] {
         Marker(b.ShpePuckLeft, x, y);
         Figure(b.ImgJoueur, sideViewPuck(false), x - 28.5 * Twips, y + 400 - 28.5 * Twips);
       }},
      {"two markers overlapping 8 px apart", 2,
       [&] {
         Marker(b.ShpePuckLeft, x, y);
         Marker(b.ShpePuckRight, x + 8 * Twips, y);
       }},
      {"a marker with its lower third under the bottom board's edge", 1,
       [&] { Marker(b.ShpePuckLeft, x, b.PicBxPUCK.height() - art::rink::PuckSize / 6); }},
      {"a marker with its lower third under a skate", 1,
       [&] {
         const forms::Picture skater = library::Pose(24);
         const Boot boot = frontBoot(skater);
         Marker(b.ShpePuckLeft, x, y);
         // The puck behind the heel, its foot on the sole: the boot over its lower third, the leg rising
         // ahead of it.
         Figure(b.ImgJoueur, skater, x - (boot.heel - 2.5) * Twips, y + art::rink::PuckSize / 2 - boot.sole * Twips);
       }},
      {"a disc of the puck's ink 9 px across", 1,
       [&] { Figure(b.ImgJoueur, inkDisc(9), x - 28.5 * Twips, y - 28.5 * Twips); }},
      {"a disc of the puck's ink 19 px across", 1,
       [&] { Figure(b.ImgJoueur, inkDisc(19), x - 28.5 * Twips, y - 28.5 * Twips); }},
      {"a marker touching a stick, where the play's own puck would be", 1,
       [&] {
         const QPointF puck = carriedPuck(24);
         Figure(b.ImgJoueur, library::Pose(24), x - puck.x() * Twips, y - puck.y() * Twips);
         Marker(b.ShpePuckLeft, x, y);
         // In front of the skater, as the board brings a marker it shows: the blade touches it.
         b.ShpePuckLeft.zOrder(0);
       }},
      {"a skater of a dark kit with no puck", 0,
       [&] { Figure(b.ImgJoueur, darkKitSkater(), x - 28.5 * Twips, y - 28.5 * Twips); }},
      {"the referee", 0, [&] { Figure(b.ImgJoueurREF, library::RefLookR(), x, y - 600); }},
      {"a marker, and the pass card shown large across the rink's top edge: its picture's puck is on no ice", 1,
       [&] {
         Marker(b.ShpePuckLeft, x, y);
         b.ImgScrCom.setPicture(art::picture("FrmPeriod.CardDeck", PassCard));
         b.presentation.controls().PixScrCom_Click();
       }},
      {"a marker, and the question whether to burn the post's card over the rink", 1,
       [&] {
         Marker(b.ShpePuckLeft, x, y + 1900);
         b.ImgDisYN.setPicture(art::picture("FrmPeriod.CardDeck", PostCard));
         b.FrameDiscard.setVisible(true);
       }},
  };
  for (const Row& row : rows) {
    Clear();
    row.draw();
    const std::string name = "puck_count_" + std::to_string(&row - rows);
    const forms::Bitmap frame = review::snapshot(b, name);
    const std::vector<rinktest::Spot> pucks = rinktest::PucksOnTheRink(b, frame);
    EXPECT_EQ(pucks.size(), row.pucks) << row.name << " (" << name << "):" << rinktest::Where(pucks);
  }
}

// The figures the game dresses in a kit: a skater's every stance and the goalie's, or an official's.
std::vector<art::fig::Figure> everyStance(const art::fig::Kit& kit, bool official) {
  namespace pose = art::pose;
  using art::fig::Role;
  std::vector<art::fig::Figure> out;
  if (official) {
    for (int phase = 0; phase < 4; ++phase) {
      out.push_back({Role::Referee, kit, pose::officialSkate(phase)});
      out.push_back({Role::Referee, kit, pose::officialGlide(phase)});
    }
    for (int call = 0; call < 10; ++call) out.push_back({Role::Referee, kit, pose::officialSignal(call)});
    out.push_back({Role::Referee, kit, pose::officialDrop()});
    return out;
  }
  for (const auto& p :
       {pose::ready(), pose::upright(), pose::leaning(), pose::defence(), pose::oneHanded(), pose::headUpCarry(),
        pose::sprint(), pose::faceOff(), pose::slapWindup(), pose::slapImpact(), pose::followThrough(), pose::lob(),
        pose::clearing(), pose::wristRelease(), pose::wristLoad(), pose::backhand(), pose::passFinish(),
        pose::offBalance(), pose::tip(), pose::deke(), pose::wrapTurn(), pose::lunge(), pose::pokeCheck(), pose::scoop(),
        pose::brace(), pose::knockedBack(), pose::shoulderCheck(), pose::glideLookBack(), pose::lookUp(),
        pose::celebrate(false), pose::celebrate(true), pose::stickOverhead(), pose::sitting(), pose::highStick(),
        pose::crossCheck(), pose::elbow(), pose::hook(), pose::trip(), pose::grapple(), pose::falling()})
    out.push_back({Role::Skater, kit, p});
  for (int phase = 0; phase < 4; ++phase)
    for (const auto& p : {pose::stride(phase), pose::carry(phase), pose::shortStride(phase)})
      out.push_back({Role::Skater, kit, p});
  for (const auto& goalie : {pose::goalieReady(kit), pose::goalieGlove(kit), pose::goaliePadKick(kit)}) out.push_back(goalie);
  return out;
}

// No puck in any figure of any kit the game dresses, dark ones above all (the line-up's near-black home
// side, the dark red of the other side, every team's dark jersey, the officials' black trousers and
// helmets), at the scale of the rink's play pictures (the officials also at their linesman's), on the ice;
// in black and white too where the game shows them so (the plays' skaters and the line-up's).
TEST(PuckCountOnFigures, NoPuckInAnyKit) {
  arttest::ensureQt();
  struct Dressed {
    std::string name;
    art::fig::Kit kit;
    bool official, grey;
  };
  std::vector<Dressed> kits = {{"game", art::fig::gameKit(), false, true},
                               {"rival", art::fig::rivalKit(), false, false},
                               {"line-up home", art::fig::teamKit(QColor(60, 60, 70), true), false, true},
                               {"line-up visitors", art::fig::teamKit(QColor(60, 60, 70), false), false, true}};
  for (const art::people::TeamColour& team : art::people::teamColours())
    kits.push_back({team.name, art::fig::teamKit(team.colour, true), false, false});
  for (int look = 0; look < 5; ++look)
    kits.push_back({"official " + std::to_string(look), art::fig::refereeKit(look), true, false});
  constexpr int Columns = 10;
  // The linesman skates taller than the skaters of the plays.
  constexpr double LinesmanUnit = 0.92;
  const double across = art::rink::PuckSize / art::rink::TwipsPerPixel;
  for (const Dressed& dressed : kits)
    for (const double unit : {PoseUnit, LinesmanUnit}) {
      if (unit == LinesmanUnit && !dressed.official) continue;
      const int cell = unit == LinesmanUnit ? 110 : 64;
      const std::vector<art::fig::Figure> stances = everyStance(dressed.kit, dressed.official);
      const int rows = (static_cast<int>(stances.size()) + Columns - 1) / Columns;
      QImage figures(Columns * cell, rows * cell, QImage::Format_ARGB32_Premultiplied);
      figures.fill(Qt::transparent);
      {
        QPainter p(&figures);
        art::kit::prepare(p);
        for (std::size_t i = 0; i < stances.size(); ++i) {
          const int col = static_cast<int>(i) % Columns, row = static_cast<int>(i) / Columns;
          art::fig::placeFigure(p, stances[i], QPointF(col * cell + cell / 2.0, row * cell + cell - 4), unit, i % 2 == 1);
        }
      }
      for (const bool grey : {false, true}) {
        if (grey && !dressed.grey) continue;
        QImage ice(figures.size(), QImage::Format_ARGB32_Premultiplied);
        ice.fill(art::kit::Ice);
        {
          QPainter p(&ice);
          p.drawImage(0, 0, grey ? art::fig::toGrey(figures) : figures);
        }
        const forms::Bitmap pixels = art::toBitmap(ice);
        const std::vector<rinktest::Spot> pucks =
            rinktest::PucksIn(pixels, {0, 0, 1.0 * pixels.width, 1.0 * pixels.height}, across);
        std::string where;
        for (const rinktest::Spot& s : pucks)
          where += " stance " + std::to_string(s.y / cell * Columns + s.x / cell) + " at (" + std::to_string(s.x) + ", " +
                   std::to_string(s.y) + ")";
        EXPECT_TRUE(pucks.empty()) << dressed.name << " kit, " << unit << " px a unit" << (grey ? ", black and white" : "")
                                   << ":" << where;
        const std::string file = "puck_count_kit_" + dressed.name + "_" + std::to_string(unit) + (grey ? "_bw" : "") + ".png";
        if (!pucks.empty()) ice.save(QString::fromStdString((review::outputFolder() / file).string()));
      }
    }
}

}  // namespace
