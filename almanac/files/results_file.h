#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tavrel {

// Writes the list to the results file, replacing it: Windows-1251, CR LF
// after every line. Raises FileError "Не могу создать файл <name>" when the
// file cannot be created and "Ошибка записи потока" when not every byte was
// written; the file is closed either way.
void SaveResults(const std::filesystem::path& file, const std::vector<std::string>& lines);

}  // namespace tavrel
