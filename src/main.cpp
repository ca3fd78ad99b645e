// Rondelix: the program starts from its hidden services form; a stop request from the system (SIGTERM,
// Ctrl+C, its terminal closed) ends it the way its own quit button does. Its command line is answered
// first, before anything asks for a display; Qt reads its own options from it as the application is built,
// and where Qt opens no display the program says which in one line. Once the game's work is done, the
// toolkit's teardown has a bound: the program ends, whatever that teardown does.
#include <random>
#include <string>
#include <vector>

#include "forms/runtime.h"
#include "platform/posix/end_bound.h"
#include "platform/qt/qt_platform.h"
#include "services/command_line.h"
#include "services/form2.h"

int main(int argc, char** argv) {
  // First: the statics made after it are the teardown it bounds.
  platform::posix::EndBound& end = platform::posix::EndBound::install();
  const game::CommandLineAnswer answer = game::ReadCommandLine(argc, argv);
  if (!answer.play) return game::WriteCommandLineAnswer(answer);
  std::random_device entropy;
  forms::Runtime runtime(std::make_unique<forms::SeededChance>((std::uint64_t{entropy()} << 32) | entropy()));
  return platform::qt::runGame(
      argc, argv,
      [&runtime] {
        auto& services = game::Form2::get();
        runtime.setStartupForm(&services);
        services.load();
      },
      [] { game::QuitAll(); },
      [&answer](const std::vector<platform::PlatformTried>& tried) { return game::NoWindowLine(answer.displays, tried); },
      [&end](int status) { end.arm(status); });
}
