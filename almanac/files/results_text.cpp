/*
 * Converts line by line and ends each with CR LF, so an empty list gives no bytes.
 */
#include "almanac/files/results_text.h"

#include "platform/text/cp1251.h"

namespace tavrel {

std::string EncodeResultLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) {
    bytes += platform::Utf8ToCp1251(line);
    bytes += "\r\n";
  }
  return bytes;
}

}  // namespace tavrel
