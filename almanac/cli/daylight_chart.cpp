#include "almanac/cli/daylight_chart.h"

#include <algorithm>
#include <string_view>

#include "almanac/cli/chart_markers.h"
#include "almanac/cli/chart_palette.h"
#include "almanac/cli/chart_texts.h"
#include "almanac/cli/label_rows.h"
#include "almanac/cli/zone_clock.h"

namespace tavrel {
namespace {

constexpr double kMarginLeft = 54;  // px: room for "24:00"
constexpr double kMarginRight = 18;
constexpr double kMarginBottom = 66;  // two rows of axis labels and the legend
constexpr double kTitleBaseline = 24;
constexpr double kSubtitleBaseline = 42;
constexpr double kMarkerRowsTop = 50;
constexpr double kMarkerRowHeight = 15;
constexpr double kMarkerRowsGap = 8;  // px from the baseline of the lowest row to the plot
constexpr double kBracketHeight = 3;
constexpr double kPageEdge = 4;    // px kept free at the left and right of the page
constexpr double kTitleSize = 16;  // px
constexpr double kTextSize = 12;
constexpr double kLabelSize = 11;
// The advance of an average character of a sans-serif font per px of its size,
// taken a little wide so that labels placed by it do not overlap.
constexpr double kCharAdvance = 0.6;
constexpr int kHoursPerDay = 24;
constexpr int kMinutesPerHour = 60;
constexpr int kLabelledHourStep = 3;
constexpr std::size_t kNumberedDaysUpTo = 62;  // a range this short gets its days numbered
constexpr double kDaysPerMonth = 30.44;        // on average
constexpr double kDaysPerYear = 365.25;
constexpr double kLeastGridStep = 4;  // px between two grid lines, or none
constexpr int kSvgPlaces = 1;         // a tenth of a pixel

struct Plot {
  double Left = 0;
  double Top = 0;
  double Width = 0;
  double Height = 0;
  std::size_t Days = 1;

