#pragma once

#include <functional>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

namespace platform {

// A stream buffer that hands its bytes on to a sink a large piece at a time;
// after the sink's first refusal it takes nothing more, and its stream goes bad.
class CheckedOutput : public std::streambuf {
 public:
  using Sink = std::function<bool(std::string_view)>;
  explicit CheckedOutput(Sink sink);

  // Hands on what it holds; false when this or an earlier hand-over failed.
  bool Flush();
  bool Failed() const { return failed_; }

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* bytes, std::streamsize count) override;
  int sync() override;

 private:
  bool HandOn(std::string_view bytes);

  Sink sink_;
  std::string buffer_;
  bool failed_ = false;
};

// Standard output through a CheckedOutput, every write checked to its end and its close too.
class StandardOutput {
 public:
  StandardOutput();
  StandardOutput(const StandardOutput&) = delete;
  StandardOutput& operator=(const StandardOutput&) = delete;

  std::ostream& Stream() { return stream_; }
  // Flushes and closes standard output; why it failed, or empty.
  std::string Finish();

 private:
  int error_ = 0;  // errno of the first failed write
  CheckedOutput buffer_;
  std::ostream stream_;
};

// The exit status once standard output is finished: a failure there is one line
// on `err` naming the reason ("tavrel-cli: write error: No space left on
// device") and turns a success into 1.
int FinishStandardOutput(StandardOutput& out, int status, std::string_view program, std::ostream& err);

}  // namespace platform
