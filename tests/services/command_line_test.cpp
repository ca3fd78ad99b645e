// The program's command line, answered before anything opens: --help and --version on standard output with
// status 0, Qt's own options left to Qt, anything else refused on standard error with status 2; and the one
// line of a game whose window Qt could open nowhere. The installed program's own answers are checked by the
// install check, the display's by the real program's tests.
#include <gtest/gtest.h>

#include <map>
#include <optional>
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
      // Every other option Qt 6.4 takes, its X11 plugin's among them.
      {{"-title", "Rondelix", "-icon", "rondelix.png", "-visual", "0x21", "-nograb", "--dograb"}, plays, ""},
      {{"-platformtheme", "gtk3", "-plugin", "evdevtouch", "-qwindowgeometry", "800x600", "-geometry", "800x600"},
       plays,
       ""},
      {{"-qwindowicon", "r.png", "-qwindowtitle", "R", "-platformpluginpath", "/opt/qt"}, plays, ""},
      {{"-testability", "-qmljsdebugger=port:3768", "--qmljsdebugger", "port:3769", "-stylesheet=glace.qss"}, plays, ""},
      {{"-qdevel", "-qdebug", "-style", "fusion"}, plays, ""},
      {{"-title"}, refuses, "option '-title' needs a value"},
      {{"-nograb=1"}, refuses, "unknown option '-nograb=1'"},
      {{"-grab"}, refuses, "unknown option '-grab'"},
      {{"-title=Rondelix"}, refuses, "unknown option '-title=Rondelix'"},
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

