#include "cli/json_writer.h"

#include <gtest/gtest.h>

#include <charconv>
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
  EXPECT_NE(j.Text().find("\"Nombre\": \"Secci\u00F3n\\t\u20AC\\\\\\u0001\""), std::string::npos)
      << j.Text();

  JsonWriter bad;
  bad.String("a\xFF" "b\xC3");  // not UTF-8: replaced, never passed through
  EXPECT_EQ(bad.Text(), "\"a\uFFFDb\uFFFD\"\n");
}

}  // namespace
}  // namespace zq::cli
