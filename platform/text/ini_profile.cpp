/*
 * Reads and writes single keys of an INI file by loading the whole file and letting the profile
 * text functions search or edit it in memory. A write then replaces the file with the edited text.
 * Nothing is cached between calls.
 */
#include "platform/text/ini_profile.h"

#include <system_error>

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
  std::error_code error;
  const auto status = std::filesystem::status(file, error);
  std::string oldText;
  if (std::filesystem::exists(status)) {
    auto text = ReadFileBytes(file);
    // An unreadable file cannot be updated without losing what it holds.
    if (!text) return false;
    oldText = std::move(*text);
  } else if (status.type() != std::filesystem::file_type::not_found) {
    // Only a certain not_found counts as empty old text; another failed status may hide a file
    // that exists.
    return false;
  }
  return ReplaceFileBytes(file, UpdateProfileText(oldText, section, key, value));
}

}  // namespace platform
