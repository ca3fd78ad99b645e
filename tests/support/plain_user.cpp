/*
 * Runs a check in a forked child that drops root to the unprivileged user and sends its findings
 * back through a pipe, which the parent reads to the end before reaping the child. SharedFolder
 * makes a temporary folder that anyone may write into and removes it with everything in it.
 */
#include "support/plain_user.h"

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace harness {

namespace {

// Used as both the user id and the group id that root drops to.
constexpr uid_t Nobody = 65534;

}  // namespace

std::string AsPlainUser(const std::function<std::string()>& check) {
  int pipe[2];
  if (::pipe(pipe) != 0) return "no pipe to the check's process";
  const pid_t pid = ::fork();
  if (pid < 0) return "no process for the check";
  if (pid == 0) {
    ::close(pipe[0]);
    std::string said;
    // Supplementary groups and the group go first, because after setuid the process can no longer
    // change them; a non-root run keeps its own user.
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0))
      said = "could not become a plain user";
    else
      said = check();
    // Loops over partial writes and stops on error, so the parent gets what was written.
    for (std::size_t done = 0; done < said.size();) {
      const ssize_t n = ::write(pipe[1], said.data() + done, said.size() - done);
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    ::_exit(0);
  }
  ::close(pipe[1]);
  // The parent has closed its write end, so read returns 0 once the child exits and closes its
  // own.
  std::string said;
  char buffer[256];
  for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<std::size_t>(n));
  ::close(pipe[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // Also catches a child killed by a signal, for instance by a crash inside the check.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) said += " (the check's process did not end well)";
  return said;
}

SharedFolder::SharedFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "rondelix-plain-XXXXXX").string();
  // mkdtemp fills in the Xs in place; if it fails, path_ stays empty.
  if (::mkdtemp(pattern.data())) path_ = pattern;
  ::chmod(path_.c_str(), 0777);
}

SharedFolder::~SharedFolder() {
  std::error_code ec;
  // The error_code overload keeps the destructor from throwing.
  std::filesystem::remove_all(path_, ec);
}

}  // namespace harness
