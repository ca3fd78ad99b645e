// The screen window keeps its pixels from one frame to the next and paints again only where the model
// changed. Its frames must show what a whole repaint shows, pixel for pixel, at the window's own size,
// scaled 2.4 times, and on desktops scaled by any fraction from 100 % to 300 % (110 %, 125 %, 150 %), where a
// window pixel is a device pixel and a part of one: on the rink while it is shuffled, dealt and at rest,
// through each path play in motion, and after every kind of change a control goes through (no stale picture
// left behind), also in a window smaller than the board (0.45 of it on a desktop scaled 200 %: fewer device
// pixels than the board's own); the real window too, at the ratio its desktop gives it. In any window every
// shape and line is drawn whole: round where it is round, its ink on the device pixels its rectangle covers
// and centred on it.
#include <gtest/gtest.h>

#include <QBackingStore>
#include <QCoreApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QProcess>
#include <QRegion>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "forms/forms.h"
#include "platform/qt/changed_area.h"
#include "platform/qt/control_geometry.h"
#include "platform/qt/painter.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/screen_view.h"
#include "platform/qt/screen_window.h"
#include "rink/rink_fixture.h"
#include "support/harness.h"
#include "support/render.h"

namespace {

using namespace forms;
using platform::qt::ScreenView;
using platform::qt::ScreenWindow;

constexpr double px(double v) { return v * TwipsPerPixel; }

// How the window shows the model's screen: `scale` times its size, on a desktop of `ratio` device pixels to
// the window's pixel (1.5 on a desktop scaled 150 %).
struct Scale {
  double scale = 1, ratio = 1;
};
void PrintTo(const Scale& s, std::ostream* out) { *out << s.scale << " times, ratio " << s.ratio; }

// Where the pixels kept differ from those of a whole repaint, told in words; empty when nowhere.
std::string Differences(const QImage& kept, const QImage& whole, const ScreenView& view) {
  if (kept.size() != whole.size()) return "the kept pixels are not the window's";
  int count = 0;
  QPoint first;
  for (int y = 0; y < whole.height(); ++y) {
    const auto* a = reinterpret_cast<const QRgb*>(kept.constScanLine(y));
    const auto* b = reinterpret_cast<const QRgb*>(whole.constScanLine(y));
    for (int x = 0; x < whole.width(); ++x)
      if (a[x] != b[x] && count++ == 0) first = {x, y};
  }
  if (count == 0) return {};
  std::ostringstream out;
  const QPointF at = QPointF(first) / kept.devicePixelRatio();
  out << count << " pixels differ, the first at " << first.x() << ", " << first.y() << " (model "
      << view.toModel(at.toPoint()).x() << ", " << view.toModel(at.toPoint()).y() << ")";
  return out.str();
}

// A window's pixels as the screen window keeps them.
class KeptWindow {
 public:
  explicit KeptWindow(Scale s) {
    const QSizeF screen(runtime().screen().widthPx(), runtime().screen().heightPx());
    const QSize window(static_cast<int>(screen.width() * s.scale), static_cast<int>(screen.height() * s.scale));
    kept_ = blank(window, s.ratio);
    view_ = ScreenView::fit(QSizeF(window), screen);
    frame();
  }

  // One frame: what changed since the last one painted again over the kept pixels.
  const QRegion& frame() {
    painted_ = changed_.take(view_, rect(), kept_.devicePixelRatio());
    QPainter painter(&kept_);
    platform::qt::paintWindow(painter, painted_, view_);
    return painted_;
  }

  // Where the kept pixels differ from a whole repaint of the window, told in words; empty when nowhere.
  std::string differences() const { return Differences(kept_, whole(), view_); }

  // The window painted whole, as it is now.
  QImage whole() const {
    QImage image = blank(rect().size(), kept_.devicePixelRatio());
    QPainter painter(&image);
    platform::qt::paintWindow(painter, QRegion(rect()), view_);
    return image;
  }

  // The device pixels over a part of the model's screen, in fractions of a pixel.
  QRectF onDevice(const QRectF& screen) const {
    const QRectF window = view_.toWindow(screen);
    return {window.topLeft() * kept_.devicePixelRatio(), window.size() * kept_.devicePixelRatio()};
  }

  // The window's own pixels, which its regions count.
  QRect rect() const { return QRect(QPoint(0, 0), (QSizeF(kept_.size()) / kept_.devicePixelRatio()).toSize()); }

