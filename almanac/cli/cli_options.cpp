#include "cli_options.h"

#include <charconv>

namespace tavrel {
namespace {

std::optional<int> ParseDays(const std::string& text) {
  int days = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), days);
  if (error != std::errc() || end != text.data() + text.size() || days < 1 || days > kMaxDays) return std::nullopt;
  return days;
}

std::optional<OutputEncoding> ParseEncoding(const std::string& text) {
  if (text == "utf-8") return OutputEncoding::Utf8;
  if (text == "cp1251") return OutputEncoding::Cp1251;
  return std::nullopt;
}

CliParse Failure(std::string error) { return {std::nullopt, std::move(error)}; }

}  // namespace

CliParse ParseCliOptions(const std::vector<std::string>& args) {
  CliOptions options;
  std::vector<std::string> fields;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (optionsEnded || arg.rfind("--", 0) != 0) {
      fields.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    if (arg == "--help") {
      options.Help = true;
      return {options, ""};
    }
    const std::size_t equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    if (name != "--days" && name != "--encoding") return Failure("unknown option " + arg);
    std::string value;
    if (equals != std::string::npos) {
      value = arg.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      value = args[++i];
    } else {
      return Failure(name + " needs a value");
    }
    if (name == "--days") {
      const auto days = ParseDays(value);
      if (!days) return Failure("--days takes a whole number from 1 to " + std::to_string(kMaxDays));
      options.Days = *days;
    } else {
      const auto encoding = ParseEncoding(value);
      if (!encoding) return Failure("--encoding takes utf-8 or cp1251");
      options.Encoding = *encoding;
    }
  }
  if (fields.size() != options.FieldTexts.size()) return Failure("six field texts are needed");
  for (std::size_t k = 0; k < fields.size(); ++k) options.FieldTexts[k] = fields[k];
  return {options, ""};
}

std::string UsageText() {
  return "usage: tavrel-cli [--days N] [--encoding utf-8|cp1251] [--] LATITUDE LONGITUDE ZONE DAY MONTH YEAR";
}

}  // namespace tavrel
