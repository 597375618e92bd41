/*
 * Holds the chart's colours to measured contrasts, so that a changed colour fails here before it
 * makes a chart hard to read. Each colour is turned into a relative luminance, and pairs of
 * luminances into a contrast ratio. One test walks the bands from day to night, the other checks
 * lines and text against what they are drawn on.
 */
#include "almanac/chart/chart_palette.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Relative luminance of an sRGB colour "#rrggbb", as the web's contrast rules define it.
double Luminance(std::string_view hex) {
  // Without its "#" the colour is one hexadecimal number, from which shifts by 16, 8 and 0 bits
  // take red, green and blue.
  const int value = std::stoi(std::string(hex.substr(1)), nullptr, 16);
  double sum = 0;
  const double weights[] = {0.2126, 0.7152, 0.0722};
  for (int channel = 0; channel < 3; ++channel) {
    const double c = ((value >> (16 - 8 * channel)) & 0xFF) / 255.0;
    // Each channel is made linear before it is weighted: sRGB is a straight line near black and a
    // power curve above it.
    sum += weights[channel] * (c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
  }
  return sum;
}

double Contrast(std::string_view a, std::string_view b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  // The lighter colour goes on top, so the order of the arguments does not matter: equal colours
  // give 1, black and white 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(ChartPalette, BandsDarkenStepByStepSoTheyReadInGreyscale) {
  const std::string_view ramp[] = {tavrel::kDayColour, tavrel::kCivilColour, tavrel::kNauticalColour,
                                   tavrel::kAstronomicalColour, tavrel::kNightColour};
  for (std::size_t k = 0; k + 1 < std::size(ramp); ++k) {
    SCOPED_TRACE(std::string(ramp[k]) + " to " + std::string(ramp[k + 1]));
    // The contrast is the same both ways round, so the direction of the ramp needs a check of its
    // own.
    EXPECT_GT(Luminance(ramp[k]), Luminance(ramp[k + 1]));
    EXPECT_GE(Contrast(ramp[k], ramp[k + 1]), 1.5);
  }
}

TEST(ChartPalette, LinesAndTextStandOut) {
  const struct {
    const char* name;
    std::string_view a;
    std::string_view b;
    double least;
  } rows[] = {
      {"noon on the day", tavrel::kNoonColour, tavrel::kDayColour, 3},
      {"noon in the night", tavrel::kNoonColour, tavrel::kNightColour, 3},
      {"text on paper", tavrel::kInkColour, tavrel::kPaperColour, 7},
      {"a marker's line in the day", tavrel::kInkColour, tavrel::kDayColour, 7},
      {"a marker's halo in the night", tavrel::kPaperColour, tavrel::kNightColour, 7},
      {"the noon's halo in nautical twilight", tavrel::kPaperColour, tavrel::kNauticalColour, 3},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_GE(Contrast(row.a, row.b), row.least);
  }
}

}  // namespace
