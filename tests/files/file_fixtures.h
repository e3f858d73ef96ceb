// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// Builds binary fixtures field by field, so a test shows the layout it
// feeds to a reader.
namespace zq::test {

class Bytes {
 public:
  // A text in a field of a fixed width, NUL-padded (cut when longer).
  Bytes& Text(std::string_view text, size_t width) {
    std::string field(width, '\0');
    field.replace(0, std::min(text.size(), width), text.substr(0, width));
    bytes_ += field;
    return *this;
  }
  Bytes& Raw(std::string_view raw) {
    bytes_ += raw;
    return *this;
  }
  Bytes& U8(uint8_t v) { return Little(v, 1); }
  Bytes& I32(int32_t v) { return Little(static_cast<uint32_t>(v), 4); }
  Bytes& U32(uint32_t v) { return Little(v, 4); }
  Bytes& F32(float v) { return Little(std::bit_cast<uint32_t>(v), 4); }
  Bytes& F64(double v) { return Little(std::bit_cast<uint64_t>(v), 8); }
  Bytes& F32s(std::initializer_list<float> vs) {
    for (float v : vs) F32(v);
    return *this;
  }
  Bytes& F64s(std::initializer_list<double> vs) {
    for (double v : vs) F64(v);
    return *this;
  }

  // The 13-byte native header.
  Bytes& NativeHeader(std::string_view version = "3.01") { return Text("Zenquil", 8).Text(version, 5); }
  // A 102-byte material image: name(26) tipo(4) E G Poisson Pe at fk ft ff fv.
  Bytes& Material(std::string_view name, int32_t tipo, std::initializer_list<double> nine) {
    Text(name, 26).I32(tipo);
    F64s(nine);
    for (size_t i = nine.size(); i < 9; ++i) F64(0);
    return *this;
  }
  // A 206-byte section image: Serie(21) Nombre(21) Tipo(4), then a..h, A, Avy,
  // Avz, It, Iy, Iz, Wt, Wy, Wz, p, yG, zG as doubles (missing ones 0).
  Bytes& Section(std::string_view serie, std::string_view nombre, int32_t tipo,
                 std::initializer_list<double> twenty) {
    Text(serie, 21).Text(nombre, 21).I32(tipo);
    F64s(twenty);
    for (size_t i = twenty.size(); i < 20; ++i) F64(0);
    return *this;
  }

  const std::string& str() const { return bytes_; }
  operator std::string() const { return bytes_; }
  size_t size() const { return bytes_.size(); }

 private:
  Bytes& Little(uint64_t v, int n) {
    for (int i = 0; i < n; ++i) bytes_ += static_cast<char>((v >> (8 * i)) & 0xFF);
    return *this;
  }
  std::string bytes_;
};

}  // namespace zq::test
