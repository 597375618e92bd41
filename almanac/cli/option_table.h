#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "almanac/cli/cli_options.h"

namespace tavrel {

// Which command an option goes with: the Days, Wait and Now ones apply to that command's own options.
enum class OptionUse {
  Any,   // the days and a wait alike
  Days,  // the days' output, which a wait has no use for (now takes --format)
  Wait,  // a wait alone
  Now,   // now alone
};

// Where --help describes an option.
enum class HelpSection { Days, Place, Wait, Now, None };

// One option of the command line: all that parsing, --help, the usage lines
// and the man page's test know of it.
struct CliOption {
  std::string_view Name;  // --days
  std::string Value;      // how the synopsis names its value, N; empty for a flag
  OptionUse Use = OptionUse::Any;
  // Stores the value (empty for a flag) in `options`; returns what was wrong, or nothing.
  std::optional<std::string> (*Apply)(const CliOption& option, const std::string& value,
                                      CliOptions& options) = nullptr;
  // Options of one group exclude each other: --twilight and --zenith.
  std::string_view Group;
  HelpSection Section = HelpSection::None;
  // Its lines in --help, each with its line end; empty where the lines of the option before cover it.
  std::string Help;

  std::string Synopsis() const;  // --days N
};

// Every option, in the order --help describes them.
std::span<const CliOption> CliOptionTable();

// The option of that name, or null.
const CliOption* CliOptionNamed(std::string_view name);

// The options of a group, in the table's order.
std::vector<const CliOption*> CliOptionGroup(std::string_view group);

// A name of a value with what it stands for: "csv" for OutputFormat::Csv.
template <typename T>
struct NamedValue {
  std::string_view Name;
  T Value;
};

inline constexpr NamedValue<WaitEvent> kWaitEvents[] = {{"rise", WaitEvent::Rise},
                                                        {"set", WaitEvent::Set},
                                                        {"dawn", WaitEvent::Dawn},
                                                        {"dusk", WaitEvent::Dusk},
                                                        {"noon", WaitEvent::Noon}};

// The names joined as alternatives, "rise|set|dawn|dusk|noon", or as a list,
// "rise, set, dawn, dusk or noon".
std::string AlternativesText(std::span<const std::string_view> names);
std::string ListText(std::span<const std::string_view> names);

// The names of kWaitEvents, in its order.
std::vector<std::string_view> WaitEventNames();

// rise, set, dawn, dusk or noon.
std::optional<WaitEvent> WaitEventOf(std::string_view name);

}  // namespace tavrel
