#pragma once

#include <string>

namespace tavrel {

// The one way the command line writes a number of its own (the json library
// writes the json's, the engine the window's lines), with "." as the point
// whatever the locale.

// The value to at most `places` decimals, without trailing zeros: "12.5", "3", "-0.25"; "-0" is "0".
std::string DecimalText(double value, int places);
void AppendDecimal(std::string& text, double value, int places);

// The value to exactly `places` decimals: "55.755800".
std::string FixedText(double value, int places);

// The shortest decimal that reads back as the same double: "96", "93.5".
std::string ShortestText(double value);

}  // namespace tavrel
