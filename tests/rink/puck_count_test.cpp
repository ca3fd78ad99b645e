// The puck count reads what a player reads as a puck, drawn on the dealt rink: a dark round spot of a
// puck's size in any dark ink, with or without a rim, whole or partly covered or touching a stick, two
// overlapping discs as two; and nothing else that stands on the ice.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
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

// Two of the menu's colour ices, as the match shows them: the colour-ice picture over the swatch's colour.
constexpr forms::Color PaleColourIce = 16054527, NiteHockeyIce = 12632256;
// And a blue one, and the darker Nite Hockey grey.
constexpr forms::Color BlueColourIce = 16510137, NiteHockey2Ice = 11908533;

struct PuckCount : rinktest::RinkFixture {
  HockeyRXForm* rink = nullptr;
  // The ice the deal left.
  forms::Picture dealtIce;
  forms::Color dealtBack = 0;
  void SetUp() override {
    DealAndStill(rink);
    // The count is read of two pucks and more on purpose.
    h.checkOnePuck(false);
    dealtIce = rink->PicBxPUCK.picture();
    dealtBack = rink->PicBxPUCK.backColor();
  }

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
  // A colour ice chosen in the menu.
  void ColourIce(forms::Color colour) {
    rink->PicBxPUCK.setPicture(art::picture("RinkArcEnCiel.ImgCHXGlce"));
    rink->PicBxPUCK.setBackColor(colour);
  }
  void Clear() {
    PucksOff(*rink);
    rink->ShpeLargPuck.forEach([](forms::Shape& disc) { disc.setVisible(false); });
    for (forms::Control* over : std::initializer_list<forms::Control*>{&rink->ImgJoueur, &rink->ImgJoueurREF,
                                                                        &rink->ImgREFLR, &rink->ImgScrZoom(1),
                                                                        &rink->ImgScrZoom(2), &rink->FrameDiscard})
      over->setVisible(false);
    rink->PicBxPUCK.setPicture(dealtIce);
    rink->PicBxPUCK.setBackColor(dealtBack);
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
      {"the marker at the right bottom end-zone dot beside the face-off trail's last disc, as the board places "
       "them: two",
       2,
       [&] {
         b.ShpePuckRight.move(6360, 2880);
         b.ShpePuckRight.setVisible(true);
         b.ShpeLargPuck(1).move(6400, 3000, 195, 195);
         b.ShpeLargPuck(1).setBorderWidth(2);
         b.ShpeLargPuck(1).setVisible(true);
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
      {"the skater wide of the net where the play shows him, on a pale colour ice, the puck come to rest below "
       "him: the boot of his skate under its sock is no puck",
       1,
       [&] {
         ColourIce(PaleColourIce);
         Figure(b.ImgJoueur, library::Pose(18), 600, 1200);
         Marker(b.ShpePuckLeft, 1290, 2340);
       }},
      {"the linesman of the second set skating near the left boards on the Nite Hockey ice, the puck at centre "
       "ice: his trousers are no puck",
       1,
       [&] {
         ColourIce(NiteHockeyIce);
         b.ImgREFLR.setPicture(art::picture("FormPix.ImgZRef", 15));
         b.ImgREFLR.move(800, 2080);
         b.ImgREFLR.setVisible(true);
         Marker(b.ShpePuckMid, 4200, 2110);
       }},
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

// The open ice of each ice the game has, where the figures stand: the four white ices, the water ice, the
// aged ice fresh and at its most worn (the greyest), and the colour ices from the palest to the Nite
// Hockey greys (the colour-ice picture is clear over its swatch there). The count judges a puck's ink
// beside the picture's white, which goes with the ice.
struct IceLook {
  std::string name;
  QColor open;
};
// An ice picture's commonest light, its lines and marks being few: its open ice.
QColor openIceOf(const forms::Picture& ice) {
  const forms::Bitmap& b = ice->at(1);
  std::vector<std::uint32_t> pixels = b.pixels;
  const auto middle = pixels.begin() + static_cast<std::ptrdiff_t>(pixels.size() / 2);
  std::nth_element(pixels.begin(), middle, pixels.end(),
                   [](std::uint32_t a, std::uint32_t c) { return lightOf(a) < lightOf(c); });
  return QColor::fromRgba(*middle);
}
std::vector<IceLook> everyIce() {
  std::vector<IceLook> out;
  for (int white = 1; white <= 4; ++white)
    out.push_back({"white ice " + std::to_string(white), openIceOf(art::picture("RinkArcEnCiel.ImgMatWht", white))});
  out.push_back({"water ice", openIceOf(art::picture("RinkArcEnCiel.ImgEauGlce"))});
  for (int wear : {1, 7})
    out.push_back({"aged ice " + std::to_string(wear), openIceOf(art::picture("RinkFormAGE.ImgGlce", wear))});
  for (const forms::Color swatch : {PaleColourIce, BlueColourIce, NiteHockeyIce, NiteHockey2Ice})
    out.push_back({"colour ice " + std::to_string(swatch),
                   QColor(static_cast<int>(swatch & 0xFF), static_cast<int>((swatch >> 8) & 0xFF),
                          static_cast<int>((swatch >> 16) & 0xFF))});
  return out;
}

// The pucks read in a sheet of figures laid on an ice; each a note of the figure it stands in.
struct Sheet {
  std::string name;
  QImage figures;
  QSize cell;
  std::vector<std::string> names;  // by cell, row after row
};
std::vector<std::string> pucksOn(const Sheet& sheet, const IceLook& ice, bool grey) {
  QImage on(sheet.figures.size(), QImage::Format_ARGB32_Premultiplied);
  on.fill(ice.open);
  {
    QPainter p(&on);
    p.drawImage(0, 0, grey ? art::fig::toGrey(sheet.figures) : sheet.figures);
  }
  const forms::Bitmap pixels = art::toBitmap(on);
  const double across = art::rink::PuckSize / art::rink::TwipsPerPixel;
  std::vector<std::string> out;
  const int columns = sheet.figures.width() / sheet.cell.width();
  for (const rinktest::Spot& s : rinktest::PucksIn(pixels, {0, 0, 1.0 * pixels.width, 1.0 * pixels.height}, across)) {
    const std::size_t i = static_cast<std::size_t>(s.y / sheet.cell.height() * columns + s.x / sheet.cell.width());
    out.push_back((i < sheet.names.size() ? sheet.names[i] : "?") + " at (" + std::to_string(s.x) + ", " +
                  std::to_string(s.y) + ")");
  }
  if (!out.empty()) {
    std::string file = "puck_count_" + sheet.name + "_" + ice.name + (grey ? "_bw" : "") + ".png";
    std::replace(file.begin(), file.end(), ' ', '_');
    on.save(QString::fromStdString((review::outputFolder() / file).string()));
    out.front() += " (" + file + ")";
  }
  return out;
}

// No puck in any figure of any kit the game dresses, dark ones above all (the line-up's near-black home
// side, the dark red of the other side, every team's dark jersey, the officials' black trousers and
// helmets), on every ice; in black and white too where the game shows them so (the plays' skaters and the
// line-up's). The skaters at the sizes the play pictures fit them to (half a pixel to a body unit, down to
// 0.4 where a net or a flying puck shares the picture), each drawn a third of a pixel further along than
// the last, as the pictures' fits place them: a boot, a glove or a helmet blends into the ice round it
// otherwise at each. The officials also as the linesman's frames the rink shows, whole and squeezed a
// pixel narrower into his box where the rink's twips place it so.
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
  const std::vector<IceLook> ices = everyIce();
  constexpr int Columns = 10;
  constexpr double SkaterUnits[] = {PoseUnit, 0.45, 0.4};
  // The linesman skates taller than the skaters of the plays.
  constexpr double LinesmanUnit = 0.92;
  std::size_t draw = 0;
  for (const Dressed& dressed : kits)
    for (const double unit : dressed.official ? std::vector<double>{PoseUnit, LinesmanUnit}
                                              : std::vector<double>(std::begin(SkaterUnits), std::end(SkaterUnits))) {
      const int cell = unit == LinesmanUnit ? 110 : 64;
      const std::vector<art::fig::Figure> stances = everyStance(dressed.kit, dressed.official);
      const int rows = (static_cast<int>(stances.size()) + Columns - 1) / Columns;
      Sheet sheet{dressed.name + " kit at " + std::to_string(unit), QImage(Columns * cell, rows * cell, QImage::Format_ARGB32_Premultiplied),
                  {cell, cell}, {}};
      sheet.figures.fill(Qt::transparent);
      {
        QPainter p(&sheet.figures);
        art::kit::prepare(p);
        for (std::size_t i = 0; i < stances.size(); ++i) {
          const int col = static_cast<int>(i) % Columns, row = static_cast<int>(i) / Columns;
          const double third = static_cast<double>((i + draw) % 3) / 3, across = static_cast<double>((i / 3 + draw) % 3) / 3;
          art::fig::placeFigure(p, stances[i], QPointF(col * cell + cell / 2.0 + third, row * cell + cell - 4 + across),
                                unit, i % 2 == 1);
          sheet.names.push_back("stance " + std::to_string(i));
        }
      }
      for (const bool grey : {false, true}) {
        if (grey && !dressed.grey) continue;
        const IceLook& ice = ices[draw++ % ices.size()];
        const std::vector<std::string> pucks = pucksOn(sheet, ice, grey);
        EXPECT_TRUE(pucks.empty()) << dressed.name << " kit, " << unit << " px a unit, on the " << ice.name
                                   << (grey ? ", black and white" : "") << ": " << ::testing::PrintToString(pucks);
      }
    }
  // The linesman's frames, every official's, at their width and a pixel narrower, on every ice.
  constexpr int Frames = 40;
  const QSize frame = art::people::RefereeFrameSize;
  const QSize cell = frame + QSize(8, 8);
  Sheet linesmen{"linesman", QImage(Frames * cell.width(), 2 * cell.height(), QImage::Format_ARGB32_Premultiplied), cell, {}};
  linesmen.figures.fill(Qt::transparent);
  {
    QPainter p(&linesmen.figures);
    for (int squeezed = 0; squeezed < 2; ++squeezed)
      for (int n = 1; n <= Frames; ++n) {
        const QImage picture = art::people::refereeFrame(n);
        linesmen.names.push_back("frame " + std::to_string(n) + (squeezed ? " squeezed" : ""));
        p.drawImage(QPointF((n - 1) * cell.width() + 4, squeezed * cell.height() + 4),
                    squeezed ? picture.scaled(frame.width() - 1, frame.height(), Qt::IgnoreAspectRatio,
                                              Qt::SmoothTransformation)
                             : picture);
      }
  }
  for (const IceLook& ice : ices) {
    const std::vector<std::string> pucks = pucksOn(linesmen, ice, false);
    EXPECT_TRUE(pucks.empty()) << "the linesman's frames on the " << ice.name << ": " << ::testing::PrintToString(pucks);
  }
}

}  // namespace
