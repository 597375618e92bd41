/*
 * Finds and sets values in INI text held in memory. Both entry points skip a byte order mark,
 * split the rest into classified lines, then look for the section and for the key inside it. The
 * lines hold offsets and views into the text rather than copies, so a read cuts its result
 * straight out of the text, and an update splices the new value or line between unchanged pieces
 * of it.
 */
#include "platform/text/profile_text.h"

#include <algorithm>
#include <vector>

namespace platform {
namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";

enum class LineKind { Blank, Comment, Section, Key, Other };

// One line of the text: [Begin, ContentEnd) is its content, [ContentEnd, End) its line end.
struct ProfileLine {
  std::size_t Begin = 0;
  std::size_t ContentEnd = 0;
  std::size_t End = 0;
  LineKind Kind = LineKind::Blank;
  std::string_view Name;       // of a section or a key
  std::size_t ValueBegin = 0;  // of a key: after "=" and the blanks that follow it
  std::size_t ValueEnd = 0;    // of a key: before the blanks that end the line
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

// The order of the tests decides: ";a=b" is a comment and "[a=b" a section, although both contain
// an equals sign. A ";" later in a line is ordinary text, so "k=v;x" has the value "v;x".
void Classify(std::string_view text, ProfileLine& line) {
  const std::string_view content = text.substr(line.Begin, line.ContentEnd - line.Begin);
  const std::string_view trimmed = Trim(content);
  if (trimmed.empty()) {
    line.Kind = LineKind::Blank;
  } else if (trimmed.front() == ';') {
    line.Kind = LineKind::Comment;
  } else if (trimmed.front() == '[') {
    line.Kind = LineKind::Section;
    // Without a "]", find gives npos and substr stops at the end of the content, so "[main" still
    // names "main".
    line.Name = Trim(trimmed.substr(1, trimmed.find(']') - 1));
  } else if (const auto equals = content.find('='); equals != std::string_view::npos) {
    line.Kind = LineKind::Key;
    line.Name = Trim(content.substr(0, equals));
    // Offsets count from the start of the whole text, not of the line, since UpdateProfileText
    // splices by them.
    std::size_t valueBegin = line.Begin + equals + 1;
    std::size_t valueEnd = line.ContentEnd;
    while (valueBegin < valueEnd && IsBlank(text[valueBegin])) ++valueBegin;
    while (valueEnd > valueBegin && IsBlank(text[valueEnd - 1])) --valueEnd;
    line.ValueBegin = valueBegin;
    line.ValueEnd = valueEnd;
  } else {
    line.Kind = LineKind::Other;
  }
}

// The names in the result are views into text, which must outlive it.
std::vector<ProfileLine> SplitLines(std::string_view text) {
  std::vector<ProfileLine> lines;
  lines.reserve(std::count(text.begin(), text.end(), '\n') + 1);
  for (std::size_t begin = 0; begin < text.size();) {
    ProfileLine line;
    line.Begin = begin;
    const std::size_t newline = text.find('\n', begin);
    line.End = newline == std::string_view::npos ? text.size() : newline + 1;
    line.ContentEnd = newline == std::string_view::npos ? text.size() : newline;
    // For "a\r\n" this gives ContentEnd 1 and End 3. A CR that ends the text without an LF is
    // taken off the content too, which is why MissingLineEnd then adds just the LF.
    if (line.ContentEnd > begin && text[line.ContentEnd - 1] == '\r') --line.ContentEnd;
    Classify(text, line);
    lines.push_back(line);
    begin = line.End;
  }
  return lines;
}

// Lines [first, last) of the first section of that name: its header and its body.
struct SectionRange {
  std::size_t First = 0;
  std::size_t Last = 0;
};

std::optional<SectionRange> FindSection(const std::vector<ProfileLine>& lines, std::string_view section) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].Kind != LineKind::Section || !SameName(lines[i].Name, section)) continue;
    // The section runs to the next header, whatever its name, or to the end of the text.
    std::size_t last = i + 1;
    while (last < lines.size() && lines[last].Kind != LineKind::Section) ++last;
    return SectionRange{i, last};
  }
  return std::nullopt;
}

