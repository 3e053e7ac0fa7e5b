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

}  // namespace

RegularFile ReadRegularFile(const std::filesystem::path& file, size_t maxBytes) {
  RegularFile result;
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    const int error = errno;
    if (error == ENOENT || error == ENOTDIR) return result;
    result.outcome = RegularFile::Outcome::Refused;
    result.problem = "could not be opened (" + SystemMessage(error) + ")";
    return result;
  }
  result.outcome = RegularFile::Outcome::Refused;
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    result.problem = "could not be examined (" + SystemMessage(errno) + ")";
  } else if (!S_ISREG(info.st_mode)) {
    result.problem = "is not a regular file";
  } else if (static_cast<uint64_t>(info.st_size) > maxBytes) {
    result.problem = TooLarge(maxBytes);
  }
  char buffer[16384];
  while (result.problem.empty()) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got > 0) {
      result.bytes.append(buffer, static_cast<size_t>(got));
      // It grew while we read it.
      if (result.bytes.size() > maxBytes) result.problem = TooLarge(maxBytes);
    } else if (got == 0) {
      result.outcome = RegularFile::Outcome::Read;
      break;
    } else if (errno != EINTR) {
      result.problem = "could not be read (" + SystemMessage(errno) + ")";
    }
  }
  ::close(fd);
  if (result.outcome != RegularFile::Outcome::Read) result.bytes.clear();
  return result;
}

}  // namespace eng
