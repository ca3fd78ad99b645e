// The program's command line, answered before anything opens: --help and --version on standard output with
// status 0, Qt's own options left to Qt, anything else refused on standard error with status 2, and a game
// that would need a display the environment does not name refused with status 1. The installed program's
// own answers are checked by the install check.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "services/command_line.h"
#include "shared/globals.h"

namespace {

using game::ReadCommandLine;
using Variables = std::map<std::string, std::string>;

game::CommandLineAnswer Read(std::vector<const char*> arguments, const Variables& variables = {{"DISPLAY", ":0"}}) {
  arguments.insert(arguments.begin(), "rondelix");
  return ReadCommandLine(static_cast<int>(arguments.size()), arguments.data(), [&variables](const char* name) {
    const auto found = variables.find(name);
    return found == variables.end() ? nullptr : found->second.c_str();
  });
}

std::string Shown(const std::vector<const char*>& arguments) {
  std::string line = "rondelix";
  for (const char* a : arguments) line += std::string(" ") + a;
  return line;
}

TEST(CommandLine, EachArgumentGetsItsAnswer) {
  enum Answer { plays, helps, tellsVersion, refuses };
  struct Case {
    std::vector<const char*> arguments;
    Answer answer;
    const char* named;  // what the refusal names
  };
  const Case cases[] = {
      {{}, plays, ""},
      {{"--help"}, helps, ""},
      {{"-h"}, helps, ""},
      {{"--version"}, tellsVersion, ""},
      {{"--version", "--help"}, helps, ""},
      {{"--verbose"}, refuses, "unknown option '--verbose'"},
      {{"-x"}, refuses, "unknown option '-x'"},
      {{"--Help"}, refuses, "unknown option '--Help'"},
      {{"--help", "--fullscreen"}, refuses, "unknown option '--fullscreen'"},
      {{"--version", "partie.rdx"}, refuses, "unexpected argument 'partie.rdx'"},
      {{"-"}, refuses, "unexpected argument '-'"},
      {{""}, refuses, "unexpected argument ''"},
      // Qt's own: a session manager starts the game again at login with -session, maybe -name.
      {{"-session", "10d1e2f3a4b5c6_1734400000_123456"}, plays, ""},
      {{"--session", "10d1e2f3a4b5c6_1734400000_123456", "-name", "rondelix"}, plays, ""},
      {{"-platform", "xcb", "-display", ":1", "-reverse"}, plays, ""},
      {{"-style=fusion", "--stylesheet", "glace.qss", "-widgetcount"}, plays, ""},
      {{"-qwindowtitle", "--help"}, plays, ""},
      {{"-session", "abc", "--version"}, tellsVersion, ""},
      {{"-session"}, refuses, "option '-session' needs a value"},
      {{"--help", "--platform"}, refuses, "option '--platform' needs a value"},
      {{"-platform=xcb"}, refuses, "unknown option '-platform=xcb'"},
      {{"-reverse=1"}, refuses, "unknown option '-reverse=1'"},
      {{"-sessions", "abc"}, refuses, "unknown option '-sessions'"},
      {{"---session", "abc"}, refuses, "unknown option '---session'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Shown(c.arguments));
    const game::CommandLineAnswer answer = Read(c.arguments);
    EXPECT_EQ(answer.play, c.answer == plays);
    switch (c.answer) {
      case plays:
        EXPECT_EQ(answer.out + answer.err, "");
        break;
      case helps:
        EXPECT_EQ(answer.status, 0);
        EXPECT_EQ(answer.out.rfind("Usage: rondelix", 0), 0u) << answer.out;
        EXPECT_NE(answer.out.find("--version"), std::string::npos);
        EXPECT_NE(answer.out.find(".local/share/rondelix"), std::string::npos) << "where the record is kept";
        EXPECT_NE(answer.out.find("-session VALUE"), std::string::npos) << "Qt's own options";
        EXPECT_EQ(answer.err, "");
        break;
      case tellsVersion:
        EXPECT_EQ(answer.status, 0);
        EXPECT_EQ(answer.out, "rondelix 5.30\n");
        EXPECT_EQ(answer.err, "");
        break;
      case refuses:
        EXPECT_EQ(answer.status, 2);
        EXPECT_EQ(answer.out, "");
        EXPECT_NE(answer.err.find(c.named), std::string::npos) << answer.err;
        EXPECT_NE(answer.err.find("Usage: rondelix"), std::string::npos) << answer.err;
        break;
    }
  }
}

// Without DISPLAY or WAYLAND_DISPLAY a window for X11 or Wayland has nowhere to open: the program says so
// in one line and ends with status 1. Another platform of Qt's (offscreen, vnc), a display named on the
// command line, or an answer that needs no window goes on.
TEST(CommandLine, AGameWithoutADisplayEndsWithOneLine) {
  struct Case {
    Variables variables;
    std::vector<const char*> arguments;
    bool plays;
  };
  const Case cases[] = {
      {{}, {}, false},
      {{{"QT_QPA_PLATFORM", ""}}, {}, false},
      {{{"QT_QPA_PLATFORM", "xcb"}}, {}, false},
      {{{"QT_QPA_PLATFORM", "xcb:nograb"}}, {}, false},
      {{{"QT_QPA_PLATFORM", "wayland"}}, {}, false},
      {{{"QT_QPA_PLATFORM", "wayland-egl;xcb"}}, {}, false},
      {{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, {}, false},
      {{{"QT_QPA_PLATFORM", "offscreen"}}, {"-platform", "xcb"}, false},
      {{{"QT_QPA_PLATFORM", "xcb"}}, {"-session", "abc"}, false},
      {{{"DISPLAY", ":0"}}, {}, true},
      {{{"WAYLAND_DISPLAY", "wayland-0"}}, {}, true},
      {{{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":0"}}, {}, true},
      {{{"QT_QPA_PLATFORM", "offscreen"}}, {}, true},
      {{{"QT_QPA_PLATFORM", "vnc:size=1024x768"}}, {}, true},
      {{{"QT_QPA_PLATFORM", "wayland;offscreen"}}, {}, true},
      {{{"QT_QPA_PLATFORM", "xcb"}}, {"-platform", "offscreen"}, true},
      {{}, {"--platform", "minimal"}, true},
      {{}, {"-display", ":1"}, true},
  };
  for (const Case& c : cases) {
    std::string variables;
    for (const auto& [name, value] : c.variables) variables += name + "='" + value + "' ";
    SCOPED_TRACE(variables + Shown(c.arguments));
    const game::CommandLineAnswer answer = Read(c.arguments, c.variables);
    EXPECT_EQ(answer.play, c.plays);
    if (c.plays) continue;
    EXPECT_EQ(answer.status, 1);
    EXPECT_EQ(answer.out, "");
    EXPECT_EQ(answer.err, "rondelix: no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set\n");
  }
  // The answers that open no window need no display.
  EXPECT_EQ(Read({"--version"}, {}).status, 0);
  EXPECT_EQ(Read({"--help"}, {}).status, 0);
  EXPECT_EQ(Read({"--fullscreen"}, {}).status, 2);
}

// The package, the metainfo and the manual page take the version from the build; the game's screens and
// its updater from the game. They are one version.
TEST(CommandLine, TheGameAndItsPackageShareTheVersion) {
  EXPECT_EQ(std::string(game::GameVersion), RDX_PROJECT_VERSION);
  EXPECT_EQ(game::Session().VersionNow, RDX_PROJECT_VERSION);
}

}  // namespace
