// A small game for timing start-up: it builds its first form, and says "painted" and quits as soon as the
// screen window has been painted once.
#include <cstdio>

#include "forms/forms.h"
#include "platform/qt/qt_platform.h"

namespace {

using namespace forms;

class Lobby : public FormOf<Lobby> {
 public:
  Lobby() : FormOf("Lobby") {
    move(0, 0, 1024 * 15, 768 * 15);
    setBackColor(rgb(0, 40, 90));
    Title.move(40 * 15, 40 * 15);
    Title.setFont(Font{"Arial", 28, true, false, false});
    Title.setForeColor(colors::White);
    Title.setTransparent(true);
    Title.setAutoSize(true);
    Title.setCaption("Rondelix");
    Rink.move(40 * 15, 120 * 15, 600 * 15, 400 * 15);
    Rink.setShape(ShapeKind::RoundedRectangle);
    Rink.setOpaque(true);
    Rink.setBackColor(colors::White);
    Play.move(700 * 15, 120 * 15, 200 * 15, 40 * 15);
    Play.setCaption("Jouer");
    Quit.move(700 * 15, 180 * 15, 200 * 15, 40 * 15);
    Quit.setCaption("Quitter");
  }
  Label Title{this, "Title"};
  Shape Rink{this, "Rink"};
  CommandButton Play{this, "Play"};
  CommandButton Quit{this, "Quit"};
};

}  // namespace

int main(int argc, char** argv) {
  Runtime rt;
  return platform::qt::runGame(argc, argv, [] {
    Lobby::get().show();
    platform::qt::whenScreenPainted([] {
      std::fputs("painted\n", stdout);
      std::fflush(stdout);
      runtime().endProgram();
    });
  });
}
