#include "platform/text/csv_text.h"

#include "platform/text/utf8_text.h"

namespace platform {
namespace {

bool NeedsQuotes(std::string_view text) {
  if (text.find_first_of(",\"\r\n") != std::string_view::npos) return true;
  // Readers that trim fields would lose the blanks otherwise.
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  return !text.empty() && (blank(text.front()) || blank(text.back()));
}

}  // namespace

void AppendCsvField(std::string& out, std::string_view text) {
  const bool quoted = NeedsQuotes(text);
  if (quoted) out += '"';
  const std::size_t start = out.size();
  AppendValidUtf8(out, text);
  if (quoted) {
    // Each quote of the text doubled, in place.
    for (std::size_t at = out.find('"', start); at != std::string::npos; at = out.find('"', at + 2))
      out.insert(at, 1, '"');
    out += '"';
  }
}

}  // namespace platform
