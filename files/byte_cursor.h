// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// A bounds-checked little-endian reader over bytes in memory. Every read says
// whether it fit; a read that does not fit consumes nothing and leaves the
// output untouched. The bound is checked as "remaining < n", which cannot
// overflow however large n is.
namespace zq {

class ByteCursor {
 public:
  explicit ByteCursor(std::string_view bytes) : data_(bytes) {}
  ByteCursor(const void* data, size_t size) : data_(static_cast<const char*>(data), size) {}

  size_t Remaining() const { return data_.size() - offset_; }
  size_t Offset() const { return offset_; }
  bool AtEnd() const { return Remaining() == 0; }

  // Copies n bytes to out.
  bool ReadBytes(size_t n, void* out) {
    if (Remaining() < n) return false;
    if (n != 0) std::memcpy(out, data_.data() + offset_, n);
    offset_ += n;
    return true;
  }
  // A view of the next n bytes, valid as long as the underlying bytes.
  bool ReadView(size_t n, std::string_view& out) {
    if (Remaining() < n) return false;
    out = data_.substr(offset_, n);
    offset_ += n;
    return true;
  }
  bool Skip(size_t n) {
    if (Remaining() < n) return false;
    offset_ += n;
    return true;
  }

  bool ReadU8(uint8_t& v) { return ReadLittle(v); }
  bool ReadI8(int8_t& v) { return ReadSigned<uint8_t>(v); }
  bool ReadU16(uint16_t& v) { return ReadLittle(v); }
  bool ReadI16(int16_t& v) { return ReadSigned<uint16_t>(v); }
  bool ReadU32(uint32_t& v) { return ReadLittle(v); }
  bool ReadI32(int32_t& v) { return ReadSigned<uint32_t>(v); }
  bool ReadU64(uint64_t& v) { return ReadLittle(v); }
  bool ReadF32(float& v) {
    uint32_t bits;
    if (!ReadLittle(bits)) return false;
    v = std::bit_cast<float>(bits);
    return true;
  }
  bool ReadF64(double& v) {
    uint64_t bits;
    if (!ReadLittle(bits)) return false;
    v = std::bit_cast<double>(bits);
    return true;
  }

 private:
  template <typename U>
  bool ReadLittle(U& v) {
    if (Remaining() < sizeof(U)) return false;
    U r = 0;
    for (size_t i = 0; i < sizeof(U); ++i)
      r |= static_cast<U>(static_cast<U>(static_cast<unsigned char>(data_[offset_ + i])) << (8 * i));
    offset_ += sizeof(U);
    v = r;
    return true;
  }
  template <typename U, typename S>
  bool ReadSigned(S& v) {
    U u;
    if (!ReadLittle(u)) return false;
    v = static_cast<S>(u);
    return true;
  }

  std::string_view data_;
  size_t offset_ = 0;
};

}  // namespace zq
