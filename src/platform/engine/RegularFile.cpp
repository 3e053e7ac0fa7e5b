/*
 * Opens a file without waiting, checks its type and size through the descriptor, and either reads
 * it whole or just reports the verdict. Both public functions go through Open, which hands over a
 * descriptor only on success; they must then close it. The file can grow after the check, so the
 * reading loop tests the size again.
 */
#include "engine/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace eng {

namespace {

std::string SystemMessage(int error) { return std::generic_category().message(error); }

std::string TooLarge(size_t maxBytes) {
  return "is larger than " + std::to_string(maxBytes) + " bytes";
}

// Opens `file` and checks it; `fd` is left open only when all is well.
RegularFile Open(const std::filesystem::path& file, size_t maxBytes, int& fd) {
  RegularFile result;
  // Without O_NONBLOCK, opening a FIFO that has no writer would wait here and never reach the type
  // check.
  fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    const int error = errno;
    // ENOTDIR means that a file stands where the path needs a folder, so this file cannot exist
    // either. The outcome is still the default, Missing.
    if (error == ENOENT || error == ENOTDIR) return result;
    result.outcome = RegularFile::Outcome::Refused;
    result.problem = "could not be opened (" + SystemMessage(error) + ")";
    return result;
  }
  struct stat info {};
  // Refused is assumed first, so each failing branch below only has to give its reason.
  result.outcome = RegularFile::Outcome::Refused;
  if (::fstat(fd, &info) != 0)
    result.problem = "could not be examined (" + SystemMessage(errno) + ")";
  else if (!S_ISREG(info.st_mode))
    result.problem = "is not a regular file";
  else if (static_cast<uint64_t>(info.st_size) > maxBytes)
    result.problem = TooLarge(maxBytes);
  else
    result.outcome = RegularFile::Outcome::Read;
  if (result.outcome != RegularFile::Outcome::Read) {
    ::close(fd);
    fd = -1;
  }
  return result;
}

}  // namespace

RegularFile ExamineRegularFile(const std::filesystem::path& file, size_t maxBytes) {
  int fd = -1;
  RegularFile result = Open(file, maxBytes, fd);
  if (fd >= 0) ::close(fd);
  return result;
}

RegularFile ReadRegularFile(const std::filesystem::path& file, size_t maxBytes) {
  int fd = -1;
  RegularFile result = Open(file, maxBytes, fd);
  if (fd < 0) return result;
  char buffer[16384];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got > 0) {
      result.bytes.append(buffer, static_cast<size_t>(got));
      // The limit is tested after each block, so the bytes held exceed it by at most one buffer.
      if (result.bytes.size() <= maxBytes) continue;
      // It grew while we read it.
      result.problem = TooLarge(maxBytes);
    } else if (got < 0 && errno == EINTR) {
      continue;
    } else if (got < 0) {
      result.problem = "could not be read (" + SystemMessage(errno) + ")";
    }
    break;
  }
  ::close(fd);
  // An empty problem means the loop ended at the end of the file. Otherwise the part already read
  // is dropped, so a refused file hands out no bytes.
  if (!result.problem.empty()) {
    result.outcome = RegularFile::Outcome::Refused;
    result.bytes.clear();
  }
  return result;
}

}  // namespace eng
