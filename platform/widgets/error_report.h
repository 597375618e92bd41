#pragma once

#include <exception>
#include <functional>
#include <string>
#include <utility>

namespace platform {

// Where error reports go; it receives the text as the box shows it (see MessageWithPeriod).
using ErrorSink = std::function<void(const std::string&)>;

// Installs a sink and returns the one it replaces; an empty sink puts back the message box.
ErrorSink SetErrorSink(ErrorSink sink);

// The platform's default error report: by default a modal message box captioned
// with the application's display name, with the error icon, one OK button and
// the message with its period. The program goes on when it is closed.
void ReportError(std::string message);
void ReportError(const std::exception& error);

// Runs an event handler. An exception that leaves it ends the handler there and
// is reported; what the handler did before stays done and the program goes on.
template <class F>
void RunHandler(F&& handler) {
  try {
    std::forward<F>(handler)();
  } catch (const std::exception& error) {
    ReportError(error);
  }
}

// The handler of an event as connect() takes it, run by RunHandler.
template <class F>
auto Handled(F handler) {
  return [handler] { RunHandler(handler); };
}

// Sends the reports to a sink while it lives, then puts the previous one back.
class ScopedErrorSink {
 public:
  explicit ScopedErrorSink(ErrorSink sink) : previous_(SetErrorSink(std::move(sink))) {}
  ScopedErrorSink(const ScopedErrorSink&) = delete;
  ScopedErrorSink& operator=(const ScopedErrorSink&) = delete;
  ~ScopedErrorSink() { SetErrorSink(std::move(previous_)); }

 private:
  ErrorSink previous_;
};

}  // namespace platform
