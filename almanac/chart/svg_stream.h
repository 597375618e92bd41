#pragma once

#include <ostream>
#include <string>

namespace tavrel {

// A document's text on its way to a stream: appended to as a string, and
// written on a piece at a time, so that a long document is never held whole.
class SvgStream {
 public:
  explicit SvgStream(std::ostream& out) : out_(out) { text_.reserve(kPiece + kPiece / 4); }
  SvgStream(const SvgStream&) = delete;
  SvgStream& operator=(const SvgStream&) = delete;

  // The text not yet written, to append to.
  std::string& Text() { return text_; }
  // Writes the text on once it has grown to a piece.
  void Drain() {
    if (text_.size() >= kPiece) Flush();
  }
  void Flush() {
    out_.write(text_.data(), static_cast<std::streamsize>(text_.size()));
    text_.clear();
  }

 private:
  static constexpr std::size_t kPiece = 65536;  // bytes
  std::ostream& out_;
  std::string text_;
};

}  // namespace tavrel
