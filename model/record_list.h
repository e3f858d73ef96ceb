#pragma once
#include <cstddef>
#include <vector>

// A growable list of plain records held by value in one contiguous block:
// positions from 0, append, overwrite in place, removal that closes the gap
// keeping the order, in-place sort. It grows geometrically, so appending n
// records costs O(n) copies.
namespace zq {

template <typename T>
class RecordList {
 public:
  size_t Count() const { return items_.size(); }
  bool Empty() const { return items_.empty(); }

  // The record at a position; a position at or beyond the end reads as the
  // empty record.
  const T& At(size_t i) const { return i < items_.size() ? items_[i] : Empty_(); }
  T& operator[](size_t i) { return items_[i]; }
  const T& operator[](size_t i) const { return items_[i]; }

  void Append(const T& item) { items_.push_back(item); }
  void Replace(size_t i, const T& item) { items_[i] = item; }
  void RemoveAt(size_t i) { items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i)); }
  void Clear() { items_.clear(); }
  void Reserve(size_t n) { items_.reserve(n); }

  T* begin() { return items_.data(); }
  T* end() { return items_.data() + items_.size(); }
  const T* begin() const { return items_.data(); }
  const T* end() const { return items_.data() + items_.size(); }

 private:
  static const T& Empty_() {
    static const T empty{};
    return empty;
  }
  std::vector<T> items_;
};

}  // namespace zq
