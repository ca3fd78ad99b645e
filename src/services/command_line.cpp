#include "services/command_line.h"

#include <string_view>

#include "shared/globals.h"

namespace game {

namespace {

constexpr std::string_view Usage = "Usage: rondelix [--help | --version]\n";

constexpr std::string_view Help =
    "Rondelix, a game of ice hockey played with cards, in French.\n"
    "\n"
    "  -h, --help     show this help and end\n"
    "      --version  show the version and end\n"
    "\n"
    "With no option the game opens its window. It keeps the record of games won, lost and\n"
    "played in $XDG_DATA_HOME/rondelix (~/.local/share/rondelix when XDG_DATA_HOME is not set).\n"
    "See rondelix(6).\n";

enum class Asked { nothing, help, version };

Asked asked(std::string_view argument) {
  if (argument == "-h" || argument == "--help") return Asked::help;
  if (argument == "--version") return Asked::version;
  return Asked::nothing;
}

}  // namespace

CommandLineAnswer ReadCommandLine(int argc, const char* const* argv) {
  bool help = false, version = false;
  // Every argument is read before any is answered: a wrong one is refused even beside --help.
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    switch (asked(argument)) {
      case Asked::help: help = true; break;
      case Asked::version: version = true; break;
      case Asked::nothing: {
        const bool option = argument.size() > 1 && argument.front() == '-';
        CommandLineAnswer refused;
        refused.err = "rondelix: " + std::string(option ? "unknown option" : "unexpected argument") + " '" +
                      std::string(argument) + "'\n" + std::string(Usage) +
                      "Try 'rondelix --help' for more information.\n";
        refused.status = 2;
        return refused;
      }
    }
  }
  CommandLineAnswer answer;
  if (help) answer.out = std::string(Usage) + std::string(Help);
  else if (version) answer.out = std::string("rondelix ") + GameVersion + "\n";
  else answer.play = true;
  return answer;
}

}  // namespace game
