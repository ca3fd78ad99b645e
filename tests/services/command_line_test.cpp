// The program's command line, answered before anything opens: --help and --version on standard output with
// status 0, anything else refused on standard error with status 2. The installed program's own answers are
// checked by the install check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/command_line.h"
#include "shared/globals.h"

namespace {

using game::ReadCommandLine;

game::CommandLineAnswer Read(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "rondelix");
  return ReadCommandLine(static_cast<int>(arguments.size()), arguments.data());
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
  };
  for (const Case& c : cases) {
    std::string line;
    for (const char* a : c.arguments) line += std::string(" ") + a;
    SCOPED_TRACE("rondelix" + line);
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

// The package, the metainfo and the manual page take the version from the build; the game's screens and
// its updater from the game. They are one version.
TEST(CommandLine, TheGameAndItsPackageShareTheVersion) {
  EXPECT_EQ(std::string(game::GameVersion), RDX_PROJECT_VERSION);
  EXPECT_EQ(game::Session().VersionNow, RDX_PROJECT_VERSION);
}

}  // namespace
