#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tavrel {

enum class OutputEncoding { Utf8, Cp1251 };

// svg is the chart's, drawn from all the days at once; the others write a day at a time.
enum class OutputFormat { Text, Csv, Json, Ics, Svg };

// Prints a day's lines of the window's list: in UTF-8, each followed by a line
// feed, or as the bytes of the results file. The day goes out in one write.
void PrintTextLines(std::ostream& out, const std::vector<std::string>& lines, OutputEncoding encoding);
// The same, the UTF-8 day formed in `room`, whose capacity a series of days reuses.
void PrintTextLines(std::ostream& out, const std::vector<std::string>& lines, OutputEncoding encoding,
                    std::string& room);

}  // namespace tavrel
