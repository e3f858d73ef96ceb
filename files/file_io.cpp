// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <new>

#include "platform/safe_write.h"
#include "platform/wait_cursor.h"

namespace zq {
namespace {

// The piece ReadRest asks for at a time.
constexpr size_t kRestChunk = size_t{1} << 20;

}  // namespace

void ByteSource::ReadRest(std::string& out) {
  // The bound is what the file holds, so this reserves no more than reading
  // would take; a file larger than memory fails here, before it is read.
  const uint64_t bound = Bound();
  if (bound > out.max_size() - out.size()) throw std::bad_alloc();
  out.reserve(out.size() + static_cast<size_t>(bound));
  for (;;) {
    const std::string_view piece = Next(kRestChunk);
    out.append(piece);
    if (piece.size() < kRestChunk) return;
  }
}

std::string_view MemorySource::Next(size_t n) {
  const std::string_view piece = bytes_.substr(offset_, std::min(n, bytes_.size() - offset_));
  offset_ += piece.size();
  return piece;
}

bool FileSource::Open(const std::string& path) {
  // O_NONBLOCK keeps a pipe without writer from blocking the open itself.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || !(file_ = fdopen(fd, "rb"))) {
    close(fd);
    return false;
  }
  size_ = st.st_size > 0 ? static_cast<uint64_t>(st.st_size) : 0;
  return true;
}

FileSource::~FileSource() {
  if (file_) std::fclose(file_);
}

std::string_view FileSource::Next(size_t n) {
  if (!file_) return {};
  if (buffer_.size() < n) buffer_.resize(n);
  // A read error ends the bytes where it happened, as a cut file would.
  const size_t got = std::fread(buffer_.data(), 1, n, file_);
  read_ += got;
  return std::string_view(buffer_.data(), got);
}

ReadOutcome ReadFromFile(const std::string& fileName, FileReport& report,
                         const std::function<ReadOutcome(ByteSource&)>& parse) {
  WaitCursor wait;
  FileSource source;
  if (!source.Open(fileName)) return report.Fail(MessageId::kCannotOpen, fileName);
  return parse(source);
}

bool WriteToFile(const std::string& fileName, FileReport& report,
                 const std::function<bool(std::FILE*)>& write) {
  WaitCursor wait;
  // Memory that runs out while the bytes are made abandons the save like a
  // full disk: the temporary goes, the old file stays.
  const auto guarded = [&](std::FILE* f) {
    try {
      return write(f);
    } catch (const std::bad_alloc&) {
      return false;
    }
  };
  if (WriteFileSafely(fileName, guarded)) return true;
  report.Fail(MessageId::kCannotWrite, fileName);
  return false;
}

bool WriteBytesToFile(const std::string& fileName, FileReport& report,
                      const std::function<std::string()>& format) {
  return WriteToFile(fileName, report, [&](std::FILE* f) {
    const std::string bytes = format();
    return std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  });
}

}  // namespace zq
