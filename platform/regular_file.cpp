// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace zq {

RegularFileRead ReadRegularFile(const std::string& path, size_t maxBytes, std::string& bytes) {
  // O_NONBLOCK: opening a pipe without writer would otherwise wait for one.
  // What the name stands for is judged on the opened descriptor, so it cannot
  // be swapped between the check and the read.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? RegularFileRead::kMissing : RegularFileRead::kFailed;
  struct Closer {
    int fd;
    ~Closer() { close(fd); }
  } closer{fd};
  struct stat st;
  if (fstat(fd, &st) != 0) return RegularFileRead::kFailed;
  if (!S_ISREG(st.st_mode)) return RegularFileRead::kNotRegular;
  if (st.st_size < 0 || static_cast<unsigned long long>(st.st_size) > maxBytes)
    return RegularFileRead::kTooLarge;
  std::string out;
  out.reserve(static_cast<size_t>(st.st_size));
  // Read to the end, whatever the size said (the file may be growing), but
  // never past the cap.
  char chunk[1 << 16];
  for (;;) {
    const ssize_t n = read(fd, chunk, sizeof chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      return RegularFileRead::kFailed;
    }
    if (n == 0) break;
    if (static_cast<size_t>(n) > maxBytes - out.size()) return RegularFileRead::kTooLarge;
    out.append(chunk, static_cast<size_t>(n));
  }
  bytes = std::move(out);
  return RegularFileRead::kRead;
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

}  // namespace zq
