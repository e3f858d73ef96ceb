// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/json_writer.h"

#include <charconv>
#include <cmath>

#include "platform/cp1252.h"

namespace zq::cli {
namespace {

// Length of the valid UTF-8 sequence at the start of text, 0 if invalid.
size_t Utf8SequenceLength(std::string_view text) {
  const auto c = static_cast<unsigned char>(text[0]);
  size_t n;
  char32_t cp;
  if (c < 0x80) return 1;
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
    cp = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    cp = c & 0x0F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    cp = c & 0x07;
  } else
    return 0;
  if (text.size() < n) return 0;
  for (size_t k = 1; k < n; ++k) {
    const auto cc = static_cast<unsigned char>(text[k]);
    if ((cc & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (cc & 0x3F);
  }
  // Overlong forms, surrogates and code points beyond U+10FFFF.
  if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
    return 0;
  return n;
}

void AppendQuoted(std::string& out, std::string_view utf8) {
  static const char kHex[] = "0123456789abcdef";
  out += '"';
  while (!utf8.empty()) {
    const size_t n = Utf8SequenceLength(utf8);
    if (n == 0) {
      out += "\xEF\xBF\xBD";  // U+FFFD
      utf8.remove_prefix(1);
      continue;
    }
    if (n > 1) {
      out.append(utf8.substr(0, n));
      utf8.remove_prefix(n);
      continue;
    }
    const char c = utf8.front();
    utf8.remove_prefix(1);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          out += "\\u00";
          out += kHex[(c >> 4) & 0xF];
          out += kHex[c & 0xF];
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

}  // namespace

std::string JsonNumber(double value) {
  if (std::isnan(value)) return "\"nan\"";
  if (std::isinf(value)) return value > 0 ? "\"inf\"" : "\"-inf\"";
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
}

void JsonWriter::Spill() {
  constexpr size_t kPiece = size_t{1} << 16;
  if (!sink_ || (out_.size() < kPiece && !levels_.empty())) return;
  std::fwrite(out_.data(), 1, out_.size(), sink_);
  out_.clear();
}

void JsonWriter::BeforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (!levels_.empty()) {
    if (!levels_.back().empty) out_ += ',';
    levels_.back().empty = false;
    out_ += '\n';
    out_.append(2 * levels_.size(), ' ');
  }
}

void JsonWriter::Close(char bracket) {
  const bool empty = levels_.back().empty;
  levels_.pop_back();
  if (!empty) {
    out_ += '\n';
    out_.append(2 * levels_.size(), ' ');
  }
  out_ += bracket;
  if (levels_.empty()) out_ += '\n';
}

void JsonWriter::BeginObject() {
  BeforeValue();
  out_ += '{';
  levels_.push_back({});
}

void JsonWriter::EndObject() {
  Close('}');
  Spill();
}

void JsonWriter::BeginArray() {
  BeforeValue();
  out_ += '[';
  levels_.push_back({});
}

void JsonWriter::EndArray() {
  Close(']');
  Spill();
}

void JsonWriter::Key(std::string_view key) {
  BeforeValue();
  AppendQuoted(out_, key);
  out_ += ": ";
  afterKey_ = true;
}

void JsonWriter::Number(double value) {
  BeforeValue();
  out_ += JsonNumber(value);
  if (levels_.empty()) out_ += '\n';
  Spill();
}

void JsonWriter::Integer(int64_t value) {
  BeforeValue();
  out_ += std::to_string(value);
  if (levels_.empty()) out_ += '\n';
  Spill();
}

void JsonWriter::Bool(bool value) {
  BeforeValue();
  out_ += value ? "true" : "false";
  if (levels_.empty()) out_ += '\n';
  Spill();
}

void JsonWriter::Null() {
  BeforeValue();
  out_ += "null";
  if (levels_.empty()) out_ += '\n';
  Spill();
}

void JsonWriter::String(std::string_view utf8) {
  BeforeValue();
  AppendQuoted(out_, utf8);
  if (levels_.empty()) out_ += '\n';
  Spill();
}

void JsonWriter::Cp1252String(std::string_view cp1252) { String(Cp1252ToUtf8(cp1252)); }

}  // namespace zq::cli
