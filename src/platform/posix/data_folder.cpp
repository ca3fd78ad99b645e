/*
 * Builds the data-folder driver. Each call to path() takes the base from an absolute
 * XDG_DATA_HOME, else from an absolute HOME plus .local/share, then appends rondelix and tries to
 * create it. With no base it returns an empty path and warns on standard error, once per driver
 * object. Every variable is read through the Environment function, and std::getenv stands in for
 * it when the caller gives none.
 */
#include "platform/posix/data_folder.h"

#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace platform::posix {

namespace fs = std::filesystem;

namespace {

class XdgDataFolder final : public DataFolder {
 public:
  explicit XdgDataFolder(Environment environment) : environment_(std::move(environment)) {
    if (!environment_) environment_ = [](const char* name) -> const char* { return std::getenv(name); };
  }

  fs::path path() override {
    fs::path folder = base();
    if (folder.empty()) {
      // warned_ lives in the driver object, so a second driver would warn again.
      if (!warned_) {
        warned_ = true;
        std::fprintf(stderr, "rondelix: neither XDG_DATA_HOME nor HOME names a folder; the record of games won, "
                     "lost and played will not be kept\n");
      }
      return {};
    }
    folder /= "rondelix";
    std::error_code ec;
    // The error_code form does not throw: when creation fails, the path is still returned as it
    // stands.
    fs::create_directories(folder, ec);
    return folder;
  }

 private:
  // A relative name is no data home: it would depend on the folder the game was started from.
  fs::path absolute(const char* name) const {
    const char* value = environment_(name);
    // A relative value such as "home/u" gives an empty path. So does an empty value, whose first
    // character is the terminator.
    return value && value[0] == '/' ? fs::path(value) : fs::path();
  }
  fs::path base() const {
    if (fs::path data = absolute("XDG_DATA_HOME"); !data.empty()) return data;
    // A relative or unset XDG_DATA_HOME falls through to HOME.
    if (fs::path home = absolute("HOME"); !home.empty()) return home / ".local" / "share";
    return {};
  }

  Environment environment_;
  bool warned_ = false;
};

}  // namespace

std::unique_ptr<DataFolder> makeDataFolder(Environment environment) {
  return std::make_unique<XdgDataFolder>(std::move(environment));
}

}  // namespace platform::posix
