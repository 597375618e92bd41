#include "almanac/chart/daylight_chart.h"

#include <algorithm>
#include <string_view>

#include "almanac/chart/chart_axes.h"
#include "almanac/chart/chart_markers.h"
#include "almanac/chart/chart_palette.h"
#include "almanac/chart/label_rows.h"
#include "almanac/chart/svg_markup.h"
#include "almanac/place/zeniths.h"
#include "almanac/text/chart_texts.h"
#include "almanac/text/clock_text.h"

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

// What a band covers on each day.
using BandSpans = std::vector<std::vector<ClockSpan>>;

BandSpans SpansOf(const DaylightChart& chart, ChartBand band) {
  BandSpans spans;
  spans.reserve(chart.Days.size());
  for (const ChartDay& day : chart.Days)
    spans.push_back(WithoutMissing(SpansAbove(day.Bands[static_cast<std::size_t>(band)]), day.MissingClock));
  return spans;
}

// A closed outline around the `slot`-th span of the days [first, end): along
// their starts to the right, back along their ends, one column a day. Each
// column is filled exactly from its span's start to its end, whatever the
// neighbouring columns hold, so a clock change is a clean step.
void AppendStaircase(std::string& d, const ChartPlot& plot, const BandSpans& spans, std::size_t slot,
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
std::string BandPathData(const ChartPlot& plot, const BandSpans& spans) {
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

void AppendBands(std::string& svg, const DaylightChart& chart, const ChartPlot& plot) {
  struct BandStyle {
    ChartBand Band;
    std::string_view Id;
    std::string_view Colour;
  };
  // The widest band first: each narrower one is painted over it.
  constexpr BandStyle kStyles[] = {{ChartBand::Astronomical, kTwilights[2].Name, kAstronomicalColour},
                                   {ChartBand::Nautical, kTwilights[1].Name, kNauticalColour},
                                   {ChartBand::Civil, kTwilights[0].Name, kCivilColour},
                                   {ChartBand::Day, "day", kDayColour}};
  for (const BandStyle& style : kStyles) {
    const std::string d = BandPathData(plot, SpansOf(chart, style.Band));
    if (d.empty()) continue;
    AppendPath(svg, "id=\"" + std::string(style.Id) + "\" fill=\"" + std::string(style.Colour) + "\"", d);
  }
}

// The noon line's step at a day's left edge, from the noon before (where the
// pen is) to the day's own, broken where it runs through a clock hour the
// day did not have: the clocks can skip the hour next to noon.
void AppendNoonStep(std::string& d, double x, const ChartPlot& plot, double from, double to,
                    const std::vector<ClockSpan>& missing) {
  const bool up = to > from;
  double at = from;
  for (std::size_t k = 0; k < missing.size(); ++k) {
    const ClockSpan& gap = missing[up ? k : missing.size() - 1 - k];
    if (gap.To <= std::min(from, to) || gap.From >= std::max(from, to)) continue;
    const double enter = up ? std::max<double>(gap.From, from) : std::min<double>(gap.To, from);
    const double leave = up ? std::min<double>(gap.To, to) : std::max<double>(gap.From, to);
    if (enter != at) AppendCommand(d, 'L', x, plot.Y(enter));
    AppendCommand(d, 'M', x, plot.Y(leave));
    at = leave;
  }
  if (at != to) AppendCommand(d, 'L', x, plot.Y(to));
}

// Through the middle of each day's column, across the whole column at the
// ends of a run of days; where the clocks change, a step at the edge between
// the two days; broken where a day has no transit.
void AppendNoon(std::string& svg, const DaylightChart& chart, const ChartPlot& plot) {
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
      AppendNoonStep(d, plot.X(k), plot, *before->NoonMinutes, *day.NoonMinutes, day.MissingClock);
    }
    // A run of days with a transit starts and ends at its columns' outer edges.
    if (!before) AppendCommand(d, 'M', plot.X(k), y);
    AppendCommand(d, 'L', plot.Centre(k), y);
    const bool lastOfRun = k + 1 == chart.Days.size() || !chart.Days[k + 1].NoonMinutes;
    if (lastOfRun) AppendCommand(d, 'L', plot.X(k + 1), y);
    before = &day;
  }
  if (d.empty()) return;
  const std::string line = "fill=\"none\" stroke-linejoin=\"round\" stroke=\"";
  // A pale halo under the line keeps it apart from the twilights, which are as dark as it is.
  AppendPath(svg, line + std::string(kPaperColour) + "\" stroke-width=\"3.5\" stroke-opacity=\"0.6\"", d);
  AppendPath(svg, "id=\"noon\" " + line + std::string(kNoonColour) + "\" stroke-width=\"1.5\"", d);
}

