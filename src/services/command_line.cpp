#include "services/command_line.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "shared/globals.h"

namespace game {

namespace {

constexpr std::string_view Usage = "Usage: rondelix [--help | --version] [QT-OPTION...]\n";

constexpr std::string_view Help =
    "Rondelix, a game of ice hockey played with cards, in French.\n"
    "\n"
    "  -h, --help     show this help and end\n"
    "      --version  show the version and end\n"
    "\n";

constexpr std::string_view HelpAfterQtOptions =
    "\n"
    "With no option the game opens its window, on the display that DISPLAY or\n"
    "WAYLAND_DISPLAY names. It keeps the record of games won, lost and played in\n"
    "$XDG_DATA_HOME/rondelix when XDG_DATA_HOME is an absolute path, else in\n"
    "~/.local/share/rondelix.\n"
    "See rondelix(6).\n";

// Qt's own options, as Qt documents them for every graphical program (the X11 ones among them), and -name,
// which Qt's restart command for a session manager may carry: each written with one dash or two, most with
// their value in the next argument, the style's also joined by '='. Qt takes them off the command line.
struct QtOption {
  std::string_view name;
  bool value;   // the next argument is its value
  bool joined;  // "-style=fusion" as well as "-style fusion"
};

constexpr std::array<QtOption, 15> QtOptions{{
    {"platform", true, false},        {"platformpluginpath", true, false}, {"platformtheme", true, false},
    {"plugin", true, false},          {"qwindowgeometry", true, false},    {"qwindowicon", true, false},
    {"qwindowtitle", true, false},    {"reverse", false, false},           {"session", true, false},
    {"display", true, false},         {"geometry", true, false},           {"name", true, false},
    {"style", true, true},            {"stylesheet", true, true},          {"widgetcount", false, false},
}};

// The option of Qt's that an argument names; null when it names none.
const QtOption* qtOption(std::string_view argument, bool& joined) {
  if (argument.starts_with("--")) argument.remove_prefix(1);
  if (!argument.starts_with('-')) return nullptr;
  argument.remove_prefix(1);
  const std::size_t equals = argument.find('=');
  joined = equals != std::string_view::npos;
  for (const QtOption& option : QtOptions)
    if (argument.substr(0, equals) == option.name && (!joined || option.joined)) return &option;
  return nullptr;
}

std::string qtOptionsHelp() {
  std::string text = "Qt's own options, with one dash or two, are handed to Qt:\n", line = " ";
  for (const QtOption& option : QtOptions) {
    std::string word = " -" + std::string(option.name) + (option.value ? " VALUE" : "");
    word += &option == &QtOptions.back() ? "." : ",";
    if (line.size() + word.size() > 80) {
      text += line + "\n";
      line.resize(1);  // its leading blank
    }
    line += word;
  }
  return text + line + "\n";
}

// Qt opens its window on a display unless a platform of another kind is asked for (offscreen, vnc, a
// framebuffer): QT_QPA_PLATFORM or -platform, a list tried in turn, each name maybe with options after ':'.
bool needsDisplay(std::string_view platforms) {
  while (!platforms.empty()) {
    const std::size_t end = platforms.find(';');
    const std::string_view entry = platforms.substr(0, end);
    const std::string_view name = entry.substr(0, entry.find(':'));
    if (!name.empty() && name != "xcb" && !name.starts_with("wayland")) return false;
    platforms.remove_prefix(end == std::string_view::npos ? platforms.size() : end + 1);
  }
  return true;
}

enum class Asked { nothing, help, version };

Asked asked(std::string_view argument) {
  if (argument == "-h" || argument == "--help") return Asked::help;
  if (argument == "--version") return Asked::version;
  return Asked::nothing;
}

CommandLineAnswer refusal(const std::string& why) {
  CommandLineAnswer refused;
  refused.err = "rondelix: " + why + "\n" + std::string(Usage) + "Try 'rondelix --help' for more information.\n";
  refused.status = 2;
  return refused;
}

}  // namespace

CommandLineAnswer ReadCommandLine(int argc, const char* const* argv, Environment environment) {
  if (!environment) environment = [](const char* name) -> const char* { return std::getenv(name); };
  bool help = false, version = false, displayNamed = false;
  const char* platform = environment("QT_QPA_PLATFORM");
  // Every argument is read before any is answered: a wrong one is refused even beside --help.
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    switch (asked(argument)) {
      case Asked::help: help = true; continue;
      case Asked::version: version = true; continue;
      case Asked::nothing: break;
    }
    bool joined = false;
    if (const QtOption* option = qtOption(argument, joined)) {
      if (!option->value || joined) continue;
      if (i + 1 == argc) return refusal("option '" + std::string(argument) + "' needs a value");
      ++i;
      if (option->name == "platform") platform = argv[i];
      if (option->name == "display") displayNamed = true;
      continue;
    }
    const bool isOption = argument.size() > 1 && argument.front() == '-';
    return refusal(std::string(isOption ? "unknown option" : "unexpected argument") + " '" + std::string(argument) +
                   "'");
  }
  CommandLineAnswer answer;
  const auto filled = [](const char* value) { return value && *value; };
  if (help) {
    answer.out = std::string(Usage) + std::string(Help) + qtOptionsHelp() + std::string(HelpAfterQtOptions);
  } else if (version) {
    answer.out = std::string("rondelix ") + GameVersion + "\n";
  } else if (needsDisplay(platform ? platform : "") && !displayNamed && !filled(environment("DISPLAY")) &&
             !filled(environment("WAYLAND_DISPLAY"))) {
    answer.err = "rondelix: no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set\n";
    answer.status = 1;
  } else {
    answer.play = true;
  }
  return answer;
}

int WriteCommandLineAnswer(const CommandLineAnswer& answer) {
  if (!answer.out.empty() && (std::fputs(answer.out.c_str(), stdout) == EOF || std::fflush(stdout) == EOF)) {
    std::fprintf(stderr, "rondelix: cannot write on standard output: %s\n", std::strerror(errno));
    return 1;
  }
  std::fputs(answer.err.c_str(), stderr);
  return answer.status;
}

}  // namespace game
