#pragma once

#include <iosfwd>
#include <string>

#include "almanac/chart/chart_drawing.h"
#include "almanac/chart/chart_model.h"

namespace tavrel {

// The chart as an SVG 1.1 document: the days across, the local clock from 0 h
// at the bottom to 24 h at the top, each band one filled path in which every
// day is a column from each of its crossings to the next (none in a clock
// hour the day did not have), solar noon as a line, the longest and shortest
// day (or the polar day and night) and today marked, months and hours on the
// axes, a title and a legend. The drawing lies in the plot rectangle with id
// "plot"; the bands' paths have the ids "day", "civil", "nautical" and
// "astronomical" (a band the sun never reaches has none), the noon line
// "noon", which also leaves out the clock hours a day did not have.
// Written on to `out` a piece at a time, so that the text of a long range is
// never held whole.
void WriteDaylightChartSvg(const ChartDrawing& chart, std::ostream& out);

// The same as a text, of a chart whose days are held whole.
std::string DaylightChartSvg(const DaylightChart& chart);

}  // namespace tavrel
