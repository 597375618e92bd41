#include "results_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "file_error.h"
#include "results_text.h"

namespace tavrel {
namespace {

constexpr mode_t kNewFileMode = 0666;  // less the user's umask

// Writes everything or says it could not.
bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

void SaveResults(const std::filesystem::path& file, const std::vector<std::string>& lines) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kNewFileMode);
  if (fd < 0) throw FileError("Не могу создать файл " + file.string());
  const bool written = WriteAll(fd, EncodeResultLines(lines));
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) throw FileError("Ошибка записи потока");
}

}  // namespace tavrel
