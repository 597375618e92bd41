/*
 * Checks the zone code mostly by tables of rows, with SCOPED_TRACE naming the row that fails.
 * ZoneNamed and the clocks are run on the machine's own time zone database, so their expected
 * offsets hold only while that database has the rules the rows assume. Two tests point TZDIR at a
 * temporary folder to control which files are found and what is in them. The tables of places and
 * links are parsed from strings written here, with no file behind them.
 */
#include <sys/stat.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "almanac/text/clock_text.h"
#include "almanac/zones/zone_clock.h"
#include "almanac/zones/zone_file_extent.h"
#include "almanac/zones/zone_links.h"
#include "almanac/zones/zone_places.h"
#include "testing/scoped_environment.h"
#include "testing/temporary_folder.h"

namespace {

using std::chrono::minutes;

// Both ends of the range count: fourteen hours either way is read, one minute more is refused. A
// sign, two digits of hours and a colon before the minutes are required, so "+5:30" and "+0530"
// give nothing.
TEST(ZoneClock, ReadsAndWritesUtcOffsets) {
  const struct {
    const char* text;
    std::optional<minutes> offset;
  } rows[] = {
      {"+05:30", minutes(330)}, {"-03:30", minutes(-210)}, {"+05:45", minutes(345)}, {"+14:00", minutes(840)},
      {"-14", minutes(-840)},   {"+00:00", minutes(0)},    {"+14:01", std::nullopt}, {"-15:00", std::nullopt},
      {"05:30", std::nullopt},  {"+5:30", std::nullopt},   {"+05:60", std::nullopt}, {"+0530", std::nullopt},
      {"", std::nullopt},       {"+05:3a", std::nullopt},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(tavrel::UtcOffsetOf(row.text), row.offset);
    // Only the six-character form is compared when written back: "-14" is read as -840 minutes,
    // but it is a short form that the writer is not held to.
    if (row.offset && std::string_view(row.text).size() == 6) {
      EXPECT_EQ(tavrel::UtcOffsetText(*row.offset), row.text);
    }
  }
}

// The length and the cuts are checked apart, as they can differ: a day that starts after a skipped
// midnight is 23 hours long and still has one offset. Santiago's 6 September 2026 starts at 01:00,
// which is 04:00 UTC, and ends at 03:00 UTC the next day.
TEST(ZoneClock, CutsADayWhereTheClocksChange) {
  using namespace date;
  const struct {
    const char* name;
    const char* zone;
    local_days day;
    std::vector<int> offsets;  // minutes, one a stretch
    int hours;                 // the day's length
  } rows[] = {
      {"spring north", "Europe/Berlin", local_days{2026_y / 3 / 29}, {60, 120}, 23},
      {"autumn north", "Europe/Berlin", local_days{2026_y / 10 / 25}, {120, 60}, 25},
      {"autumn south, back at midnight", "America/Santiago", local_days{2026_y / 4 / 4}, {-180, -240}, 25},
      {"spring south, midnight skipped", "America/Santiago", local_days{2026_y / 9 / 6}, {-180}, 23},
      {"no change", "Asia/Kolkata", local_days{2026_y / 3 / 29}, {330}, 24},
      // Beyond the last year the zone files list, their rule for the years after it.
      {"spring north, 2040", "Europe/Berlin", local_days{2040_y / 3 / 25}, {60, 120}, 23},
      {"autumn north, 2040", "Europe/Berlin", local_days{2040_y / 10 / 28}, {120, 60}, 25},
      {"autumn south, 2040", "America/Santiago", local_days{2040_y / 4 / 7}, {-180, -240}, 25},
      {"spring south, 2040", "America/Santiago", local_days{2040_y / 9 / 2}, {-180}, 23},
      {"spring south, half an hour, 2099", "Australia/Adelaide", local_days{2099_y / 10 / 4}, {570, 630}, 23},
      {"summer north, 2400", "America/New_York", local_days{2400_y / 7 / 1}, {-240}, 24},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const tavrel::ZoneClock clock = tavrel::ZoneNamed(row.zone).value();
    const sys_seconds start = clock.DayStart(row.day);
    // The end is the next date's own start, not 24 hours on. Berlin's 29 March 2026 runs from
    // 23:00 UTC on the 28th, at +60, to 22:00 UTC on the 29th, at +120: 23 hours.
    const sys_seconds end = clock.DayStart(row.day + days(1));
    EXPECT_EQ(end - start, std::chrono::hours(row.hours));
    std::vector<int> offsets;
    for (const tavrel::ClockStretch& stretch : clock.Stretches(start, end))
      offsets.push_back(
          static_cast<int>(std::chrono::duration_cast<std::chrono::minutes>(stretch.Offset).count()));
    // Comparing the whole list also checks the number of stretches, so a needless cut between two
    // equal offsets fails here too.
    EXPECT_EQ(offsets, row.offsets);
  }
}

// The refused names include ones whose path would reach a real file, such as "./Europe/Berlin" or
// "posix/Europe/Berlin": it is the name that must be refused, not just a file that is absent.
TEST(ZoneNamed, TakesTheNamesOfTheDatabasesZonesAndNoOther) {
  const struct {
    const char* name;
    bool zone;
  } rows[] = {
      {"Europe/Berlin", true},
      {"America/Argentina/Buenos_Aires", true},
      {"Etc/GMT+5", true},
      {"Etc/GMT-14", true},
      {"UTC", true},
      {"Asia/Calcutta", true},  // an old name, a link in the database
      {"Nowhere/Atlantis", false},
      {"europe/berlin", false},
      {"Europe", false},  // a folder
      {"Europe/", false},
      {"Europe//Berlin", false},
      {"/Europe/Berlin", false},
      {"/usr/share/zoneinfo/Europe/Berlin", false},
      {"./Europe/Berlin", false},
      {"Europe/../Europe/Berlin", false},
      {"../zoneinfo/Europe/Berlin", false},
      {"Europe/Berlin/Mitte", false},  // a path through a file
      {"Europe/Berlin ", false},
      {"Europe/Berlin\n", false},
      {"posixrules", false},
      {"posix/Europe/Berlin", false},
      {"right/Europe/Berlin", false},
      {"Factory", false},
      {"zone1970.tab", false},  // not a zone's file
      {"Fixed/UTC+01:00:00", false},
      {"", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const auto zone = tavrel::ZoneNamed(row.name);
    // An assertion, since the zone is used below; it ends the test at the first row that differs.
    ASSERT_EQ(zone.has_value(), row.zone);
    if (zone) {
      // A link keeps the name it was asked by: "Asia/Calcutta" is not turned into the zone it
      // links to.
      EXPECT_EQ(zone->Name(), row.name);
    }
  }
}

TEST(ZoneNamed, ReadsTheZonesFileInTzdir) {
  const TemporaryFolder folder;
  std::filesystem::create_directories(folder / "Europe");
  std::filesystem::create_directories(folder / "Own");
  // Tokyo's rules under Berlin's name tell the two folders apart: +9 hours can only come from this
  // copy, as the system's Berlin gives +1 in January.
  std::filesystem::copy_file("/usr/share/zoneinfo/Asia/Tokyo", folder / "Europe/Berlin");
  std::filesystem::copy_file("/usr/share/zoneinfo/Asia/Kolkata", folder / "Own/Zone");
  WriteBytes(folder / "Own/Text", "no zone's file\n");
  // Opening a FIFO for reading normally waits for a writer, and none ever comes here, so a reader
  // that does not look at the file's kind could hang the test.
  ASSERT_EQ(mkfifo((folder / "Own/Fifo").c_str(), 0600), 0);
  const ScopedEnvironment tzdir("TZDIR", folder.Path().c_str());
  const auto offsetOf = [](const char* name) {
    const std::optional<tavrel::ZoneClock> zone = tavrel::ZoneNamed(name);
    return zone ? std::optional(zone->OffsetAt(date::sys_days{date::January / 1 / 2026})) : std::nullopt;
  };
  EXPECT_EQ(offsetOf("Europe/Berlin"), std::chrono::hours(9));
  EXPECT_EQ(offsetOf("Own/Zone"), minutes(330));
  EXPECT_EQ(offsetOf("Own/Text"), std::nullopt);
  EXPECT_EQ(offsetOf("Asia/Tokyo"), std::nullopt);  // only in the system's folder
  // A FIFO under a zone's name is a fault to report, unlike Own/Text, which counts as no zone and
  // gives nothing.
  try {
    tavrel::ZoneNamed("Own/Fifo");
    ADD_FAILURE() << "a FIFO read as a zone";
  } catch (const tavrel::ZoneFileError& error) {
    EXPECT_NE(std::string(error.what()).find("Own/Fifo\" cannot be read: not a regular file but a FIFO"),
              std::string::npos)
        << error.what();
  }
}

TEST(ZoneNamed, ADamagedZoneFileSaysSoAndNamesIt) {
  const TemporaryFolder folder;
  std::filesystem::create_directories(folder / "Europe");
  const std::string moscow = ReadBytes("/usr/share/zoneinfo/Europe/Moscow");
  // With at least 101 bytes, half the file is 50 or more. That row is then cut after the 44-byte
  // header, while the row of 30 bytes is cut inside it.
  ASSERT_GT(moscow.size(), 100u);
  struct Row {
    const char* name;
    std::string bytes;
    const char* damage;
  };
  // None of these may pass for a text table, which would give nothing instead of an error. "TZif2"
  // is all printable but has the magic; the bad magic is followed by the file's binary bytes; an
  // empty file does not count as text.
  const Row rows[] = {
      {"empty", "", "is damaged: it is empty"},
      {"cut short", moscow.substr(0, moscow.size() / 2), "is damaged: it is cut short or malformed"},
      {"cut in its header", moscow.substr(0, 30), "is damaged: it is cut short or malformed"},
      {"its magic and its version alone", "TZif2", "is damaged: it is cut short or malformed"},
      {"a bad magic", "XZif" + moscow.substr(4), "is damaged: it does not start as a zone file (TZif) does"},
  };
  const ScopedEnvironment tzdir("TZDIR", folder.Path().c_str());
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // One path can serve every row because the file's bytes are read anew on each call, and the
    // message is chosen from them.
    WriteBytes(folder / "Europe/Moscow", row.bytes);
    try {
      tavrel::ZoneNamed("Europe/Moscow");
      ADD_FAILURE() << "a damaged file read as a zone, or as none";
    } catch (const tavrel::ZoneFileError& error) {
      EXPECT_NE(std::string(error.what()).find("Europe/Moscow\" " + std::string(row.damage)),
                std::string::npos)
          << error.what();
    }
  }
}

TEST(ZoneFileNeeds, ReadsAZoneFileOnlyAsFarAsItsFormatGoes) {
  for (const char* zone : {"Europe/Moscow", "America/New_York", "UTC", "Australia/Lord_Howe"}) {
    SCOPED_TRACE(zone);
    const std::string bytes = ReadBytes(std::string("/usr/share/zoneinfo/") + zone);
    ASSERT_FALSE(bytes.empty());
    // Asked again with what it asked for, the format ends with the file.
    std::size_t read = 0;
    // Plays the part of the reading loop, handing over just as many bytes as were asked for. The
    // requests grow from 44 to the second header, then to the start of the footer, then byte by
    // byte to its closing line feed.
    while (tavrel::ZoneFileNeeds(bytes.substr(0, read)) > read)
      read = tavrel::ZoneFileNeeds(bytes.substr(0, read));
    EXPECT_EQ(read, bytes.size());
    // The 4 MiB of padding is four times kMostZoneFileBytes, so the answer must come from the
    // format's end and not from the cap.
    EXPECT_EQ(tavrel::ZoneFileNeeds(bytes + std::string(1 << 22, 'x')), bytes.size())
        << "no more than the format";
  }
  // An answer below the size already held means that nothing more is to be read.
  EXPECT_EQ(tavrel::ZoneFileNeeds(std::string(1 << 22, 'x')), 44u) << "no zone file: its header shows it";
}

// Coordinates are degrees and minutes, with seconds in the longer form, and the sign covers the
// whole value: "-05243" is -(52 + 43/60), about -52.72, not -52 + 43/60.
TEST(ZonePlaces, ReadsTheTablesCoordinates) {
  const std::string table =
      "# comment\n"
      "CA\t+4734-05243\tAmerica/St_Johns\tNewfoundland\n"
      "AQ\t-720041+0023206\tAntarctica/Troll\n"
      "IN\t+2232+08822\tAsia/Kolkata\n"
      "XX\t+2232\tBroken/Line\n";
  const struct {
    const char* zone;
    std::optional<tavrel::ZonePlace> place;
  } rows[] = {
      {"America/St_Johns", tavrel::ZonePlace{47 + 34 / 60.0, -(52 + 43 / 60.0)}},
      {"Antarctica/Troll", tavrel::ZonePlace{-(72 + 0 / 60.0 + 41 / 3600.0), 2 + 32 / 60.0 + 6 / 3600.0}},
      {"Asia/Kolkata", tavrel::ZonePlace{22 + 32 / 60.0, 88 + 22 / 60.0}},
      {"Asia/Kolkat", std::nullopt},
      {"Broken/Line", std::nullopt},
  };
  // "Asia/Kolkat" guards against matching the start of a longer name, and "Broken/Line" has a
  // latitude without a longitude.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.zone);
    const auto place = tavrel::PlaceOfZoneIn(table, row.zone);
    ASSERT_EQ(place.has_value(), row.place.has_value());
    if (!place) continue;
    EXPECT_DOUBLE_EQ(place->LatitudeDeg, row.place->LatitudeDeg);
    EXPECT_DOUBLE_EQ(place->LongitudeDeg, row.place->LongitudeDeg);
  }
}