void AppendMarkers(std::string& svg, const std::vector<ChartMarker>& markers, const LabelRows& rows,
                   const ChartPlot& plot) {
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

LabelRows MarkerRowsOf(const std::vector<ChartMarker>& markers, const ChartPlot& plot) {
  std::vector<RowLabel> labels;
  for (const ChartMarker& marker : markers) {
    const double x =
        marker.Bracket() ? (plot.X(marker.First) + plot.X(marker.Last + 1)) / 2 : plot.Centre(marker.First);
    labels.push_back({x, TextWidth(marker.Text, kChartLabelSize), !marker.Bracket()});
  }
  // Within the plot's width, so that no label stands beside the plot's edge.
  return PlaceLabels(labels, plot.Left, plot.Right());
}

void AppendLegend(std::string& svg, double left, double baseline) {
  struct Entry {
    std::string_view Colour;
    std::string_view Text;
  };
  constexpr Entry kEntries[] = {{kDayColour, "Day"},
                                {kCivilColour, kTwilights[0].Title},
                                {kNauticalColour, kTwilights[1].Title},
                                {kAstronomicalColour, kTwilights[2].Title},
                                {kNightColour, "Night"}};
  double x = left;
  for (const Entry& entry : kEntries) {
    svg += "<rect x=\"" + SvgNumber(x) + "\" y=\"" + SvgNumber(baseline - 9) +
           "\" width=\"14\" height=\"10\" fill=\"" + std::string(entry.Colour) + "\" stroke=\"" +
           std::string(kInkColour) + "\" stroke-width=\"0.5\"/>\n";
    AppendText(svg, x + 18, baseline, entry.Text);
    x += 18 + TextWidth(entry.Text, kChartLabelSize) + 14;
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

  ChartPlot plot;
  plot.Left = kMarginLeft;
  plot.Width = width - kMarginLeft - kMarginRight;
  plot.Days = chart.Days.size();
  const std::vector<ChartMarker> markers = ChartMarkersOf(chart);
  const LabelRows rows = MarkerRowsOf(markers, plot);
  plot.Top = kMarkerRowsTop + rows.Rows * kMarkerRowHeight + kMarkerRowsGap;
  plot.Height = height - kMarginBottom - plot.Top;

  std::string svg;
  svg.reserve(65536);
  svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + SvgNumber(width) +
         "\" height=\"" + SvgNumber(height) + "\" viewBox=\"0 0 " + SvgNumber(width) + " " +
         SvgNumber(height) + "\">\n";
  svg += "<title>" + XmlEscaped("Daylight at " + place + ", " + range) + "</title>\n";
  svg += "<rect width=\"" + SvgNumber(width) + "\" height=\"" + SvgNumber(height) + "\" fill=\"" +
         std::string(kPaperColour) + "\"/>\n";
  svg += "<rect id=\"plot\" x=\"" + SvgNumber(plot.Left) + "\" y=\"" + SvgNumber(plot.Top) + "\" width=\"" +
         SvgNumber(plot.Width) + "\" height=\"" + SvgNumber(plot.Height) + "\" fill=\"" +
         std::string(kNightColour) + "\"/>\n";
  AppendBands(svg, chart, plot);
  AppendGrid(svg, chart, plot);
  AppendNoon(svg, chart, plot);
  svg += "<rect x=\"" + SvgNumber(plot.Left) + "\" y=\"" + SvgNumber(plot.Top) + "\" width=\"" +
         SvgNumber(plot.Width) + "\" height=\"" + SvgNumber(plot.Height) + "\" fill=\"none\" stroke=\"" +
         std::string(kInkColour) + "\" stroke-width=\"0.8\"/>\n";

  svg += "<g font-family=\"'DejaVu Sans', 'Liberation Sans', Arial, sans-serif\" font-size=\"" +
         SvgNumber(kChartLabelSize) + "\" fill=\"" + std::string(kInkColour) + "\">\n";
  AppendMarkers(svg, markers, rows, plot);
  AppendHourAxis(svg, plot);
  AppendDateAxis(svg, chart, plot);
  AppendLegend(svg, plot.Left, height - 12);
  svg += "<text x=\"" + SvgNumber(plot.Left) + "\" y=\"" + SvgNumber(kTitleBaseline) + "\" font-size=\"" +
         SvgNumber(kTitleSize) + "\" font-weight=\"bold\">" + XmlEscaped("Daylight at " + place) +
         "</text>\n";
  svg += "<text x=\"" + SvgNumber(plot.Left) + "\" y=\"" + SvgNumber(kSubtitleBaseline) + "\" font-size=\"" +
         SvgNumber(kTextSize) + "\">" +
         XmlEscaped(range + ", local clock time (" + OffsetsText(chart) + ")") + "</text>\n";
  svg += "</g>\n</svg>\n";
  return svg;
}

}  // namespace tavrel
