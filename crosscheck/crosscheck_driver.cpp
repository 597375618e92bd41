// The two programs' cores on many inputs at once, for tools/portable-crosscheck,
// which builds this once with the x87 arithmetic and once with the software
// model and compares what they print.
//   crosscheck_driver generate N SEED   writes N random inputs, one a line
//   crosscheck_driver run               reads inputs, writes one result line each
// An input is a kind and its words, tab-separated: "tavrel" and the arguments
// of tavrel-cli, "ombrin" and those of ombrin-cli, or "engine" and the six
// field values and the zenith distance (a hexadecimal double) of one run of
// the almanac. A result is the exit status, what went to the output and what
// went to the error stream, and for "engine" each event's azimuth as a
// hexadecimal double, so that a difference in the last bit of a stored
// quantity shows even where the printed tenths hide it.

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "almanac/tavrel_cli.h"
#include "calendar/cli/calendar_cli.h"
#include "engine/almanac_run.h"
#include "platform/arithmetic/float_fault.h"

namespace {

std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '\\':
        escaped += "\\\\";
        break;
      case '\t':
        escaped += "\\t";
        break;
      case '\n':
        escaped += "\\n";
        break;
      case '\r':
        escaped += "\\r";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::string Unescaped(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      plain += text[i];
      continue;
    }
    const char next = text[++i];
    plain += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
  }
  return plain;
}

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = line.find('\t', start);
    words.push_back(Unescaped(std::string_view(line).substr(start, tab - start)));
    if (tab == std::string::npos) return words;
    start = tab + 1;
  }
}

class Inputs {
 public:
  explicit Inputs(std::uint64_t seed) : random_(seed) {}

  std::string Next() {
    const auto kind = Below(20);
    std::vector<std::string> words = kind < 8    ? Tavrel()
                                     : kind < 14 ? Ombrin()
                                     : kind < 18 ? Engine()
                                     : kind < 19 ? SunNow()
                                                 : PlaceDays();
    std::string line;
    for (std::size_t i = 0; i < words.size(); ++i) line += (i == 0 ? "" : "\t") + Escaped(words[i]);
    return line;
  }

 private:
  std::uint64_t Below(std::uint64_t bound) { return random_() % bound; }
  std::int64_t Between(std::int64_t low, std::int64_t high) {
    return low + static_cast<std::int64_t>(Below(static_cast<std::uint64_t>(high - low + 1)));
  }
  template <std::size_t N>
  const char* OneOf(const char* const (&choices)[N]) {
    return choices[Below(N)];
  }

  // Far outside the fields' ranges: large enough to fault the series when it is a year.
  std::int64_t Wild() {
    const std::int64_t magnitude = Below(2) == 0 ? Between(100, 100000) : Between(100000, 2147483647);
    return Below(2) == 0 ? magnitude : -magnitude;
  }

  // What a field's text may be: a number in or out of range, or a text that is none.
  std::string Field(std::int64_t low, std::int64_t high) {
    static const char* const kOdd[] = {
        "",     " ",          "-",           "+",          "abc", "1.5",  "1e3",
        "0x1F", " 7",         "7 ",          "+12",        "-0",  "0042", "١٢",
        "１２", "2147483647", "-2147483648", "2147483648", "12x", "−5",   "9999999999999999999"};
    const auto choice = Below(20);
    if (choice < 15) return std::to_string(Between(low, high));
    if (choice < 17) return std::to_string(Wild());
    return OneOf(kOdd);
  }

  std::string Latitude() {
    return Below(3) == 0 ? (Below(2) ? "" : "-") + std::to_string(Between(60, 90)) : Field(-90, 90);
  }

  // Mostly near now, often centuries away, at times far enough to fault.
  std::int64_t YearNumber() {
    const auto choice = Below(20);
    if (choice < 12) return Between(1900, 2100);
    if (choice < 15) return Between(1583, 4000);
    if (choice < 17) return Between(-5000, 1582);
    return Wild();
  }

  std::string Year() { return Below(10) == 0 ? Field(1997, 2100) : std::to_string(YearNumber()); }

