// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/ordinary_user.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zq::test {
namespace {

constexpr int kCouldNotDrop = 77;
constexpr uid_t kNobody = 65534;

}  // namespace

uid_t OrdinaryUserId() { return geteuid() == 0 ? kNobody : geteuid(); }
gid_t OrdinaryGroupId() { return geteuid() == 0 ? static_cast<gid_t>(kNobody) : getegid(); }

std::optional<bool> RunAsOrdinaryUser(const std::function<bool()>& check, std::string* why) {
  const pid_t child = fork();
  if (child < 0) {
    *why = "fork failed";
    return std::nullopt;
  }
  if (child == 0) {
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(OrdinaryGroupId()) != 0 ||
                           setuid(kNobody) != 0 || setuid(0) == 0))
      _exit(kCouldNotDrop);
    _exit(check() ? 0 : 1);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
    *why = "the child did not end normally";
    return false;
  }
  if (WEXITSTATUS(status) == kCouldNotDrop) {
    *why = "could not become user 65534 (nobody) to check file permissions";
    return std::nullopt;
  }
  return WEXITSTATUS(status) == 0;
}

}  // namespace zq::test
