// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/json_writer.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "cli/record_json.h"

namespace zq::cli {
namespace {

TEST(JsonWriter, NestsIndentsAndWritesSpecialNumbersAsStrings) {
  JsonWriter j;
  j.BeginObject();
  j.Key("title");
  j.String("/tmp/a.zql");
  j.Key("list");
  j.BeginArray();
  j.Number(0.1);
  j.Number(-0.0);
  j.Number(1e-300);
  j.Number(std::numeric_limits<double>::quiet_NaN());
  j.Number(std::numeric_limits<double>::infinity());
  j.Number(-std::numeric_limits<double>::infinity());
  j.EndArray();
  j.Key("empty");
  j.BeginArray();
  j.EndArray();
  j.Key("flag");
  j.Bool(true);
  j.EndObject();
  EXPECT_EQ(j.Text(),
            "{\n"
            "  \"title\": \"/tmp/a.zql\",\n"
            "  \"list\": [\n"
            "    0.1,\n"
            "    -0,\n"
            "    1e-300,\n"
            "    \"nan\",\n"
            "    \"inf\",\n"
            "    \"-inf\"\n"
            "  ],\n"
            "  \"empty\": [],\n"
            "  \"flag\": true\n"
            "}\n");
}

TEST(JsonWriter, NumbersRoundTripWhateverTheLocale) {
  // The tests run under a decimal-comma locale.
  for (double x : {0.6, 0.1 + 0.2, 7.796754856460003e-08, 1.7976931348623157e308, 5e-324, -2.5}) {
    const std::string text = JsonNumber(x);
    double y = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), y);
    EXPECT_EQ(r.ptr, text.data() + text.size()) << text;
    EXPECT_EQ(y, x) << text;
  }
  EXPECT_EQ(JsonNumber(0.6), "0.6");
  EXPECT_EQ(JsonNumber(0.1 + 0.2), "0.30000000000000004");
}

TEST(JsonWriter, EscapesTextAndConvertsWindows1252Names) {
  TSeccion s("Perfiles \"IPE\"", "Secci\xF3n\t\x80\\\x01");
  JsonWriter j;
  WriteSeccion(j, s);
  EXPECT_NE(j.Text().find("\"Serie\": \"Perfiles \\\"IPE\\\"\""), std::string::npos) << j.Text();
  EXPECT_NE(j.Text().find("\"Nombre\": \"Secci\u00F3n\\t\u20AC\\\\\\u0001\""), std::string::npos) << j.Text();

  JsonWriter bad;
  bad.String(
      "a\xFF"
      "b\xC3");  // not UTF-8: replaced, never passed through
  EXPECT_EQ(bad.Text(), "\"a\uFFFDb\uFFFD\"\n");
}

// Written to a stream as it goes, a long document holds only a piece in
// memory and comes out byte for byte as the one built in memory.
TEST(JsonWriter, StreamedDocumentEqualsTheOneInMemory) {
  char* buffer = nullptr;
  size_t size = 0;
  std::FILE* sink = open_memstream(&buffer, &size);
  ASSERT_NE(sink, nullptr);
  JsonWriter streamed(sink), kept;
  for (JsonWriter* j : {&streamed, &kept}) {
    j->BeginObject();
    j->Key("Secciones");
    j->BeginArray();
    for (int i = 0; i < 2000; ++i) WriteSeccion(*j, TSeccion("Serie", std::to_string(i), 5, i * 0.001));
    j->EndArray();
    j->Key("vacio");
    j->BeginArray();
    j->EndArray();
    j->EndObject();
  }
  EXPECT_LT(streamed.Text().size(), size_t{1} << 16);
  std::fclose(sink);
  const std::string written(buffer, size);
  std::free(buffer);
  EXPECT_GT(written.size(), size_t{1} << 18);
  EXPECT_EQ(written, kept.Text());
  EXPECT_EQ(streamed.Text(), "");
}

}  // namespace
}  // namespace zq::cli
