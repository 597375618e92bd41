/*
 * Writes days to the caller's stream in the one format fixed at construction. Both constructors
 * call Start, which writes what opens the output; each Add appends a day, and Finish comes last,
 * once, to close it.
 */
#include "almanac/output/day_output.h"

#include <utility>

namespace tavrel {

DayOutput::DayOutput(OutputFormat format, OutputEncoding encoding, std::ostream& out)
    : format_(format), encoding_(encoding), out_(out) {
  Start();
}

DayOutput::DayOutput(OutputFormat format, OutputEncoding encoding, PlaceColumns columns,
                     const SunCalendar& calendar, std::ostream& out)
    : format_(format), encoding_(encoding), out_(out), columns_(std::move(columns)) {
  // Runs in the body because Start reads columns_, which must be set by then.
  Start();
  if (format_ == OutputFormat::Ics) calendar_.emplace(out_, calendar);
}

void DayOutput::Start() {
  if (format_ == OutputFormat::Text && columns_)
    PrintTextLines(out_, {PlaceTextOpening(*columns_)}, encoding_, textRoom_);
  if (format_ == OutputFormat::Csv) out_ << (columns_ ? PlaceCsvHeaderRow() : CsvHeaderRow());
  if (format_ == OutputFormat::Json) out_ << '[';
}

bool DayOutput::Json(bool complete) {
  if (format_ != OutputFormat::Json || !complete) return false;
  // The comma goes before each object but the first, so the array never ends in one; no days at
  // all give "[\n]\n".
  out_ << (jsonDays_++ == 0 ? "\n" : ",\n");
  return true;
}

void DayOutput::Add(const AlmanacDay& day) {
  if (format_ == OutputFormat::Text) PrintTextLines(out_, day.Lines, encoding_, textRoom_);
  if (format_ == OutputFormat::Csv) out_ << CsvRows(day);
  if (Json(day.Complete)) out_ << JsonDay(day);
}

void DayOutput::Add(const PlaceHorizonsDay& day) {
  if (format_ == OutputFormat::Text) {
    PlaceTextLines(day, linesRoom_);
    PrintTextLines(out_, linesRoom_, encoding_, textRoom_);
  }
  // Needs columns_, so a place's day may only be added after the constructor that takes columns.
  if (format_ == OutputFormat::Csv) out_ << PlaceCsvRows(day, *columns_);
  if (Json(true)) out_ << PlaceJsonDay(day, *columns_);
  if (calendar_) calendar_->AddDay(day);
}

void DayOutput::Finish() {
  if (format_ == OutputFormat::Json) out_ << "\n]\n";
  if (calendar_) calendar_->Finish();
  out_.flush();
}

}  // namespace tavrel