// Whether a display opens is Qt's to find out: a default Wayland socket, one handed over in WAYLAND_SOCKET,
// or a platform Qt picks by the session's type all open a window where neither DISPLAY nor WAYLAND_DISPLAY
// is set. So the command line refuses no game for want of a display, and keeps the displays it names for
// the line the game ends on should Qt open none: Qt takes -display off the command line as it starts, and
// libwayland WAYLAND_SOCKET out of the environment.
TEST(CommandLine, AGameIsLeftToQtWhateverDisplayIsNamed) {
  struct Case {
    Variables variables;
    std::vector<const char*> arguments;
  };
  const Case cases[] = {
      {{}, {}},
      {{{"QT_QPA_PLATFORM", "xcb"}}, {}},
      {{{"QT_QPA_PLATFORM", "wayland"}, {"XDG_RUNTIME_DIR", "/run/user/1000"}}, {}},
      {{{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_SOCKET", "5"}}, {}},
      {{{"XDG_SESSION_TYPE", "wayland"}}, {}},
      {{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, {"-session", "abc"}},
      {{{"DISPLAY", ":0"}}, {"-display", ""}},
  };
  for (const Case& c : cases) {
    std::string variables;
    for (const auto& [name, value] : c.variables) variables += name + "='" + value + "' ";
    SCOPED_TRACE(variables + Shown(c.arguments));
    const game::CommandLineAnswer answer = Read(c.arguments, c.variables);
    EXPECT_TRUE(answer.play);
    EXPECT_EQ(answer.out + answer.err, "");
  }
  const game::CommandLineAnswer named =
      Read({"-qwindowtitle", "-display", "-display", ":1", "-reverse"},
           {{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-1"}, {"WAYLAND_SOCKET", "5"}, {"XDG_RUNTIME_DIR", "/r"}});
  EXPECT_EQ(named.displays.option, ":1") << "the first -display is the window's title";
  EXPECT_EQ(named.displays.x11, ":0");
  EXPECT_EQ(named.displays.wayland, "wayland-1");
  EXPECT_EQ(named.displays.waylandSocket, "5");
  EXPECT_EQ(named.displays.runtimeFolder, "/r");
  EXPECT_EQ(Read({}, {}).displays.option, std::nullopt);
  EXPECT_EQ(Read({"-display", ""}, {}).displays.option, "");
}

// Where Qt opens no window, the game ends on one line naming each display Qt said it could not connect to:
// X11's from -display or DISPLAY, Wayland's from WAYLAND_SOCKET, or WAYLAND_DISPLAY or wayland-0 in
// XDG_RUNTIME_DIR, as libwayland looks for it; a plugin that could not be loaded with the loader's reason and
// no display; a platform with no plugin as not installed. With nothing named and X11 alone tried and not
// connected, it tells of both variables.
TEST(CommandLine, AGameWithoutADisplayEndsWithOneLine) {
  using Failure = platform::PlatformTried::Failure;
  using Tried = std::vector<platform::PlatformTried>;
  const auto shut = [](const char* name) { return platform::PlatformTried{name, Failure::display, {}}; };
  const auto absent = [](const char* name) { return platform::PlatformTried{name, Failure::missing, {}}; };
  const auto silent = [](const char* name) { return platform::PlatformTried{name, Failure::other, {}}; };
  const std::string cannotLoad = "Cannot load library /usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqxcb.so: "
                                 "(/tmp/x/libxcb-icccm.so.4: file too short)";
  const platform::PlatformTried unloadable{"xcb", Failure::plugin, cannotLoad};
  struct Case {
    Variables variables;
    std::vector<const char*> arguments;
    Tried tried;  // as Qt told of them
    std::string line;
  };
  const std::string none = "rondelix: no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set\n";
  const std::string on = "rondelix: cannot open the window on ";
  const Case cases[] = {
      {{}, {}, {shut("xcb")}, none},
      {{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, {"-session", "abc"}, {shut("xcb")}, none},
      {{}, {}, {}, none},  // nothing told
      {{{"DISPLAY", ":60000"}}, {}, {shut("xcb")}, on + "the X11 display ':60000'\n"},
      {{{"DISPLAY", ":0"}}, {"-display", ""}, {shut("xcb")}, on + "the X11 display ''\n"},
      {{{"DISPLAY", ":0"}}, {"--display", ":1"}, {shut("xcb")}, on + "the X11 display ':1'\n"},
      {{{"DISPLAY", ":0\nrm -rf"}}, {}, {shut("xcb")}, on + "the X11 display ':0?rm -rf'\n"},
      {{{"WAYLAND_DISPLAY", "nosuch"}, {"XDG_RUNTIME_DIR", "/run/user/1000"}},
       {},
       {shut("wayland")},
       on + "the Wayland display '/run/user/1000/nosuch'\n"},
      {{{"WAYLAND_DISPLAY", "nosuch"}, {"XDG_RUNTIME_DIR", "/run/user/1000/"}},
       {},
       {shut("wayland"), shut("xcb")},
       on + "the Wayland display '/run/user/1000/nosuch', nor on an X11 display (DISPLAY is not set)\n"},
      {{{"XDG_RUNTIME_DIR", "/run/user/1000"}},
       {},
       {shut("wayland-egl"), shut("wayland")},
       on + "the default Wayland display '/run/user/1000/wayland-0'\n"},
      {{{"WAYLAND_DISPLAY", "/tmp/compositor/socket"}, {"XDG_RUNTIME_DIR", "/run/user/1000"}},
       {},
       {shut("wayland")},
       on + "the Wayland display '/tmp/compositor/socket'\n"},
      {{{"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_RUNTIME_DIR", "runtime"}},
       {},
       {shut("wayland")},
       on + "the Wayland display 'wayland-1' (XDG_RUNTIME_DIR is not set)\n"},
      {{{"WAYLAND_SOCKET", "7"}, {"WAYLAND_DISPLAY", "wayland-1"}},
       {},
       {shut("wayland")},
       on + "the Wayland socket WAYLAND_SOCKET='7'\n"},
      {{{"WAYLAND_SOCKET", "7"}}, {}, {shut("xcb")}, on + "an X11 display (DISPLAY is not set)\n"},
      {{{"DISPLAY", ":60000"}, {"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_RUNTIME_DIR", "/r"}},
       {},
       {},
       on + "the X11 display ':60000', nor on the Wayland display '/r/wayland-1'\n"},
      {{}, {}, {silent("eglfs")}, on + "Qt's platform 'eglfs'\n"},
      {{{"XDG_RUNTIME_DIR", "/r"}}, {}, {absent("wayland")}, on + "Qt's platform 'wayland', which is not installed\n"},
      // Not the display's fault: one every program opens, or one Qt never tried.
      {{{"DISPLAY", ":66"}}, {}, {unloadable}, on + "Qt's platform 'xcb', whose plugin could not be loaded: " + cannotLoad + "\n"},
      {{}, {}, {{"xcb", Failure::plugin, "Cannot load library x: (a\nb)"}},
       on + "Qt's platform 'xcb', whose plugin could not be loaded: Cannot load library x: (a?b)\n"},
      {{{"DISPLAY", ":66"}}, {}, {silent("xcb")}, on + "Qt's platform 'xcb'\n"},
      {{{"DISPLAY", ":60000"}}, {}, {absent("nosuch")}, on + "Qt's platform 'nosuch', which is not installed\n"},
      {{}, {}, {absent("nosuch")}, on + "Qt's platform 'nosuch', which is not installed\n"},
      {{{"XDG_RUNTIME_DIR", "/r"}},
       {},
       {shut("wayland"), unloadable},
       on + "the default Wayland display '/r/wayland-0', nor on Qt's platform 'xcb', whose plugin could not be loaded: " +
           cannotLoad + "\n"},
  };
  for (const Case& c : cases) {
    std::string told;
    for (const auto& [name, value] : c.variables) told += name + "='" + value + "' ";
    for (const platform::PlatformTried& p : c.tried)
      told += " " + p.name + " failed " + std::to_string(static_cast<int>(p.failure));
    SCOPED_TRACE(Shown(c.arguments) + " " + told);
    const game::CommandLineAnswer answer = Read(c.arguments, c.variables);
    ASSERT_TRUE(answer.play);
    EXPECT_EQ(game::NoWindowLine(answer.displays, c.tried), c.line);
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
