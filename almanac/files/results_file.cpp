/*
 * Encodes the whole list in memory before the file is touched, then hands the bytes to one
 * overwrite call and turns a failed result into an exception with the user's message.
 */
#include "almanac/files/results_file.h"

#include "almanac/files/file_error.h"
#include "almanac/files/results_text.h"
#include "platform/text/file_bytes.h"

namespace tavrel {

void SaveResults(const std::filesystem::path& file, const std::vector<std::string>& lines) {
  switch (platform::OverwriteFileBytes(file, EncodeResultLines(lines))) {
    case platform::OverwriteResult::Written:
      return;
    case platform::OverwriteResult::NotCreated:
      throw FileError("Не могу создать файл " + file.string());
    case platform::OverwriteResult::NotAllWritten:
      throw FileError("Ошибка записи потока");
  }
}

}  // namespace tavrel
