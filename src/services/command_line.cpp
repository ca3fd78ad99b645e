#include "services/command_line.h"

#include <algorithm>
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
    "With no option the game opens its window on the display Qt finds: X11's that\n"
    "DISPLAY (or -display) names, Wayland's that WAYLAND_DISPLAY names, and, where\n"
    "XDG_SESSION_TYPE is wayland or QT_QPA_PLATFORM names Wayland, Wayland's\n"
    "default, wayland-0. Without WAYLAND_DISPLAY, XDG_SESSION_TYPE=wayland or a\n"
    "Wayland QT_QPA_PLATFORM, Qt tries X11 alone. Where no window opens, the game\n"
    "says in one line the display Qt could not connect to, or the plugin of Qt's\n"
    "that could not be loaded, and ends with status 1. It keeps the record of games\n"
    "won, lost and played in $XDG_DATA_HOME/rondelix when XDG_DATA_HOME is an\n"
    "absolute path, else in ~/.local/share/rondelix.\n"
    "See rondelix(6).\n";

// Qt's own options: every one that Qt 6.4 takes off a graphical program's command line as it builds the
// application, its X11 plugin's among them (those of X11 are taken only where Qt opens X11, and are
// harmless elsewhere), and -qdevel and -qdebug, which it takes and ignores. Each is written with one dash
// or two, most with their value in the next argument, a few also joined by '='.
struct QtOption {
  std::string_view name;
  bool value;   // the next argument is its value
  bool joined;  // "-style=fusion" as well as "-style fusion"
};

constexpr std::array<QtOption, 24> QtOptions{{
    {"platform", true, false},      {"platformpluginpath", true, false}, {"platformtheme", true, false},
    {"plugin", true, false},        {"qwindowgeometry", true, false},    {"qwindowicon", true, false},
    {"qwindowtitle", true, false},  {"reverse", false, false},           {"session", true, false},
    {"testability", false, false},  {"style", true, true},               {"stylesheet", true, true},
    {"widgetcount", false, false},  {"qmljsdebugger", true, true},       {"display", true, false},
    {"geometry", true, false},      {"title", true, false},              {"icon", true, false},
    {"name", true, false},          {"visual", true, false},             {"nograb", false, false},
    {"dograb", false, false},       {"qdevel", false, false},            {"qdebug", false, false},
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

bool filled(const std::optional<std::string>& value) { return value && !value->empty(); }

// Words from the environment, the command line or a library, their control characters shown as '?': the
// answer stays on its one line whatever they hold.
std::string oneLine(std::string words) {
  std::replace_if(words.begin(), words.end(), [](unsigned char ch) { return ch < 0x20 || ch == 0x7f; }, '?');
  return words;
}

std::string quoted(const std::string& name) {
  std::string quoted = "'";
  quoted += oneLine(name);
  quoted += '\'';
  return quoted;
}

// -display before DISPLAY, as Qt's X11 plugin takes them; an empty -display is a name of its own, which no
// server answers to.
bool x11Named(const DisplaysNamed& displays) { return displays.option || filled(displays.x11); }

std::string x11Display(const DisplaysNamed& displays) {
  if (!x11Named(displays)) return "an X11 display (DISPLAY is not set)";
  return "the X11 display " + quoted(displays.option ? *displays.option : *displays.x11);
}

// As libwayland finds its compositor: a socket handed over in WAYLAND_SOCKET (even an empty one, which it
// refuses), else WAYLAND_DISPLAY's name or wayland-0, in XDG_RUNTIME_DIR unless the name is a path.
bool waylandNamed(const DisplaysNamed& displays) { return displays.waylandSocket || filled(displays.wayland); }

std::string waylandDisplay(const DisplaysNamed& displays) {
  if (displays.waylandSocket) return "the Wayland socket WAYLAND_SOCKET=" + quoted(*displays.waylandSocket);
  const bool named = filled(displays.wayland);
  const std::string name = named ? *displays.wayland : "wayland-0";
  const std::string which = named ? "the Wayland display " : "the default Wayland display ";
  if (name.starts_with('/')) return which + quoted(name);
  const std::optional<std::string>& folder = displays.runtimeFolder;
  if (!folder || !folder->starts_with('/')) return which + quoted(name) + " (XDG_RUNTIME_DIR is not set)";
  return which + quoted(*folder + (folder->ends_with('/') ? "" : "/") + name);
}

}  // namespace

CommandLineAnswer ReadCommandLine(int argc, const char* const* argv, Environment environment) {
  if (!environment) environment = [](const char* name) -> const char* { return std::getenv(name); };
  bool help = false, version = false;
  CommandLineAnswer answer;
  const auto read = [&environment](const char* name) -> std::optional<std::string> {
    const char* value = environment(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  };
  answer.displays.x11 = read("DISPLAY");
  answer.displays.wayland = read("WAYLAND_DISPLAY");
  answer.displays.waylandSocket = read("WAYLAND_SOCKET");
  answer.displays.runtimeFolder = read("XDG_RUNTIME_DIR");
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
      if (option->name == "display") answer.displays.option = argv[i];
      continue;
    }
    const bool isOption = argument.size() > 1 && argument.front() == '-';
    return refusal(std::string(isOption ? "unknown option" : "unexpected argument") + " '" + std::string(argument) +
                   "'");
  }
  if (help) {
    answer.out = std::string(Usage) + std::string(Help) + qtOptionsHelp() + std::string(HelpAfterQtOptions);
  } else if (version) {
    answer.out = std::string("rondelix ") + GameVersion + "\n";
  } else {
    answer.play = true;
  }
  return answer;
}

std::string NoWindowLine(const DisplaysNamed& displays, const std::vector<platform::PlatformTried>& tried) {
  using Failure = platform::PlatformTried::Failure;
  // Nothing named at all, and Qt tried X11 alone (its choice when nothing points it to Wayland), which found
  // no display: the player is told of both ways to name one.
  const bool x11Alone = std::all_of(tried.begin(), tried.end(), [](const platform::PlatformTried& p) {
    return p.name == "xcb" && p.failure == Failure::display;
  });
  if (x11Alone && !x11Named(displays) && !waylandNamed(displays))
    return "rondelix: no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set\n";
  std::vector<std::string> where;
  const auto add = [&where](std::string what) {
    if (std::find(where.begin(), where.end(), what) == where.end()) where.push_back(std::move(what));
  };
  for (const platform::PlatformTried& p : tried) {
    const std::string platform = "Qt's platform " + quoted(p.name);
    switch (p.failure) {
      case Failure::display:
        if (p.name == "xcb") add(x11Display(displays));
        else if (p.name.starts_with("wayland")) add(waylandDisplay(displays));  // wayland-egl and its kin too
        else add(platform);
        break;
      case Failure::plugin: add(platform + ", whose plugin could not be loaded: " + oneLine(p.reason)); break;
      case Failure::missing: add(platform + ", which is not installed"); break;
      case Failure::other: add(platform); break;
    }
  }
  if (where.empty()) {
    add(x11Display(displays));
    if (waylandNamed(displays)) add(waylandDisplay(displays));
  }
  std::string line = "rondelix: cannot open the window on " + where.front();
  for (std::size_t i = 1; i < where.size(); ++i) line += ", nor on " + where[i];
  return line + "\n";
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
