#pragma once
// Permissions as a player meets them. Tests may run as root, whom a file's mode or owner does not stop: a
// check that needs them runs in a child process that has become a user without rights of its own.
#include <functional>
#include <string>

namespace harness {

// Runs check as a plain user (the user "nobody" when the tests run as root, else the tests' own user) in a
// child process, and returns what it says: empty when all went well. The child has no test framework: it
// speaks only through that text.
std::string AsPlainUser(const std::function<std::string()>& check);

// A folder of the tests' own that the plain user may write into; removed with the object.
class SharedFolder {
 public:
  SharedFolder();
  ~SharedFolder();
  SharedFolder(const SharedFolder&) = delete;
  SharedFolder& operator=(const SharedFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace harness