  double Right() const { return Left + Width; }
  double Bottom() const { return Top + Height; }
  double X(std::size_t day) const {
    return Left + Width * static_cast<double>(day) / static_cast<double>(Days);
  }
  double Centre(std::size_t day) const { return (X(day) + X(day + 1)) / 2; }
  double Y(double minutes) const { return Top + Height * (1 - minutes / kMinutesPerClockDay); }
};

std::string Num(double value) { return DecimalText(value, kSvgPlaces); }

// A command of path data with its numbers, written straight into the data.
void AppendCommand(std::string& d, char command, double value) {
  d += command;
  AppendDecimal(d, value, kSvgPlaces);
}

void AppendCommand(std::string& d, char command, double x, double y) {
  AppendCommand(d, command, x);
  d += ' ';
  AppendDecimal(d, y, kSvgPlaces);
}

// A path element: its attributes, then its data.
void AppendPath(std::string& svg, std::string_view attributes, std::string_view d) {
  svg += "<path ";
  svg += attributes;
  svg += " d=\"";
  svg += d;
  svg += "\"/>\n";
}

double TextWidth(std::string_view text, double size) {
  // Count code points: every byte that does not continue a UTF-8 sequence.
  const auto characters = std::count_if(
      text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
  return static_cast<double>(characters) * size * kCharAdvance;
}

std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

void AppendText(std::string& svg, double x, double y, std::string_view text,
                std::string_view anchor = "start") {
  svg += "<text x=\"" + Num(x) + "\" y=\"" + Num(y) + "\"";
  if (anchor != "start") svg += " text-anchor=\"" + std::string(anchor) + "\"";
  svg += ">" + Escaped(text) + "</text>\n";
}

std::string HourText(int hour) { return (hour < 10 ? "0" : "") + std::to_string(hour) + ":00"; }

// What a band covers on each day.
using BandSpans = std::vector<std::vector<ClockSpan>>;

BandSpans SpansOf(const DaylightChart& chart, ChartBand band) {
  BandSpans spans;
  spans.reserve(chart.Days.size());
  for (const ChartDay& day : chart.Days)
    spans.push_back(SpansAbove(day.Bands[static_cast<std::size_t>(band)]));
  return spans;
}

// A closed outline around the `slot`-th span of the days [first, end): along
// their starts to the right, back along their ends, one column a day. Each
// column is filled exactly from its span's start to its end, whatever the
// neighbouring columns hold, so a clock change is a clean step.
void AppendStaircase(std::string& d, const Plot& plot, const BandSpans& spans, std::size_t slot,
                     std::size_t first, std::size_t end) {
  AppendCommand(d, 'M', plot.X(first), plot.Y(spans[first][slot].From));
  for (std::size_t k = first + 1; k < end; ++k) {
    if (spans[k][slot].From == spans[k - 1][slot].From) continue;
    AppendCommand(d, 'H', plot.X(k));
    AppendCommand(d, 'V', plot.Y(spans[k][slot].From));
  }
  AppendCommand(d, 'H', plot.X(end));
  AppendCommand(d, 'V', plot.Y(spans[end - 1][slot].To));
  for (std::size_t k = end - 1; k > first; --k) {
    if (spans[k - 1][slot].To == spans[k][slot].To) continue;
    AppendCommand(d, 'H', plot.X(k));
    AppendCommand(d, 'V', plot.Y(spans[k - 1][slot].To));
  }
  AppendCommand(d, 'H', plot.X(first));
  d += 'Z';
}

// All outlines of a band in one path: one for each run of days that has an
// n-th span, for every n. A day with two spans (the band wrapping past
// midnight, or a grazing sun) adds an outline beside the first one; the
// outlines never overlap, as the spans of a day do not.
std::string BandPathData(const Plot& plot, const BandSpans& spans) {
  std::size_t slots = 0;
  for (const auto& day : spans) slots = std::max(slots, day.size());
  std::string d;
  for (std::size_t slot = 0; slot < slots; ++slot) {
    std::size_t k = 0;
    while (k < spans.size()) {
      if (spans[k].size() <= slot) {
        ++k;
        continue;
      }
      const std::size_t first = k;
      while (k < spans.size() && spans[k].size() > slot) ++k;
      AppendStaircase(d, plot, spans, slot, first, k);
    }
  }
  return d;
}

void AppendBands(std::string& svg, const DaylightChart& chart, const Plot& plot) {
  struct BandStyle {
    ChartBand Band;
    std::string_view Id;
    std::string_view Colour;
  };
  // The widest band first: each narrower one is painted over it.
  constexpr BandStyle kStyles[] = {{ChartBand::Astronomical, "astronomical", kAstronomicalColour},
                                   {ChartBand::Nautical, "nautical", kNauticalColour},
                                   {ChartBand::Civil, "civil", kCivilColour},
                                   {ChartBand::Day, "day", kDayColour}};
  for (const BandStyle& style : kStyles) {
    const std::string d = BandPathData(plot, SpansOf(chart, style.Band));
    if (d.empty()) continue;
    AppendPath(svg, "id=\"" + std::string(style.Id) + "\" fill=\"" + std::string(style.Colour) + "\"", d);
  }
}

// Through the middle of each day's column; where the clocks change, a step
// at the edge between the two days; broken where a day has no transit.
void AppendNoon(std::string& svg, const DaylightChart& chart, const Plot& plot) {
  std::string d;
  const ChartDay* before = nullptr;  // the day drawn last, when it is the one before
  for (std::size_t k = 0; k < chart.Days.size(); ++k) {
    const ChartDay& day = chart.Days[k];
    if (!day.NoonMinutes) {
      before = nullptr;
      continue;
    }
    const double y = plot.Y(*day.NoonMinutes);
    if (before && day.UtcOffsetMinutes != before->UtcOffsetMinutes) {
      AppendCommand(d, 'L', plot.X(k), plot.Y(*before->NoonMinutes));
      AppendCommand(d, 'L', plot.X(k), y);
    }
    AppendCommand(d, before ? 'L' : 'M', plot.Centre(k), y);
    before = &day;
  }
  if (d.empty()) return;
  const std::string line = "fill=\"none\" stroke-linejoin=\"round\" stroke=\"";
  // A pale halo under the line keeps it apart from the twilights, which are as dark as it is.
  AppendPath(svg, line + std::string(kPaperColour) + "\" stroke-width=\"3.5\" stroke-opacity=\"0.6\"", d);
  AppendPath(svg, "id=\"noon\" " + line + std::string(kNoonColour) + "\" stroke-width=\"1.5\"", d);
}

// The axis counts the range in months while a month's name fits a month, else in years.
bool ByMonths(const Plot& plot) {
  return plot.Width * kDaysPerMonth / static_cast<double>(plot.Days) >= TextWidth("May", kLabelSize) + 4;
}

bool StartsUnit(const GregorianDate& date, bool byMonths) {
  return date.Day == 1 && (byMonths || date.Month == 1);
}

void AppendGrid(std::string& svg, const DaylightChart& chart, const Plot& plot) {
  std::string d;
  for (int hour = kLabelledHourStep; hour < kHoursPerDay; hour += kLabelledHourStep) {
    AppendCommand(d, 'M', plot.Left, plot.Y(hour * kMinutesPerHour));
    AppendCommand(d, 'H', plot.Right());
  }
  const bool byMonths = ByMonths(plot);
  const double unitWidth =
      plot.Width * (byMonths ? kDaysPerMonth : kDaysPerYear) / static_cast<double>(plot.Days);
  for (std::size_t k = 1; k < chart.Days.size() && unitWidth >= kLeastGridStep; ++k) {
    if (!StartsUnit(chart.Days[k].Date, byMonths)) continue;
    AppendCommand(d, 'M', plot.X(k), plot.Top);
    AppendCommand(d, 'V', plot.Bottom());
  }
  AppendPath(svg,
             "id=\"grid\" fill=\"none\" stroke=\"" + std::string(kGridColour) +
                 "\" stroke-width=\"0.6\" stroke-opacity=\"0.7\"",
             d);
}

void AppendHourAxis(std::string& svg, const Plot& plot) {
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

// The days' numbers of a short range, every day or every few as they fit,
// and never two on top of each other where one month meets the next.
void AppendDayNumbers(std::string& svg, const DaylightChart& chart, const Plot& plot, double row) {
  const double least = TextWidth("00", kLabelSize) + 4;  // px from one number to the next
  const double dayWidth = plot.Width / static_cast<double>(chart.Days.size());
  const int step = dayWidth >= least ? 1 : dayWidth * 2 >= least ? 2 : 7;
  double last = -least;
  for (std::size_t k = 0; k < chart.Days.size(); ++k) {
    const int day = chart.Days[k].Date.Day;
    const double x = plot.Centre(k);
    if ((day - 1) % step != 0 || x - last < least) continue;
    AppendText(svg, x, row, std::to_string(day), "middle");
    last = x;
  }
}

// Month names centred in the part of each month that the range shows, where
// they fit, with the year for the first month and each January: beside the
// name under numbered days, on a row of its own under a longer range; only
// the years under a range too long for the months' names.
void AppendDateAxis(std::string& svg, const DaylightChart& chart, const Plot& plot) {
  const std::size_t count = chart.Days.size();
  const bool numberDays = count <= kNumberedDaysUpTo;
  const bool byMonths = ByMonths(plot);
  const double monthRow = plot.Bottom() + (numberDays ? 28 : 15);
  const double yearRow = monthRow + 13;
  if (numberDays) AppendDayNumbers(svg, chart, plot, plot.Bottom() + 14);
  bool yearShown = false;
  std::size_t first = 0;
  while (first < count) {
    std::size_t end = first + 1;
    while (end < count && !StartsUnit(chart.Days[end].Date, byMonths)) ++end;
    const GregorianDate& date = chart.Days[first].Date;
    const bool withYear = !yearShown || date.Month == 1 || !byMonths;
    std::string label = byMonths ? std::string(MonthAbbreviation(date.Month)) : std::to_string(date.Year);
    if (byMonths && numberDays && withYear) label += " " + std::to_string(date.Year);
    const double x = (plot.X(first) + plot.X(end)) / 2;
    if (plot.X(end) - plot.X(first) >= TextWidth(label, kLabelSize) + 4) {
      AppendText(svg, x, monthRow, label, "middle");
      if (byMonths && !numberDays && withYear)
        AppendText(svg, x, yearRow, std::to_string(date.Year), "middle");
      yearShown = true;
    }
    first = end;
  }
}

void AppendMarkers(std::string& svg, const std::vector<ChartMarker>& markers, const LabelRows& rows,
                   const Plot& plot) {
  const std::string ink = "fill=\"none\" stroke=\"" + std::string(kInkColour) + "\"";
  for (std::size_t k = 0; k < markers.size(); ++k) {
    const ChartMarker& marker = markers[k];
    const double baseline = plot.Top - kMarkerRowsGap - rows.Labels[k].Row * kMarkerRowHeight;
    AppendText(svg, rows.Labels[k].Left, baseline, marker.Text);
    if (marker.Bracket()) {
      // Along the top of the plot, out of the rows of the labels.
      std::string d;
      AppendCommand(d, 'M', plot.X(marker.First), plot.Top);
      AppendCommand(d, 'V', plot.Top - kBracketHeight);
      AppendCommand(d, 'H', plot.X(marker.Last + 1));
      AppendCommand(d, 'V', plot.Top);
      AppendPath(svg, ink, d);
      continue;
    }
    std::string d;
    AppendCommand(d, 'M', plot.Centre(marker.First), baseline + 3);
    AppendCommand(d, 'V', plot.Bottom());
    // A pale halo under the dark line keeps it visible on the night and on the day.
    AppendPath(svg,
               "fill=\"none\" stroke=\"" + std::string(kPaperColour) +
                   "\" stroke-width=\"3\" stroke-opacity=\"0.8\"",
               d);
    AppendPath(svg, ink + " stroke-width=\"1.2\"" + (marker.Dashed ? " stroke-dasharray=\"4 3\"" : ""), d);
  }
}

LabelRows MarkerRowsOf(const std::vector<ChartMarker>& markers, const Plot& plot, double width) {
  std::vector<RowLabel> labels;
  for (const ChartMarker& marker : markers) {
    const double x =
        marker.Bracket() ? (plot.X(marker.First) + plot.X(marker.Last + 1)) / 2 : plot.Centre(marker.First);
    labels.push_back({x, TextWidth(marker.Text, kLabelSize), !marker.Bracket()});
  }
  return PlaceLabels(labels, kPageEdge, width - kPageEdge);
}

void AppendLegend(std::string& svg, double left, double baseline) {
  struct Entry {
    std::string_view Colour;
    std::string_view Text;
  };
  constexpr Entry kEntries[] = {{kDayColour, "Day"},
                                {kCivilColour, "Civil twilight"},
                                {kNauticalColour, "Nautical twilight"},
                                {kAstronomicalColour, "Astronomical twilight"},
                                {kNightColour, "Night"}};
  double x = left;
  for (const Entry& entry : kEntries) {
    svg += "<rect x=\"" + Num(x) + "\" y=\"" + Num(baseline - 9) + "\" width=\"14\" height=\"10\" fill=\"" +
           std::string(entry.Colour) + "\" stroke=\"" + std::string(kInkColour) +
           "\" stroke-width=\"0.5\"/>\n";
    AppendText(svg, x + 18, baseline, entry.Text);
    x += 18 + TextWidth(entry.Text, kLabelSize) + 14;
  }
  std::string d;
  AppendCommand(d, 'M', x, baseline - 4);
  AppendCommand(d, 'H', x + 14);
  AppendPath(svg, "fill=\"none\" stroke=\"" + std::string(kNoonColour) + "\" stroke-width=\"1.5\"", d);
  AppendText(svg, x + 18, baseline, "Solar noon");
}

// "UTC+03:00", or "UTC+01:00 and UTC+02:00" for a range across a change of the clocks.
std::string OffsetsText(const DaylightChart& chart) {
  std::vector<int> offsets;
  for (const ChartDay& day : chart.Days) {
    if (std::find(offsets.begin(), offsets.end(), day.UtcOffsetMinutes) == offsets.end())
      offsets.push_back(day.UtcOffsetMinutes);
  }
  std::sort(offsets.begin(), offsets.end());
  std::string text;
  for (std::size_t k = 0; k < offsets.size(); ++k) {
    if (k > 0) text += k + 1 == offsets.size() ? " and " : ", ";
    text += "UTC" + UtcOffsetText(std::chrono::minutes(offsets[k]));
  }
  return text;
}

}  // namespace

std::string DaylightChartSvg(const DaylightChart& chart) {
  const double width = chart.Width;
  const double height = chart.Height;
  const std::string place =
      LatitudeText(chart.Latitude) + ", " + LongitudeText(chart.Longitude) + ", " + chart.Zone;
  const std::string range =
      DayMonthYearText(chart.Days.front().Date) + " – " + DayMonthYearText(chart.Days.back().Date);

  Plot plot;
  plot.Left = kMarginLeft;
  plot.Width = width - kMarginLeft - kMarginRight;
  plot.Days = chart.Days.size();
  const std::vector<ChartMarker> markers = ChartMarkersOf(chart);
  const LabelRows rows = MarkerRowsOf(markers, plot, width);
  plot.Top = kMarkerRowsTop + rows.Rows * kMarkerRowHeight + kMarkerRowsGap;
  plot.Height = height - kMarginBottom - plot.Top;

  std::string svg;
  svg.reserve(65536);
  svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + Num(width) + "\" height=\"" +
         Num(height) + "\" viewBox=\"0 0 " + Num(width) + " " + Num(height) + "\">\n";
  svg += "<title>" + Escaped("Daylight at " + place + ", " + range) + "</title>\n";
  svg += "<rect width=\"" + Num(width) + "\" height=\"" + Num(height) + "\" fill=\"" +
         std::string(kPaperColour) + "\"/>\n";
  svg += "<rect id=\"plot\" x=\"" + Num(plot.Left) + "\" y=\"" + Num(plot.Top) + "\" width=\"" +
         Num(plot.Width) + "\" height=\"" + Num(plot.Height) + "\" fill=\"" + std::string(kNightColour) +
         "\"/>\n";
  AppendBands(svg, chart, plot);
  AppendGrid(svg, chart, plot);
  AppendNoon(svg, chart, plot);
  svg += "<rect x=\"" + Num(plot.Left) + "\" y=\"" + Num(plot.Top) + "\" width=\"" + Num(plot.Width) +
         "\" height=\"" + Num(plot.Height) + "\" fill=\"none\" stroke=\"" + std::string(kInkColour) +
         "\" stroke-width=\"0.8\"/>\n";

  svg += "<g font-family=\"'DejaVu Sans', 'Liberation Sans', Arial, sans-serif\" font-size=\"" +
         Num(kLabelSize) + "\" fill=\"" + std::string(kInkColour) + "\">\n";
  AppendMarkers(svg, markers, rows, plot);
  AppendHourAxis(svg, plot);
  AppendDateAxis(svg, chart, plot);
  AppendLegend(svg, plot.Left, height - 12);
  svg += "<text x=\"" + Num(plot.Left) + "\" y=\"" + Num(kTitleBaseline) + "\" font-size=\"" +
         Num(kTitleSize) + "\" font-weight=\"bold\">" + Escaped("Daylight at " + place) + "</text>\n";
  svg += "<text x=\"" + Num(plot.Left) + "\" y=\"" + Num(kSubtitleBaseline) + "\" font-size=\"" +
         Num(kTextSize) + "\">" + Escaped(range + ", local clock time (" + OffsetsText(chart) + ")") +
         "</text>\n";
  svg += "</g>\n</svg>\n";
  return svg;
}

}  // namespace tavrel
