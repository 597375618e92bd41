#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The whole contents of a regular file; nothing when it is missing, is not a
// regular file (a folder, say) or cannot be read.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& file);

// Gives the file exactly these bytes, in one step: they go to a temporary file
// in the same folder, are flushed to the disk, and the temporary then takes the
// file's place, so a crash leaves either the old contents or the new. An
// existing file keeps its permission bits; a link is followed to its target.
// False, with the file as it was and no temporary left, when the file or its
// folder cannot be written, the file is not a regular file, or the disk is full.
// A read-only file counts as not writable although its folder would allow the
// replacement. After a replacement, the temporaries of earlier saves of the same
// file that were killed half-way are removed; those of saves still running stay.
bool ReplaceFileBytes(const std::filesystem::path& file, std::string_view bytes);

enum class OverwriteResult { Written, NotCreated, NotAllWritten };

// Creates the file, or empties an existing one, and writes the bytes into it
// directly (not in one step, unlike ReplaceFileBytes); the file is closed
// either way. A new file gets the permissions any new file gets.
OverwriteResult OverwriteFileBytes(const std::filesystem::path& file, std::string_view bytes);

}  // namespace platform
