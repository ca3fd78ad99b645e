// The places the game reports to the measure of the game at rest: asked for only by RDX_PLACES=1, one
// report for each line read, each shown control with the desktop point where a press reaches it, or none;
// nothing more read once its input has ended.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "forms/forms.h"
#include "platform/qt/place_report.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/screen_window.h"

namespace {

using namespace forms;
using platform::qt::PlaceReport;
using platform::qt::ScreenWindow;

constexpr double px(double v) { return v * TwipsPerPixel; }

class Panel : public FormOf<Panel> {
 public:
  Panel() : FormOf("Panel") {
    move(px(100), px(50), px(400), px(300));
    Go.move(px(20), px(20), px(100), px(30));
    Go.setCaption("Go");
    Under.move(px(200), px(20), px(100), px(30));
    Under.setCaption("Dessous");
    Over.move(px(190), px(10), px(120), px(50));
    Gone.setVisible(false);
    Tick.setInterval(250);
    Tick.setEnabled(true);
  }
  Label Go{this, "Go"};
  Label Under{this, "Under"};
  Label Over{this, "Over"};
  Label Gone{this, "Gone"};
  Timer Tick{this, "Tick"};
  std::int64_t opened = 0;
  Probe Opened{this, "Opened", [this] { return opened; }};
  Probe Shown{this, "Shown", [this] { return Gone.visible(); }};
};

TEST(PlaceReport, OnlyRdxPlacesOneAsksForIt) {
  platform::qt::ensureGuiApplication();
  Runtime rt;
  ScreenWindow screen;
  for (const char* value : {"", "0", "yes", " 1", "10", "1 ", "1"}) {
    ::setenv("RDX_PLACES", value, 1);
    EXPECT_EQ(PlaceReport::ifAsked(screen) != nullptr, std::string(value) == "1") << '"' << value << '"';
  }
  ::unsetenv("RDX_PLACES");
  EXPECT_EQ(PlaceReport::ifAsked(screen), nullptr);
}

// The probes of the loaded forms come last, each with what it reads as the line is answered.
TEST(PlaceReport, EachLineReadGivesWhereAPressReachesEachShownControl) {
  platform::qt::ensureGuiApplication();
  Runtime rt;
  ScreenWindow screen;
  screen.resize(1024, 768);
  Panel::get().show();
  Panel::get().Over.zOrder(0);
  int ask[2];
  ASSERT_EQ(::pipe(ask), 0);
  std::FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  std::string text;
  {
    PlaceReport report(screen, ask[0], out);
    auto answer = [] {
      for (int round = 0; round < 100; ++round) QCoreApplication::processEvents();
    };
    ASSERT_EQ(::write(ask[1], "places\n", 7), 7);
    answer();
    Panel::get().opened = 3;
    ASSERT_EQ(::write(ask[1], "\n", 1), 1);
    answer();
    ::close(ask[1]);
    answer();
  }
  ::close(ask[0]);
  std::rewind(out);
  for (int ch; (ch = std::fgetc(out)) != EOF;) text += static_cast<char>(ch);
  std::fclose(out);
  // The centre of "Go", at 100 + 20 + 50, 50 + 20 + 15 on the screen drawn one pixel to each.
  const QPoint go = screen.mapToGlobal(QPoint(170, 85));
  const std::string places = "forms Panel\n"
                             "control Panel.Go " + std::to_string(go.x()) + " " + std::to_string(go.y()) + " Go\n"
                             "control Panel.Under - - Dessous\n"
                             "control Panel.Over " + std::to_string(go.x() + 180) + " " + std::to_string(go.y()) + " \n"
                             "timer Panel.Tick 250\n";
  EXPECT_EQ(text, places + "probe Panel.Opened 0\nprobe Panel.Shown 0\nend\n" +  //
                      places + "probe Panel.Opened 3\nprobe Panel.Shown 0\nend\n")
      << "one report for each line, the text read never looked at";
}

// An input that has ended or fails reads as ready for ever: a notifier left on would have the game spin a
// whole core on it. While its input is open and quiet the report waits on; at its end it reads no more.
TEST(PlaceReport, StopsReadingWhereItsInputEndsOrFails) {
  platform::qt::ensureGuiApplication();
  Runtime rt;
  ScreenWindow screen;
  std::FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  auto settle = [] {
    for (int round = 0; round < 100; ++round) QCoreApplication::processEvents();
  };
  int ask[2];
  ASSERT_EQ(::pipe(ask), 0);
  {
    PlaceReport report(screen, ask[0], out);
    ASSERT_EQ(::write(ask[1], "\n", 1), 1);
    settle();
    EXPECT_TRUE(report.reading()) << "its input still open, a line read";
    ::close(ask[1]);
    settle();
    EXPECT_FALSE(report.reading()) << "its writer gone";
  }
  ::close(ask[0]);
  const int folder = ::open(".", O_RDONLY | O_DIRECTORY);
  ASSERT_GE(folder, 0);
  {
    PlaceReport report(screen, folder, out);
    settle();
    EXPECT_FALSE(report.reading()) << "a folder, which cannot be read as an input";
  }
  ::close(folder);
  std::fclose(out);
}

}  // namespace
