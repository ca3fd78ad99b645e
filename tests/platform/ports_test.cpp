#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "forms/runtime.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_ports.h"

namespace {

TEST(Ports, UrlOpenerOpensOnlyWebPages) {
  platform::qt::ensureGuiApplication();
  std::vector<std::string> launched;
  auto opener = platform::qt::makeUrlOpener([&launched](const std::string& url) {
    launched.push_back(url);
    return true;
  });
  struct Case {
    const char* url;
    bool opens;
  };
  const Case cases[] = {
      {"http://rondelix.example/aide", true},
      {"HTTPS://rondelix.example/mise-a-jour?v=5.30", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://rondelix.example/", false},
      {"mailto:jeu@rondelix.example", false},
      {"http://", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(opener->open(c.url), c.opens) << c.url;
  EXPECT_EQ(launched.size(), 2u);
}

TEST(Ports, InstanceGuardSeesASecondCopyButNotACrashedOne) {
  platform::qt::ensureGuiApplication();
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string lock = folder.filePath("rondelix.lock").toStdString();

  auto first = platform::qt::makeInstanceGuard(lock);
  EXPECT_FALSE(first->anotherIsRunning());
  EXPECT_FALSE(first->anotherIsRunning()) << "asking again does not find itself";
  auto second = platform::qt::makeInstanceGuard(lock);
  EXPECT_TRUE(second->anotherIsRunning());
  first.reset();
  EXPECT_FALSE(second->anotherIsRunning()) << "the first copy has quit";
  second.reset();

  // What a copy that crashed leaves behind: a lock naming a process that is gone.
  QFile stale(QString::fromStdString(lock));
  ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
  stale.write("999999999\nrondelix\n" + QSysInfo::machineHostName().toUtf8() + "\n");
  stale.close();
  EXPECT_FALSE(platform::qt::makeInstanceGuard(lock)->anotherIsRunning());
}

TEST(Ports, InstanceGuardWithNowhereToLockLetsTheGameRunAndSaysSoOnce) {
  platform::qt::ensureGuiApplication();
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // A file where the lock's folder should be: no lock file can be made there, whoever runs the test.
  QFile notAFolder(folder.filePath("runtime"));
  ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
  notAFolder.close();
  auto guard = platform::qt::makeInstanceGuard(folder.filePath("runtime/rondelix.lock").toStdString());
  testing::internal::CaptureStderr();
  EXPECT_FALSE(guard->anotherIsRunning());
  EXPECT_FALSE(guard->anotherIsRunning());
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("a second copy of the game will not be detected"), std::string::npos) << said;
}

TEST(Ports, DataFolderIsCreatedWhenMissing) {
  platform::qt::ensureGuiApplication();
  QStandardPaths::setTestModeEnabled(true);
  QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
  std::filesystem::path where = platform::qt::makeDataFolder()->path();
  QStandardPaths::setTestModeEnabled(false);
  EXPECT_TRUE(std::filesystem::is_directory(where));
  EXPECT_EQ(where.filename(), "rondelix");
}

TEST(Ports, InstallPutsRealDriversInTheRuntime) {
  forms::Runtime rt;
  platform::qt::installRealPorts();
  bool answered = false;
  platform::ports().http->get("file:///etc/passwd", [&answered](const platform::HttpClient::Reply&) { answered = true; });
  EXPECT_FALSE(answered) << "the real client answers through the event loop";
  QStandardPaths::setTestModeEnabled(true);
  EXPECT_NE(platform::ports().data->path().string().find(".qttest"), std::string::npos);
  QStandardPaths::setTestModeEnabled(false);
}

}  // namespace
