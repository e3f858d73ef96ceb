#include "app/command_line.h"

#include <gtest/gtest.h>

namespace zq {
namespace {

TEST(CommandLine, ArgumentsJoinIntoOneNameWithSingleSpaces) {
  const char* none[] = {"zenquil"};
  EXPECT_EQ(JoinCommandLine(1, none), "");
  const char* halves[] = {"zenquil", "/datos/Mis", "series/a.zql"};
  EXPECT_EQ(JoinCommandLine(3, halves), "/datos/Mis series/a.zql");
  const std::string longName(5000, 'n');
  const char* longOne[] = {"zenquil", longName.c_str(), ""};
  EXPECT_EQ(JoinCommandLine(3, longOne), longName + " ");
}

}  // namespace
}  // namespace zq
