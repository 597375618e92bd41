#include "almanac/text/place_name_fold.h"

#include <cstdint>

namespace tavrel {
namespace {

// The plain letters of U+00C0 to U+00FF; "" for the two signs (× ÷), which stay.
constexpr const char* kLatin1[64] = {"a", "a", "a", "a", "a",  "a",  "ae", "c", "e", "e", "e",  "e", "i",
                                     "i", "i", "i", "d", "n",  "o",  "o",  "o", "o", "o", "",   "o", "u",
                                     "u", "u", "u", "y", "th", "ss", "a",  "a", "a", "a", "a",  "a", "ae",
                                     "c", "e", "e", "e", "e",  "i",  "i",  "i", "i", "d", "n",  "o", "o",
                                     "o", "o", "o", "",  "o",  "u",  "u",  "u", "u", "y", "th", "y"};

// U+0100 to U+017F in runs of one plain letter: the first code point of each run.
struct LetterRun {
  std::uint32_t First;
  const char* Plain;
};
// Keep the runs in ascending order, since PlainOf stops at the first one that starts beyond its
// code point. A run lasts until the next begins, so "c" covers 0x106 to 0x10D.
constexpr LetterRun kExtendedA[] = {{0x100, "a"}, {0x106, "c"}, {0x10E, "d"},  {0x112, "e"},  {0x11C, "g"},
                                    {0x124, "h"}, {0x128, "i"}, {0x132, "ij"}, {0x134, "j"},  {0x136, "k"},
                                    {0x139, "l"}, {0x143, "n"}, {0x14C, "o"},  {0x152, "oe"}, {0x154, "r"},
                                    {0x15A, "s"}, {0x162, "t"}, {0x168, "u"},  {0x174, "w"},  {0x176, "y"},
                                    {0x179, "z"}, {0x17F, "s"}, {0x180, ""}};

// What people put between a name's words, or leave out: "St. John's", "Port-au-Prince", "Sao_Paulo".
constexpr std::string_view kIgnoredMarks = " _\t-'.";
// The apostrophes of typeset text: N’Djamena, Hawaiʼi.
constexpr std::string_view kRightQuote = "\u2019";
constexpr std::string_view kModifierApostrophe = "\u02BC";

const char* PlainOf(std::uint32_t codePoint) {
  if (codePoint >= 0xC0 && codePoint < 0x100) return kLatin1[codePoint - 0xC0];
  if (codePoint < 0x100 || codePoint >= 0x180) return "";
  const char* plain = "";
  for (const LetterRun& run : kExtendedA) {
    if (codePoint < run.First) break;
    plain = run.Plain;
  }
  return plain;
}

// Feeds the folded name to `take` a piece at a time, in order; stops early, returning false, once
// `take` does.
template <typename Take>
bool FoldPieces(std::string_view name, Take take) {
  for (std::size_t i = 0; i < name.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    if (kIgnoredMarks.find(static_cast<char>(c)) != std::string_view::npos) continue;
    if (c < 0x80) {
      const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
      if (!take(std::string_view(&lower, 1))) return false;
    } else if (const std::string_view rest = name.substr(i);
               rest.starts_with(kRightQuote) || rest.starts_with(kModifierApostrophe)) {
      i += (rest.starts_with(kRightQuote) ? kRightQuote.size() : kModifierApostrophe.size()) - 1;
    } else if ((c == 0xC3 || c == 0xC4 || c == 0xC5) && i + 1 < name.size() &&
               (static_cast<unsigned char>(name[i + 1]) & 0xC0) == 0x80) {
      // A two-byte letter of U+00C0 to U+017F.
      const std::uint32_t codePoint = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(name[i + 1]) & 0x3Fu);
      const char* plain = PlainOf(codePoint);
      if (!take(*plain ? std::string_view(plain) : name.substr(i, 2))) return false;
      ++i;
    } else if (!take(name.substr(i, 1))) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::string FoldedPlaceName(std::string_view name) {
  std::string folded;
  FoldPieces(name, [&folded](std::string_view piece) {
    folded += piece;
    return true;
  });
  return folded;
}

bool FoldsTo(std::string_view name, std::string_view folded) {
  // Compared as it is folded, so that most names are told apart by their first letter.
  return FoldPieces(name,
                    [&folded](std::string_view piece) {
                      if (!folded.starts_with(piece)) return false;
                      folded.remove_prefix(piece.size());
                      return true;
                    }) &&
         folded.empty();
}

}  // namespace tavrel
