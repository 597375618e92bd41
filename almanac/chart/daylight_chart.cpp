#include "almanac/chart/daylight_chart.h"

#include <algorithm>
#include <sstream>
#include <string_view>

#include "almanac/chart/chart_axes.h"
#include "almanac/chart/chart_markers.h"
#include "almanac/chart/chart_palette.h"
#include "almanac/chart/label_rows.h"
#include "almanac/chart/svg_markup.h"
#include "almanac/chart/svg_stream.h"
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
constexpr double kTitleSize = 16;  // px
constexpr double kTextSize = 12;

// A closed outline around the `slot`-th span of the days [first, end) of a
// band: along their starts to the right, back along their ends, one column a
// day. Each column is filled exactly from its span's start to its end,
// whatever the neighbouring columns hold, so a clock change is a clean step.
// `position` is where the first day's spans begin among the band's.
void AppendStaircase(SvgStream& svg, const ChartPlot& plot, const ChartColumns& days, ChartBand band,
                     std::size_t slot, std::size_t first, std::size_t end, std::size_t position) {
  std::string& d = svg.Text();
  // Along the left edge of column k, from one level to another, where they differ.
  const auto step = [&](std::size_t k, int from, int to) {
    if (to == from) return;
    AppendCommand(d, 'H', plot.X(k));
    AppendCommand(d, 'V', plot.Y(to));
    svg.Drain();
  };
  ClockSpan span = days.Span(band, position + slot);
  AppendCommand(d, 'M', plot.X(first), plot.Y(span.From));
  for (std::size_t k = first + 1; k < end; ++k) {
    position += days.SpanCount(band, k - 1);
    const ClockSpan next = days.Span(band, position + slot);
    step(k, span.From, next.From);
    span = next;
  }
  AppendCommand(d, 'H', plot.X(end));
  AppendCommand(d, 'V', plot.Y(span.To));
  for (std::size_t k = end - 1; k > first; --k) {
    position -= days.SpanCount(band, k - 1);
    const ClockSpan before = days.Span(band, position + slot);
    step(k, span.To, before.To);
    span = before;
  }
  AppendCommand(d, 'H', plot.X(first));
  d += 'Z';
}

// All outlines of a band in one path: one for each run of days that has an
// n-th span, for every n. A day with two spans (the band wrapping past
// midnight, or a grazing sun) adds an outline beside the first one; the
// outlines never overlap, as the spans of a day do not.
void AppendBandPathData(SvgStream& svg, const ChartPlot& plot, const ChartColumns& days, ChartBand band) {
  const std::size_t slots = days.MostSpans(band);
  for (std::size_t slot = 0; slot < slots; ++slot) {
    std::size_t k = 0;
    std::size_t position = 0;  // where day k's spans begin
    while (k < days.Size()) {
      if (days.SpanCount(band, k) <= slot) {
        position += days.SpanCount(band, k++);
        continue;
      }
      const std::size_t first = k;
      const std::size_t firstPosition = position;
      while (k < days.Size() && days.SpanCount(band, k) > slot) position += days.SpanCount(band, k++);
      AppendStaircase(svg, plot, days, band, slot, first, k, firstPosition);
    }
  }
}

