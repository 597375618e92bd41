/*
 * Builds a JSON string one character at a time: a single byte goes through the ASCII escapes, a
 * longer sequence is copied as it stands. Bytes that are no UTF-8 must arrive from
 * ForEachCharacter already replaced, since nothing here does it.
 */
#include "platform/text/json_text.h"

#include "platform/text/hex_byte.h"
#include "platform/text/utf8_text.h"

namespace platform {
namespace {

void AppendEscapedAscii(std::string& out, char c) {
  const auto byte = static_cast<unsigned char>(c);
  switch (c) {
    case '"':
      out += "\\\"";
      return;
    case '\\':
      out += "\\\\";
      return;
    case '\n':
      out += "\\n";
      return;
    case '\r':
      out += "\\r";
      return;
    case '\t':
      out += "\\t";
      return;
    default:
      if (byte >= 0x20) {
        out += c;
        return;
      }
      out += "\\u00";
      platform::AppendHexByte(out, byte);
  }
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
  out += '"';
  ForEachCharacter(text, [&out](std::string_view character) {
    if (character.size() == 1)
      AppendEscapedAscii(out, character.front());
    else
      out += character;
  });
  out += '"';
}

std::string JsonString(std::string_view text) {
  std::string json;
  AppendJsonString(json, text);
  return json;
}

}  // namespace platform
