#include "almanac/chart/chart_axes.h"

#include "almanac/chart/chart_palette.h"
#include "almanac/chart/svg_markup.h"
#include "almanac/text/chart_texts.h"

namespace tavrel {
namespace {

constexpr int kHoursPerDay = 24;
constexpr int kMinutesPerHour = 60;
constexpr int kLabelledHourStep = 3;
constexpr std::size_t kNumberedDaysUpTo = 62;  // a range this short gets its days numbered
constexpr double kDaysPerMonth = 30.44;        // on average
constexpr double kDaysPerYear = 365.25;
constexpr double kLeastGridStep = 4;  // px between two grid lines, or none

std::string HourText(int hour) { return (hour < 10 ? "0" : "") + std::to_string(hour) + ":00"; }

// The axis counts the range in months while a month's name fits a month, else in years.
bool ByMonths(const ChartPlot& plot) {
  return plot.Width * kDaysPerMonth / static_cast<double>(plot.Days) >= TextWidth("May", kChartLabelSize) + 4;
}

bool StartsUnit(const GregorianDate& date, bool byMonths) {
  return date.Day == 1 && (byMonths || date.Month == 1);
}

// The days' numbers of a short range, every day or every few as they fit,
// and never two on top of each other where one month meets the next.
void AppendDayNumbers(std::string& svg, const ChartColumns& days, const ChartPlot& plot, double row) {
  const double least = TextWidth("00", kChartLabelSize) + 4;  // px from one number to the next
  const double dayWidth = plot.Width / static_cast<double>(days.Size());
  const int step = dayWidth >= least ? 1 : dayWidth * 2 >= least ? 2 : 7;
  double last = -least;
  for (std::size_t k = 0; k < days.Size(); ++k) {
    const int day = days.DateOf(k).Day;
    const double x = plot.Centre(k);
    if ((day - 1) % step != 0 || x - last < least) continue;
    AppendText(svg, x, row, std::to_string(day), "middle");
    last = x;
  }
}

}  // namespace

void AppendGrid(std::string& svg, const ChartColumns& days, const ChartPlot& plot) {
  std::string d;
  for (int hour = kLabelledHourStep; hour < kHoursPerDay; hour += kLabelledHourStep) {
    AppendCommand(d, 'M', plot.Left, plot.Y(hour * kMinutesPerHour));
    AppendCommand(d, 'H', plot.Right());
  }
  const bool byMonths = ByMonths(plot);
  const double unitWidth =
      plot.Width * (byMonths ? kDaysPerMonth : kDaysPerYear) / static_cast<double>(plot.Days);
  for (std::size_t k = 1; k < days.Size() && unitWidth >= kLeastGridStep; ++k) {
    if (!StartsUnit(days.DateOf(k), byMonths)) continue;
    AppendCommand(d, 'M', plot.X(k), plot.Top);
    AppendCommand(d, 'V', plot.Bottom());
  }
  AppendPath(svg,
             "id=\"grid\" fill=\"none\" stroke=\"" + std::string(kGridColour) +
                 "\" stroke-width=\"0.6\" stroke-opacity=\"0.7\"",
             d);
}

void AppendHourAxis(std::string& svg, const ChartPlot& plot) {
  std::string ticks;
  for (int hour = 0; hour <= kHoursPerDay; ++hour) {
    const double y = plot.Y(hour * kMinutesPerHour);
    const double length = hour % kLabelledHourStep == 0 ? 5 : 3;
    AppendCommand(ticks, 'M', plot.Left - length, y);
    AppendCommand(ticks, 'H', plot.Left);
    if (hour % kLabelledHourStep == 0) AppendText(svg, plot.Left - 7, y + 4, HourText(hour), "end");
  }
  AppendPath(svg, "fill=\"none\" stroke=\"" + std::string(kInkColour) + "\" stroke-width=\"0.8\"", ticks);
}

// Month names centred in the part of each month that the range shows, where
// they fit, with the year for the first month and each January: beside the
// name under numbered days, on a row of its own under a longer range; only
// the years under a range too long for the months' names.
void AppendDateAxis(std::string& svg, const ChartColumns& days, const ChartPlot& plot) {
  const std::size_t count = days.Size();
  const bool numberDays = count <= kNumberedDaysUpTo;
  const bool byMonths = ByMonths(plot);
  const double monthRow = plot.Bottom() + (numberDays ? 28 : 15);
  const double yearRow = monthRow + 13;
  if (numberDays) AppendDayNumbers(svg, days, plot, plot.Bottom() + 14);
  bool yearShown = false;
  std::size_t first = 0;
  while (first < count) {
    std::size_t end = first + 1;
    while (end < count && !StartsUnit(days.DateOf(end), byMonths)) ++end;
    const GregorianDate date = days.DateOf(first);
    const bool withYear = !yearShown || date.Month == 1 || !byMonths;
    std::string label = byMonths ? std::string(MonthAbbreviation(date.Month)) : std::to_string(date.Year);
    if (byMonths && numberDays && withYear) label += " " + std::to_string(date.Year);
    const double x = (plot.X(first) + plot.X(end)) / 2;
    if (plot.X(end) - plot.X(first) >= TextWidth(label, kChartLabelSize) + 4) {
      AppendText(svg, x, monthRow, label, "middle");
      if (byMonths && !numberDays && withYear)
        AppendText(svg, x, yearRow, std::to_string(date.Year), "middle");
      yearShown = true;
    }
    first = end;
  }
}

}  // namespace tavrel
