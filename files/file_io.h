// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "files/file_report.h"

// Bytes handed to a parser a bounded piece at a time: from memory (the tests
// and the fuzzers), or from an opened file, so that a reader never holds more
// of a large file than the piece it is decoding.
namespace zq {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // At most n of the next bytes, fewer only at the end of the bytes (or where
  // the file could not be read further). The view is valid until the next call.
  virtual std::string_view Next(size_t n) = 0;
  // At least the number of bytes still to come as far as is known (for a file,
  // its size when it was opened less what was read): what a reservation may
  // count on, never what a header claims.
  virtual uint64_t Bound() const = 0;
  // Appends every remaining byte to out; memory grows with what is actually read.
  void ReadRest(std::string& out);
};

// The bytes of a buffer in memory.
class MemorySource final : public ByteSource {
 public:
  explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}
  std::string_view Next(size_t n) override;
  uint64_t Bound() const override { return bytes_.size() - offset_; }

 private:
  std::string_view bytes_;
  size_t offset_ = 0;
};

// The bytes of an opened regular file, read through one reused buffer.
class FileSource final : public ByteSource {
 public:
  // Opens path for reading; false when it cannot be opened or is no regular
  // file (a directory, a device, a pipe: these could block or never end).
  bool Open(const std::string& path);
  ~FileSource() override;
  std::string_view Next(size_t n) override;
  uint64_t Bound() const override { return size_ > read_ ? size_ - read_ : 0; }

 private:
  std::FILE* file_ = nullptr;
  uint64_t size_ = 0;
  uint64_t read_ = 0;
  std::string buffer_;
};

// The one way a reader opens its file: the regular file opened (11030,
// flags 48, noted in report when it cannot be), the wait cursor shown, and
// the bytes handed to parse as a source.
ReadOutcome ReadFromFile(const std::string& fileName, FileReport& report,
                         const std::function<ReadOutcome(ByteSource&)>& parse);

// The one way a writer saves: the wait cursor shown, the bytes written beside
// the target and put in its place when complete; on failure 11031 (flags 48)
// noted in report, the old file as it was, and false.
bool WriteToFile(const std::string& fileName, FileReport& report,
                 const std::function<bool(std::FILE*)>& write);

// The same for a format made whole in memory: format runs inside the save, so
// that running out of memory there abandons it like a failed write.
bool WriteBytesToFile(const std::string& fileName, FileReport& report,
                      const std::function<std::string()>& format);

}  // namespace zq