void AppendBands(SvgStream& svg, const ChartColumns& days, const ChartPlot& plot) {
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
    if (days.MostSpans(style.Band) == 0) continue;
    BeginPath(svg.Text(), "id=\"" + std::string(style.Id) + "\" fill=\"" + std::string(style.Colour) + "\"");
    AppendBandPathData(svg, plot, days, style.Band);
    EndPath(svg.Text());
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
void AppendNoonPathData(SvgStream& svg, const ChartColumns& days, const ChartPlot& plot) {
  std::string& d = svg.Text();
  bool afterNoon = false;  // whether the day before has a transit, drawn last
  double before = 0;       // its noon
  for (std::size_t k = 0; k < days.Size(); ++k) {
    const std::optional<double> noon = days.NoonMinutes(k);
    if (!noon) {
      afterNoon = false;
      continue;
    }
    const double y = plot.Y(*noon);
    if (afterNoon && days.UtcOffsetMinutes(k) != days.UtcOffsetMinutes(k - 1)) {
      AppendCommand(d, 'L', plot.X(k), plot.Y(before));
      AppendNoonStep(d, plot.X(k), plot, before, *noon, days.MissingClock(k));
    }
    // A run of days with a transit starts and ends at its columns' outer edges.
    if (!afterNoon) AppendCommand(d, 'M', plot.X(k), y);
    AppendCommand(d, 'L', plot.Centre(k), y);
    const bool lastOfRun = k + 1 == days.Size() || !days.NoonMinutes(k + 1);
    if (lastOfRun) AppendCommand(d, 'L', plot.X(k + 1), y);
    afterNoon = true;
    before = *noon;
    svg.Drain();
  }
}

void AppendNoon(SvgStream& svg, const ChartColumns& days, const ChartPlot& plot) {
  bool anyNoon = false;
  for (std::size_t k = 0; k < days.Size() && !anyNoon; ++k) anyNoon = days.NoonMinutes(k).has_value();
  if (!anyNoon) return;
  const std::string line = "fill=\"none\" stroke-linejoin=\"round\" stroke=\"";
  // A pale halo under the line keeps it apart from the twilights, which are as dark as it is.
  BeginPath(svg.Text(), line + std::string(kPaperColour) + "\" stroke-width=\"3.5\" stroke-opacity=\"0.6\"");
  AppendNoonPathData(svg, days, plot);
  EndPath(svg.Text());
  BeginPath(svg.Text(), "id=\"noon\" " + line + std::string(kNoonColour) + "\" stroke-width=\"1.5\"");
  AppendNoonPathData(svg, days, plot);
  EndPath(svg.Text());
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
std::string OffsetsText(const ChartColumns& days) {
  std::vector<int> offsets;
  for (std::size_t k = 0; k < days.Size(); ++k) {
    if (std::find(offsets.begin(), offsets.end(), days.UtcOffsetMinutes(k)) == offsets.end())
      offsets.push_back(days.UtcOffsetMinutes(k));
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

void WriteDaylightChartSvg(const ChartDrawing& chart, std::ostream& out) {
  const ChartColumns& days = chart.Columns;
  const double width = chart.Width;
  const double height = chart.Height;
  const std::string place =
      LatitudeText(chart.Latitude) + ", " + LongitudeText(chart.Longitude) + ", " + chart.Zone;
  const std::string range =
      DayMonthYearText(days.DateOf(0)) + " – " + DayMonthYearText(days.DateOf(days.Size() - 1));

  ChartPlot plot;
  plot.Left = kMarginLeft;
  plot.Width = width - kMarginLeft - kMarginRight;
  plot.Days = days.Size();
  const std::vector<ChartMarker>& markers = chart.Markers;
  const LabelRows rows = MarkerRowsOf(markers, plot);
  plot.Top = kMarkerRowsTop + rows.Rows * kMarkerRowHeight + kMarkerRowsGap;
  plot.Height = height - kMarginBottom - plot.Top;

  SvgStream stream(out);
  std::string& svg = stream.Text();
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
  AppendBands(stream, days, plot);
  AppendGrid(svg, days, plot);
  AppendNoon(stream, days, plot);
  svg += "<rect x=\"" + SvgNumber(plot.Left) + "\" y=\"" + SvgNumber(plot.Top) + "\" width=\"" +
         SvgNumber(plot.Width) + "\" height=\"" + SvgNumber(plot.Height) + "\" fill=\"none\" stroke=\"" +
         std::string(kInkColour) + "\" stroke-width=\"0.8\"/>\n";

  svg += "<g font-family=\"'DejaVu Sans', 'Liberation Sans', Arial, sans-serif\" font-size=\"" +
         SvgNumber(kChartLabelSize) + "\" fill=\"" + std::string(kInkColour) + "\">\n";
  AppendMarkers(svg, markers, rows, plot);
  AppendHourAxis(svg, plot);
  AppendDateAxis(svg, days, plot);
  AppendLegend(svg, plot.Left, height - 12);
  svg += "<text x=\"" + SvgNumber(plot.Left) + "\" y=\"" + SvgNumber(kTitleBaseline) + "\" font-size=\"" +
         SvgNumber(kTitleSize) + "\" font-weight=\"bold\">" + XmlEscaped("Daylight at " + place) +
         "</text>\n";
  svg += "<text x=\"" + SvgNumber(plot.Left) + "\" y=\"" + SvgNumber(kSubtitleBaseline) + "\" font-size=\"" +
         SvgNumber(kTextSize) + "\">" + XmlEscaped(range + ", local clock time (" + OffsetsText(days) + ")") +
         "</text>\n";
  svg += "</g>\n</svg>\n";
  stream.Flush();
}

std::string DaylightChartSvg(const DaylightChart& chart) {
  std::ostringstream svg;
  WriteDaylightChartSvg(DrawingOf(chart), svg);
  return std::move(svg).str();
}

}  // namespace tavrel
