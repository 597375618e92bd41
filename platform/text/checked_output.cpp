/*
 * Gathers small writes in one string and passes them to a sink in pieces. Stream calls reach the
 * sink through HandOn, which remembers the first refusal and turns it into eof, a zero count or
 * -1. Finish comes last, since it closes the descriptor the sink writes to.
 */
#include "platform/text/checked_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/text/file_bytes.h"

namespace platform {
namespace {

constexpr std::size_t kPieceSize = 65536;  // bytes handed on at once

}  // namespace

CheckedOutput::CheckedOutput(Sink sink) : sink_(std::move(sink)) { buffer_.reserve(kPieceSize); }

bool CheckedOutput::HandOn(std::string_view bytes) {
  if (failed_) return false;
  if (!bytes.empty() && !sink_(bytes)) failed_ = true;
  return !failed_;
}

bool CheckedOutput::Flush() {
  const bool handed = HandOn(buffer_);
  // Emptied even after a refusal, so refused bytes are dropped and not offered again.
  buffer_.clear();
  return handed;
}

CheckedOutput::int_type CheckedOutput::overflow(int_type c) {
  if (failed_) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof()))
    return Flush() ? traits_type::not_eof(c) : traits_type::eof();
  buffer_ += traits_type::to_char_type(c);
  if (buffer_.size() >= kPieceSize && !Flush()) return traits_type::eof();
  return c;
}

std::streamsize CheckedOutput::xsputn(const char* bytes, std::streamsize count) {
  if (failed_) return 0;
  const std::string_view piece(bytes, static_cast<std::size_t>(count));
  // With 65000 bytes held, 535 more are copied, but 536 reach the limit: the held bytes then go
  // first, which keeps the order.
  if (buffer_.size() + piece.size() < kPieceSize) {
    buffer_ += piece;
    return count;
  }
  // A large piece goes on by itself, not copied.
  if (!Flush() || !HandOn(piece)) return 0;
  return count;
}

int CheckedOutput::sync() { return Flush() ? 0 : -1; }

StandardOutput::StandardOutput()
    : buffer_([this](std::string_view bytes) {
        if (WriteAllTo(STDOUT_FILENO, bytes)) return true;
        // Saved at once, because later calls may change errno before Finish reads the reason.
        error_ = errno;
        return false;
      }),
      stream_(&buffer_) {}

std::string StandardOutput::Finish() {
  stream_.flush();
  // The buffer still reports a refusal from an earlier write, whose errno is in error_.
  if (!buffer_.Flush()) return std::strerror(error_);
  // A file system may report a failed write only at the close.
  if (::close(STDOUT_FILENO) != 0 && errno != EBADF) return std::strerror(errno);
  return {};
}

int FinishStandardOutput(StandardOutput& out, int status, std::string_view program, std::ostream& err) {
  const std::string failure = out.Finish();
  if (failure.empty()) return status;
  err << program << ": write error: " << failure << std::endl;
  return status == 0 ? 1 : status;
}

}  // namespace platform
