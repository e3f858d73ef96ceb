// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/test_locale.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

extern char** environ;

namespace zq::test {
namespace {

TEST(TestLocale, TheTestsRunWithADecimalComma) {
  EXPECT_STREQ(std::localeconv()->decimal_point, ",");
  EXPECT_NE(std::strstr(std::setlocale(LC_COLLATE, nullptr), "es_ES"), nullptr);
}

// A system without the locale stops the run with a message instead of
// passing every test in the C locale. glibc finds no locale at all under an
// empty LOCPATH.
TEST(TestLocale, ARunWithoutTheLocaleStopsWithAMessage) {
  TempDir dir;
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "LOCPATH=", 8) != 0) env.push_back(*e);
  env.push_back("LOCPATH=" + dir.Path());
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string self = "/proc/self/exe", list = "--gtest_list_tests";
  char* argv[] = {self.data(), list.data(), nullptr};

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, dir.File("err").c_str(), O_WRONLY | O_CREAT, 0600);
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv, envp.data()), 0);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_NE(ReadAll(dir.File("err")).find("es_ES.UTF-8"), std::string::npos) << ReadAll(dir.File("err"));
}

}  // namespace
}  // namespace zq::test