TEST(ZoneLinksIn, ReadsTheLinkLinesOfACompiledDatabase) {
  const std::string text =
      "# version 2024a\n"
      "Z Europe/Kyiv 2:2:4 - LMT 1880\n"
      "R Uk 1919 o - Ap 15 2 1 S\n"
      "L Europe/Kyiv Europe/Kiev\n"
      "L\tAsia/Ho_Chi_Minh\tAsia/Saigon\r\n"
      "L America/Toronto Canada/Eastern\n"
      "L America/New_York US/Eastern\n"
      "L Europe/Kyiv\n";
  const std::vector<tavrel::ZoneLink> links = tavrel::ZoneLinksIn(text);
  // Five lines start with L; the last has a target only and is dropped. The Z and R lines add
  // nothing.
  ASSERT_EQ(links.size(), 4u) << "a line without the link's name is none";
  const struct {
    const char* name;
    const char* city;
    std::vector<std::string> targets;
  } rows[] = {
      {"an old name", "kiev", {"Europe/Kyiv"}},
      {"tab separated, CR LF", "saigon", {"Asia/Ho_Chi_Minh"}},
      {"one city of two zones", "eastern", {"America/Toronto", "America/New_York"}},
      {"a zone's own name is no link", "kyiv", {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The city is the last part of the link's name in lower case, so "eastern" finds both
    // Canada/Eastern and US/Eastern.
    const std::vector<tavrel::ZoneLink> found = tavrel::LinksOfCity(links, row.city);
    std::vector<std::string> targets;
    for (const tavrel::ZoneLink& link : found) targets.push_back(link.Target);
    // The order counts: targets come in the order of the text's lines, Toronto before New York.
    EXPECT_EQ(targets, row.targets);
  }
}

}  // namespace
