// SPDX-License-Identifier: GPL-3.0-or-later
// Tables and command lists laid out by hand.
// clang-format off
#include "platform/cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace zq {
namespace {

struct Conversion {
  std::string cp1252;
  std::string utf8;
};

// Both ways: the 32 bytes where Windows-1252 differs from Latin-1 (the five
// it leaves undefined map to the C1 control of the same value), Latin-1 and
// ASCII around them.
const Conversion kBothWays[] = {
    {"", ""},
    {"IPE 200", "IPE 200"},
    {"\x80", "\u20AC"},   {"\x81", "\u0081"}, {"\x82", "\u201A"}, {"\x83", "\u0192"},
    {"\x84", "\u201E"},   {"\x85", "\u2026"}, {"\x86", "\u2020"}, {"\x87", "\u2021"},
    {"\x88", "\u02C6"},   {"\x89", "\u2030"}, {"\x8A", "\u0160"}, {"\x8B", "\u2039"},
    {"\x8C", "\u0152"},   {"\x8D", "\u008D"}, {"\x8E", "\u017D"}, {"\x8F", "\u008F"},
    {"\x90", "\u0090"},   {"\x91", "\u2018"}, {"\x92", "\u2019"}, {"\x93", "\u201C"},
    {"\x94", "\u201D"},   {"\x95", "\u2022"}, {"\x96", "\u2013"}, {"\x97", "\u2014"},
    {"\x98", "\u02DC"},   {"\x99", "\u2122"}, {"\x9A", "\u0161"}, {"\x9B", "\u203A"},
    {"\x9C", "\u0153"},   {"\x9D", "\u009D"}, {"\x9E", "\u017E"}, {"\x9F", "\u0178"},
    {"\xA0", "\u00A0"},   {"\xB2\xB3\xB5", "\u00B2\u00B3\u00B5"},
    {"\xC1rbol", "\u00C1rbol"}, {"Ca\xF1o", "Ca\u00F1o"}, {"\xD7\xF7\xFF", "\u00D7\u00F7\u00FF"},
    {std::string("a\0b", 3), std::string("a\0b", 3)},
};

TEST(Cp1252, ConvertsEachWayByTheTable) {
  for (const auto& c : kBothWays) {
    EXPECT_EQ(Cp1252ToUtf8(c.cp1252), c.utf8) << c.utf8;
    EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
  }
}

TEST(Cp1252, EveryByteComesBack) {
  for (int b = 0; b < 256; ++b) {
    const std::string one(1, static_cast<char>(b));
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(one)), one) << b;
  }
}

// What the code page lacks, and what is not UTF-8, becomes "?".
TEST(Cp1252, WhatCannotBeWrittenBecomesAQuestionMark) {
  const Conversion kToCp1252[] = {
      {"?", "\u4E2D"},            // a character the code page lacks
      {"a?b", "a\U0001F600b"},    // four bytes
      {"?(", "\xC3("},            // a lead byte without its continuation
      {"a?", "a\xE2\x82"},        // cut at the end
      {"??", "\x80\xBF"},         // continuation bytes alone
      {"?", "\xFF"},
      {"?", "\xC0\x80"},          // an overlong NUL
      {"?/", "\xE0\x80\xAF/"},    // an overlong "/"
      {"?", "\xED\xA0\x80"},      // a surrogate
  };
  for (const auto& c : kToCp1252) EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252) << c.cp1252;
}

// A cut never leaves half a character behind.
TEST(Cp1252, CutUtf8KeepsWholeCharacters) {
  const struct {
    const char* text;
    size_t max;
    const char* cut;
  } cases[] = {
      {"abc", 3, "abc"},                   // short enough
      {"abc", 0, ""},
      {"a\u00F1o", 2, "a"},               // inside the two bytes of "ñ"
      {"a\u00F1o", 3, "a\u00F1"},
      {"\u20AC\u20AC", 5, "\u20AC"},    // inside the second "€"
      {"\U0001F600x", 3, ""},             // inside a four-byte character
  };
  for (const auto& c : cases) EXPECT_EQ(CutUtf8(c.text, c.max), c.cut) << c.text << " " << c.max;
}

}  // namespace
}  // namespace zq
// clang-format on