  std::vector<std::string> Tavrel() {
    std::vector<std::string> words = {"tavrel"};
    if (Below(3) == 0) {
      switch (Below(8)) {
        case 0:
          words.insert(words.end(), {"--days", std::to_string(Between(1, 3))});
          break;
        case 1:
          words.insert(words.end(), {"--format", OneOf({"csv", "json", "text", "xml"})});
          break;
        case 2:
          words.insert(words.end(), {"--encoding", OneOf({"cp1251", "utf-8"})});
          break;
        case 3:
          words.insert(words.end(), {"--twilight", OneOf({"civil", "nautical", "astronomical", "dusk"})});
          break;
        case 4:
          words.insert(
              words.end(),
              {"--zenith", OneOf({"96", "90.833", "0.5", "179.99", "1e-300", "nan", "200", "abc", "108"})});
          break;
        case 5:
          words.insert(words.end(), {"--format", "json", "--days", "2"});
          break;
        case 6:
          words.emplace_back(OneOf({"--help", "--bogus", "--"}));
          break;
        default:
          words.insert(words.end(), {"--format", "csv", "--twilight", "civil"});
          break;
      }
    }
    words.push_back(Latitude());
    words.push_back(Field(-180, 180));
    words.push_back(Field(-12, 14));
    words.push_back(Field(1, 31));
    words.push_back(Field(1, 12));
    words.push_back(Year());
    if (Below(40) == 0) words.pop_back();
    return words;
  }

  std::string Date() {
    char text[32];
    const auto choice = Below(10);
    const auto day = Between(1, 31);
    const auto month = Between(1, 12);
    const auto year = Below(4) == 0 ? Between(1, 9999) : Between(1900, 2100);
    if (choice < 7) {
      std::snprintf(text, sizeof text, "%02" PRId64 ".%02" PRId64 ".%04" PRId64, day, month, year);
    } else if (choice < 8) {
      std::snprintf(text, sizeof text, "%04" PRId64 "-%02" PRId64 "-%02" PRId64, year, month, day);
    } else {
      return OneOf({"1.3.2004", "31.02.2003", "29.02.2100", "29.02.2000", "", "2004-13-01", "abc",
                    "11.09.2003 ", "00.00.0000", "21.06.2003", "21.12.2003"});
    }
    return text;
  }

  std::vector<std::string> Ombrin() {
    std::vector<std::string> words = {"ombrin"};
    if (Below(50) == 0) words.emplace_back(OneOf({"--help", "--bogus", "--"}));
    words.push_back(Date());
    words.push_back(Below(3) == 0 ? std::to_string(Between(60, 90)) : Field(0, 90));
    words.push_back(Field(0, 59));
    words.emplace_back(OneOf({"N", "S", "s", "", "X"}));
    words.push_back(Field(0, 180));
    words.push_back(Field(0, 59));
    words.emplace_back(OneOf({"E", "W", "w", ""}));
    if (Below(50) == 0) words.emplace_back("extra");
    return words;
  }

  std::vector<std::string> Engine() {
    const auto number = [this](std::int64_t low, std::int64_t high) {
      return std::to_string(Below(10) == 0 ? Wild() : Between(low, high));
    };
    char zenith[40];
    std::uniform_real_distribution<double> anyZenith(0.01, 3.13);
    std::snprintf(zenith, sizeof zenith, "%a", Below(2) == 0 ? engine::kHorizonZenith : anyZenith(random_));
    return {"engine",
            Below(3) == 0 ? std::to_string(Between(-90, 90)) : number(-90, 90),
            number(-180, 180),
            number(-12, 14),
            number(1, 31),
            number(1, 12),
            std::to_string(YearNumber()),
            zenith};
  }

  // A place anywhere, its latitude's and longitude's texts to 0.0001 degree,
  // and a date's text, mostly of the years near now: YYYY-MM-DD.
  struct RandomPlace {
    std::string Latitude;
    std::string Longitude;
    std::string Date;
  };
  RandomPlace PlaceAndDate() {
    std::uniform_real_distribution<double> latitude(-90, 90), longitude(-180, 180);
    char lat[24], lon[24], day[24];
    std::snprintf(lat, sizeof lat, "%.4f", latitude(random_));
    std::snprintf(lon, sizeof lon, "%.4f", longitude(random_));
    const auto year = Below(4) == 0 ? Between(1583, 4000) : Between(1900, 2100);
    std::snprintf(day, sizeof day, "%04" PRId64 "-%02" PRId64 "-%02" PRId64, year, Between(1, 12),
                  Between(1, 28));
    return {lat, lon, day};
  }

