#pragma once

#include <stdexcept>

namespace tavrel {

// A file of the program that could not be written; the message is the user's.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace tavrel
