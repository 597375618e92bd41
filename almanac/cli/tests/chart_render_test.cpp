/*
 * Renders daylight charts with the external rsvg-convert program and compares single pixels with
 * the palette's colours. The fixture writes the SVG into its folder, runs the converter on it and
 * reads the PNG back through libpng. The same SVG is also parsed to learn where the plot lies, so
 * that a day and a minute turn into a pixel. One test builds its days by hand, the other takes its
 * charts from the command line.
 */
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "almanac/chart/chart_palette.h"
#include "almanac/chart/daylight_chart.h"
#include "almanac/chart/tests/chart_test_days.h"
#include "almanac/cli/tests/cli_run.h"

namespace {

using tavrel::testing::ChartOf;
using tavrel::testing::RegularDay;

struct Rgb {
  int R, G, B;
};

// Drops the first character and reads the rest as one hexadecimal number, so "#102030" gives 16,
// 32 and 48. Red is not masked, so the text must hold just six digits after the sign.
Rgb RgbOf(std::string_view hex) {
  const int value = std::stoi(std::string(hex.substr(1)), nullptr, 16);
  return {value >> 16, (value >> 8) & 0xFF, value & 0xFF};
}

// A picture as rows of RGB pixels.
struct Picture {
  int Width = 0;
  int Height = 0;
  std::vector<unsigned char> Pixels;
  // Coordinates are cut to whole pixels: in a picture 10 wide, (2.7, 1.2) is pixel 12, whose bytes
  // start at 36. The point must lie inside the picture, as the index is not checked.
  Rgb At(double x, double y) const {
    const std::size_t at = (static_cast<std::size_t>(y) * Width + static_cast<std::size_t>(x)) * 3;
    return {Pixels[at], Pixels[at + 1], Pixels[at + 2]};
  }
};

std::optional<Picture> ReadPng(const std::filesystem::path& file) {
  png_image image{};
  // libpng's simplified reading needs the version set and the rest of the structure zeroed before
  // it begins.
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) return std::nullopt;
  // Set after the header is read and before the buffer is sized: PNG_IMAGE_SIZE depends on the
  // format, and libpng converts whatever the file holds to these three bytes a pixel.
  image.format = PNG_FORMAT_RGB;
  Picture picture{static_cast<int>(image.width), static_cast<int>(image.height),
                  std::vector<unsigned char>(PNG_IMAGE_SIZE(image))};
  // A row stride of 0 packs the rows without padding, which Picture::At counts on.
  if (!png_image_finish_read(&image, nullptr, picture.Pixels.data(), 0, nullptr)) return std::nullopt;
  return picture;
}

