// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

// A growable list of plain records held by value in one contiguous block:
// positions from 0, append, overwrite in place, removal that closes the gap
// keeping the order, in-place sort. It grows geometrically through realloc:
// the records are plain bytes, so a large block is moved by the allocator
// (remapping its pages) instead of being copied and touched again, and
// appending one at a time costs little more than into a reserved block.
// Hand-tuned: it keeps opening a million sections close to reading the file's
// bytes (bench/files_bench.cpp); a std::vector would copy the block as it grows.
namespace zq {

template <typename T>
class RecordList {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                "records are copied as bytes");

 public:
  RecordList() = default;
  RecordList(const RecordList& other) { CopyFrom(other); }
  RecordList(RecordList&& other) noexcept
      : items_(std::exchange(other.items_, nullptr)), count_(std::exchange(other.count_, 0)),
        capacity_(std::exchange(other.capacity_, 0)) {}
  RecordList& operator=(const RecordList& other) {
    if (this != &other) {
      count_ = 0;
      CopyFrom(other);
    }
    return *this;
  }
  RecordList& operator=(RecordList&& other) noexcept {
    if (this != &other) {
      std::free(items_);
      items_ = std::exchange(other.items_, nullptr);
      count_ = std::exchange(other.count_, 0);
      capacity_ = std::exchange(other.capacity_, 0);
    }
    return *this;
  }
  ~RecordList() { std::free(items_); }

  size_t Count() const { return count_; }
  bool Empty() const { return count_ == 0; }

  // The record at a position; a position at or beyond the end reads as the
  // empty record.
  const T& At(size_t i) const { return i < count_ ? items_[i] : Empty_(); }
  T& operator[](size_t i) { return items_[i]; }
  const T& operator[](size_t i) const { return items_[i]; }

  void Append(const T& item) {
    if (count_ == capacity_) {
      const T copy = item;  // item may lie in the block that moves
      Grow(capacity_ < 8 ? 8 : capacity_ * 2);
      std::memcpy(static_cast<void*>(items_ + count_), &copy, sizeof(T));
    } else {
      std::memcpy(static_cast<void*>(items_ + count_), &item, sizeof(T));
    }
    ++count_;
  }
  void Replace(size_t i, const T& item) { items_[i] = item; }
  void RemoveAt(size_t i) {
    std::memmove(static_cast<void*>(items_ + i), items_ + i + 1, (count_ - i - 1) * sizeof(T));
    --count_;
  }
  void Clear() { count_ = 0; }
  void Reserve(size_t n) {
    if (n > capacity_) Grow(n);
  }

  T* begin() { return items_; }
  T* end() { return items_ + count_; }
  const T* begin() const { return items_; }
  const T* end() const { return items_ + count_; }

 private:
  static const T& Empty_() {
    static const T empty{};
    return empty;
  }
  void Grow(size_t capacity) {
    if (capacity > static_cast<size_t>(-1) / sizeof(T)) throw std::bad_alloc();
    void* grown = std::realloc(items_, capacity * sizeof(T));
    if (!grown) throw std::bad_alloc();
    items_ = static_cast<T*>(grown);
    capacity_ = capacity;
  }
  void CopyFrom(const RecordList& other) {
    Reserve(other.count_);
    if (other.count_ > 0) std::memcpy(static_cast<void*>(items_), other.items_, other.count_ * sizeof(T));
    count_ = other.count_;
  }

  T* items_ = nullptr;
  size_t count_ = 0;
  size_t capacity_ = 0;
};

}  // namespace zq