std::optional<std::size_t> FindKey(const std::vector<ProfileLine>& lines, SectionRange range,
                                   std::string_view key) {
  for (std::size_t i = range.First + 1; i < range.Last; ++i) {
    if (lines[i].Kind == LineKind::Key && SameName(lines[i].Name, key)) return i;
  }
  return std::nullopt;
}

std::string_view Unquoted(std::string_view value) {
  // The length test keeps a lone quote, which is both first and last character, as the value.
  if (value.size() >= 2 && value.front() == value.back() && (value.front() == '"' || value.front() == '\'')) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  if (text.starts_with(kUtf8ByteOrderMark)) text.remove_prefix(kUtf8ByteOrderMark.size());
  return text;
}

std::string KeyLine(std::string_view key, std::string_view value) {
  std::string line(key);
  line += '=';
  line += value;
  line += kLineEnd;
  return line;
}

// What ends the last line of `text` before a line is added after it: a last
// line without its end gets one, and one cut after its CR gets only the LF,
// so that the CR does not become part of its content.
std::string_view MissingLineEnd(std::string_view text) {
  if (text.empty() || text.back() == '\n') return {};
  return text.back() == '\r' ? kLineEnd.substr(1) : kLineEnd;
}

}  // namespace

std::optional<std::string> FindProfileValue(std::string_view text, std::string_view section,
                                            std::string_view key) {
  text = WithoutByteOrderMark(text);
  const auto lines = SplitLines(text);
  const auto range = FindSection(lines, section);
  if (!range) return std::nullopt;
  const auto index = FindKey(lines, *range, key);
  if (!index) return std::nullopt;
  const ProfileLine& line = lines[*index];
  const std::string_view value = text.substr(line.ValueBegin, line.ValueEnd - line.ValueBegin);
  // Cutting comes after unquoting, so removed quotes do not count towards the limit.
  return std::string(Unquoted(value).substr(0, kMaxProfileValueLength));
}

std::string UpdateProfileText(std::string_view oldText, std::string_view section, std::string_view key,
                              std::string_view value) {
  const std::string_view body = WithoutByteOrderMark(oldText);
  // The mark, if there is one, is copied separately because the offsets in lines count from body.
  std::string out(oldText.substr(0, oldText.size() - body.size()));
  const auto lines = SplitLines(body);
  const auto range = FindSection(lines, section);
  if (!range) {
    out += body;
    out += MissingLineEnd(body);
    out += '[';
    out += section;
    out += ']';
    out += kLineEnd;
    out += KeyLine(key, value);
    return out;
  }
  if (const auto index = FindKey(lines, *range, key)) {
    const ProfileLine& line = lines[*index];
    out += body.substr(0, line.ValueBegin);
    out += value;
    // Resuming at ContentEnd also drops the blanks after the old value: "k = old  " has ValueBegin
    // 4 and ContentEnd 9, so setting "new" gives "k = new".
    out += body.substr(line.ContentEnd);
    return out;
  }
  // Starting from the header puts the key right below it when the body holds only blank lines and
  // comments. Otherwise the blank lines and comments that end the section stay below the new key.
  std::size_t after = range->First;
  for (std::size_t i = range->First + 1; i < range->Last; ++i) {
    if (lines[i].Kind != LineKind::Blank && lines[i].Kind != LineKind::Comment) after = i;
  }
  const std::size_t insertAt = lines[after].End;
  out += body.substr(0, insertAt);
  // Needed when the insertion point is the end of a text whose last line is unfinished; otherwise
  // this adds nothing.
  out += MissingLineEnd(body.substr(0, insertAt));
  out += KeyLine(key, value);
  out += body.substr(insertAt);
  return out;
}

}  // namespace platform