// A folder of its own for the test, removed after it.
class ChartRender : public ::testing::Test {
 protected:
  // GTEST_SKIP returns from here, so a skipped test leaves folder_ empty.
  void SetUp() override {
    if (std::system("command -v rsvg-convert >/dev/null 2>&1") != 0)
      GTEST_SKIP() << "rsvg-convert is not installed (Debian package librsvg2-bin)";
    // The process id keeps test processes that run at the same time out of each other's folders.
    folder_ = std::filesystem::temp_directory_path() / ("chart_render_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    // TearDown runs after a skip too, when there is no folder to remove.
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }

  // Each call overwrites the same two files; the pixels are returned in memory, so an earlier
  // picture stays valid.
  std::optional<Picture> Render(const std::string& svg) {
    const auto in = folder_ / "chart.svg";
    const auto out = folder_ / "chart.png";
    // The temporary stream closes at the end of this statement, so the whole text is in the file
    // before the converter opens it.
    std::ofstream(in, std::ios::binary) << svg;
    const std::string command = "rsvg-convert -o '" + out.string() + "' '" + in.string() + "'";
    if (std::system(command.c_str()) != 0) return std::nullopt;
    return ReadPng(out);
  }

  std::filesystem::path folder_;
};

TEST_F(ChartRender, RsvgDrawsEachBandInItsColourWhereItsDaysPutIt) {
  std::vector<tavrel::ChartDay> days;
  tavrel::GregorianDate date{1, 3, 2026};
  for (int k = 0; k < 20; ++k) {
    days.push_back(RegularDay(date, 360, 1080));
    date = tavrel::NextDay(date);
  }
  // No rising or setting and up throughout, in every band, so even minute 100 of this day has the
  // day's colour.
  for (auto& band : days[10].Bands) band = {{}, true};
  // The sun itself stays down while the twilight bands nest around noon: minute 650 is within 600
  // to 700, so civil; 800 is past 760 but before 820, so astronomical; 960 is outside all three,
  // so night.
  days[15].Bands[0] = {{}, false};
  days[15].Bands[1] = tavrel::testing::RiseAndSet(600, 700);
  days[15].Bands[2] = tavrel::testing::RiseAndSet(540, 760);
  days[15].Bands[3] = tavrel::testing::RiseAndSet(480, 820);
  const tavrel::DaylightChart chart = ChartOf(days);
  const std::string svg = tavrel::DaylightChartSvg(chart);
  const auto picture = Render(svg);
  ASSERT_TRUE(picture.has_value()) << "rsvg-convert failed";
  EXPECT_EQ(picture->Width, tavrel::kDefaultChartWidth);
  EXPECT_EQ(picture->Height, tavrel::kDefaultChartHeight);
  const auto document = tavrel::testing::ParseXml(svg);
  ASSERT_TRUE(document.has_value());
  // The picture has the chart's default size, so the plot's coordinates serve directly as pixels.
  const auto plot = tavrel::testing::PlotOf(*document, days.size());

  const struct {
    const char* name;
    std::size_t day;
    double minutes;
    std::string_view colour;
  } rows[] = {
      {"inside the day", 3, 800, tavrel::kDayColour},
      {"civil twilight before the rising", 3, 345, tavrel::kCivilColour},
      {"nautical twilight after the setting", 3, 1095 + 30, tavrel::kNauticalColour},
      {"astronomical twilight", 3, 285, tavrel::kAstronomicalColour},
      {"night", 3, 100, tavrel::kNightColour},
      {"the polar day, up at night", 10, 100, tavrel::kDayColour},
      {"the polar night, a civil noon", 15, 650, tavrel::kCivilColour},
      {"the polar night, astronomical twilight by day", 15, 800, tavrel::kAstronomicalColour},
      {"the polar night, night in the afternoon", 15, 960, tavrel::kNightColour},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const Rgb seen = picture->At(plot.Centre(row.day), plot.Level(row.minutes));
    const Rgb expected = RgbOf(row.colour);
    // Four steps of 255 leave room for small differences in how the converter rounds colours.
    EXPECT_NEAR(seen.R, expected.R, 4);
    EXPECT_NEAR(seen.G, expected.G, 4);
    EXPECT_NEAR(seen.B, expected.B, 4);
  }
}

// The four places of the note, a year each, as tavrel-cli draws them; where the
// sky is known from the sun alone it has that band's colour.
TEST_F(ChartRender, RsvgDrawsAYearOfFourPlaces) {
  // A year gone by, so that today's mark lies on none of the columns looked at;
  // days away from the longest and shortest for the same reason.
  constexpr std::size_t kJune10 = 160;
  // Days count from 0 in a year of 365: 334 days end with November, and the tenth of December is
  // 334 + 10 - 1.
  constexpr std::size_t kDecember10 = 343;
  const struct {
    const char* name;
    std::vector<std::string> place;
    std::size_t day;  // from 1 January
    double minutes;
    std::string_view colour;
  } rows[] = {
      {"Moscow: nautical twilight at midnight in June",
       {"--lat", "55.7558", "--lon", "37.6173", "--tz", "Europe/Moscow"},
       kJune10,
       30,
       tavrel::kNauticalColour},
      {"Tromsø: the midnight sun",
       {"--lat", "69.65", "--lon", "18.96", "--tz", "Europe/Oslo"},
       kJune10,
       30,
       tavrel::kDayColour},
      {"Tromsø: civil twilight after noon in December",
       {"--lat", "69.65", "--lon", "18.96", "--tz", "Europe/Oslo"},
       kDecember10,
       780,
       tavrel::kCivilColour},
      {"Sydney: day in the morning of its winter",
       {"--lat", "-33.8688", "--lon", "151.2093", "--tz", "Australia/Sydney"},
       kJune10,
       600,
       tavrel::kDayColour},
      {"Quito: night at three",
       {"--lat", "-0.1807", "--lon", "-78.4678", "--tz", "America/Guayaquil"},
       kJune10,
       200,
       tavrel::kNightColour},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<std::string> args = row.place;
    // Starting on 1 January with 365 days makes a row's day number the column's number in the
    // chart.
    for (const char* arg : {"--date", "2025-01-01", "--days", "365", "--format", "svg"}) args.push_back(arg);
    const CliResult chart = RunCli(args);
    ASSERT_EQ(chart.status, 0) << chart.err;
    const auto picture = Render(chart.out);
    ASSERT_TRUE(picture.has_value()) << "rsvg-convert failed";
    const auto plot = tavrel::testing::PlotOf(tavrel::testing::ParseXml(chart.out).value(), 365);
    const Rgb seen = picture->At(plot.Centre(row.day), plot.Level(row.minutes));
    const Rgb expected = RgbOf(row.colour);
    EXPECT_NEAR(seen.R, expected.R, 4);
    EXPECT_NEAR(seen.G, expected.G, 4);
    EXPECT_NEAR(seen.B, expected.B, 4);
  }
}

}  // namespace
