#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "almanac/output/day_table.h"
#include "almanac/output/place_table.h"
#include "almanac/output/place_text.h"
#include "almanac/output/sun_calendar.h"
#include "almanac/output/text_output.h"

namespace tavrel {

// The one pipeline of both modes' days: each day's result goes in as the run
// gives it, and comes out as the view the format asks for, the window's lines,
// the table's rows, the json's objects or the calendar's events.
class DayOutput {
 public:
  // The six field texts' days: lines, csv or json. Writes the csv header row or the json's bracket.
  DayOutput(OutputFormat format, OutputEncoding encoding, std::ostream& out);
  // A place's days, each row and object with `columns`; an iCalendar file of `calendar`.
  DayOutput(OutputFormat format, OutputEncoding encoding, PlaceColumns columns, const SunCalendar& calendar,
            std::ostream& out);

  // A day that a fault ended is not complete: the text and the table keep what
  // it had found, the json and the calendar leave it out.
  void Add(const AlmanacDay& day);
  void Add(const PlaceHorizonsDay& day);

  // Closes the json's array or the calendar, and flushes.
  void Finish();

 private:
  void Start();
  bool Json(bool complete);  // opens the day's object when it has one

  OutputFormat format_;
  OutputEncoding encoding_;
  std::ostream& out_;
  std::string textRoom_;                 // a text day's bytes, its capacity reused from day to day
  std::vector<std::string> linesRoom_;   // a place's day's lines, their room reused the same way
  std::optional<PlaceColumns> columns_;  // a place's; none for the six field texts
  std::optional<SunCalendarWriter> calendar_;
  int jsonDays_ = 0;
};

}  // namespace tavrel
