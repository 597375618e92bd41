/*
 * Writes a day's lines to a stream, handed to EncodeResultLines for Cp1251 or else joined in one
 * buffer; the shorter overload lends a temporary buffer to the longer.
 */
#include "almanac/output/text_output.h"

#include "almanac/files/results_text.h"

namespace tavrel {

void PrintTextLines(std::ostream& out, const std::vector<std::string>& lines, OutputEncoding encoding) {
  std::string room;
  PrintTextLines(out, lines, encoding, room);
}

void PrintTextLines(std::ostream& out, const std::vector<std::string>& lines, OutputEncoding encoding,
                    std::string& text) {
  if (encoding == OutputEncoding::Cp1251) {
    out << EncodeResultLines(lines);
    return;
  }
  // One byte more per line for its feed: "ab" and "" take 4.
  std::size_t size = 0;
  for (const std::string& line : lines) size += line.size() + 1;
  text.clear();
  text.reserve(size);
  for (const std::string& line : lines) {
    text += line;
    text += '\n';
  }
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace tavrel
