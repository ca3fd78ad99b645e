#pragma once
// What the art tests share: a Qt application on the offscreen platform (pictures need its fonts) and the
// folder where the review pages go.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/qt/qt_platform.h"

namespace arttest {

inline void ensureQt() {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  platform::qt::ensureGuiApplication();
}

inline std::filesystem::path reviewDir(const std::string& sub) {
  const char* env = std::getenv("RDX_TEST_OUTPUT");
  std::filesystem::path dir = env && *env ? env : "/tmp/rondelix-review";
  dir /= sub;
  std::filesystem::create_directories(dir);
  return dir;
}

struct QtArt : ::testing::Test {
  static void SetUpTestSuite() { ensureQt(); }
};

}  // namespace arttest
