// SPDX-License-Identifier: GPL-3.0-or-later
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

TEST(CommandLine, HelpAndVersionOnlyAsTheSoleArgument) {
  const char* version[] = {"zenquil", "--version"};
  EXPECT_EQ(InformationRequest(2, version), std::optional<std::string>("Zenquil 3.01\n"));
  const char* shortVersion[] = {"zenquil", "-V"};
  EXPECT_EQ(InformationRequest(2, shortVersion), InformationRequest(2, version));
  for (const char* option : {"--help", "-h"}) {
    const char* help[] = {"zenquil", option};
    const auto text = InformationRequest(2, help);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->rfind("Uso: zenquil [ARCHIVO]\n", 0), 0u) << *text;
  }
  // File names, even when they look like an option.
  const char* none[] = {"zenquil"};
  const char* inName[] = {"zenquil", "--help", "me.zql"};
  const char* pathed[] = {"zenquil", "./--help"};
  const char* unknown[] = {"zenquil", "--verbose"};
  EXPECT_FALSE(InformationRequest(1, none));
  EXPECT_FALSE(InformationRequest(3, inName));
  EXPECT_EQ(JoinCommandLine(3, inName), "--help me.zql");
  EXPECT_FALSE(InformationRequest(2, pathed));
  EXPECT_FALSE(InformationRequest(2, unknown));
}

}  // namespace
}  // namespace zq
