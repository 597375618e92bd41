#pragma once

#include <string>
#include <string_view>

namespace tavrel {

// The few pieces of SVG the charts are written with, straight into their text.

// A length or a coordinate to a tenth of a pixel: "12.5", "3".
std::string SvgNumber(double value);

// A command of path data with its numbers: "H12.5", "M3 4.2".
void AppendCommand(std::string& pathData, char command, double value);
void AppendCommand(std::string& pathData, char command, double x, double y);

// <path ATTRIBUTES d="DATA"/> and a line end.
void AppendPath(std::string& svg, std::string_view attributes, std::string_view pathData);
// The same in two halves, with the data written between them: `<path ATTRIBUTES d="` and `"/>`.
void BeginPath(std::string& svg, std::string_view attributes);
void EndPath(std::string& svg);

// <text x= y=>TEXT</text>, the text escaped; anchor "start", "middle" or "end".
void AppendText(std::string& svg, double x, double y, std::string_view text,
                std::string_view anchor = "start");

// The text with &, <, > and " written as XML's entities, each byte that is no
// UTF-8 and each C0 control XML forbids as U+FFFD.
std::string XmlEscaped(std::string_view text);

// About how wide a text is in a sans-serif font of `size` px, taken a little
// wide so that labels placed by it do not overlap.
double TextWidth(std::string_view text, double size);

}  // namespace tavrel
