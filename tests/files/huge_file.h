// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <string>

// Files larger than memory without using the disk, and a cap on the address
// space so that an allocation for one fails the same way on every machine.
namespace zq::test {

inline constexpr uint64_t kHugeFileSize = uint64_t{100} << 30;  // 100 GB

// Writes head at the start of path and extends it with a hole to size bytes.
// False where the file system cannot hold such a file (the caller skips).
inline bool MakeSparseFile(const std::string& path, const std::string& head, uint64_t size = kHugeFileSize) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool made = write(fd, head.data(), head.size()) == static_cast<ssize_t>(head.size()) &&
                    ftruncate(fd, static_cast<off_t>(size)) == 0;
  close(fd);
  return made;
}

// Whether this build runs under a sanitizer, whose allocator reserves its
// own address space and would take a cap on it as a fault.
inline constexpr bool kSanitized =
#if defined(__SANITIZE_ADDRESS__)
    true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    true;
#else
    false;
#endif
#else
    false;
#endif

// Caps the address space of this process (and the programs it starts) at
// what it uses now plus room, for the life of the guard.
class AddressSpaceCap {
 public:
  explicit AddressSpaceCap(uint64_t room = uint64_t{4} << 30) {
    getrlimit(RLIMIT_AS, &saved_);
    uint64_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    struct rlimit cap = saved_;
    cap.rlim_cur = pages * static_cast<uint64_t>(sysconf(_SC_PAGESIZE)) + room;
    if (saved_.rlim_max != RLIM_INFINITY && cap.rlim_cur > saved_.rlim_max) cap.rlim_cur = saved_.rlim_max;
    setrlimit(RLIMIT_AS, &cap);
  }
  ~AddressSpaceCap() { setrlimit(RLIMIT_AS, &saved_); }
  AddressSpaceCap(const AddressSpaceCap&) = delete;
  AddressSpaceCap& operator=(const AddressSpaceCap&) = delete;

 private:
  struct rlimit saved_ {};
};

}  // namespace zq::test