  // The sun at an instant of a place, from its altitude and azimuth to the next events' search.
  std::vector<std::string> SunNow() {
    const RandomPlace place = PlaceAndDate();
    char at[40];
    std::snprintf(at, sizeof at, "%sT%02" PRId64 ":%02" PRId64 ":%02" PRId64 "Z", place.Date.c_str(),
                  Between(0, 23), Between(0, 59), Between(0, 59));
    std::vector<std::string> words = {"tavrel",        "now",          "--lat",  place.Latitude, "--lon",
                                      place.Longitude, "--utc-offset", "+00:00", "--at",         at};
    if (Below(2) == 0) words.insert(words.end(), {"--format", "json"});
    if (Below(3) == 0) words.insert(words.end(), {"--elevation", OneOf({"1500", "0.5", "10000", "-1"})});
    return words;
  }

  // A few local days of a real place, its events from the search of the sun's course.
  std::vector<std::string> PlaceDays() {
    const RandomPlace place = PlaceAndDate();
    std::vector<std::string> words = {"tavrel",
                                      "--lat",
                                      place.Latitude,
                                      "--lon",
                                      place.Longitude,
                                      "--utc-offset",
                                      "+00:00",
                                      "--date",
                                      place.Date,
                                      "--days",
                                      "4",
                                      "--format",
                                      OneOf({"json", "csv", "text"})};
    if (Below(3) == 0)
      words.insert(words.end(), {"--twilight", OneOf({"civil", "nautical", "golden", "blue"})});
    if (Below(3) == 0) words.insert(words.end(), {"--elevation", OneOf({"1500", "0.5", "4000"})});
    return words;
  }

  std::mt19937_64 random_;
};

// One run of the almanac on values, with the events' azimuths in full.
int RunEngine(const std::vector<std::string>& words, std::ostream& out, std::ostream& err,
              std::ostream& azimuths) {
  const auto field = [&](int index) {
    const std::string& text = words[index];
    return engine::InputField{text, static_cast<std::int32_t>(std::stoll(text))};
  };
  const engine::AlmanacInput input{field(1), field(2), field(3), field(4), field(5), field(6)};
  engine::DayEvents events;
  std::vector<std::string> lines;
  int status = 0;
  try {
    engine::RunAlmanac(input, lines, {.HorizonZenith = std::stod(words[7]), .Events = &events});
  } catch (const platform::FloatFault& fault) {
    err << fault.what();
    status = 1;
  }
  for (const auto& line : lines) out << line << '\n';
  for (const auto& crossing : events.Crossings) {
    char azimuth[40];
    std::snprintf(azimuth, sizeof azimuth, "%a", crossing.Azimuth);
    azimuths << azimuth << ' ';
  }
  return status;
}

std::string Result(const std::vector<std::string>& words) {
  std::ostringstream out;
  std::ostringstream err;
  std::ostringstream azimuths;
  const std::vector<std::string> args(words.begin() + 1, words.end());
  int status = 2;
  if (words[0] == "tavrel") {
    status = tavrel::RunAlmanacCli(args, out, err);
  } else if (words[0] == "ombrin") {
    status = ombrin::RunCalendarCli(args, out, err);
  } else if (words[0] == "engine" && words.size() == 8) {
    status = RunEngine(words, out, err, azimuths);
  } else {
    err << "no such input";
  }
  return std::to_string(status) + "\t" + Escaped(out.str()) + "\t" + Escaped(err.str()) + "\t" +
         azimuths.str();
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "generate" && argc == 4) {
    Inputs inputs(std::stoull(argv[3]));
    for (long long n = std::stoll(argv[2]); n > 0; --n) std::cout << inputs.Next() << '\n';
    return 0;
  }
  if (mode == "run" && argc == 2) {
    std::string line;
    while (std::getline(std::cin, line)) std::cout << Result(Words(line)) << '\n';
    return 0;
  }
  std::cerr << "usage: crosscheck_driver generate N SEED | run\n";
  return 2;
}
