#pragma once

#include <string>
#include <vector>

#include "almanac/output/place_table.h"
#include "almanac/place/horizon_days.h"

namespace tavrel {

// The line that opens a place's text, in the words of the window's header:
// where the place came from and the observer's height,
// "Источник: zone1970.tab Высота: 1500 м".
std::string PlaceTextOpening(const PlaceColumns& columns);

// The day's lines of the window's list into `lines`, whose room a series of
// days reuses: for each horizon its header, naming the horizon when it is not
// the sun's ("… Горизонт: Гражданские сумерки"), its events and its summary,
// which under a twilight says what the sun did at that twilight's edge, and
// an empty line; for a date the clocks skip, the header and kSkippedDateText.
void PlaceTextLines(const PlaceHorizonsDay& day, std::vector<std::string>& lines);

}  // namespace tavrel