 private:
  // Filled with a colour no frame paints, so that a pixel never painted shows.
  static QImage blank(const QSize& window, double ratio) {
    QImage image((QSizeF(window) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    platform::qt::setModelDpi(image);
    image.setDevicePixelRatio(ratio);
    image.fill(QColor(255, 0, 255));
    return image;
  }
  QImage kept_;
  ScreenView view_;
  platform::qt::ChangedArea changed_;
  QRegion painted_;
};

bool wholeWindow(const QRegion& painted, const QRect& window) { return painted.contains(window) && painted.boundingRect() == window; }

// ---- the rink -----------------------------------------------------------------------------------------

struct KeptRink : rinktest::RinkFixture, ::testing::WithParamInterface<Scale> {};

// The rink from its count-down show to rest after the deal, a frame every 100 ms: every kept frame is the
// whole repaint, and once dealt the frames paint parts of the window only.
TEST_P(KeptRink, FramesMatchTheWholeRepaintFromShuffleToRest) {
  review::useRealText();
  ChooseMode(game::MatchModeWord::none);
  game::HockeyRXForm& rink = LoadRink();
  rink.show();
  KeptWindow window(GetParam());
  int frames = 0, partFrames = 0;
  auto step = [&](int ms) {
    h.advance(ms);
    const bool whole = wholeWindow(window.frame(), window.rect());
    ++frames;
    partFrames += !whole;
    const std::string differences = window.differences();
    EXPECT_EQ(differences, "") << "frame " << frames;
    return differences.empty();
  };
  rink.match.IceAdvantage();
  ASSERT_TRUE(h.runUntil([&] { return rink.LblShuffle.visible() && rink.LblShuffle.enabled(); }, 30000));
  ASSERT_TRUE(step(0));
  h.click("HockeyRXForm", "LblShuffle");
  ASSERT_TRUE(h.runUntil([&] { return rink.lblPlayerDeal.visible(); }, 120000));
  ASSERT_TRUE(step(0));
  h.click("HockeyRXForm", "lblPlayerDeal");
  for (int t = 0; t < 600 && (rink.state.CardsDrawn < 32 || rink.cards.flying()); ++t) ASSERT_TRUE(step(100));
  ASSERT_FALSE(rink.cards.flying()) << "the deal never ends";
  const int dealt = partFrames;
  for (int t = 0; t < 10; ++t) ASSERT_TRUE(step(100));
  EXPECT_GT(dealt, 0) << "the deal repaints only the flying cards' parts";
  EXPECT_GT(partFrames, dealt) << "at rest, only what changes is painted again";
}

// The rink scaled 1.4 times at 125 % too: there a picture's edge falls a quarter or three into a device pixel.
INSTANTIATE_TEST_SUITE_P(Scales, KeptRink,
                         ::testing::Values(Scale{1, 1}, Scale{2.4, 1}, Scale{1.4, 1.5}, Scale{1.4, 1.25}));

// ---- the path plays in motion -------------------------------------------------------------------------

struct KeptPlays : rinktest::RinkFixture, ::testing::WithParamInterface<Scale> {};

// Each path play of the stoppages, skates, long shots, check, regain and interception as side 1's card,
// from its launch to its pause, a frame at every tick: every kept frame is the whole repaint.
TEST_P(KeptPlays, FramesMatchTheWholeRepaintThroughEachPathPlay) {
  struct Play {
    game::PlayCodeWord code;
    game::CardCode kind;
    int pose;
  };
  const Play plays[] = {
      {game::PlayCodeWord::OffSideRght, game::kind::OS, 100},  {game::PlayCodeWord::TwoLPLeft, game::kind::TLP, 100},
      {game::PlayCodeWord::BAwayLeft, game::kind::BRK, 100},   {game::PlayCodeWord::NeutZfrRght, game::kind::NZ, 100},
      {game::PlayCodeWord::SlpRghtZone, game::kind::SLP, 100}, {game::PlayCodeWord::WSLftZone, game::kind::WS, 100},
      {game::PlayCodeWord::CheckNZ, game::kind::CHK, 4},       {game::PlayCodeWord::RcverZoneLft, game::kind::RCVR, 32},
      {game::PlayCodeWord::ItceptRight, game::kind::ITCP, 16}, {game::PlayCodeWord::OZoneLeft, game::kind::OZ, 100},
  };
  review::useRealText();
  game::HockeyRXForm* rink = nullptr;
  DealAndStill(rink);
  ASSERT_FALSE(HasFatalFailure());
  rink->show();
  game::MatchState& s = rink->state;
  s.PlyrNeedsCards = true;
  KeptWindow window(GetParam());
  int frames = 0;
  for (const Play& play : plays) {
    SCOPED_TRACE(play.code);
    s.TurnSide = s.CardSide = game::TurnCode::PlyrTurn;
    s.TableKind = play.kind;
    s.PlayCode = play.code;
    s.PoseIndex = play.pose;
    s.PrevCardCode = game::kind::PSS;
    s.PuckPaceTag = game::PuckPaceWord::OldCard;
    s.GameFlags[game::flag::FirstFrame] = true;
    PucksOff(*rink);
    rink->animation.LancePuckMove();
    // Framed before every tick, up to the play's pause; a frame that paints nothing leaves the pixels alone.
    std::string differences;
    const bool paused = h.runUntil([&] {
      if (window.frame().isEmpty()) return false;
      ++frames;
      differences = window.differences();
      return !differences.empty() || rink->TimerPukZoom1.enabled();
    }, 8000);
    ASSERT_EQ(differences, "") << "frame " << frames;
    ASSERT_TRUE(paused) << "the play never pauses";
    for (forms::Timer* t : h.rt().armedTimers()) t->setEnabled(false);
  }
  EXPECT_GT(frames, 50) << "the plays are seen moving";
}

// Desktops that scale by any percentage, or by 1/120 steps: a device pixel's edge falls on a window pixel's
// every 20 pixels at 105 %, every 10 at 110 %, every 4 at 125 %, never at some.
INSTANTIATE_TEST_SUITE_P(Scales, KeptPlays,
                         ::testing::Values(Scale{1, 1.05}, Scale{1, 1.1}, Scale{1, 1.15}, Scale{1, 1.2},
                                           Scale{1, 1.25}, Scale{1, 1.5}, Scale{1, 1.75}, Scale{1, 2.25}));
// A window smaller than the board on a desktop scaled 200 %: fewer device pixels than the board's own.
INSTANTIATE_TEST_SUITE_P(Smaller, KeptPlays, ::testing::Values(Scale{0.45, 2}));

// ---- every kind of change ------------------------------------------------------------------------------

class Board : public FormOf<Board> {
 public:
  Board() : FormOf("Board") {
    move(px(100), px(50), px(600), px(400));
    setBackColor(rgb(0, 70, 20));
    Name.move(px(20), px(20), px(120), px(24));
    Name.setCaption("Canadiens");
    Name.setBackColor(rgb(255, 255, 200));
    Badge.move(px(160), px(20), px(48), px(48));
    Badge.setPicture(solidPicture(48, 48, 0xFF2040C0u));
    Spot.move(px(230), px(20), px(60), px(40));
    Spot.setShape(ShapeKind::Oval);
    Spot.setFillStyle(FillStyle::Solid);
    Spot.setFillColor(rgb(200, 30, 30));
    Boards.setPoints(px(20), px(90), px(300), px(120));
    Boards.setBorderWidth(3);
    Bench.move(px(320), px(20), px(240), px(160));
    Bench.setCaption("Banc");
    Player.move(px(20), px(30), px(100), px(24));
    Player.setCaption("Lafleur");
    Go.move(px(20), px(300), px(100), px(30));
    Go.setCaption("Allez");
    Stay.move(px(140), px(300), px(100), px(30));
    Stay.setCaption("Restez");
    Rink.move(px(400), px(300), px(120), px(60));
    Rink.setBackColor(rgb(220, 230, 255));
    Panel.move(px(200), px(200), px(200), px(80));
    Panel.setBackColor(rgb(60, 60, 90));
    Panel.setVisible(false);
    Panel.setDimsBehind(true);
    Question.move(px(10), px(10), px(180), px(24));
    Question.setCaption("UTILISER MAINTENANT?");
    Cover.move(px(420), px(200), px(160), px(80));
    Cover.setVisible(false);
    Shade.move(px(10), px(10), px(100), px(40));
    Shade.setDimsBehind(true);
  }
  Label Name{this, "Name"};
  Image Badge{this, "Badge"};
  Shape Spot{this, "Spot"};
  Line Boards{this, "Boards"};
  Frame Bench{this, "Bench"};
  Label Player{&Bench, "Player"};
  CommandButton Go{this, "Go"};
  CommandButton Stay{this, "Stay"};
  PictureBox Rink{this, "Rink"};
  PictureBox Panel{this, "Panel"};
  Label Question{&Panel, "Question"};
  Frame Cover{this, "Cover"};            // hidden, holding a shown panel that dims
  PictureBox Shade{&Cover, "Shade"};
  std::unique_ptr<Label> Extra;
  std::unique_ptr<PictureBox> Veil;
};

struct KeptChanges : ::testing::TestWithParam<Scale> {
  Runtime rt;
  Board* board = nullptr;
  KeptChanges() {
    review::useRealText();
    board = &Board::get();
    board->show();
  }
};

struct Change {
  const char* what;
  std::function<void(Board&)> make;
  bool part;  // paints a part of the window only
};

// Every kind of change a control goes through, in an order that leaves the board as it found it only where
// a change undoes the one before.
const std::vector<Change>& EveryKindOfChange() {
  static const std::vector<Change> changes = {
      {"a caption", [](Board& b) { b.Name.setCaption("Les Glorieux du Forum"); }, true},
      {"a caption running past its label", [](Board& b) { b.Name.setCaption("Les Glorieux du Forum de Montréal"); }, true},
      {"a picture", [](Board& b) { b.Badge.setPicture(solidPicture(32, 32, 0xFFE0C020u)); }, true},
      {"a picture moved", [](Board& b) { b.Badge.move(px(40), px(200)); }, true},
      {"a drawing on a picture box", [](Board& b) { b.Rink.paintPicture(solidPicture(20, 10, 0xFFFFFFFFu), px(5), px(5)); }, true},
      {"a shape's colour", [](Board& b) { b.Spot.setFillColor(rgb(30, 200, 30)); }, true},
      {"a line moved", [](Board& b) { b.Boards.setPoints(px(20), px(150), px(280), px(100)); }, true},
      {"a label in a frame", [](Board& b) { b.Player.setCaption("Béliveau"); }, true},
      {"a frame moved with what is in it", [](Board& b) { b.Bench.move(px(300), px(120)); }, true},
      {"a control hidden", [](Board& b) { b.Spot.setVisible(false); }, true},
      {"a control brought to the front", [](Board& b) { b.Name.zOrder(0); }, true},
      {"a control made", [](Board& b) {
         b.Extra = std::make_unique<Label>(&b, "Extra");
         b.Extra->move(px(20), px(240), px(150), px(20));
         b.Extra->setCaption("Nordiques");
       }, true},
      {"a control gone", [](Board& b) { b.Extra.reset(); }, true},
      {"a button pressed", [](Board&) { runtime().pointerPress(LeftButton, 100 + 70, 50 + 315); }, true},
      {"a button let go", [](Board&) { runtime().pointerRelease(LeftButton, 100 + 70, 50 + 315); }, true},
      {"the focus moved", [](Board& b) { b.Stay.setFocus(); }, true},
      {"a panel that dims the board shown", [](Board& b) { b.Panel.setVisible(true); }, false},
      {"a label under the veil", [](Board& b) { b.Name.setCaption("Sous le voile"); }, true},
      {"a label on the panel", [](Board& b) { b.Question.setCaption("OUI ?"); }, true},
      {"the panel hidden", [](Board& b) { b.Panel.setVisible(false); }, false},
      {"a frame shown with a panel in it that dims", [](Board& b) { b.Cover.setVisible(true); }, false},
      {"that frame hidden", [](Board& b) { b.Cover.setVisible(false); }, false},
      {"a panel that dims made", [](Board& b) {
         b.Veil = std::make_unique<PictureBox>(&b, "Veil");
         b.Veil->move(px(20), px(200), px(100), px(60));
         b.Veil->setDimsBehind(true);
       }, false},
      {"that panel gone", [](Board& b) { b.Veil.reset(); }, false},
      {"the board's colour", [](Board& b) { b.setBackColor(rgb(0, 40, 90)); }, true},
      {"the board moved", [](Board& b) { b.move(px(300), px(250)); }, true},
  };
  return changes;
}

// Each change in turn: the next frame is the whole repaint. A change inside the board paints a part of the
// window only.
TEST_P(KeptChanges, EveryKindOfChangeIsPaintedAgainAndNothingElse) {
  KeptWindow window(GetParam());
  for (const Change& c : EveryKindOfChange()) {
    SCOPED_TRACE(c.what);
    c.make(*board);
    const QRegion painted = window.frame();
    EXPECT_FALSE(painted.isEmpty());
    EXPECT_EQ(!wholeWindow(painted, window.rect()), c.part);
    EXPECT_EQ(window.differences(), "");
  }
  EXPECT_TRUE(window.frame().isEmpty()) << "nothing changed since";
}

INSTANTIATE_TEST_SUITE_P(Scales, KeptChanges,
                         ::testing::Values(Scale{1, 1}, Scale{2.4, 1}, Scale{1.4, 1.5}, Scale{1.2, 1.25}, Scale{1, 1.05},
                                           Scale{1.4, 1.1}, Scale{1, 1.15}, Scale{1.4, 1.2}, Scale{1.4, 1.75},
                                           Scale{1, 2.25}, Scale{0.45, 2}, Scale{0.45, 1}));

// Every desktop ratio from 1 to 3 by tenths, the window at 0.6 times the model's size.
std::vector<Scale> EveryTenth() {
  std::vector<Scale> scales;
  for (int n = 10; n <= 30; ++n) scales.push_back({0.6, n / 10.0});
  return scales;
}
INSTANTIATE_TEST_SUITE_P(Ratios, KeptChanges, ::testing::ValuesIn(EveryTenth()));

// ---- shapes and lines drawn whole ---------------------------------------------------------------------

// The window painted whole with some controls shown, and again with them hidden.
struct ShownAndHidden {
  QImage shown, hidden;
};

ShownAndHidden PaintedBothWays(const KeptWindow& window, const std::vector<Control*>& controls) {
  ShownAndHidden frames;
  for (Control* c : controls) c->setVisible(true);
  frames.shown = window.whole();
  for (Control* c : controls) c->setVisible(false);
  frames.hidden = window.whole();
  return frames;
}

int Farthest(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// What the controls lay on the device pixels `around`: in each, how far the frame with them shown differs
// from the one without (in its channel that differs most); where that lies and its centre of mass.
struct Ink {
  QRect box;
  QPointF centre;
};

Ink InkOf(const ShownAndHidden& frames, const QRect& around) {
  // Fainter than the eye sees: what antialiasing spills beside an edge that falls on a pixel's.
  constexpr int Faint = 8;
  Ink ink;
  double mass = 0, x = 0, y = 0;
  const QRect within = around & frames.shown.rect();
  for (int row = within.top(); row <= within.bottom(); ++row)
    for (int column = within.left(); column <= within.right(); ++column) {
      const int d = Farthest(frames.shown.pixel(column, row), frames.hidden.pixel(column, row));
      if (d < Faint) continue;
      ink.box |= QRect(column, row, 1, 1);
      mass += d;
      x += d * (column + 0.5);
      y += d * (row + 0.5);
    }
  if (mass > 0) ink.centre = {x / mass, y / mass};
  return ink;
}

std::string Told(const QRect& r) {
  std::ostringstream out;
  out << r.width() << " x " << r.height() << " at " << r.x() << ", " << r.y();
  return out.str();
}

// How a shape's edges fall: antialiased (ovals, circles, rounded corners, lines), or crisp on whole device
// pixels (rectangles and squares), each side's width rounded on its own.
enum class Edges { Antialiased, Crisp };

// A control drawn whole lays its ink on the device pixels that `area` (of the model's screen) covers and
// nowhere else, up to each edge of them (the outermost row or column, which the area may barely enter, may
// stay bare), and a shape that is the same seen from either side or upside down is drawn so: antialiased,
// its ink is centred on the area's centre; crisp, the middles of its left and right sides look alike, and
// so do those of its top and bottom. A circle drawn as its top-left part, cut flat at its right and bottom,
// or a rectangle without its right and bottom border, is not.
void ExpectDrawnWhole(const KeptWindow& window, const ShownAndHidden& frames, const QRectF& area, Edges edges) {
  const QRectF device = window.onDevice(area);
  const QRect covered(QPoint(static_cast<int>(std::floor(device.left())), static_cast<int>(std::floor(device.top()))),
                      QPoint(static_cast<int>(std::ceil(device.right())) - 1, static_cast<int>(std::ceil(device.bottom())) - 1));
  const Ink ink = InkOf(frames, covered.adjusted(-4, -4, 4, 4));
  EXPECT_TRUE(covered.contains(ink.box)) << "ink on " << Told(ink.box) << ", beyond the pixels " << Told(covered);
  EXPECT_TRUE(ink.box.contains(covered.adjusted(1, 1, -1, -1)))
      << "ink on " << Told(ink.box) << ", short of the pixels " << Told(covered);
  if (ink.box.isEmpty()) return;
  if (edges == Edges::Crisp) {
    // A border thinner than a device pixel is blended, over the fill on one side and beside it on the other
    // where each edge rounds its own way, but it is there.
    constexpr int Alike = 64;
    const QImage& drawn = frames.shown;
    const QPoint middle = ink.box.center();
    EXPECT_LE(Farthest(drawn.pixel(ink.box.left(), middle.y()), drawn.pixel(ink.box.right(), middle.y())), Alike)
        << "left and right";
    EXPECT_LE(Farthest(drawn.pixel(middle.x(), ink.box.top()), drawn.pixel(middle.x(), ink.box.bottom())), Alike)
        << "top and bottom";
    return;
  }
  // The antialiasing's rounding.
  constexpr double Off = 0.3;
  EXPECT_NEAR(ink.centre.x(), device.center().x(), Off) << "the ink's centre across";
  EXPECT_NEAR(ink.centre.y(), device.center().y(), Off) << "the ink's centre down";
}

// Where a control lies on the model's screen.
QRectF OnScreen(const Control& control) {
  const RectF form = control.form()->rectOnScreen();
  return platform::qt::toQRectF(control.rectInForm()).translated(form.x, form.y);
}

// A plain ground for the sample.
class Sample : public FormOf<Sample> {
 public:
  Sample() : FormOf("Sample") {
    move(px(100), px(50), px(640), px(480));
    setBackColor(rgb(0, 70, 20));
  }
};

struct ShapesDrawnWhole : ::testing::TestWithParam<Scale> {
  Runtime rt;
};

// Each kind of shape in each look, at a board's size and at the puck's, set a little off the board's pixels,
// and lines aslant and along a row: drawn whole in windows smaller and larger than the board, on desktops
// scaled or not.
TEST_P(ShapesDrawnWhole, EveryShapeAndLineIsDrawnWholeAtItsPlace) {
  struct Look {
    const char* what;
    FillStyle fill;
    Color fillColor;
    bool opaque;
    LineStyle border;
    int width;
    Color borderColor;
  };
  const Look looks[] = {
      {"filled, no border", FillStyle::Solid, colors::Red, false, LineStyle::Transparent, 1, 0},
      {"filled inside a one-pixel rim", FillStyle::Solid, colors::Black, false, LineStyle::Solid, 1, colors::White},
      {"a four-pixel border round nothing", FillStyle::Transparent, 0, false, LineStyle::Solid, 4, rgb(60, 60, 255)},
      {"its own ground inside a two-pixel border", FillStyle::Transparent, 0, true, LineStyle::Solid, 2, colors::Black},
  };
  const std::pair<ShapeKind, const char*> kinds[] = {
      {ShapeKind::Rectangle, "rectangle"}, {ShapeKind::Square, "square"},
      {ShapeKind::Oval, "oval"},           {ShapeKind::Circle, "circle"},
      {ShapeKind::RoundedRectangle, "rounded rectangle"}, {ShapeKind::RoundedSquare, "rounded square"},
  };
  struct Drawn {
    std::string what;
    Control* control;
    QRectF area;
    Edges edges;
  };
  std::vector<Drawn> drawn;
  Sample& sample = Sample::get();
  std::vector<std::unique_ptr<Shape>> shapes;
  for (const Look& look : looks)
    for (const auto& [kind, name] : kinds)
      for (const bool puckSize : {false, true}) {
        const int n = static_cast<int>(shapes.size());
        auto& s = *shapes.emplace_back(std::make_unique<Shape>(&sample, "Shapes", n));
        // Cells of 75 by 55 pixels, each shape a few twips further than the one before it.
        const double width = puckSize ? 195 : px(47), height = puckSize ? 195 : px(31);
        s.move(px(10 + 75 * (n % 8)) + 2 * (n % 7), px(10 + 55 * (n / 8)) + 3 * (n % 5), width, height);
        s.setShape(kind);
        s.setFillStyle(look.fill);
        s.setFillColor(look.fillColor);
        s.setOpaque(look.opaque);
        s.setBackColor(colors::Yellow);
        s.setBorderStyle(look.border);
        s.setBorderWidth(look.width);
        s.setBorderColor(look.borderColor);
        // Squares, circles and rounded squares take the smaller side, centred.
        QRectF area = OnScreen(s);
        if (kind == ShapeKind::Square || kind == ShapeKind::Circle || kind == ShapeKind::RoundedSquare) {
          const double side = std::min(area.width(), area.height());
          area = QRectF(area.center() - QPointF(side, side) / 2, QSizeF(side, side));
        }
        const bool crisp = kind == ShapeKind::Rectangle || kind == ShapeKind::Square;
        drawn.push_back({std::string(name) + ", " + look.what + (puckSize ? ", at the puck's size" : ""), &s, area,
                         crisp ? Edges::Crisp : Edges::Antialiased});
      }
  // Three-pixel lines: aslant, its round ends half a pen past its points, a little off the board's pixels;
  // along a row, through the middle of its row of pixels and the rows above and below it, from its first
  // point up to its last, which it leaves out.
  const RectF place = sample.rectOnScreen();
  Line aslant(&sample, "Aslant");
  aslant.setPoints(px(20) + 3, px(400) + 9, px(260) + 3, px(450) + 9);
  Line along(&sample, "Along");
  along.setPoints(px(300), px(420), px(500), px(420));
  for (Line* line : {&aslant, &along}) {
    line->setBorderWidth(3);
    line->setBorderColor(colors::White);
  }
  drawn.push_back({"a line aslant", &aslant,
                   QRectF(place.x + 20.2, place.y + 400.6, 240, 50).adjusted(-1.5, -1.5, 1.5, 1.5), Edges::Antialiased});
  drawn.push_back({"a line along a row", &along, QRectF(place.x + 300, place.y + 420 - 1, 200, 3), Edges::Antialiased});
  sample.show();
  KeptWindow window(GetParam());
  std::vector<Control*> controls;
  for (const Drawn& d : drawn) controls.push_back(d.control);
  const ShownAndHidden frames = PaintedBothWays(window, controls);
  for (const Drawn& d : drawn) {
    SCOPED_TRACE(d.what);
    ExpectDrawnWhole(window, frames, d.area, d.edges);
  }
}

// Windows 0.45 and 0.34 of the board (700 by 525 device pixels) on a desktop scaled 200 %, 0.45 of it and
// 0.6 at 150 % (fewer device pixels than the board's own, or a few more), and larger windows.
INSTANTIATE_TEST_SUITE_P(Scales, ShapesDrawnWhole,
                         ::testing::Values(Scale{0.45, 2}, Scale{0.342, 2}, Scale{0.45, 1}, Scale{0.6, 1.5}, Scale{1, 1},
                                           Scale{1.4, 1.5}, Scale{2.4, 1}));

struct PuckDrawnWhole : rinktest::RinkFixture, ::testing::WithParamInterface<Scale> {};

// The puck as the rink shows it at rest, on the ice at the centre face-off: round in a window smaller than
// the board.
TEST_P(PuckDrawnWhole, TheRestingPuckIsRoundInAnyWindow) {
  game::HockeyRXForm* rink = nullptr;
  DealAndStill(rink);
  ASSERT_FALSE(HasFatalFailure());
  rink->show();
  KeptWindow window(GetParam());
  ExpectDrawnWhole(window, PaintedBothWays(window, {&rink->ShpePuckMid}), OnScreen(rink->ShpePuckMid), Edges::Antialiased);
}

INSTANTIATE_TEST_SUITE_P(Scales, PuckDrawnWhole, ::testing::Values(Scale{0.45, 2}, Scale{0.342, 2}, Scale{1.4, 1.5}));

// ---- the screen window itself --------------------------------------------------------------------------

// The offscreen platform takes the desktop's ratio from QT_SCALE_FACTOR as the application starts: the test
// starts its own program again so scaled, marked by this variable, and looks at the window there.
constexpr char ScaledRun[] = "RDX_KEPT_WINDOW_SCALED";

// Runs the current test again in a program whose desktop is scaled `ratio` times; its failures are this one's.
void RunScaled(double ratio) {
  platform::qt::ensureGuiApplication();
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* shard : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_OUTPUT"}) environment.remove(shard);
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("QT_SCALE_FACTOR", QString::number(ratio));
  environment.insert(ScaledRun, "1");
  QProcess run;
  run.setProcessEnvironment(environment);
  run.setProcessChannelMode(QProcess::MergedChannels);
  run.start(QString::fromStdString(std::filesystem::read_symlink("/proc/self/exe").string()),
            {QString::fromStdString(std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name())});
  ASSERT_TRUE(run.waitForFinished(harness::HungAfterMs()))
      << "the scaled run is not over after " << harness::HungAfterText() << " of real time; it is hung";
  const std::string said = run.readAll().toStdString();
  EXPECT_EQ(run.exitStatus(), QProcess::NormalExit) << said;
  EXPECT_EQ(run.exitCode(), 0) << said;
  EXPECT_NE(said.find("[  PASSED  ] 1 test"), std::string::npos) << said;
}

// Delivers what the window asked for; false when it painted nothing.
bool PaintedAgain(ScreenWindow& screen) {
  const int before = screen.framesPainted();
  for (int i = 0; i < 100 && screen.framesPainted() == before; ++i) QCoreApplication::processEvents();
  return screen.framesPainted() > before;
}

// The device pixels the window's frames may paint: the regions Qt hands them, rounded to the device's pixels
// as Qt clips them.
class PaintedPixels : public QObject {
 public:
  explicit PaintedPixels(ScreenWindow& screen) : screen_(screen) { screen.installEventFilter(this); }
  ~PaintedPixels() override { screen_.removeEventFilter(this); }
  QRegion take() { return std::exchange(pixels_, QRegion()); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      pixels_ += static_cast<QPaintEvent*>(event)->region() * QTransform::fromScale(screen_.devicePixelRatioF(), screen_.devicePixelRatioF());
    return false;
  }

 private:
  ScreenWindow& screen_;
  QRegion pixels_;
};

// Where each control of a form may leave pixels, in the window's device pixels: every pixel its area covers,
// even in part.
std::map<const Control*, QRect> DevicePixelsOfControls(const Form& form, const ScreenView& view, double ratio) {
  std::map<const Control*, QRect> pixels;
  std::function<void(const Container&)> walk = [&](const Container& container) {
    for (const Control* child : container.children()) {
      if (const QRectF area = view.toWindow(platform::qt::paintedArea(*child)); !area.isEmpty()) {
        const QRectF device(area.topLeft() * ratio, area.size() * ratio);
        pixels[child] = QRect(QPoint(static_cast<int>(std::floor(device.left())), static_cast<int>(std::floor(device.top()))),
                              QPoint(static_cast<int>(std::ceil(device.right())) - 1, static_cast<int>(std::ceil(device.bottom())) - 1));
      }
      if (const auto* inner = dynamic_cast<const Container*>(child)) walk(*inner);
    }
  };
  walk(form);
  return pixels;
}

struct KeptScreenWindow : ::testing::TestWithParam<Scale> {};

// The real window after each kind of change: its kept pixels are those of a whole repaint, and its frame
// painted every device pixel where a control was or is that moved, grew, shrank, came or went.
TEST_P(KeptScreenWindow, PaintsWhatAWholeRepaintPaintsAfterEveryKindOfChange) {
  if (!qEnvironmentVariableIsSet(ScaledRun)) return RunScaled(GetParam().ratio);
  Runtime rt;
  review::useRealText();
  Board& board = Board::get();
  board.show();
  ScreenWindow screen;
  screen.resize((QSizeF(runtime().screen().widthPx(), runtime().screen().heightPx()) * GetParam().scale).toSize());
  screen.show();
  ASSERT_TRUE(PaintedAgain(screen));
  const double ratio = screen.devicePixelRatioF();
  ASSERT_NEAR(ratio, GetParam().ratio, 1e-3) << "the desktop is not scaled";
  PaintedPixels painted(screen);
  auto keptPixels = [&] {
    const QPaintDevice* device = screen.backingStore()->paintDevice();
    return device->devType() == QInternal::Image ? static_cast<const QImage&>(*device) : QImage();
  };
  auto wholeRepaint = [&](const QImage& like) {
    QImage whole(like.size(), like.format());
    const int dotsPerMeter = qRound(screen.logicalDpiY() / 0.0254);
    whole.setDotsPerMeterX(dotsPerMeter);
    whole.setDotsPerMeterY(dotsPerMeter);
    whole.setDevicePixelRatio(ratio);
    whole.fill(QColor(255, 0, 255));
    QPainter painter(&whole);
    platform::qt::paintWindow(painter, QRegion(screen.rect()), screen.view());
    return whole;
  };
  for (const Change& c : EveryKindOfChange()) {
    SCOPED_TRACE(c.what);
    const auto before = DevicePixelsOfControls(board, screen.view(), ratio);
    c.make(board);
    screen.syncWithModel();
    ASSERT_TRUE(PaintedAgain(screen));
    // Where Qt lets the window paint: a last row or column of device pixels that the window's edge halves
    // is not among them.
    const QRect paintable = (QRegion(screen.rect()) * QTransform::fromScale(ratio, ratio)).boundingRect();
    const QImage kept = keptPixels();
    EXPECT_EQ(Differences(kept.copy(paintable), wholeRepaint(kept).copy(paintable), screen.view()), "");
    const QRegion frame = painted.take();
    const auto after = DevicePixelsOfControls(board, screen.view(), ratio);
    for (const auto* pixels : {&before, &after})
      for (const auto& [control, area] : *pixels) {
        const auto* other = pixels == &before ? &after : &before;
        if (auto it = other->find(control); it != other->end() && it->second == area) continue;
        EXPECT_TRUE((QRegion(area) - frame).isEmpty())
            << control->name() << ": device pixels " << area.x() << ", " << area.y() << ", " << area.width() << " x "
            << area.height() << " left out";
      }
  }
}

// 1.4 times the model's screen at 150 % and 110 %, and 0.45 of it at 200 %.
INSTANTIATE_TEST_SUITE_P(Ratios, KeptScreenWindow, ::testing::Values(Scale{1.4, 1.5}, Scale{1.4, 1.1}, Scale{0.45, 2}));

}  // namespace
