#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The private-profile functions of Windows over an INI file; the file format
// and the matching rules are those of FindProfileValue (profile_text.h). The
// bytes are the file's own (Windows-1251): converting them is the caller's.

// The key's value, at most kMaxProfileValueLength bytes; defaultValue (cut
// alike) only when the file, the section or the key is missing, or the file
// cannot be read. A key with an empty value gives "".
std::string ReadProfileString(const std::filesystem::path& file, std::string_view section,
                              std::string_view key, std::string_view defaultValue);

// Sets the key as UpdateProfileText does and stores the file at once, creating
// it when missing; the file is replaced in one step (ReplaceFileBytes), never
// left half written. False, with the file untouched, when it cannot be read or
// written.
bool WriteProfileString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                        std::string_view value);

// A key of a section and the value it is to hold.
struct ProfileEntry {
  std::string_view Key;
  std::string_view Value;
};

// Sets the keys of the section in their order as WriteProfileString does, in
// one replacement of the file under an advisory lock (UpdateFileLocked), so
// that the file holds all of them or none and two saves at once do not mix.
bool WriteProfileStrings(const std::filesystem::path& file, std::string_view section,
                         const std::vector<ProfileEntry>& entries);

}  // namespace platform
