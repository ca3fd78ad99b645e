#pragma once
// What the program does with its command line before anything else starts: with no argument it plays;
// "--help" and "--version" answer on standard output and end at once, without a window or a display; Qt's
// own options (those Qt reads from every graphical program's command line, among them the -session a
// desktop's session manager gives the game it starts again at login) are left to Qt; any other argument is
// refused with a short usage on standard error, as desktop programs do. Whether a display opens is Qt's to
// find out as it starts; where none does, the program ends with one line naming the display it could not
// open or the plugin Qt could not start, where Qt would abort.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform_tried.h"

namespace game {

// The displays named as the program starts. Qt takes -display off the command line as it builds its
// application, and libwayland takes WAYLAND_SOCKET out of the environment as it uses it: by the time a
// display has failed to open, neither is there to be read.
struct DisplaysNamed {
  std::optional<std::string> option;         // -display's value
  std::optional<std::string> x11;            // DISPLAY
  std::optional<std::string> wayland;        // WAYLAND_DISPLAY
  std::optional<std::string> waylandSocket;  // WAYLAND_SOCKET
  std::optional<std::string> runtimeFolder;  // XDG_RUNTIME_DIR, where a Wayland display's name is looked up
};

struct CommandLineAnswer {
  bool play = false;  // open the window; out, err and status are empty
  std::string out;    // for standard output
  std::string err;    // for standard error
  int status = 0;     // the program's exit status when it does not play
  DisplaysNamed displays;
};

// Looks a variable up in the environment; null when it is not set.
using Environment = std::function<const char*(const char*)>;

// Without an environment of the caller's, the process's own is read.
CommandLineAnswer ReadCommandLine(int argc, const char* const* argv, Environment environment = {});

// The one line, for standard error, of a game whose window Qt could open on none of its platforms, from
// what Qt told of each it tried, in its order: a display is named only where Qt said it could not connect
// to it; a plugin that could not be loaded is named with the loader's reason, a platform Qt has no plugin
// for as not installed. With nothing told, it names every display the program was given.
std::string NoWindowLine(const DisplaysNamed& displays, const std::vector<platform::PlatformTried>& tried);

// Writes the answer out and gives the program's exit status: an answer that standard output does not take
// (a full device, a closed output) is said on standard error, with status 1.
int WriteCommandLineAnswer(const CommandLineAnswer& answer);

}  // namespace game
