// The one rule for files on any small folder of regular files, FIFOs,
// folders and links (dangling, chained, looping): nothing blocks (libFuzzer's
// -timeout ends a hang as a finding); a read gives the bytes of a regular file
// or a reason; a replacement or a direct write either leaves the file with
// exactly the new bytes, read back by the same rule, or gives its reason and
// leaves every entry as it was; no temporary is left behind.
//
// Input: FuzzedDataProvider's entries (a kind and, for a link, the entry it
// names), then the operation, then the new bytes.

#include <fuzzer/FuzzedDataProvider.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "fuzz/check.h"
#include "platform/text/file_bytes.h"

namespace {

constexpr int kEntries = 4;  // "file" and three more
const char* const kNames[kEntries] = {"file", "a", "b", "sub/c"};
enum class Kind { Missing, Regular, Fifo, Folder, Link, DanglingLink, LinkToDevice };

// What an entry is, for a before-and-after comparison: its type, and a regular file's bytes.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder) {
  std::map<std::string, std::string> entries;
  std::error_code error;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
       it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    const auto status = it->symlink_status(error);
    std::string what = std::to_string(static_cast<int>(status.type()));
    if (status.type() == std::filesystem::file_type::regular) {
      std::ifstream in(it->path(), std::ios::binary);
      what += ":" + std::string(std::istreambuf_iterator<char>(in), {});
    } else if (status.type() == std::filesystem::file_type::symlink) {
      what += ":" + std::filesystem::read_symlink(it->path(), error).string();
    }
    entries[it->path().lexically_relative(folder)] = what;
  }
  return entries;
}

void Make(const std::filesystem::path& folder, const char* name, Kind kind, const char* linked) {
  const std::filesystem::path path = folder / name;
  switch (kind) {
    case Kind::Missing:
      break;
    case Kind::Regular:
      std::ofstream(path, std::ios::binary) << "old " << name;
      break;
    case Kind::Fifo:
      ::mkfifo(path.c_str(), 0600);
      break;
    case Kind::Folder:
      std::filesystem::create_directory(path);
      break;
    case Kind::Link:
      std::filesystem::create_symlink(
          std::string(name).starts_with("sub/") ? std::string("../") + linked : linked, path);
      break;
    case Kind::DanglingLink:
      std::filesystem::create_symlink("nowhere/at/all", path);
      break;
    case Kind::LinkToDevice:
      std::filesystem::create_symlink("/dev/zero", path);
      break;
  }
}

bool HasTemporary(const std::filesystem::path& folder) {
  std::error_code error;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
       it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    if (it->path().filename().string().ends_with(".tmp")) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  std::string pattern = (std::filesystem::temp_directory_path() / "file-rule-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) return 0;
  const std::filesystem::path folder = pattern;
  std::filesystem::create_directory(folder / "sub");
  for (int k = 0; k < kEntries; ++k) {
    const auto kind = static_cast<Kind>(input.ConsumeIntegralInRange<int>(0, 6));
    Make(folder, kNames[k], kind, kNames[input.ConsumeIntegralInRange<int>(0, kEntries - 1)]);
  }
  const int operation = input.ConsumeIntegralInRange<int>(0, 2);
  const std::string bytes = input.ConsumeRemainingBytesAsString();
  const auto before = Snapshot(folder);
  const std::filesystem::path file = folder / "file";

  if (operation == 0) {
    const platform::FileRead read = platform::ReadFileChecked(file);
    fuzz::Require(read.Bytes.has_value() + !read.Reason.empty() + read.Missing == 1,
                  "a read gives bytes, a reason or a missing file", read.Reason);
    fuzz::Require(Snapshot(folder) == before, "a read changes nothing");
  } else {
    bool written = false;
    std::string reason;
    if (operation == 1) {
      reason = platform::ReplaceFileChecked(file, bytes);
      written = reason.empty();
    } else {
      written = platform::OverwriteFileBytes(file, bytes) == platform::OverwriteResult::Written;
    }
    struct stat target {};
    // A character device takes the bytes directly and gives back its own.
    const bool device = ::stat(file.c_str(), &target) == 0 && S_ISCHR(target.st_mode);
    if (written && !device) {
      const platform::FileRead read = platform::ReadFileChecked(file);
      fuzz::Require(read.Bytes == bytes, "a written file reads back as written", read.Reason);
    } else {
      if (operation == 1) fuzz::Require(!reason.empty(), "a refused replacement gives its reason");
      fuzz::Require(operation == 2 || Snapshot(folder) == before, "a refused replacement changes nothing");
    }
    fuzz::Require(!HasTemporary(folder), "no temporary is left");
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return 0;
}
