#include "almanac/chart/svg_markup.h"

#include <algorithm>

#include "almanac/text/number_text.h"
#include "platform/text/utf8_text.h"

namespace tavrel {
namespace {

constexpr int kSvgPlaces = 1;  // a tenth of a pixel
// The advance of an average character of a sans-serif font per px of its size.
constexpr double kCharAdvance = 0.6;

}  // namespace

std::string SvgNumber(double value) { return DecimalText(value, kSvgPlaces); }

void AppendCommand(std::string& pathData, char command, double value) {
  pathData += command;
  AppendDecimal(pathData, value, kSvgPlaces);
}

void AppendCommand(std::string& pathData, char command, double x, double y) {
  AppendCommand(pathData, command, x);
  // The space keeps the two numbers apart: without it, 3 and 4.2 would read as 34.2.
  pathData += ' ';
  AppendDecimal(pathData, y, kSvgPlaces);
}

void BeginPath(std::string& svg, std::string_view attributes) {
  svg += "<path ";
  svg += attributes;
  svg += " d=\"";
}

void EndPath(std::string& svg) { svg += "\"/>\n"; }

void AppendPath(std::string& svg, std::string_view attributes, std::string_view pathData) {
  BeginPath(svg, attributes);
  svg += pathData;
  EndPath(svg);
}

void AppendText(std::string& svg, double x, double y, std::string_view text, std::string_view anchor) {
  svg += "<text x=\"" + SvgNumber(x) + "\" y=\"" + SvgNumber(y) + "\"";
  // An SVG text starts at its x unless told otherwise, so "start" needs no attribute.
  if (anchor != "start") svg += " text-anchor=\"" + std::string(anchor) + "\"";
  svg += ">" + XmlEscaped(text) + "</text>\n";
}

std::string XmlEscaped(std::string_view text) {
  std::string escaped;
  for (const char c : platform::ValidUtf8(text)) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        // XML has no room for the other C0 controls, not even as references.
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r')
          escaped += platform::kReplacementCharacter;
        else
          escaped += c;
    }
  }
  return escaped;
}

double TextWidth(std::string_view text, double size) {
  // Count code points: every byte that does not continue a UTF-8 sequence.
  const auto characters = std::count_if(
      text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
  // Six characters at 10 px come to 36 px; a degree sign counts once though it takes two bytes.
  return static_cast<double>(characters) * size * kCharAdvance;
}

}  // namespace tavrel
