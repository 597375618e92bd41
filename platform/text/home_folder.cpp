/*
 * Tries the environment, then the password database, and takes a path only when it starts with a
 * slash.
 */
#include "platform/text/home_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace platform {

std::filesystem::path HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home == '/') return home;
  std::vector<char> room(16384);
  passwd entry{};
  passwd* found = nullptr;
  // A user without an entry also gives 0, with found left null.
  if (::getpwuid_r(::geteuid(), &entry, room.data(), room.size(), &found) == 0 && found && found->pw_dir &&
      *found->pw_dir == '/')
    return found->pw_dir;
  return {};
}

}  // namespace platform
