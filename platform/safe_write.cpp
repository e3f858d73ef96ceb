// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/safe_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

#include "platform/cp1252.h"

namespace zq {
namespace {

std::string DirectoryOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Follows symbolic links so that the file they point to is replaced, not the
// link itself. A dangling link names the file to create.
std::string ResolveLinks(std::string path) {
  for (int depth = 0; depth < 40; ++depth) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::vector<char> buf(static_cast<size_t>(st.st_size > 0 ? st.st_size : PATH_MAX) + 1);
    const ssize_t n = readlink(path.c_str(), buf.data(), buf.size() - 1);
    if (n < 0) return path;
    std::string target(buf.data(), static_cast<size_t>(n));
    if (!target.empty() && target[0] != '/') target = DirectoryOf(path) + "/" + target;
    path = target;
  }
  return path;
}

// The temporary's name: a dot, the start of the target's name and a unique
// suffix, short enough for any name the file system allows the target.
std::string TemporaryName(const std::string& target) {
  const auto slash = target.rfind('/');
  // Cut outside a UTF-8 character, so that the name still reads in a listing.
  const std::string base = CutUtf8(slash == std::string::npos ? target : target.substr(slash + 1), 32);
  return DirectoryOf(target) + "/." + base + ".XXXXXX";
}

mode_t CurrentUmask() {
  const mode_t mask = umask(0);
  umask(mask);
  return mask;
}

}  // namespace

bool WriteFileSafely(const std::string& path, const std::function<bool(std::FILE*)>& write) {
  if (path.empty()) return false;
  const std::string target = ResolveLinks(path);
  struct stat old;
  const bool existed = stat(target.c_str(), &old) == 0;
  if (existed && !S_ISREG(old.st_mode)) return false;
  // Replacing needs only the directory's permission; the file's own must hold
  // too, or a read-only file would be replaced all the same.
  if (existed && faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return false;

  std::string temp = TemporaryName(target);
  const int fd = mkstemp(temp.data());
  if (fd < 0) return false;

  // The replacement keeps the old file's owner and group where the process may
  // give them (the group alone where it may not give the owner), then its mode:
  // a change of owner clears the set-id bits.
  if (existed && fchown(fd, old.st_uid, old.st_gid) != 0 &&
      fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
    // Neither may be given: the new file belongs to the user who saves.
  }
  bool ok = fchmod(fd, existed ? (old.st_mode & 07777) : (0666 & ~CurrentUmask())) == 0;
  std::FILE* stream = ok ? fdopen(fd, "wb") : nullptr;
  if (!stream) {
    close(fd);
    unlink(temp.c_str());
    return false;
  }
  ok = write(stream);
  ok = std::fflush(stream) == 0 && ok && !std::ferror(stream);
  ok = ok && fsync(fileno(stream)) == 0;
  ok = (std::fclose(stream) == 0) && ok;
  if (ok) ok = std::rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) {
    unlink(temp.c_str());
    return false;
  }
  // Make the rename itself durable.
  const int dir = open(DirectoryOf(target).c_str(), O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    fsync(dir);
    close(dir);
  }
  return true;
}

bool WriteFileSafely(const std::string& path, std::string_view bytes) {
  return WriteFileSafely(path, [bytes](std::FILE* f) {
    return bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  });
}

}  // namespace zq
