// The screen window keeps its pixels from one frame to the next and paints again only where the model
// changed. Its frames must show what a whole repaint shows, pixel for pixel, at the window's own size,
// scaled 2.4 times, and on desktops scaled by a fraction (150 %, 125 %), where a window pixel is a device
// pixel and a half or a quarter: on the rink while it is shuffled, dealt and at rest, and after every kind of
// change a control goes through (no stale picture left behind).
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <functional>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>

#include "forms/forms.h"
#include "platform/qt/changed_area.h"
#include "platform/qt/painter.h"
#include "platform/qt/qt_convert.h"
#include "rink/rink_fixture.h"
#include "support/render.h"

namespace {

using namespace forms;
using platform::qt::ScreenView;

constexpr double px(double v) { return v * TwipsPerPixel; }

// How the window shows the model's screen: `scale` times its size, on a desktop of `ratio` device pixels to
// the window's pixel (1.5 on a desktop scaled 150 %).
struct Scale {
  double scale = 1, ratio = 1;
};
void PrintTo(const Scale& s, std::ostream* out) { *out << s.scale << " times, ratio " << s.ratio; }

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
  std::string differences() const {
    QImage whole = blank(rect().size(), kept_.devicePixelRatio());
    QPainter painter(&whole);
    platform::qt::paintWindow(painter, QRegion(rect()), view_);
    painter.end();
    int count = 0;
    QPoint first;
    for (int y = 0; y < whole.height(); ++y) {
      const auto* a = reinterpret_cast<const QRgb*>(kept_.constScanLine(y));
      const auto* b = reinterpret_cast<const QRgb*>(whole.constScanLine(y));
      for (int x = 0; x < whole.width(); ++x)
        if (a[x] != b[x] && count++ == 0) first = {x, y};
    }
    if (count == 0) return {};
    std::ostringstream out;
    const QPointF at = QPointF(first) / kept_.devicePixelRatio();
    out << count << " pixels differ, the first at " << first.x() << ", " << first.y() << " (model "
        << view_.toModel(at.toPoint()).x() << ", " << view_.toModel(at.toPoint()).y() << ")";
    return out.str();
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

INSTANTIATE_TEST_SUITE_P(Scales, KeptRink, ::testing::Values(Scale{1, 1}, Scale{2.4, 1}, Scale{1.4, 1.5}));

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

// Each change in turn: the next frame is the whole repaint. A change inside the board paints a part of the
// window only.
TEST_P(KeptChanges, EveryKindOfChangeIsPaintedAgainAndNothingElse) {
  struct Change {
    const char* what;
    std::function<void(Board&)> make;
    bool part;  // paints a part of the window only
  };
  const Change changes[] = {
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
  KeptWindow window(GetParam());
  for (const Change& c : changes) {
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
                         ::testing::Values(Scale{1, 1}, Scale{2.4, 1}, Scale{1.4, 1.5}, Scale{1.2, 1.25}));

}  // namespace
