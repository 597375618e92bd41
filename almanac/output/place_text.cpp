#include "almanac/output/place_text.h"

#include "almanac/output/skipped_date.h"
#include "almanac/text/number_text.h"
#include "platform/text/utf8_text.h"

namespace tavrel {
namespace {

// What the sun did at the edge of a horizon that is not its own, for the summary's line.
std::string_view EdgeSummaryText(engine::DaySummary summary) {
  switch (summary) {
    case engine::DaySummary::AlwaysUp:
      return "солнце весь день выше края";
    case engine::DaySummary::AlwaysDown:
      return "солнце весь день ниже края";
    case engine::DaySummary::NoRise:
      return "солнце не поднимается выше края";
    case engine::DaySummary::NoSet:
      return "солнце не опускается ниже края";
    case engine::DaySummary::None:
      break;
  }
  return "";
}

// The horizon's lines from `first` on.
void PutHorizonLines(const HorizonDay& horizon, std::vector<std::string>& lines, std::size_t first) {
  const std::vector<std::string>& own = horizon.Day.Lines;
  for (std::size_t k = 0; k < own.size(); ++k) lines[first + k].assign(own[k]);
  if (horizon.Of->Sun) return;
  lines[first] += " Горизонт: " + horizon.Of->ListTitle;
  if (horizon.Day.Summary == engine::DaySummary::None) return;
  // The summary's line comes after the header and the events, before the empty line.
  lines[first + 1 + horizon.Day.Events.size()] = horizon.Of->ListTitle + ": " +
                                                 std::string(EdgeSummaryText(horizon.Day.Summary)) + " в " +
                                                 ShortestText(horizon.Of->ZenithDegrees) + "° от зенита";
}

}  // namespace

std::string PlaceTextOpening(const PlaceColumns& columns) {
  // The list's path is the user's bytes: the text stays UTF-8 as every other form does.
  return "Источник: " + platform::ValidUtf8(columns.PlaceSource) + " Высота: " + columns.ElevationText + " м";
}

void PlaceTextLines(const PlaceHorizonsDay& day, std::vector<std::string>& lines) {
  if (day.Skipped) {
    lines.resize(3);
    lines[0].assign(day.Horizons.front().Day.Lines.front());
    lines[1].assign(kSkippedDateText);
    lines[2].clear();
    return;
  }
  // Each line written over one of the room's, so that a series of days reuses the strings' room too.
  std::size_t count = 0;
  for (const HorizonDay& horizon : day.Horizons) count += horizon.Day.Lines.size();
  lines.resize(count);
  std::size_t first = 0;
  for (const HorizonDay& horizon : day.Horizons) {
    PutHorizonLines(horizon, lines, first);
    first += horizon.Day.Lines.size();
  }
}

}  // namespace tavrel
