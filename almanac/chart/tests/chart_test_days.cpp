/*
 * Builds sample chart days for the tests and finds the drawn parts in the parsed SVG, so that
 * tests can turn days and minutes into the coordinates they expect.
 */
#include "almanac/chart/tests/chart_test_days.h"

#include <gtest/gtest.h>

namespace tavrel::testing {

BandDay RiseAndSet(int rise, int set) { return {{{rise, true}, {set, false}}}; }

ChartDay RegularDay(GregorianDate date, int rise, int set, int offset) {
  ChartDay day;
  day.Date = date;
  for (std::size_t band = 0; band < kChartBandCount; ++band) {
    // The band's index sets how much wider it is: for a day of 360 to 1080, band 1 runs from 330
    // to 1110 and band 3 from 270 to 1170.
    const int wider = static_cast<int>(band) * kTwilightStep;
    day.Bands[band] = RiseAndSet(rise - wider, set + wider);
  }
  day.NoonMinutes = (rise + set) / 2.0;
  day.DayLengthMinutes = set - rise;
  day.UtcOffsetMinutes = offset;
  return day;
}

DaylightChart ChartOf(std::vector<ChartDay> days) {
  DaylightChart chart;
  chart.Latitude = 69.65;
  chart.Longitude = 18.96;
  chart.Zone = "Europe/Oslo";
  chart.Days = std::move(days);
  return chart;
}

PlotBox PlotOf(const XmlElement& svg, std::size_t days) {
  const XmlElement* plot = ElementWithId(svg, "plot");
  EXPECT_NE(plot, nullptr) << "no plot rectangle";
  // The expectation above records the failure but does not stop, so the missing element must not
  // be read.
  if (!plot) return {};
  return {std::stod(plot->Attribute("x")), std::stod(plot->Attribute("y")),
          std::stod(plot->Attribute("width")), std::stod(plot->Attribute("height")), days};
}

std::string PathOf(const XmlElement& svg, const std::string& id) {
  const XmlElement* path = ElementWithId(svg, id);
  return path ? path->Attribute("d") : "";
}

}  // namespace tavrel::testing
