// The game itself as far as its launcher's first frame: it starts as the program does, from the services
// form, and says "painted" and quits as soon as the screen window has been painted once, before the
// launcher has read or written anything.
#include <cstdio>
#include <random>

#include "forms/runtime.h"
#include "platform/qt/qt_platform.h"
#include "services/form2.h"

int main(int argc, char** argv) {
  forms::Runtime runtime(std::make_unique<forms::SeededChance>(std::random_device{}()));
  return platform::qt::runGame(argc, argv, [&runtime] {
    auto& services = game::Form2::get();
    runtime.setStartupForm(&services);
    services.load();
    platform::qt::whenScreenPainted([] {
      std::fputs("painted\n", stdout);
      std::fflush(stdout);
      forms::runtime().endProgram();
    });
  });
}
