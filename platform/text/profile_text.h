#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The longest value a profile read returns; longer ones are cut to this many bytes.
inline constexpr std::size_t kMaxProfileValueLength = 2047;

// The text of an INI (private profile) file, read the way the Windows profile
// functions read it. Lines end in LF or CR LF. A line whose first non-blank
// character is ";" is a comment; one that starts with "[" names a section, up to
// "]". A key line is "name=value" inside a section. Names compare without regard
// to ASCII case; blanks (spaces, tabs) around names and values are ignored; a
// UTF-8 byte order mark before the first line is ignored. The first matching
// section, and in it the first matching key, is the one that counts.

// The value of the key: blanks around it removed, then one pair of matching
// double or single quotes around the whole of it removed, then cut to
// kMaxProfileValueLength. Nothing when the section or the key is missing.
std::optional<std::string> FindProfileValue(std::string_view text, std::string_view section,
                                            std::string_view key);

// The text with the key set to value. An existing key keeps its line, with its
// name, its blanks before the value and its line end; only the old value goes.
// A missing key is added after the last line of the section that is neither
// blank nor a comment; a missing section is added at the end of the text. Added
// lines end in CR LF. Every other line stays byte for byte. The value is written
// as given: line breaks in it are the caller's to avoid.
std::string UpdateProfileText(std::string_view oldText, std::string_view section, std::string_view key,
                              std::string_view value);

}  // namespace platform
