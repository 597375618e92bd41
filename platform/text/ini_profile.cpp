/*
 * Joins the checked file access of file_bytes.h to the INI text rules of profile_text.h. A read
 * loads the whole file and searches it, while a write hands UpdateFileLocked a callback from old
 * text to new, so that reading, changing and replacing happen under one lock.
 */
#include "platform/text/ini_profile.h"

#include "platform/text/file_bytes.h"
#include "platform/text/profile_text.h"

namespace platform {

std::string ReadProfileString(const std::filesystem::path& file, std::string_view section,
                              std::string_view key, std::string_view defaultValue) {
  if (const auto text = ReadFileBytes(file)) {
    if (auto value = FindProfileValue(*text, section, key)) return std::move(*value);
  }
  return std::string(defaultValue.substr(0, kMaxProfileValueLength));
}

bool WriteProfileString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                        std::string_view value) {
  return WriteProfileStrings(file, section, {{key, value}});
}

bool WriteProfileStrings(const std::filesystem::path& file, std::string_view section,
                         const std::vector<ProfileEntry>& entries) {
  // An unreadable file is not replaced: that would lose what it holds.
  return UpdateFileLocked(file,
                          [&](const std::optional<std::string>& old) {
                            std::string text = old.value_or("");
                            // Each pass edits the text the last one made: a section added for the
                            // first entry is found by the second, and of two entries with one key
                            // the later value stays.
                            for (const ProfileEntry& entry : entries)
                              text = UpdateProfileText(text, section, entry.Key, entry.Value);
                            return text;
                          })
      .empty();
}

}  // namespace platform
