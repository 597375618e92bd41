#pragma once

#include <string>
#include <string_view>

namespace platform {

// The texts of the error report box.

// The message as the box shows it: with "." appended when its last byte sorts
// after "." (unsigned, so letters, digits and the bytes of non-ASCII characters
// do); unchanged when empty or ending in "." or a byte before it (")", "!", " ").
std::string MessageWithPeriod(std::string message);

// The application's title from its executable's file name (without folders):
// the name up to its first ".", its first character as it is and every later
// ASCII letter in lower case, so "TAVREL.EXE" gives "Tavrel" and "tavrel" stays.
std::string ApplicationTitleFromFileName(std::string_view fileName);

}  // namespace platform
