// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// A small JSON writer for the command-line tool: objects and arrays indented
// by two spaces, numbers in their shortest round-trip form (never through
// the locale), NaN and infinities as the strings "nan", "inf" and "-inf".
namespace zq::cli {

class JsonWriter {
 public:
  // Keeps the document in memory (Text).
  JsonWriter() = default;
  // Writes the document to sink as it goes, a bounded piece at a time, so
  // that a long series is never held whole as text.
  explicit JsonWriter(std::FILE* sink) : sink_(sink) {}

  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  // The key of the next value inside an object (UTF-8).
  void Key(std::string_view key);

  void Number(double value);
  void Integer(int64_t value);
  void Bool(bool value);
  void Null();
  // UTF-8 text; an invalid sequence becomes U+FFFD.
  void String(std::string_view utf8);
  // Windows-1252 text from a record or a file, converted to UTF-8.
  void Cp1252String(std::string_view cp1252);

  // The document so far (what a sink has not taken yet), ending with a
  // newline once the outermost value is complete.
  const std::string& Text() const { return out_; }

 private:
  void BeforeValue();
  void Close(char bracket);
  // Hands the text to the sink when a piece is full or the document complete.
  void Spill();

  struct Level {
    bool empty = true;
  };
  std::string out_;
  std::vector<Level> levels_;
  bool afterKey_ = false;
  std::FILE* sink_ = nullptr;
};

// The text of a double in JSON: shortest round trip, or a quoted special.
std::string JsonNumber(double value);

}  // namespace zq::cli
