#pragma once
// What the program does with its command line before anything else starts: with no argument it plays;
// "--help" and "--version" answer on standard output and end at once, without a window or a display; Qt's
// own options (those Qt reads from every graphical program's command line, among them the -session a
// desktop's session manager gives the game it starts again at login) are left to Qt; any other argument is
// refused with a short usage on standard error, as desktop programs do. A game that would open its window on
// a display while the environment names none ends with one line saying so, where Qt would abort.
#include <functional>
#include <string>

namespace game {

struct CommandLineAnswer {
  bool play = false;  // open the window; the rest is empty
  std::string out;    // for standard output
  std::string err;    // for standard error
  int status = 0;     // the program's exit status when it does not play
};

// Looks a variable up in the environment; null when it is not set.
using Environment = std::function<const char*(const char*)>;

// Without an environment of the caller's, the process's own is read.
CommandLineAnswer ReadCommandLine(int argc, const char* const* argv, Environment environment = {});

// Writes the answer out and gives the program's exit status: an answer that standard output does not take
// (a full device, a closed output) is said on standard error, with status 1.
int WriteCommandLineAnswer(const CommandLineAnswer& answer);

}  // namespace game
