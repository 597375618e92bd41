// Any bytes in the names of the user's list, in the folder that holds it and
// in the list itself, through the whole command line: no run ends the
// program; a run with status 0 writes its format whole, UTF-8 throughout
// (json that nlohmann's strict reader takes, csv whose records all have the
// header's fields as RFC 4180 reads them, an iCalendar file of CR LF lines of
// at most 75 octets, an SVG document that libxml2 reads); every line on
// standard error is clean, whatever bytes the list and its path brought.
//
// Input: FuzzedDataProvider's format, folder name, place name, zone, then
// the list's text before and after the place's own line.

#include <fuzzer/FuzzedDataProvider.h>
#include <libxml/parser.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "almanac/tavrel_cli.h"
#include "fuzz/check.h"
#include "platform/text/utf8_text.h"

namespace {

enum class Format { Text, Csv, Json, Ics, Svg, Now };
constexpr const char* kZones[] = {"Europe/Zurich", "+02:00", "UTC", "America/Chicago"};
constexpr std::size_t kMostIcsLineOctets = 75;

bool IsUtf8(std::string_view text) { return platform::ValidUtf8(text) == text; }

// The records of a csv text as RFC 4180 reads them; nothing when a quote is out of place.
std::optional<std::vector<std::vector<std::string>>> CsvRecords(std::string_view text) {
  std::vector<std::vector<std::string>> records;
  std::vector<std::string> record;
  std::string field;
  bool quoted = false, wasQuoted = false;
  for (std::size_t k = 0; k < text.size(); ++k) {
    const char c = text[k];
    if (quoted) {
      if (c != '"') {
        field += c;
      } else if (k + 1 < text.size() && text[k + 1] == '"') {
        field += '"';
        ++k;
      } else {
        quoted = false;
      }
    } else if (c == '"') {
      if (!field.empty() || wasQuoted) return std::nullopt;
      quoted = wasQuoted = true;
    } else if (c == ',' || c == '\n') {
      record.push_back(std::move(field));
      field.clear();
      wasQuoted = false;
      if (c == '\n') {
        records.push_back(std::move(record));
        record.clear();
      }
    } else {
      if (wasQuoted) return std::nullopt;
      field += c;
    }
  }
  if (quoted || !field.empty() || !record.empty()) return std::nullopt;
  return records;
}

void CheckCsv(const std::string& out) {
  const auto records = CsvRecords(out);
  fuzz::Require(records.has_value() && !records->empty(), "the csv reads as RFC 4180 records", out);
  for (const auto& record : *records)
    fuzz::Require(record.size() == records->front().size(), "each csv record has the header's fields", out);
}

void CheckIcs(const std::string& out) {
  fuzz::Require(out.starts_with("BEGIN:VCALENDAR\r\n") && out.ends_with("END:VCALENDAR\r\n"),
                "the calendar is one VCALENDAR", out);
  for (std::size_t start = 0; start < out.size();) {
    const std::size_t end = out.find("\r\n", start);
    fuzz::Require(end != std::string::npos, "every content line ends in CR LF", out);
    fuzz::Require(end - start <= kMostIcsLineOctets, "a content line is at most 75 octets", out);
    fuzz::Require(out.find('\n', start) == end + 1, "no line feed inside a content line", out);
    start = end + 2;
  }
}

void CheckSvg(const std::string& out) {
  xmlDocPtr document = xmlReadMemory(out.data(), static_cast<int>(out.size()), "chart.svg", "UTF-8",
                                     XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  fuzz::Require(document != nullptr, "the chart is XML that libxml2 reads", out);
  xmlFreeDoc(document);
}

void CheckOutput(Format format, const std::string& out) {
  fuzz::Require(IsUtf8(out), "the output is UTF-8 throughout", out);
  switch (format) {
    case Format::Csv:
      CheckCsv(out);
      break;
    case Format::Json:
    case Format::Now:
      fuzz::Require(nlohmann::json::accept(out), "the json is JSON", out);
      break;
    case Format::Ics:
      CheckIcs(out);
      break;
    case Format::Svg:
      CheckSvg(out);
      break;
    case Format::Text:
      break;
  }
}

std::vector<std::string> ArgumentsOf(Format format, const std::string& name) {
  if (format == Format::Now) return {"now", "--place", name, "--at", "2026-06-21T12:00Z", "--format", "json"};
  const char* names[] = {"text", "csv", "json", "ics", "svg"};
  return {"--place",  name,
          "--date",   "2026-06-21",
          "--days",   format == Format::Svg ? "3" : "2",
          "--format", names[static_cast<int>(format)]};
}

// A folder for the runs' lists, made once.
const std::filesystem::path& Workspace() {
  static const std::filesystem::path folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "place-texts-XXXXXX").string();
    const char* made = ::mkdtemp(pattern.data());
    fuzz::Require(made != nullptr, "the runs' folder is made", pattern);
    return std::filesystem::path(made);
  }();
  return folder;
}

// Any bytes as one name of a folder: no slash, no NUL, not "." or "..".
std::string FolderNameOf(std::string bytes) {
  for (char& c : bytes) {
    if (c == '/' || c == '\0') c = '_';
  }
  return bytes.empty() || bytes == "." || bytes == ".." ? "f" + bytes : bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const auto format = static_cast<Format>(input.ConsumeIntegralInRange<int>(0, 5));
  const std::filesystem::path config = Workspace() / FolderNameOf(input.ConsumeRandomLengthString(40));
  const std::string name = input.ConsumeRandomLengthString(40);
  const std::string zone = input.ConsumeBool() ? std::string(kZones[input.ConsumeIntegralInRange(0, 3)])
                                               : input.ConsumeRandomLengthString(20);
  const std::string before = input.ConsumeRandomLengthString(200);
  const std::string after = input.ConsumeRemainingBytesAsString();
  std::filesystem::create_directories(config / "tavrel");
  std::ofstream(config / "tavrel" / "places.txt", std::ios::binary)
      << before << '\n'
      << name << ", 46.55, 7.97, " << zone << '\n'
      << after;
  ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);

  std::ostringstream out, err;
  const int status = tavrel::RunAlmanacCli(ArgumentsOf(format, name), out, err);
  std::filesystem::remove_all(config);
  fuzz::Require(status == 0 || status == 1 || status == 2, "the status is 0, 1 or 2", std::to_string(status));
  std::string_view lines = err.view();
  while (!lines.empty()) {
    const std::size_t end = lines.find('\n');
    fuzz::Require(end != std::string_view::npos, "stderr ends its lines", err.str());
    fuzz::Require(fuzz::IsOneCleanLine(lines.substr(0, end)), "each line on stderr is clean", err.str());
    lines.remove_prefix(end + 1);
  }
  if (status == 0) CheckOutput(format, out.str());
  return 0;
}
