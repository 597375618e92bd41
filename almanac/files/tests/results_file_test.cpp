/*
 * Runs SaveResults on real paths and compares the bytes on disk or the error text.
 */
#include "almanac/files/results_file.h"

#include <gtest/gtest.h>

#include "almanac/files/file_error.h"
#include "testing/temporary_folder.h"

namespace {

std::string ErrorOf(const std::filesystem::path& file, const std::vector<std::string>& lines) {
  try {
    tavrel::SaveResults(file, lines);
  } catch (const tavrel::FileError& error) {
    return error.what();
  }
  return "";
}

TEST(ResultsFile, HoldsEveryLineInWindows1251WithCrLf) {
  TemporaryFolder folder;
  // The older file is longer than the new one, so bytes left over at its end would show.
  WriteBytes(folder / "DATA.TXT", "an older and much longer file\r\n\r\n\r\n");
  tavrel::SaveResults(folder / "DATA.TXT", {"Зона: 3", ""});
  EXPECT_EQ(ReadBytes(folder / "DATA.TXT"), "\xC7\xEE\xED\xE0: 3\r\n\r\n");
  tavrel::SaveResults(folder / "DATA.TXT", {});
  EXPECT_EQ(ReadBytes(folder / "DATA.TXT"), "");
}

TEST(ResultsFile, ReportsWhatWentWrong) {
  TemporaryFolder folder;
  std::filesystem::create_directory(folder / "DATA.TXT");
  EXPECT_EQ(ErrorOf(folder / "DATA.TXT", {"x"}), "Не могу создать файл " + (folder / "DATA.TXT").string());
  EXPECT_EQ(ErrorOf("DATA.TXT/inside", {"x"}), "Не могу создать файл DATA.TXT/inside");
  // Linux's /dev/full opens normally but refuses each write for lack of space, which leads to the
  // second message rather than the first.
  EXPECT_EQ(ErrorOf("/dev/full", {"x"}), "Ошибка записи потока");
}

}  // namespace
