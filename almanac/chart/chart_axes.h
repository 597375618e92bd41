#pragma once

#include <string>

#include "almanac/chart/chart_columns.h"
#include "almanac/chart/chart_plot.h"

namespace tavrel {

// The grid over the plot: every third hour, and where each month (or, for a
// range too long for the months' names, each year) begins.
void AppendGrid(std::string& svg, const ChartColumns& days, const ChartPlot& plot);

// The hours on the left, every third labelled "00:00" to "24:00".
void AppendHourAxis(std::string& svg, const ChartPlot& plot);

// The dates below: the months' names, or the years under a long range, and
// the days' numbers under a short one.
void AppendDateAxis(std::string& svg, const ChartColumns& days, const ChartPlot& plot);

}  // namespace tavrel
