#pragma once
// What the program does with its command line before anything else starts: with no argument it plays;
// "--help" and "--version" answer on standard output and end at once, without a window or a display; any
// other argument is refused with a short usage on standard error, as desktop programs do.
#include <string>

namespace game {

struct CommandLineAnswer {
  bool play = false;  // open the window; the rest is empty
  std::string out;    // for standard output
  std::string err;    // for standard error
  int status = 0;     // the program's exit status when it does not play
};

CommandLineAnswer ReadCommandLine(int argc, const char* const* argv);

}  // namespace game
