// The INI profile on arbitrary file bytes: a read never fails and never gives
// more than the longest value; a write changes the one line of its key (or adds
// it, or adds its section at the end), leaves every other line byte for byte,
// changes no other key, and reads back as written, in the text and in a file.
//
// Input: section, key and value, each ended by a backslash and one more byte
// (FuzzedDataProvider's strings), then the file's bytes.

#include <fuzzer/FuzzedDataProvider.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/check.h"
#include "platform/text/ini_profile.h"
#include "platform/text/profile_text.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kAddedLineEnd = "\r\n";
constexpr std::size_t kMaxNameLength = 24;    // bytes of a fuzzed section or key name
constexpr std::size_t kMaxValueLength = 64;   // bytes of a fuzzed value before it is drawn out
constexpr std::size_t kOtherKeyEvery = 4;     // inputs to one that reads another key before and after
constexpr std::size_t kFileWriteEvery = 128;  // inputs to one that is written to a real file too

// One line of a text, as written: its content and its end, "\r\n", "\n", or "\r" or "" at the end of the
// text.
struct Line {
  std::string_view Content;
  std::string_view End;
  bool operator==(const Line&) const = default;
};
using Lines = std::vector<Line>;

Lines LinesOf(std::string_view text) {
  Lines lines;
  lines.reserve(std::count(text.begin(), text.end(), '\n') + 1);
  while (!text.empty()) {
    const std::size_t newline = text.find('\n');
    if (newline == std::string_view::npos) {
      // A CR that ends the text ends its last line, as a read takes it.
      const std::size_t endLength = text.ends_with('\r') ? 1 : 0;
      lines.push_back({text.substr(0, text.size() - endLength), text.substr(text.size() - endLength)});
      break;
    }
    const std::size_t endLength = newline > 0 && text[newline - 1] == '\r' ? 2 : 1;
    lines.push_back(
        {text.substr(0, newline + 1 - endLength), text.substr(newline + 1 - endLength, endLength)});
    text.remove_prefix(newline + 1);
  }
  return lines;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

bool SameName(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

std::string Without(std::string_view s, std::string_view banned) {
  std::string kept;
  for (const char c : s) {
    if (banned.find(c) == std::string_view::npos) kept += c;
  }
  return kept;
}

// Names and values cut down to what a key line can hold and give back unchanged.
std::string SectionName(std::string_view raw) { return std::string(Trimmed(Without(raw, "\r\n]"))); }

std::string KeyName(std::string_view raw) {
  std::string key = Without(raw, "\r\n=");
  // A line that starts with "[" or ";" is a section or a comment, not a key.
  const std::size_t start = key.find_first_not_of(" \t[;");
  return std::string(
      Trimmed(start == std::string::npos ? std::string_view{} : std::string_view(key).substr(start)));
}

// A value opened with "*" is drawn out past the longest one a read gives whole.
std::string Value(std::string_view raw) {
  std::string value = Without(raw, "\r\n");
  if (value.starts_with('*')) {
    while (value.size() <= platform::kMaxProfileValueLength) value += value;
  }
  std::string_view kept = Trimmed(value);
  // A read takes a pair of quotes around the whole value away.
  while (kept.size() >= 2 && kept.front() == kept.back() && (kept.front() == '"' || kept.front() == '\'')) {
    kept = Trimmed(kept.substr(0, kept.size() - 1));
  }
  return std::string(kept);
}

// A written value as a read gives it back.
std::string ReadBack(std::string_view value) {
  return std::string(value.substr(0, platform::kMaxProfileValueLength));
}

struct Key {
  std::string Section;
  std::string Name;
};

// The keys of the place, then those the text seems to hold, by a rough
// reading; a wrong guess reads as missing both before and after.
std::vector<Key> KeysOf(const Lines& lines) {
  std::vector<Key> keys = {{"main", "long"}, {"main", "ampl"}, {"main", "hour"}};
  std::optional<std::string_view> section;
  for (const Line& line : lines) {
    const std::string_view content = Trimmed(line.Content);
    if (content.starts_with('[')) {
      section = Trimmed(content.substr(1, content.find(']') - 1));
    } else if (const std::size_t equals = line.Content.find('=');
               section && equals != std::string_view::npos) {
      keys.push_back({std::string(*section), std::string(Trimmed(line.Content.substr(0, equals)))});
    }
  }
  return keys;
}

// What a read gives: at most kMaxProfileValueLength bytes of one line of the text.
std::optional<std::string> CheckedRead(std::string_view text, const Key& key) {
  auto value = platform::FindProfileValue(text, key.Section, key.Name);
  if (!value) return value;
  fuzz::Require(value->size() <= platform::kMaxProfileValueLength, "a read gives at most 2047 bytes", *value);
  fuzz::Require(value->find('\n') == std::string::npos, "a value stays within its line", *value);
  fuzz::Require(text.find(*value) != std::string_view::npos, "a value is bytes of the file", *value);
  return value;
}

// The last line of a text, which had no line end or only its CR, as completed
// by a write: its end is then CR LF.
bool IsCompleted(const Line& before, const Line& after) {
  return (before.End.empty() || before.End == "\r") && after.End == kAddedLineEnd &&
         after.Content == before.Content;
}

// Lines of `after` are those of `before` with `added` put in at one place; the
// line before that place gains a line end if it ended the text without one.
bool IsInsertion(const Lines& before, const Lines& after, const Lines& added) {
  if (after.size() != before.size() + added.size()) return false;
  std::size_t at = 0;
  while (at < before.size() && after[at] == before[at]) ++at;
  if (at + 1 == before.size() && IsCompleted(before[at], after[at])) ++at;
  return std::equal(added.begin(), added.end(), after.begin() + at) &&
         std::equal(before.begin() + at, before.end(), after.begin() + at + added.size());
}

// The line of an existing key keeps everything up to its value, and its line end.
bool IsValueReplaced(const Lines& before, const Lines& after, const Key& key, std::string_view value) {
  if (after.size() != before.size()) return false;
  std::size_t changed = 0;
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (after[i] == before[i]) continue;
    if (++changed > 1) return false;
    const std::string_view old = before[i].Content;
    const std::size_t equals = old.find('=');
    if (equals == std::string_view::npos || !SameName(Trimmed(old.substr(0, equals)), key.Name)) return false;
    std::size_t valueBegin = equals + 1;
    while (valueBegin < old.size() && IsBlank(old[valueBegin])) ++valueBegin;
    if (after[i].End != before[i].End ||
        after[i].Content != std::string(old.substr(0, valueBegin)) + std::string(value)) {
      return false;
    }
  }
  return true;
}

// `pick` chooses whether, and which, other key to read before and after the write.
void CheckWrite(std::string_view oldText, const Key& key, const std::string& value, std::size_t pick) {
  const std::string newText = platform::UpdateProfileText(oldText, key.Section, key.Name, value);
  const std::size_t markLength = oldText.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
  fuzz::Require(newText.starts_with(oldText.substr(0, markLength)), "a byte order mark stays", newText);
  const Lines before = LinesOf(oldText.substr(markLength));
  const Lines after = LinesOf(std::string_view(newText).substr(markLength));
  const std::string keyLine = key.Name + "=" + value;
  const std::string sectionLine = "[" + key.Section + "]";

  if (CheckedRead(oldText, key)) {
    fuzz::Require(IsValueReplaced(before, after, key, value), "only the value of the key's line changes",
                  newText);
  } else {
    // Whether the section was there shows in the read back below: a section added
    // while it was there, or a key put where it was not, would not read back.
    const Line added[] = {{sectionLine, kAddedLineEnd}, {keyLine, kAddedLineEnd}};
    const bool keyPutIn = IsInsertion(before, after, {added[1]});
    const bool sectionAdded = IsInsertion(before, after, {added[0], added[1]}) &&
                              std::equal(std::begin(added), std::end(added), after.end() - 2);
    fuzz::Require(keyPutIn || sectionAdded,
                  "a new key is one line put in, or two with its section at the end", newText);
  }

  fuzz::Require(CheckedRead(newText, key) == ReadBack(value), "the key reads back as written", newText);
  // Reading every other key each time would slow the search down several times.
  // Their lines stay byte for byte (above), so what could still change one is
  // the line end a write gives the last line: that key is read whenever it
  // does, and one picked by the input every kOtherKeyEvery inputs.
  const bool lastLineEnded =
      !before.empty() && after.size() > before.size() && after[before.size() - 1].End != before.back().End;
  const bool pickOne = pick % kOtherKeyEvery == 0;
  if (!lastLineEnded && !pickOne) return;
  const std::vector<Key> keys = KeysOf(before);
  std::vector<const Key*> others;
  if (lastLineEnded) others.push_back(&keys.back());
  if (pickOne) others.push_back(&keys[pick / kOtherKeyEvery % keys.size()]);
  for (const Key* other : others) {
    if (SameName(other->Section, key.Section) && SameName(other->Name, key.Name)) continue;
    fuzz::Require(CheckedRead(oldText, *other) == CheckedRead(newText, *other), "no other key changes",
                  other->Section + "/" + other->Name + " in " + newText);
  }
}

std::string FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A folder of this process for the real file, removed at exit. It is never
// destroyed, so that the removal at exit still finds its name.
const std::filesystem::path& ScratchFolder() {
  static const std::filesystem::path* const folder = [] {
    std::string name = (std::filesystem::temp_directory_path() / "ini_profile.XXXXXX").string();
    fuzz::Require(::mkdtemp(name.data()) != nullptr, "a scratch folder can be made", name);
    std::atexit([] { std::filesystem::remove_all(ScratchFolder()); });
    return new std::filesystem::path(name);
  }();
  return *folder;
}

void CheckFile(std::string_view oldText, const Key& key, const std::string& value) {
  const std::filesystem::path file = ScratchFolder() / "config.txt";
  // An empty input stands for a missing file.
  if (!oldText.empty()) std::ofstream(file, std::ios::binary).write(oldText.data(), oldText.size());
  const std::string fallback = "fallback";
  fuzz::Require(platform::ReadProfileString(file, key.Section, key.Name, fallback) ==
                    platform::FindProfileValue(oldText, key.Section, key.Name).value_or(fallback),
                "a file reads as its text");
  fuzz::Require(platform::WriteProfileString(file, key.Section, key.Name, value),
                "a writable file takes a key");
  fuzz::Require(FileBytes(file) == platform::UpdateProfileText(oldText, key.Section, key.Name, value),
                "the file holds the updated text");
  fuzz::Require(platform::ReadProfileString(file, key.Section, key.Name, fallback) == ReadBack(value),
                "the key reads back from the file");
  fuzz::Require(std::distance(std::filesystem::directory_iterator(ScratchFolder()), {}) == 1,
                "a write leaves no temporary behind");
  std::filesystem::remove(file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  Key key;
  key.Section = SectionName(input.ConsumeRandomLengthString(kMaxNameLength));
  key.Name = KeyName(input.ConsumeRandomLengthString(kMaxNameLength));
  const std::string value = Value(input.ConsumeRandomLengthString(kMaxValueLength));
  const std::string text = input.ConsumeRemainingBytesAsString();

  // Choices made from a hash of the input, so that a saved input repeats them.
  const std::size_t hash =
      std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(data), size));
  CheckWrite(text, key, value, hash);
  if ((hash >> 32) % kFileWriteEvery == 0) CheckFile(text, key, value);
  return 0;
}
