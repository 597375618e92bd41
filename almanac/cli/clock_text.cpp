#include "almanac/cli/clock_text.h"

#include <cctype>

namespace tavrel {
namespace {

// Reads the leading text piece by piece; any piece that does not fit leaves it failed.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  // Exactly `count` decimal digits, at most `maximum` as a number.
  std::optional<int> Digits(std::size_t count, int maximum) {
    if (text_.size() < count) return std::nullopt;
    int value = 0;
    for (std::size_t k = 0; k < count; ++k) {
      if (!std::isdigit(static_cast<unsigned char>(text_[k]))) return std::nullopt;
      value = value * 10 + (text_[k] - '0');
    }
    text_.remove_prefix(count);
    if (value > maximum) return std::nullopt;
    return value;
  }

  // One or two digits, at most `maximum`.
  std::optional<int> ShortNumber(int maximum) {
    const bool two = text_.size() >= 2 && std::isdigit(static_cast<unsigned char>(text_[1]));
    return Digits(two ? 2 : 1, maximum);
  }

  bool Take(char c) {
    if (text_.empty() || text_.front() != c) return false;
    text_.remove_prefix(1);
    return true;
  }

  // -1 for '-', 1 for '+', 0 when neither opens the text.
  int Sign() { return Take('-') ? -1 : Take('+') ? 1 : 0; }

  bool AtEnd() const { return text_.empty(); }

 private:
  std::string_view text_;
};

std::optional<std::chrono::minutes> ReadOffset(Scanner& scan, int sign, bool shortHours) {
  const auto hours = shortHours ? scan.ShortNumber(23) : scan.Digits(2, 23);
  if (!hours || !scan.Take(':')) return std::nullopt;
  const auto minutes = scan.Digits(2, 59);
  if (!minutes) return std::nullopt;
  return std::chrono::minutes(sign * (*hours * 60 + *minutes));
}

}  // namespace

std::optional<std::chrono::minutes> ParseClockOffset(std::string_view text) {
  Scanner scan(text);
  const int sign = scan.Sign();
  const auto offset = ReadOffset(scan, sign == 0 ? 1 : sign, true);
  if (!offset || !scan.AtEnd()) return std::nullopt;
  return offset;
}

std::optional<std::chrono::sys_seconds> ParseIsoInstant(std::string_view text) {
  using namespace std::chrono;
  Scanner scan(text);
  const auto y = scan.Digits(4, 9999);
  if (!y || !scan.Take('-')) return std::nullopt;
  const auto m = scan.Digits(2, 12);
  if (!m || !scan.Take('-')) return std::nullopt;
  const auto d = scan.Digits(2, 31);
  if (!d || !scan.Take('T')) return std::nullopt;
  const year_month_day date{year{*y}, month{static_cast<unsigned>(*m)}, day{static_cast<unsigned>(*d)}};
  if (!date.ok()) return std::nullopt;
  const auto hh = scan.Digits(2, 23);
  if (!hh || !scan.Take(':')) return std::nullopt;
  const auto mm = scan.Digits(2, 59);
  if (!mm) return std::nullopt;
  int ss = 0;
  if (scan.Take(':')) {
    const auto s = scan.Digits(2, 59);
    if (!s) return std::nullopt;
    ss = *s;
  }
  minutes offset{0};
  if (!scan.Take('Z')) {
    const int sign = scan.Sign();
    const auto read = sign == 0 ? std::nullopt : ReadOffset(scan, sign, false);
    if (!read) return std::nullopt;
    offset = *read;
  }
  if (!scan.AtEnd()) return std::nullopt;
  // The clock reads the offset ahead of universal time.
  return sys_days{date} + hours{*hh} + minutes{*mm} + seconds{ss} - offset;
}

}  // namespace tavrel
